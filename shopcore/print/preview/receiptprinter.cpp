/*
 * Turns a laid-out slip into an ESC/POS job and writes it to the station's receipt port, asking
 * the printer's status before and after when the port can answer. The slip is rendered as a bitmap
 * at the head's dot width, then framed by initialise, feed and an optional cut. Failures come back
 * as a message; nullopt means the bytes went out with no reported problem.
 */
#include "receiptprinter.h"

#include "shopcore/documents/receiptport.h"
#include "shopcore/print/receipttestslip.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/sliprasterizer.h"

ReceiptPrinter::ReceiptPrinter(ReceiptPrinterSettings settings) : m_settings(std::move(settings)) {}

QByteArray ReceiptPrinter::job(const QImage& slip, const ReceiptPrinterSettings& settings) {
    QByteArray out = EscPos::initialize();
    // Rows are packed eight dots per byte, rounded up: 576 dots give 72 bytes a row, 577 give 73.
    out += EscPos::raster(SlipRaster::rows(slip), (slip.width() + 7) / 8);
    out += EscPos::feedLines(settings.feedLines);
    if (settings.cut != ReceiptPrinterSettings::Cut::None)
        out += EscPos::cut(settings.cut == ReceiptPrinterSettings::Cut::Partial);
    return out;
}

QString ReceiptPrinter::stateMessage(const EscPos::Status& s) {
    // The checks run in a fixed order, so a printer with its cover open and no paper reports the
    // cover first.
    if (!s.answered)
        return QStringLiteral("เครื่องพิมพ์ใบเสร็จไม่ตอบ (ออฟไลน์) ตรวจว่าเปิดเครื่องและต่อสายไว้");
    if (s.coverOpen)
        return QStringLiteral("ฝาเครื่องพิมพ์ใบเสร็จเปิดอยู่ ปิดฝาให้สนิท");
    if (s.paperOut)
        return QStringLiteral("เครื่องพิมพ์ใบเสร็จกระดาษหมด ใส่กระดาษม้วนใหม่");
    if (s.error)
        return QStringLiteral("เครื่องพิมพ์ใบเสร็จขัดข้อง (เช่น ใบมีดตัดกระดาษติด) ปิดแล้วเปิดเครื่องใหม่");
    if (s.offline)
        return QStringLiteral("เครื่องพิมพ์ใบเสร็จอยู่ในสถานะออฟไลน์ ตรวจกระดาษและฝาเครื่อง");
    return {};
}

std::optional<QString> ReceiptPrinter::print(const LaidOutReport& report) {
    const QByteArray bytes = job(SlipRaster::render(report, m_settings.dotsPerLine), m_settings);
    // Recorded before the port opens, so it holds the job size even when opening or writing fails.
    m_lastJobBytes = bytes.size();
    ReceiptPort port(m_settings);
    if (auto error = port.open())
        return error;
    bool asks = port.canAnswer();
    if (asks) {
        const EscPos::Status before = port.status();
        // A USB printer that only listens says nothing on its device file; one that is off or
        // unplugged fails to open or to take the slip, so silence there is no reason to stop.
        const bool oneWay =
            !before.answered && m_settings.connection == ReceiptPrinterSettings::Connection::Device;
        // A one-way printer also skips the check after writing.
        asks = !oneWay;
        const QString state = oneWay ? QString() : stateMessage(before);
        if (!state.isEmpty())
            return QStringLiteral("ยังไม่ได้พิมพ์ : ") + state;
    }
    if (auto error = port.write(bytes))
        return error;
    if (asks) {
        // A printer busy printing the slip may answer late; only what it says is told.
        const EscPos::Status after = port.status();
        // Silence after writing counts as success; only an answer carrying a problem gives a
        // message.
        const QString state = after.answered ? stateMessage(after) : QString();
        if (!state.isEmpty())
            return QStringLiteral("ใบเสร็จอาจพิมพ์ไม่ครบ : ") + state;
    }
    return std::nullopt;
}

std::optional<QString> ReceiptPrinter::printTestSlip(const QDateTime& now) {
    return print(receiptTestSlip(m_settings, now));
}

LaidOutReport receiptTestSlip(const ReceiptPrinterSettings& settings, const QDateTime& now) {
    return layoutReport(
        ReceiptTestSlip::report(settings.dotsPerLine, settings.target(), settings.describe(), now));
}
