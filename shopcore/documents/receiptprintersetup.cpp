/*
 * Keeps two copies of the station's printer settings: m_settings, which the window edits, and
 * m_saved, the state last loaded or written, which dirty() compares against. save() updates
 * m_saved only after the write succeeds. close() either saves, reverts or keeps the window.
 * testPrint() checks the settings before calling the injected print callback.
 */
#include "receiptprintersetup.h"

#include "shopcore/foundation/prompter.h"

#include <cmath>

ReceiptPrinterSetup::ReceiptPrinterSetup(Prompter& prompter, TestPrint testPrint)
    : m_prompter(prompter), m_testPrint(std::move(testPrint)) {}

void ReceiptPrinterSetup::load() {
    const ReceiptStation::Read read = ReceiptStation::read();
    if (!read.problem.isEmpty())
        m_prompter.information(read.problem);
    m_settings = read.settings;
    m_saved = read.settings;
}

bool ReceiptPrinterSetup::save() {
    QString error;
    if (!ReceiptStation::write(m_settings, &error)) {
        m_prompter.information(error);
        return false;
    }
    m_saved = m_settings;
    m_prompter.information(QStringLiteral("บันทึกการตั้งค่าเครื่องพิมพ์ใบเสร็จของเครื่องนี้แล้ว"));
    return true;
}

bool ReceiptPrinterSetup::close() {
    if (!dirty())
        return true;
    // Cancel, and any other answer, returns false so the window stays open; No reverts to the
    // saved copy.
    switch (m_prompter.askYesNoCancel(SaveBeforeClosing)) {
    case Prompter::Answer::Yes:
        return save();
    case Prompter::Answer::No:
        m_settings = m_saved;
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

bool ReceiptPrinterSetup::testPrint() {
    if (!m_settings.enabled()) {
        m_prompter.information(QStringLiteral("เลือกการเชื่อมต่อเครื่องพิมพ์ใบเสร็จก่อน"));
        return false;
    }
    if (const auto wrong = ReceiptStation::problem(m_settings)) {
        m_prompter.information(*wrong);
        return false;
    }
    if (const auto failure = m_testPrint(m_settings)) {
        m_prompter.information(*failure);
        return false;
    }
    m_prompter.information(QStringLiteral("ส่งใบทดสอบไปที่เครื่องพิมพ์ %1 แล้ว").arg(m_settings.target()));
    return true;
}

// One byte per 8 dots of a row and 8 rows per millimetre, rounded up. For example, 576 dots over
// 100 mm gives 72 × 800 = 57600 bytes.
qsizetype ReceiptPrinterSetup::slipBytes(int dotsPerLine, double lengthMm) {
    return qsizetype(dotsPerLine / 8) * qsizetype(std::ceil(lengthMm * 8));
}

QString ReceiptPrinterSetup::speedNote() const {
    if (m_settings.connection != ReceiptPrinterSettings::Connection::Serial)
        return {};
    // For example, 57600 bytes at 9600 baud give 57600 × 10 / 9600, about 60 seconds.
    const double seconds = m_settings.wireSeconds(slipBytes(m_settings.dotsPerLine));
    return QStringLiteral("ใบเสร็จพิมพ์เป็นภาพ: ที่ %1 baud ใบเสร็จยาว 10 ซม. ใช้เวลาส่งประมาณ %2 วินาที "
                          "(ตั้งความเร็วให้สูงสุดที่เครื่องพิมพ์รับได้ หรือใช้สาย USB / เครือข่าย)")
        .arg(m_settings.baudRate)
        .arg(qRound(seconds));
}
