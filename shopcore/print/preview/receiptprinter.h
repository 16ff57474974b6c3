#pragma once

#include "shopcore/documents/escpos.h"
#include "shopcore/documents/receiptstation.h"
#include "shopcore/print/laidoutreport.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <optional>

// Prints laid-out slips on the station's receipt printer as pictures: the slip rendered at the
// head's width, sent in raster bands, fed and cut. The printer is asked its state before (a
// slip is not sent to a printer without paper or with its cover open) and after (a slip that
// ran out of paper is said to be incomplete). Failures come back as a Thai message; nothing
// throws and nothing waits longer than the line needs.
class ReceiptPrinter {
public:
    explicit ReceiptPrinter(ReceiptPrinterSettings settings);

    // The bytes of one slip: initialise, the raster bands, the feed and the cut.
    static QByteArray job(const QImage& slip, const ReceiptPrinterSettings& settings);

    std::optional<QString> print(const LaidOutReport& report);
    // "ทดสอบพิมพ์": Thai with stacked marks, a QR code and these settings.
    std::optional<QString> printTestSlip(const QDateTime& now = QDateTime::currentDateTime());
    // What was sent by the last print (bytes), for the settings window's note on slow lines.
    qsizetype lastJobBytes() const { return m_lastJobBytes; }

    // The user's message for a printer state that stops printing; empty when it is ready.
    static QString stateMessage(const EscPos::Status& status);

private:
    ReceiptPrinterSettings m_settings;
    qsizetype m_lastJobBytes = 0;
};

// The test slip as it is laid out for those settings.
LaidOutReport receiptTestSlip(const ReceiptPrinterSettings& settings, const QDateTime& now);
