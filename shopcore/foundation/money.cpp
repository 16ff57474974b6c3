#include "money.h"

#include <cmath>

namespace {

std::int64_t saturated(__int128 units) {
    if (units > Money::MaxUnits)
        return Money::MaxUnits;
    if (units < -Money::MaxUnits)
        return -Money::MaxUnits;
    return static_cast<std::int64_t>(units);
}

__int128 absolute(__int128 v) {
    return v < 0 ? -v : v;
}

// The digits of a number text and where its point stands, as read by Money::read.
struct Digits {
    QString significant;       // without leading zeros; empty for zero
    std::int64_t exponent = 0; // value = significant * 10^exponent
    bool negative = false;
};

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits between commas must come in groups of three after a first group of one to three.
std::optional<Digits> digitsOf(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    Digits d;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        d.negative = t[i] == QLatin1Char('-');
        ++i;
    }
    QString all;
    int group = 0;      // digits since the last comma (or the start)
    bool comma = false; // a comma was seen
    for (; i < t.size() && (isAsciiDigit(t[i]) || t[i] == QLatin1Char(',')); ++i) {
        if (t[i] == QLatin1Char(',')) {
            if (group == 0 || (!comma && group > 3) || (comma && group != 3))
                return std::nullopt;
            comma = true;
            group = 0;
            continue;
        }
        all += t[i];
        ++group;
    }
    if (comma && group != 3)
        return std::nullopt;
    qsizetype fractionDigits = 0;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        for (++i; i < t.size() && isAsciiDigit(t[i]); ++i, ++fractionDigits)
            all += t[i];
    }
    if (all.isEmpty())
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            negativeExponent = t[i] == QLatin1Char('-');
            ++i;
        }
        const qsizetype start = i;
        for (; i < t.size() && isAsciiDigit(t[i]); ++i)
            if (exponent < 1'000'000) // far beyond any figure either way
                exponent = exponent * 10 + (t[i].unicode() - '0');
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != t.size())
        return std::nullopt;
    qsizetype lead = 0;
    while (lead < all.size() && all[lead] == QLatin1Char('0'))
        ++lead;
    d.significant = all.mid(lead);
    d.exponent = exponent - fractionDigits;
    return d;
}

} // namespace

std::int64_t divideHalfEven(__int128 numerator, __int128 denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 q = numerator / denominator;
    __int128 r = numerator % denominator;
    if (r != 0) {
        const __int128 twice = absolute(r) * 2;
        const int sign = numerator < 0 ? -1 : 1;
        if (twice > denominator || (twice == denominator && (q % 2 != 0)))
            q += sign;
    }
    return saturated(q);
}

Money Money::fromDouble(double value) {
    if (std::isnan(value))
        return Money();
    // nearbyint rounds half to even in the default rounding mode.
    const double units = std::nearbyint(value * Scale);
    // 2^63 is the first double beyond the range; anything from there on stops at the end.
    if (units >= 9223372036854775808.0)
        return max();
    if (units <= -9223372036854775808.0)
        return -max();
    return Money(static_cast<std::int64_t>(units));
}

MoneyReading Money::read(const QString& text) {
    const auto d = digitsOf(text);
    if (!d)
        return {MoneyReading::Status::NotANumber, Money()};
    if (d->significant.isEmpty())
        return {MoneyReading::Status::Value, Money()};
    // The count of ten-thousandths is significant * 10^shift.
    const std::int64_t shift = d->exponent + 4;
    const std::int64_t wholeDigits = d->significant.size() + shift;
    // INT64_MAX has 19 digits: a count of 20 digits or more cannot be held.
    if (wholeDigits > 19)
        return {MoneyReading::Status::TooLarge, Money()};
    __int128 units = 0;
    for (qsizetype k = 0; k < wholeDigits; ++k)
        units = units * 10 + (k < d->significant.size() ? d->significant[k].unicode() - '0' : 0);
    if (wholeDigits < d->significant.size()) {
        // Round the dropped digits half to even; a dropped part below a tenth of a unit
        // (the first dropped digit lies past the digits we have) rounds down.
        const QString dropped = d->significant.mid(std::max<std::int64_t>(wholeDigits, 0));
        const bool nextPlace = wholeDigits >= 0;
        if (nextPlace) {
            const int first = dropped[0].unicode() - '0';
            bool beyondHalf = first > 5;
            if (first == 5) {
                bool rest = false;
                for (qsizetype k = 1; k < dropped.size() && !rest; ++k)
                    rest = dropped[k] != QLatin1Char('0');
                beyondHalf = rest || units % 2 != 0;
            }
            if (beyondHalf)
                ++units;
        }
    }
    if (units > MaxUnits)
        return {MoneyReading::Status::TooLarge, Money()};
    return {MoneyReading::Status::Value,
            Money(static_cast<std::int64_t>(d->negative ? -units : units))};
}

std::optional<Money> Money::parse(const QString& text) {
    const MoneyReading r = read(text);
    if (r.status != MoneyReading::Status::Value)
        return std::nullopt;
    return r.value;
}

Money Money::operator+(Money o) const {
    return Money(saturated(__int128(m_units) + o.m_units));
}

Money Money::operator-(Money o) const {
    return Money(saturated(__int128(m_units) - o.m_units));
}

Money Money::operator*(std::int64_t n) const {
    const __int128 product = __int128(m_units) * n; // |product| < 2^126
    return Money(saturated(product));
}

Money Money::operator*(Money o) const {
    return Money(divideHalfEven(__int128(m_units) * o.m_units, Scale));
}

Money Money::operator/(Money o) const {
    return Money(divideHalfEven(__int128(m_units) * Scale, o.m_units));
}

Money Money::percent(Money rate) const {
    return Money(divideHalfEven(__int128(m_units) * rate.m_units, __int128(Scale) * 100));
}

namespace {

std::int64_t stepOf(int decimals) {
    std::int64_t step = 1;
    for (int i = decimals < 0 ? 0 : decimals; i < 4; ++i)
        step *= 10;
    return step;
}

// A multiple of the step; past the range, the last multiple within it.
Money multipleOf(__int128 steps, std::int64_t step) {
    const __int128 last = Money::MaxUnits / step;
    const __int128 held = steps > last ? last : steps < -last ? -last : steps;
    return Money::fromUnits(static_cast<std::int64_t>(held * step));
}

} // namespace

Money Money::rounded(int decimals) const {
    const std::int64_t step = stepOf(decimals);
    __int128 q = m_units / step;
    const __int128 twice = absolute(m_units % step) * 2;
    if (twice > step || (twice == step && q % 2 != 0))
        q += m_units < 0 ? -1 : 1;
    return multipleOf(q, step);
}

Money Money::shown(int decimals) const {
    const std::int64_t step = stepOf(decimals);
    const __int128 up = (absolute(m_units) + step / 2) / step;
    return multipleOf(m_units < 0 ? -up : up, step);
}

QString Money::format(int decimals, bool groupThousands) const {
    const Money r = shown(decimals);
    const std::int64_t abs = r.m_units < 0 ? -r.m_units : r.m_units;
    const std::int64_t whole = abs / Scale;
    std::int64_t frac = abs % Scale;
    for (int i = decimals; i < 4; ++i)
        frac /= 10;
    QString digits = QString::number(whole);
    if (groupThousands) {
        for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
            digits.insert(pos, QLatin1Char(','));
    }
    QString out = r.m_units < 0 ? QStringLiteral("-") + digits : digits;
    if (decimals > 0)
        out += QLatin1Char('.') + QString::number(frac).rightJustified(decimals, QLatin1Char('0'));
    return out;
}
