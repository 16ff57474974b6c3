/*
 * Builds the access-level table for the retail commands.
 */
#include "retaillevels.h"

namespace RetailLevels {

LevelTable table(RetailCommand salesMenu) {
    using C = RetailCommand;
    // Levels 1, 2, 3, 4, 5 and then "0 or other"; '1' on, '0' off, '-' left as it is.
    const auto row = [](C id, const char* marks) { return LevelTable::row(id, marks); };
    // Example: Quotation "11110-" is usable at levels 1 to 4, off at level 5, and left as it is
    // for 0 or other; CashDrawer "100010" is on only at levels 1 and 5.
    return LevelTable({
        row(C::Login, "111111"),
        row(C::Exit, "111111"),
        row(C::Transactions, "111110"),
        row(salesMenu, "111110"),
        row(C::PurchaseMenu, "111100"),
        row(C::PurchaseOrder, "111100"),
        row(C::BillingNote, "111000"),
        row(C::ReceivedBills, "111000"),
        row(C::Quotation, "11110-"),
        row(C::CashDrawer, "100010"),
        row(C::References, "111100"),
        row(C::Reports, "110000"),
        row(C::Tools, "100000"),
    });
}

} // namespace RetailLevels
