/*
 * Works out a document's printed figures in whole satang from Money amounts kept to four decimals.
 * Every rounding goes through satangOf, which divides exact 128-bit products once, so products of
 * two amounts cannot overflow before the division. FiguresOf and FiguresVatInside round the sum
 * and the discount first and get the other figures by subtraction or from those rounded values, so
 * the printed figures add up exactly.
 */
#include "documentfigures.h"

namespace {

// numerator / denominator ten-thousandths of a baht, rounded once to the satang, halves away
// from zero (as the Revenue Department rounds); denominator > 0.
Money satangOf(__int128 numerator, __int128 denominator) {
    const __int128 perSatang = denominator * (Money::Scale / 100);
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    // The sign is set aside and put back only after rounding, so halves go away from zero. A
    // remainder of exactly half a satang doubles to perSatang and rounds up, so -0.005 baht
    // becomes -0.01.
    __int128 satang = magnitude / perSatang;
    if (2 * (magnitude % perSatang) >= perSatang)
        ++satang;
    return Money::fromUnits(std::int64_t((negative ? -satang : satang) * (Money::Scale / 100)));
}

// percent % of the amount, rounded once to the satang.
Money satangPercent(Money amount, double percent) {
    return satangOf(__int128(amount.units()) * Money::fromDouble(percent).units(),
                    __int128(100) * Money::Scale);
}

} // namespace

Money PrintedSum(const QList<Money>& lineAmounts) {
    Money sum;
    for (Money amount : lineAmounts)
        sum += ToSatang(amount);
    return sum;
}

Money PercentDiscount(Money sum, double percent) {
    if (percent == 0)
        return {};
    return satangPercent(sum, percent);
}

DocumentFigures FiguresOf(Money sum, Money discount, double taxPercent, bool taxAdded) {
    DocumentFigures f;
    f.sum = ToSatang(sum);
    f.discount = ToSatang(discount);
    f.afterDiscount = f.sum - f.discount;
    if (taxPercent != 0)
        f.tax = satangPercent(f.afterDiscount, taxPercent);
    f.total = taxAdded ? f.afterDiscount + f.tax : f.afterDiscount;
    return f;
}

Money TaxInside(Money amountWithTax, double taxPercent) {
    if (taxPercent == 0)
        return {};
    const Money rate = Money::fromDouble(taxPercent);
    return satangOf(__int128(amountWithTax.units()) * rate.units(),
                    __int128(rate.units()) + 100 * Money::Scale);
}

DocumentFigures FiguresVatInside(Money sum, Money discount, double taxPercent) {
    DocumentFigures f;
    f.sum = ToSatang(sum);
    f.discount = ToSatang(discount);
    f.total = f.sum - f.discount;
    f.tax = TaxInside(f.total, taxPercent);
    // Getting afterDiscount by subtraction makes afterDiscount plus tax equal total exactly. For
    // 107.00 due at 7 percent, the tax is 107.00 x 7 / 107 = 7.00 and afterDiscount is 100.00.
    f.afterDiscount = f.total - f.tax;
    return f;
}

Money SatangTimes(Money quantity, Money price) {
    // Quantity 1.25 at price 39.99 gives 49.9875, which rounds up to 49.99 because three quarters
    // of a satang remain.
    return satangOf(__int128(quantity.units()) * price.units(), Money::Scale);
}
