/*
 * Builds the counter's slip callback: printing tries SlipOutput::printSlip and falls back to
 * outputReport on the printer when that returns false, while previewing always goes to
 * outputReport.
 */
#include "rentalslipprinting.h"

#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/preview/slipoutput.h"

#include <QPointer>
#include <QWidget>

RentalCounter::SlipOutput RentalSlipPrinting(QWidget* parent, Prompter& prompter) {
    // Copied into the callback; it reads null once the parent widget is destroyed, instead of
    // dangling.
    QPointer<QWidget> over(parent);
    return [over, &prompter](const SlipPrintout& slip, bool preview) {
        if (!preview && SlipOutput::printSlip(over, prompter, slip))
            return;
        outputReport(over, prompter, slip.page, preview ? PrintMode::Preview : PrintMode::Printer);
    };
}
