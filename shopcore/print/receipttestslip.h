#pragma once

#include "shopcore/print/reportdefinition.h"

#include <QDateTime>
#include <QStringList>

// "ทดสอบพิมพ์": the slip that shows a receipt printer prints Thai as on screen (marks stacked
// above and below), a QR code that a phone reads, and the station's settings.
namespace ReceiptTestSlip {

// Thai words with marks stacked two high above and one below the base line.
inline const QString StackedMarks = QStringLiteral("ผู้ใหญ่ซื้อน้ำปั่นกุ้งปิ้ง ญี่ปุ่น ฤๅษี ฎีกา ฐู");
// What the QR code holds.
QString qrText(const QString& printerTarget);
// The slip for a head of `dotsPerLine` dots: the 58 mm roll below 512 dots, else the 80 mm.
Report report(int dotsPerLine, const QString& printerTarget, const QStringList& settingsLines,
              const QDateTime& printedAt);

} // namespace ReceiptTestSlip
