#pragma once

#include "rentalslip.h"

#include "shopcore/print/reportdefinition.h"

#include <optional>

// The four rental slips on the report engine. Element names find the printed values again:
// "shopName", "shopAddress", "shopContact", "shopTaxId", "logo", "title", "number", "date",
// "customerName", "customerCode", "customerAddress", per line "line.seq", "line.qty",
// "line.name", "line.due", "line.deposit", "line.amount" (rent) or "line.fine" (return), and
// in the footer "deposits", "amount", "vat", "vatRate", "grand" (rent) or "fines", "deposits",
// "refund", "toPay" (return), "note". Captions are "cap." names, frames "frame." names.
enum class RentalSlipLayout {
    TPrnRent1, // rent slip, 8.5 x 5.5 in
    TPrnRent2, // return slip, 8.5 x 5.5 in
    TPrnRent3, // rent slip, Letter
    TPrnRent4, // return slip, Letter
};

QString RentalSlipLayoutName(RentalSlipLayout layout);
bool IsReturnSlip(RentalSlipLayout layout);

// The layout a finish or a reprint prints: LINE3 "0" TPrnRent1, "1" TPrnRent3; LINE4 "0"
// TPrnRent2, "1" TPrnRent4; any other value prints nothing.
std::optional<RentalSlipLayout> RentSlipLayoutOf(const QString& line3);
std::optional<RentalSlipLayout> ReturnSlipLayoutOf(const QString& line4);
// The print button under the grid: LINE3 "0" or "1" the short rent slip, "2" or "3" the long.
std::optional<RentalSlipLayout> PrintButtonLayoutOf(const QString& line3);
// VIEW1 and VIEW2: "0" shows a preview first; any other value prints at once.
bool PreviewsFirst(const QString& view);

// A return's balance of fines F against deposits D: the refund D - F when F < D, the amount to
// pay F - D when F > D, "-" for the other (and for both when they are equal).
struct ReturnBalance {
    QString refund;
    QString toPay;
};
ReturnBalance ReturnSlipBalance(Money fines, Money deposits, const QString& zeroText);

Report RentalSlipReport(RentalSlipLayout layout, const RentalSlip& slip);
// The slip on a receipt roll 80 or 58 mm wide, for a counter that prints on its receipt
// printer: the same particulars at a till slip's size.
Report RentalRollSlip(const RentalSlip& slip, double rollWidth);
