// What a return gives back of a sale, from the stored line and header amounts.
#include "shopcore/documents/returnfigures.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced without a check, so every amount in the tables below must be a
// parseable decimal.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// One visit to the desk: quantities taken back, keyed by the line's autoId, and the expected
// value, discount share, tax and refund as text.
struct Visit {
    LineQuantities quantities;
    const char* value;
    const char* discount;
    const char* tax;
    const char* refund;
};

// A sale with its lines, its total after discounts and its sum with tax, followed by the visits
// made against it, in order.
struct ReturnCase {
    const char* name;
    SoldAmounts sale;
    QList<Visit> visits;
};

// Line 1: 3 × 100.00; line 2: 2 × 50.00 less 10 % (90.00) and 1 × 10.00 (line 3).
const SoldLine Three{1, QStringLiteral("น้ำดื่ม"), 3, m("100.00")};
// The amount field holds the line's net amount: 2 × 50.00 less 10 % is 90.00.
const SoldLine Discounted{2, QStringLiteral("ขนมปัง"), 2, m("90.00")};
const SoldLine Ten{3, QStringLiteral("สบู่"), 1, m("10.00")};

TEST(ReturnFigures, EveryVisitGivesBackItsShareAndAllVisitsTheWholeSaleToTheSatang) {
    const QList<ReturnCase> cases = {
        {"a line back one by one: the last visit takes what is left, not a third again",
         {{Three}, m("100.00"), m("107.00")},
         {{{{1, 1}}, "33.33", "0.00", "2.33", "35.66"},
          {{{1, 1}}, "33.34", "0.00", "2.34", "35.68"},
          {{{1, 1}}, "33.33", "0.00", "2.33", "35.66"}}},
        {"a line discount and a cash discount of 5.00: the net amount and the discount's share",
         {{Discounted, Ten}, m("95.00"), m("101.65")},
         {{{{2, 1}}, "42.75", "2.25", "2.99", "45.74"},
          {{{2, 1}, {3, 1}}, "52.25", "2.75", "3.66", "55.91"}}},
        {"a sale whose tax is not added (kind 1): no tax back",
         {{Three}, m("100.00"), m("100.00")},
         {{{{1, 2}}, "66.67", "0.00", "0.00", "66.67"},
          {{{1, 1}}, "33.33", "0.00", "0.00", "33.33"}}},
        {"a quantity of a fraction: 1.5 of 2.5 kg at 45.50 is 68.25 of 113.75",
         {{{4, QStringLiteral("นม"), 2.5, m("113.75")}}, m("113.75"), m("121.71")},
         {{{{4, 1.5}}, "68.25", "0.00", "4.78", "73.03"},
          {{{4, 1}}, "45.50", "0.00", "3.18", "48.68"}}},
        {"a sale given away whole (total 0): nothing back, no division by zero",
         {{Ten}, m("0.00"), m("0.00")},
         {{{{3, 1}}, "0.00", "10.00", "0.00", "0.00"}}},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineQuantities before;
        Money refunded;
        for (const Visit& v : c.visits) {
            // `before` holds only earlier visits, because this visit's quantities are added to it
            // after the checks.
            const ReturnFigures f = FiguresOfReturn(c.sale, before, v.quantities);
            EXPECT_EQ(f.value, m(v.value)) << f.value.plain(4).toStdString();
            EXPECT_EQ(f.discount, m(v.discount)) << f.discount.plain(4).toStdString();
            EXPECT_EQ(f.tax, m(v.tax)) << f.tax.plain(4).toStdString();
            EXPECT_EQ(f.refund(), m(v.refund));
            for (auto it = v.quantities.cbegin(); it != v.quantities.cend(); ++it)
                before[it.key()] += it.value();
            refunded += f.refund();
        }
        // The whole-sale check runs only when every line has come back in full. In the first case
        // the refunds are 35.66 + 35.68 + 35.66 = 107.00.
        bool everything = true;
        for (const SoldLine& line : c.sale.lines)
            everything = everything && before.value(line.autoId) == line.quantity;
        if (everything) {
            EXPECT_EQ(refunded, c.sale.sumTotal);
        }
    }
}

// Three were sold, so what came back before plus what comes back now may not pass 3, even by
// 0.0001. A negative quantity is refused as well.
TEST(ReturnFigures, NoMoreThanSoldLessWhatCameBackBefore) {
    const struct {
        double before;
        double now;
        bool allowed;
    } cases[] = {{0, 3, true},   {2, 1, true},     {2, 2, false},  {3, 0.0001, false},
                 {0, -1, false}, {1.5, 1.5, true}, {0, 3.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " back, " << c.now << " now");
        const QString why = ReturnQuantityRefusal(Three, c.before, c.now);
        EXPECT_EQ(why.isEmpty(), c.allowed) << why.toStdString();
    }
    EXPECT_EQ(ReturnQuantityRefusal(Three, 2, 2),
              QStringLiteral("น้ำดื่ม ขายไป 3 คืนแล้ว 2 คืนได้อีกไม่เกิน 1 ... คืน 2 ไม่ได้"));
}

// The correct value is the value before plus the change. The difference and the tax are given
// without sign, for a credit note and for a debit note alike. The debit note's 17.535 keeps three
// decimals as given.
TEST(ReturnFigures, ANoteShowsTheValueBeforeTheCorrectValueTheDifferenceAndItsTax) {
    const struct {
        const char* before;
        const char* change;
        const char* tax;
        const char* correct;
        const char* difference;
        const char* noteTax;
    } cases[] = {
        {"100.00", "-33.33", "-2.33", "66.67", "33.33", "2.33"},        // credit note
        {"66.67", "-66.67", "-4.67", "0.00", "66.67", "4.67"},          // the rest back
        {"1000.00", "250.50", "17.535", "1250.50", "250.50", "17.535"}, // debit note
    };
    for (const auto& c : cases) {
        const NoteFigures f = FiguresOfNote(m(c.before), m(c.change), m(c.tax));
        EXPECT_EQ(f.originalValue, m(c.before));
        EXPECT_EQ(f.correctValue, m(c.correct));
        EXPECT_EQ(f.difference(), m(c.difference));
        EXPECT_EQ(f.tax, m(c.noteTax));
    }
}

} // namespace
