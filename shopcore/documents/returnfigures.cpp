/*
 * Works out what returns, credit notes and debit notes of a sale are worth, to the satang.
 * FiguresOfReturn uses returnedAt to work out what everything returned so far gives back, and what
 * everything returned before this return gave back, and takes the difference, so rounding cannot
 * drift over returns split across visits. Every pro-rata split goes through shareOf, which works
 * on integer units widened to 128 bits, with quantities first turned into integers by
 * quantityUnits. The refusal functions check a request before any figures are made, and return a
 * Thai reason or an empty string.
 */
#include "returnfigures.h"

#include "shopcore/foundation/documentfigures.h"
#include "shopcore/foundation/thaitext.h"

#include <cmath>

namespace {

// Tolerance of quantity comparisons: quantities are stored as floats (1.5 kg).
constexpr double QuantityEpsilon = 1e-9;

// amount × part / whole to the satang, halves away from zero; whole must not be zero.
Money shareOf(Money amount, __int128 part, __int128 whole) {
    // Money units per satang, so the quotient below counts satang: 0.05 split 1 of 2 is 2.5
    // satang, which rounds to 3, giving 0.03.
    constexpr __int128 Satang = Money::Scale / 100;
    __int128 numerator = __int128(amount.units()) * part;
    __int128 denominator = whole * Satang;
    // The denominator is made positive so that the sign sits only on the numerator, and the
    // rounding works on a magnitude.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    // (2m + d) / 2d is m/d plus one half, truncated, so halves round up in magnitude; the sign is
    // put back afterwards.
    __int128 satang = (2 * magnitude + denominator) / (2 * denominator);
    return Money::fromUnits(std::int64_t((negative ? -satang : satang) * Satang));
}

// Quantities become integers at Money's scale so that shareOf divides exact integers; a quantity
// too small for that scale becomes 0.
std::int64_t quantityUnits(double q) {
    return Money::fromDouble(q).units();
}

// What everything returned so far gives back of the sale.
struct Returned {
    QHash<qint64, Money> lineValues;
    Money lines;
    Money discount;
    Money value;
    Money tax;
};

Returned returnedAt(const SoldAmounts& sale, const LineQuantities& returned) {
    Returned r;
    Money allLines;
    bool everything = true;
    for (const SoldLine& line : sale.lines) {
        allLines += line.price;
        const double q = returned.value(line.autoId, 0);
        Money v;
        // A line counts at its full stored price once its sold quantity is reached within the
        // epsilon, so a fully returned line gives back exactly what it sold for rather than a
        // rounded share.
        if (q >= line.quantity - QuantityEpsilon)
            v = line.price;
        else if (q > QuantityEpsilon && quantityUnits(line.quantity) != 0)
            v = shareOf(line.price, quantityUnits(q), quantityUnits(line.quantity));
        if (q < line.quantity - QuantityEpsilon)
            everything = false;
        r.lineValues.insert(line.autoId, v);
        r.lines += v;
    }
    const Money discount = allLines - sale.total;
    const Money taxAdded = sale.sumTotal - sale.total;
    // With every line fully back, the sale's own header figures are used instead of shares, so the
    // last return settles the sale to the satang.
    if (everything) {
        r.discount = discount;
        r.value = sale.total;
        r.tax = taxAdded;
        return r;
    }
    // The document discount is shared by line value: lines worth 60.00 returned out of 100.00, on
    // a 10.00 discount, give back 6.00.
    if (!allLines.isZero())
        r.discount = shareOf(discount, r.lines.units(), allLines.units());
    r.value = r.lines - r.discount;
    if (!sale.total.isZero())
        r.tax = shareOf(taxAdded, r.value.units(), sale.total.units());
    return r;
}

LineQuantities added(const LineQuantities& a, const LineQuantities& b) {
    LineQuantities sum = a;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        sum[it.key()] += it.value();
    return sum;
}

} // namespace

// Only lines named in now get a value. Each line's value is its cumulative amount after this
// return less its amount before it, so a line of 3 sold for 10.00 and returned one at a time gives
// 3.33, 3.34 and 3.33.
ReturnFigures FiguresOfReturn(const SoldAmounts& sale, const LineQuantities& before,
                              const LineQuantities& now) {
    const Returned earlier = returnedAt(sale, before);
    const Returned later = returnedAt(sale, added(before, now));
    ReturnFigures f;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        f.lineValues.insert(it.key(),
                            later.lineValues.value(it.key()) - earlier.lineValues.value(it.key()));
    f.discount = later.discount - earlier.discount;
    f.value = later.value - earlier.value;
    f.tax = later.tax - earlier.tax;
    return f;
}

QString ReturnQuantityRefusal(const SoldLine& line, double before, double now) {
    // A NaN is caught here because it would pass the remaining-quantity check, since every
    // comparison with NaN is false.
    if (now < 0 || !std::isfinite(now))
        return QStringLiteral("จำนวนคืนของ %1 ต้องไม่ติดลบ").arg(line.proName);
    // What is left can be negative when more was returned than sold; the message then shows 0.
    const double left = line.quantity - before;
    if (now > left + QuantityEpsilon)
        return QStringLiteral("%1 ขายไป %2 คืนแล้ว %3 คืนได้อีกไม่เกิน %4 ... คืน %5 ไม่ได้")
            .arg(line.proName, QuantityText(line.quantity), QuantityText(before),
                 QuantityText(std::max(left, 0.0)), QuantityText(now));
    return {};
}

NoteFigures FiguresOfNote(Money valueBefore, Money change, Money tax) {
    // correctValue is the sale's value after this note, and the tax is made positive whatever sign
    // it arrives with.
    return {valueBefore, valueBefore + change, tax.isNegative() ? -tax : tax};
}

DebitFigures FiguresOfDebit(const DebitChanges& changes, double taxPercent, bool taxInsidePrices) {
    QList<Money> values;
    for (const DebitLineChange& c : changes)
        values << c.value;
    const Money sum = PrintedSum(values);
    const DocumentFigures f = taxInsidePrices ? FiguresVatInside(sum, Money(), taxPercent)
                                              : FiguresOf(sum, Money(), taxPercent, true);
    return {f.afterDiscount, f.tax, f.total};
}

Money ValueOfMore(const SoldLine& line, double quantity) {
    // Gives zero for a non-positive quantity; otherwise the price is shared by quantity, so 1 more
    // of a line of 3 sold for 10.00 is 3.33.
    if (quantityUnits(line.quantity) == 0 || quantity <= 0)
        return {};
    return shareOf(line.price, quantityUnits(quantity), quantityUnits(line.quantity));
}

QString DebitChangeRefusal(const SoldLine& line, const DebitLineChange& change) {
    if (change.quantity < 0 || !std::isfinite(change.quantity) || change.value.isNegative())
        return QStringLiteral("จำนวนและมูลค่าที่เพิ่มของ %1 ต้องไม่ติดลบ").arg(line.proName);
    // A value without a quantity is allowed, since it corrects a price, but added goods must carry
    // a value.
    if (change.quantity > QuantityEpsilon && change.value.isZero())
        return QStringLiteral("ต้องระบุมูลค่าที่เพิ่มของ %1").arg(line.proName);
    return {};
}
