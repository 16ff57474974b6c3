#include "documenttotals.h"
#include "documentkind.h"

double TaxRateOf(int kind, double vatPercent) {
    const auto k = DocumentKind::of(kind);
    return k && k->taxAdded ? vatPercent : 0;
}

PosTotalsResult PosTotals(const QList<Money>& linePrices, std::optional<Money> cashDiscount,
                          int kind, double vatPercent) {
    PosTotalsResult t;
    for (Money price : linePrices)
        t.gross += price;
    t.discount = cashDiscount.value_or(Money());
    t.net = cashDiscount ? t.gross - *cashDiscount : t.gross;
    t.taxRate = TaxRateOf(kind, vatPercent);
    t.tax = t.net.percent(Money::fromDouble(t.taxRate));
    t.amountDue = t.net + t.tax;
    return t;
}

EntryTotalsResult EntryTotals(const QList<LineAmountResult>& lines, double customerDiscountPercent,
                              int kind, double vatPercent) {
    EntryTotalsResult t;
    for (const LineAmountResult& line : lines) {
        t.gross += line.price;
        t.lineDiscounts += line.discount;
    }
    t.customerDiscount = t.gross.percent(Money::fromDouble(customerDiscountPercent));
    t.net = t.gross - t.customerDiscount;
    t.tax = t.net.percent(Money::fromDouble(vatPercent));
    const auto k = DocumentKind::of(kind);
    t.amountDue = k && k->taxAdded ? t.net + t.tax : t.net;
    return t;
}
