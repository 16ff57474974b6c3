/*
 * Decides whether a slip goes to the station's receipt printer and, if it does, keeps printing
 * until it succeeds or the cashier picks the preview or nothing. The station settings are read
 * afresh on each call; a problem reading them is shown and the slip falls back to the usual
 * printing. A roll callback, when given, re-lays a page slip at the roll width the printer's dots
 * allow.
 */
#include "slipoutput.h"

#include "printentrypoints.h"
#include "receiptprinter.h"

#include "shopcore/documents/receiptstation.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/print/rollslip.h"

namespace SlipOutput {

namespace {

std::optional<Result> toPrinter(Prompter& prompter, const LaidOutReport& page,
                                const std::function<LaidOutReport(double)>& roll, Paper paper,
                                const std::function<void()>& preview) {
    // With RollOnly a page layout never reaches the receipt printer.
    if (paper == Paper::RollOnly && !page.paper.roll)
        return std::nullopt;
    const ReceiptStation::Read station = ReceiptStation::read();
    if (!station.problem.isEmpty()) {
        // The slip still prints the usual way; the station file is for the technician.
        prompter.information(station.problem);
        return std::nullopt;
    }
    if (!station.settings.enabled())
        return std::nullopt;
    ReceiptPrinter printer(station.settings);
    // A slip already on roll paper is sent as it is even when a callback exists; the callback
    // serves page slips only.
    const LaidOutReport slip = roll && !page.paper.roll
                                   ? roll(RollSlip::rollWidthForDots(station.settings.dotsPerLine))
                                   : page;
    // The loop ends only on success, No (preview opened) or Cancel; any other answer sends the
    // same slip again.
    for (;;) {
        const std::optional<QString> failure = printer.print(slip);
        if (!failure)
            return Result::Printed;
        const Prompter::Answer answer = prompter.askYesNoCancel(
            *failure + QStringLiteral("\nรายการที่บันทึกแล้วยังอยู่ในระบบครบถ้วน\n\n"
                                      "พิมพ์ใหม่อีกครั้งหรือไม่\n"
                                      "(ใช่ = พิมพ์ใหม่, ไม่ใช่ = ดูตัวอย่างเพื่อเลือกเครื่องพิมพ์อื่น, "
                                      "ยกเลิก = ไม่พิมพ์)"));
        if (answer == Prompter::Answer::No) {
            preview();
            return Result::Previewed;
        }
        if (answer == Prompter::Answer::Cancel)
            return Result::NotPrinted;
    }
}

std::optional<bool> printed(const std::optional<Result>& result) {
    if (!result)
        return std::nullopt;
    // Previewed gives true, since the cashier went on to the preview.
    return *result != Result::NotPrinted;
}

} // namespace

std::optional<Result> toReceiptPrinter(Prompter& prompter, const LaidOutReport& slip, Paper paper,
                                       const std::function<void()>& preview) {
    // With no roll callback the slip is sent as laid out or not at all.
    return toPrinter(prompter, slip, {}, paper, preview);
}

std::optional<bool> printSlip(QWidget* parent, Prompter& prompter, const LaidOutReport& slip,
                              Paper paper) {
    return printed(
        toPrinter(prompter, slip, {}, paper, [&] { previewReport(parent, prompter, slip); }));
}

std::optional<bool> printSlip(QWidget* parent, Prompter& prompter, const SlipPrintout& slip) {
    return printed(toPrinter(prompter, slip.page, slip.roll, Paper::Any,
                             [&] { previewReport(parent, prompter, slip.page); }));
}

} // namespace SlipOutput
