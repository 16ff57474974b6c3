#pragma once

#include "lineamount.h"

#include "shopcore/foundation/vatrate.h"

#include <QList>
#include <optional>

// TAX_RATE stored on a document: the value-added tax rate in force on the document's date
// (vatrate.h) on the kinds that add the tax (2, a sale, and 4, a purchase under VAT), 0 on
// every other kind. A stored document's tax is worked out at this rate, never the table's.
double TaxRateOf(int kind, double vatPercent = InitialVatPercent);

// Totals of the till: prices before tax, a cash discount in baht, tax on top for kind 2.
struct PosTotalsResult {
    Money gross;        // sum of the lines' PRICE
    Money discount;     // the cash discount (DISCOUNT), zero when none was entered
    Money net;          // TOTAL
    Money tax;          // TAX
    Money amountDue;    // SUM_TOTAL
    double taxRate = 0; // TAX_RATE
};
// cashDiscount: nullopt when the cash-discount entry is empty.
// vatPercent: the rate in force on the sale's date.
// pricesIncludeVat: on a sale under VAT (kind 2) the prices and the cash discount include the
// tax; the tax is then the part of the amount due that the rate makes it, rounded once.
PosTotalsResult PosTotals(const QList<Money>& linePrices, std::optional<Money> cashDiscount,
                          int kind, double vatPercent = InitialVatPercent,
                          bool pricesIncludeVat = false);

// Totals of the document-entry screen: a customer discount in percent, the tax at the rate in
// force on the document's date (vatPercent) computed for every kind and added only for kinds
// 2 and 4.
struct EntryTotalsResult {
    Money gross;            // sum of the lines' PRICE
    Money lineDiscounts;    // DISCOUNT: the sum of the lines' discount amounts
    Money customerDiscount; // shown as "ส่วนลดรวม"
    Money net;              // TOTAL
    Money tax;              // TAX, also where it is not added
    Money amountDue;        // SUM_TOTAL
};
// pricesIncludeVat: as for PosTotals, on a sale under VAT (kind 2).
EntryTotalsResult EntryTotals(const QList<LineAmountResult>& lines, double customerDiscountPercent,
                              int kind, double vatPercent = InitialVatPercent,
                              bool pricesIncludeVat = false);

// Whether a document of the kind takes its prices with the tax included when the shop prices
// so: sales under VAT only; purchases follow the supplier's invoice.
bool TaxInsidePrices(int kind, bool pricesIncludeVat);
