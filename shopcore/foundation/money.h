#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

struct MoneyReading;

// An amount or quantity with four decimals: a signed count of ten-thousandths.
// Every operation rounds to the nearest ten-thousandth with halves to even.
//
// Nothing wraps: a result beyond the count's range (about ±922 million million baht) stops at
// Money::max() or its negative, and parsing tells a number too large from no number at all.
// The entries keep their figures far below that (see ReadNumberText).
class Money {
public:
    static constexpr std::int64_t Scale = 10000;
    static constexpr std::int64_t MaxUnits = std::numeric_limits<std::int64_t>::max();

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) {
        return Money(tenThousandths < -MaxUnits ? -MaxUnits : tenThousandths);
    }
    static constexpr Money fromInt(std::int64_t whole) {
        std::int64_t units = 0;
        if (__builtin_mul_overflow(whole, Scale, &units))
            return whole < 0 ? -max() : max();
        return fromUnits(units);
    }
    static constexpr Money max() { return Money(MaxUnits); }
    // Float fields of the database hold amounts; they are read back to the nearest unit
    // (halves to even). Not-a-number reads as zero; values beyond the range stop at its ends.
    static Money fromDouble(double value);
    // A number text: optional blanks around, an optional sign, digits with commas only between
    // groups of three before the point ("1,234.50"), an optional fraction and an optional
    // exponent ("1e3", "2.5E-2"). The value is exact, rounded once to four decimals.
    static MoneyReading read(const QString& text);
    // The value of read(), nullopt when the text is no number or too large for a Money.
    static std::optional<Money> parse(const QString& text);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / Scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }

    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const { return Money(-m_units); } // the range is symmetric
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    Money operator*(Money o) const; // product rounded to four decimals
    Money operator/(Money o) const; // quotient rounded to four decimals; divisor must not be zero
    Money operator*(std::int64_t n) const;
    Money percent(Money rate) const;   // this * rate / 100, rounded once
    Money rounded(int decimals) const; // half-to-even at 0..4 decimals
    // The figure as it is shown and printed at 0..4 decimals: halves away from zero, as shops
    // and the Revenue Department round (59.385 is 59.39). What a customer is asked to pay.
    Money shown(int decimals = 2) const;

    constexpr auto operator<=>(const Money&) const = default;

    // "###,###,##0.00"-style: thousands separators, fixed decimals, '-' in front when negative;
    // the figure is shown(decimals).
    QString format(int decimals = 2, bool groupThousands = true) const;
    // "0.00" without separators, as amounts are passed to BahtText.
    QString plain(int decimals = 2) const { return format(decimals, false); }

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

// How a text reads as a number.
struct MoneyReading {
    enum class Status { Value, NotANumber, TooLarge };
    Status status = Status::NotANumber;
    Money value; // zero unless Status::Value
};

// Division of a 128-bit numerator rounding half to even; shared by the operators above. A
// quotient beyond the range of Money stops at its ends.
std::int64_t divideHalfEven(__int128 numerator, __int128 denominator);
