#pragma once

#include "shopcore/print/laidoutreport.h"
#include "shopcore/print/slipprintout.h"

#include <functional>
#include <optional>

class Prompter;
class QWidget;

// Where a slip goes when the station has a receipt printer: straight to it, without a dialog.
// A printer that fails (no paper, cover open, offline, unplugged) is told in Thai, with the
// saved document untouched, and the cashier chooses: print again, the preview (another
// printer, a PDF), or nothing.
namespace SlipOutput {

enum class Paper {
    RollOnly, // the till: its slips on the roll go there, its full-page forms do not
    Any,      // the rental and repair slips: their roll layout, else the page cut and fitted
};

enum class Result { Printed, Previewed, NotPrinted };

// nullopt when the slip is not the receipt printer's (none at this station, or a page when
// only rolls go there): the caller prints it as before. Otherwise what became of it;
// `preview` opens the preview when the cashier chooses it after a failure.
std::optional<Result> toReceiptPrinter(Prompter& prompter, const LaidOutReport& slip, Paper paper,
                                       const std::function<void()>& preview);
// The same with the plain preview of the slip over `parent`; true unless nothing printed.
std::optional<bool> printSlip(QWidget* parent, Prompter& prompter, const LaidOutReport& slip,
                              Paper paper);
// A slip with a roll layout of its own: at a station with a receipt printer that layout is
// printed at the printer's roll width; the preview after a failure shows the page.
std::optional<bool> printSlip(QWidget* parent, Prompter& prompter, const SlipPrintout& slip);

} // namespace SlipOutput
