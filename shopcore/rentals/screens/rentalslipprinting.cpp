#include "rentalslipprinting.h"

#include "shopcore/print/preview/printentrypoints.h"

#include <QPointer>
#include <QWidget>

RentalCounter::SlipOutput RentalSlipPrinting(QWidget* parent, Prompter& prompter) {
    QPointer<QWidget> over(parent);
    return [over, &prompter](const LaidOutReport& slip, bool preview) {
        outputReport(over, prompter, slip, preview ? PrintMode::Preview : PrintMode::Printer);
    };
}
