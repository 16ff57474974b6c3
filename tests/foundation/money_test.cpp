/*
 * Checks Money, an amount held as a whole number of units at four decimals, so 1234.5 is
 * 12,345,000 units. The tests cover parsing and its rejections, the comma grouping rules, and
 * reading exponents with a status that tells too-large input from no number. They also cover
 * half-to-even rounding in arithmetic against half-away-from-zero rounding in shown figures, and
 * arithmetic that saturates at plus or minus the largest amount instead of wrapping.
 */
#include "shopcore/foundation/money.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// m dereferences the parse result without a check, so it is only given texts that parse.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

TEST(Money, ParsesAndRejects) {
    // 1234.5 × 10000 = 12,345,000 units. Surrounding blanks are ignored and a grouping comma is
    // accepted.
    EXPECT_EQ(m("1234.5").units(), 12345000);
    EXPECT_EQ(m(" -0.25 ").units(), -2500);
    EXPECT_EQ(m("1,234.50").units(), 12345000);
    EXPECT_EQ(m("0.00005").units(), 0); // half to even: 0.5 unit -> 0
    EXPECT_EQ(m("0.00015").units(), 2); // 1.5 units -> 2
    // An empty text, a lone sign, a lone dot and trailing letters are all refused.
    for (const char* bad : {"", "abc", "1.2.3", "-", "12a", "."})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad))) << bad;
}

TEST(Money, RoundsHalfToEvenAtEveryStep) {
    EXPECT_EQ((m("0.0001") * m("0.5")).units(), 0); // 0.00005 -> 0
    EXPECT_EQ((m("0.0003") * m("0.5")).units(), 2); // 0.00015 -> 0.0002
    EXPECT_EQ((m("-0.0003") * m("0.5")).units(), -2);
    // 7 percent of 100 is exactly 7.
    EXPECT_EQ(m("100").percent(m("7")), m("7"));
    EXPECT_EQ(m("10").rounded(2), m("10"));
    // At two decimals 2.345 goes to the even 2.34, while 2.355 goes to the even 2.36.
    EXPECT_EQ(m("2.345").rounded(2), m("2.34"));
    EXPECT_EQ(m("2.355").rounded(2), m("2.36"));
    // One third is 0.3333, which is 3333 units.
    EXPECT_EQ((m("1") / m("3")).units(), 3333);
}

TEST(Money, FormatsThePatterns) {
    EXPECT_EQ(m("1234567.891").format(), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(m("-1000").format(), QStringLiteral("-1,000.00"));
    // Shown figures round halves away from zero; the four-decimal steps stay half to even.
    EXPECT_EQ(m("0.005").format(), QStringLiteral("0.01"));
    EXPECT_EQ(m("0.015").format(), QStringLiteral("0.02"));
    EXPECT_EQ(m("59.385").format(), QStringLiteral("59.39"));
    EXPECT_EQ(m("-59.385").format(), QStringLiteral("-59.39"));
    EXPECT_EQ(m("59.3849").format(), QStringLiteral("59.38"));
    // shown applies the away-from-zero display rounding as a value, so it gives 59.39 while
    // rounded(2) gives the half-to-even 59.38.
    EXPECT_EQ(m("59.385").shown(), m("59.39"));
    EXPECT_EQ(m("59.385").rounded(2), m("59.38"));
    // Half-to-even would give 2 here; the display rule gives 3.
    EXPECT_EQ(m("2.5").format(0), QStringLiteral("3"));
    // plain has no grouping, and the rounding of 999.999 carries up into 1000.00.
    EXPECT_EQ(m("999.999").plain(), QStringLiteral("1000.00"));
    // 0.1 + 0.2 as a double is slightly above 0.3 and still becomes exactly 3000 units.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).units(), 3000);
}

TEST(Money, AcceptsACommaOnlyBetweenGroupsOfThree) {
    const struct {
        const char* text;
        const char* value; // nullptr: not a number
    } cases[] = {
        {"1,250.50", "1250.5"},    {"1,234,567", "1234567"}, {"-1,000", "-1000"},
        {"999,999.9", "999999.9"}, {"12,50", nullptr},       {"1,5", nullptr},
        {",125", nullptr},         {"1,", nullptr},          {"1,2345", nullptr},
        {"1234,567", nullptr},     {"1,,234", nullptr},      {"1,234.5,0", nullptr},
        {"1.234,5", nullptr},      {"1,234.", "1234"},       {"0,001", "1"},
    };
    for (const auto& c : cases) {
        const auto parsed = Money::parse(QString::fromLatin1(c.text));
        if (!c.value)
            EXPECT_FALSE(parsed) << c.text;
        else
            EXPECT_EQ(parsed, Money::parse(QString::fromLatin1(c.value))) << c.text;
    }
}

TEST(Money, ReadsExponentsExactlyAndTellsTooLargeFromNoNumber) {
    using Status = MoneyReading::Status;
    const struct {
        const char* text;
        Status status;
        std::int64_t units;
    } cases[] = {
        {"1e3", Status::Value, 10'000'000},
        {"2.5E-2", Status::Value, 250},
        {"1e-5", Status::Value, 0},
        {"1.5e-4", Status::Value, 2}, // half to even
        {"922337203685477", Status::Value, 9'223'372'036'854'770'000},
        {"922337203685477.5807", Status::Value, Money::MaxUnits},
        {"-922337203685477.5807", Status::Value, -Money::MaxUnits},
        {"922337203685477.5808", Status::TooLarge, 0},
        {"922337203685478", Status::TooLarge, 0},
        {"1e15", Status::TooLarge, 0},
        {"1e308", Status::TooLarge, 0},
        {"-1e400", Status::TooLarge, 0},
        {"1e99999999999999999999", Status::TooLarge, 0},
        {"1e-99999999999999999999", Status::Value, 0},
        {"00000000000000000000000001", Status::Value, 10'000},
        {"1e", Status::NotANumber, 0},
        {"e5", Status::NotANumber, 0},
        {"inf", Status::NotANumber, 0},
        {"nan", Status::NotANumber, 0},
        {"1e3.5", Status::NotANumber, 0},
    };
    for (const auto& c : cases) {
        const MoneyReading r = Money::read(QString::fromLatin1(c.text));
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(r.value.units(), c.units) << c.text;
    }
}

TEST(Money, ArithmeticStopsAtTheEndsOfTheRangeInsteadOfWrapping) {
    const Money max = Money::max();
    const Money unit = Money::fromUnits(1);
    EXPECT_EQ(max + unit, max);
    EXPECT_EQ(-max - unit, -max);
    EXPECT_EQ(max - (-max), max);
    EXPECT_EQ(max * max, max);
    EXPECT_EQ(max * -max, -max);
    EXPECT_EQ(max * std::int64_t(3), max);
    EXPECT_EQ(max / unit, max);
    EXPECT_EQ(max.percent(max), max);
    // Rounding the top amount to whole units stays a multiple of Scale instead of overflowing
    // upward.
    EXPECT_EQ(max.rounded(0).units() % Money::Scale, 0);
    EXPECT_LE(max.shown(0), max);
    // The smallest 64-bit value clamps to -max, so the range stays symmetric.
    EXPECT_EQ(Money::fromUnits(std::numeric_limits<std::int64_t>::min()), -max);
    EXPECT_EQ(Money::fromInt(std::numeric_limits<std::int64_t>::max()), max);
    EXPECT_EQ(Money::fromInt(std::numeric_limits<std::int64_t>::min()), -max);
    EXPECT_EQ(Money::fromDouble(1e308), max);
    EXPECT_EQ(Money::fromDouble(-std::numeric_limits<double>::infinity()), -max);
    // NaN gives the default-constructed Money rather than either end of the range.
    EXPECT_EQ(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()), Money());
    // 922337203685478 is just above the top amount, so it clamps to max.
    EXPECT_EQ(Money::fromDouble(922337203685478.0), max);
    Money sum;
    sum += max;
    sum += max;
    EXPECT_EQ(sum, max);
    EXPECT_FALSE((-max).format().isEmpty());
    EXPECT_TRUE((-max).format().startsWith(u'-'));
}

} // namespace
