#pragma once

#include "shopcore/documents/receiptstation.h"

#include <QString>
#include <functional>
#include <optional>

class Prompter;

// The window "เครื่องพิมพ์ใบเสร็จ": this station's receipt printer, kept in the station file.
// The user edits the settings, tries them with "ทดสอบพิมพ์" and saves them; what cannot be
// used is told in Thai and nothing is written then.
class ReceiptPrinterSetup {
public:
    // Prints the test slip with the given settings: nullopt, or the failure.
    using TestPrint = std::function<std::optional<QString>(const ReceiptPrinterSettings&)>;

    ReceiptPrinterSetup(Prompter& prompter, TestPrint testPrint);

    // Reads the station file; a damaged one is told and the window starts from no printer.
    void load();
    ReceiptPrinterSettings& settings() { return m_settings; }
    const ReceiptPrinterSettings& settings() const { return m_settings; }
    bool dirty() const { return m_settings != m_saved; }

    bool save();
    // The window is closing: changes not yet saved are saved or given up on the user's word.
    // False: keep the window open.
    bool close();
    static inline const QString SaveBeforeClosing =
        QStringLiteral("การตั้งค่าเครื่องพิมพ์ใบเสร็จยังไม่ได้บันทึก ต้องการบันทึกก่อนปิดหรือไม่");
    // Prints the test slip with the settings as they stand (saved or not).
    bool testPrint();

    // The time a slip takes on a serial line, for the settings as they stand; empty for the
    // other lines, which are quick.
    QString speedNote() const;
    // Bytes a slip 10 cm long takes at the settings' head width.
    static qsizetype slipBytes(int dotsPerLine, double lengthMm = 100);

private:
    Prompter& m_prompter;
    TestPrint m_testPrint;
    ReceiptPrinterSettings m_settings;
    ReceiptPrinterSettings m_saved;
};
