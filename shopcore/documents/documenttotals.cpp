/*
 * Works out the totals of the till and the document-entry screens from line amounts, a discount
 * and the VAT rate. The kind decides whether tax is added at all and whether prices already
 * contain it. DocumentFigures does the arithmetic, and its figures are copied into the result
 * fields.
 */
#include "documenttotals.h"
#include "documentkind.h"

#include "shopcore/foundation/documentfigures.h"

double TaxRateOf(int kind, double vatPercent) {
    const auto k = DocumentKind::of(kind);
    // An unknown kind yields 0, like any kind that adds no tax.
    return k && k->taxAdded ? vatPercent : 0;
}

bool TaxInsidePrices(int kind, bool pricesIncludeVat) {
    // True only for kind 2 when the shop prices with VAT included.
    return pricesIncludeVat && kind == 2;
}

PosTotalsResult PosTotals(const QList<Money>& linePrices, std::optional<Money> cashDiscount,
                          int kind, double vatPercent, bool pricesIncludeVat) {
    PosTotalsResult t;
    // On kinds that add no tax the rate is 0, so FiguresOf with adding switched on still adds
    // nothing.
    t.taxRate = TaxRateOf(kind, vatPercent);
    // Every figure to the satang, as the slip and the forms print it.
    const Money sum = PrintedSum(linePrices);
    const Money discount = cashDiscount.value_or(Money());
    const DocumentFigures f = TaxInsidePrices(kind, pricesIncludeVat)
                                  ? FiguresVatInside(sum, discount, t.taxRate)
                                  : FiguresOf(sum, discount, t.taxRate, true);
    t.gross = f.sum;
    t.discount = f.discount;
    t.net = f.afterDiscount;
    t.tax = f.tax;
    t.amountDue = f.total;
    return t;
}

EntryTotalsResult EntryTotals(const QList<LineAmountResult>& lines, double customerDiscountPercent,
                              int kind, double vatPercent, bool pricesIncludeVat) {
    EntryTotalsResult t;
    QList<Money> amounts;
    for (const LineAmountResult& line : lines) {
        amounts << line.price;
        t.lineDiscounts += line.discount;
    }
    // The line discounts are summed unrounded and rounded to the satang once at the end.
    t.lineDiscounts = ToSatang(t.lineDiscounts);
    // Every figure to the satang, as the forms print it.
    const Money sum = PrintedSum(amounts);
    const auto k = DocumentKind::of(kind);
    const Money discount = PercentDiscount(sum, customerDiscountPercent);
    // The full rate goes to FiguresOf for every kind, so tax is computed even where the kind's
    // flag keeps it from being added.
    const DocumentFigures f = TaxInsidePrices(kind, pricesIncludeVat)
                                  ? FiguresVatInside(sum, discount, vatPercent)
                                  : FiguresOf(sum, discount, vatPercent, k && k->taxAdded);
    t.gross = f.sum;
    t.customerDiscount = f.discount;
    t.net = f.afterDiscount;
    t.tax = f.tax;
    t.amountDue = f.total;
    return t;
}
