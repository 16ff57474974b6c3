/*
 * Checks the document rules without a database: series heads and next numbers, warnings on a typed
 * first sequence, temporary numbers, quantity-break prices, line amounts, till and entry totals,
 * and the flags and billing key set at saving. Each test walks a table of cases and tags every
 * expectation with the case's name or key, so a failing row names itself. The helper m turns
 * literal money text into Money, and ShopPrefixes holds the four series prefixes that the head
 * test looks up by kind.
 */
#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/documenttotals.h"
#include "shopcore/documents/lineamount.h"
#include "shopcore/documents/settlement.h"

#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced without a check, so every literal a case passes must be valid
// money text.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Only four prefixes are given, yet the head test expects TORD5 and TQUO6 for kinds 5 and 6, so
// those two heads do not come from this list.
const SeriesPrefixes ShopPrefixes{{QStringLiteral("SALE"), QStringLiteral("VATS"),
                                   QStringLiteral("BUYN"), QStringLiteral("BUYV")}};

// A head is the kind's prefix followed by the kind number, so kind 3 with BUYN gives BUYN3.
TEST(DocumentNumbers, HeadOfEachKind) {
    const std::pair<int, const char*> cases[] = {{1, "SALE1"}, {2, "VATS2"}, {3, "BUYN3"},
                                                 {4, "BUYV4"}, {5, "TORD5"}, {6, "TQUO6"}};
    for (const auto& [kind, head] : cases)
        EXPECT_EQ(SeriesHead(kind, ShopPrefixes), QString::fromLatin1(head)) << kind;
    // A short prefix gives a short head, which no stored number can match.
    SeriesPrefixes shortPrefix = ShopPrefixes;
    // A two-letter prefix is taken as it is, without padding, so the head is AB1: three characters
    // instead of five.
    shortPrefix.prefix[0] = QStringLiteral("AB");
    EXPECT_EQ(SeriesHead(1, shortPrefix), QStringLiteral("AB1"));
}

// NumberAfter adds one to the six-digit sequence after the head and keeps the full width. A
// sequence with letters, a sign, or a length other than six is refused, and so is a sequence that
// would need a seventh digit.
TEST(DocumentNumbers, NumberAfterTheLastOne) {
    struct Case {
        const char* name;
        const char* last;
        const char* next; // nullptr: refused
    };
    // Worked examples: in SALE1000999 the sequence is 000999, and one more is 001000, which gives
    // SALE1001000. SALE1999999 would need 1000000, which makes twelve characters, so it is
    // refused.
    const Case cases[] = {
        {"first after the typed start", "SALE1000001", "SALE1000002"},
        {"carry into the thousands", "SALE1000999", "SALE1001000"},
        {"last of the series", "SALE1999998", "SALE1999999"},
        {"series full: would be 12 characters", "SALE1999999", nullptr},
        {"letters typed as the first sequence", "SALE1abc", nullptr},
        {"short first sequence", "SALE112", nullptr},
        {"five digits", "SALE100001", nullptr},
        {"seven digits", "SALE11234567", nullptr},
        {"sign in the sequence", "SALE1-00001", nullptr},
    };
    for (const Case& c : cases) {
        const NextNumber next = NumberAfter(QStringLiteral("SALE1"), QString::fromUtf8(c.last));
        if (c.next) {
            EXPECT_TRUE(next.ok()) << c.name;
            EXPECT_EQ(next.number, QString::fromLatin1(c.next)) << c.name;
            // Every accepted number has the full document width, which is eleven characters for
            // these cases.
            EXPECT_EQ(next.number.size(), DocumentNumberWidth) << c.name;
        } else {
            // A refusal carries no number and a non-empty reason, so either field tells a caller
            // which case it has.
            EXPECT_FALSE(next.ok()) << c.name;
            EXPECT_TRUE(next.number.isEmpty()) << c.name;
            EXPECT_FALSE(next.refusal.isEmpty()) << c.name;
        }
    }
}

// FirstSequenceWarnings returns the not-numeric warning, then the not-six-digits warning, each
// only when it applies. An empty or lettered short answer therefore gets both warnings, in that
// order.
TEST(DocumentNumbers, WarningsOnTheFirstSequence) {
    const QString numeric = NumberText::NotNumeric;
    const QString six = NumberText::NotSixDigits;
    // Leading zeros count as digits, so 000001 passes. 00000a is six characters long but not
    // numeric, so only that one warning comes back.
    const std::pair<const char*, QStringList> cases[] = {
        {"000001", {}},        {"001007", {}},          {"12", {six}},        {"1234567", {six}},
        {"00000a", {numeric}}, {"abc", {numeric, six}}, {"", {numeric, six}},
    };
    for (const auto& [answer, warnings] : cases)
        EXPECT_EQ(FirstSequenceWarnings(QString::fromLatin1(answer)), warnings) << answer;
}

// Each of fifty numbers must be recognised as temporary and be at most ten characters long. The
// part after its first four characters must be an integer from 0 to 999998.
TEST(DocumentNumbers, TemporaryNumberStartsWithTempAndFits) {
    for (int i = 0; i < 50; ++i) {
        const QString n = TemporaryNumber();
        ASSERT_TRUE(IsTemporaryNumber(n)) << n.toStdString();
        ASSERT_LE(n.size(), 10);
        bool digits = false;
        const int value = n.mid(4).toInt(&digits);
        ASSERT_TRUE(digits) << n.toStdString();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 999998);
    }
    // A real series number is never taken for a temporary one.
    EXPECT_FALSE(IsTemporaryNumber(QStringLiteral("SALE1000001")));
}

// QuantityBreakPrice picks the price of the highest level whose quantity the line reaches, and
// gives nothing below the first level. For example, 0.5 against a first level of 1 gets no price.
// A quantity of 30 reaches level 4 (24) but not level 5 (48), so it gets 85.
TEST(LinePricing, QuantityBreakPriceTakesTheHighestLevelReached) {
    const PriceLevels levels{{1, 6, 12, 24, 48}};
    const LevelPrices prices{{m("100"), m("95"), m("90"), m("85"), m("80")}};
    const std::pair<double, const char*> cases[] = {{0.5, nullptr}, {1, "100"},  {5.99, "100"},
                                                    {6, "95"},      {12, "90"},  {30, "85"},
                                                    {48, "80"},     {1000, "80"}};
    for (const auto& [quantity, price] : cases) {
        const auto got = QuantityBreakPrice(prices, quantity, levels);
        if (price)
            EXPECT_EQ(got, m(price)) << quantity;
        else
            EXPECT_FALSE(got) << quantity;
    }
    // Levels need not rise: a higher level with a smaller quantity shadows the lower ones.
    const PriceLevels shadowed{{1, 6, 3, 24, 48}};
    // With levels 1, 6, 3, 24, 48, a quantity of 4 reaches only levels 1 and 3. A quantity of 10
    // also passes level 2's 6. Level 3 is the highest reached in both cases, so both get 90.
    EXPECT_EQ(QuantityBreakPrice(prices, 4, shadowed), m("90"));
    EXPECT_EQ(QuantityBreakPrice(prices, 10, shadowed), m("90"));

    // Levels 2 to 5 at quantity 0 are not in use: a fresh shop sells at its first price.
    struct Unused {
        const char* name;
        PriceLevels levels;
        double quantity;
        const char* price;
    };
    // A level quantity of 0 marks that level as unused rather than reached by every quantity. With
    // all levels at 0, even 0.5 gets the first price. With levels 1, 0, 12, a quantity of 8 skips
    // level 2 and falls back to 100, while 12 reaches level 3 and gets 90.
    const Unused unused[] = {{"all levels 0", {{0, 0, 0, 0, 0}}, 3, "100"},
                             {"all levels 0, a fraction", {{0, 0, 0, 0, 0}}, 0.5, "100"},
                             {"two levels in use", {{1, 10, 0, 0, 0}}, 30, "95"},
                             {"a gap", {{1, 0, 12, 0, 0}}, 8, "100"},
                             {"a gap, reached", {{1, 0, 12, 0, 0}}, 12, "90"}};
    for (const Unused& u : unused)
        EXPECT_EQ(QuantityBreakPrice(prices, u.quantity, u.levels), m(u.price)) << u.name;
}

TEST(LinePricing, LineAmountRoundsOnceAtTheEnd) {
    struct Case {
        const char* name;
        double quantity;
        const char* unitPrice;
        double discount;
        const char* price;
        const char* discountAmount;
    };
    // Price and discount are each rounded to four decimals, half to even. For 7 x 14.99 = 104.93
    // at 2.5 %, the discount 2.62325 becomes 2.6232 and the price 102.30675 becomes 102.3068. At
    // 0.0003 with 50 %, both halves become 0.0002, so together they exceed the gross.
    const Case cases[] = {
        {"3 x 33.3333 less 10 %", 3, "33.3333", 10, "89.9999", "10.0000"},
        {"no discount", 2, "19.75", 0, "39.50", "0"},
        {"fractional quantity", 2.5, "10", 0, "25", "0"},
        {"full discount", 4, "12.50", 100, "0", "50"},
        {"half a unit rounds to even (down)", 1, "0.0001", 50, "0", "0"},
        {"half a unit rounds to even (up)", 1, "0.0003", 50, "0.0002", "0.0002"},
        {"discount with decimals", 7, "14.99", 2.5, "102.3068", "2.6232"},
    };
    for (const Case& c : cases) {
        const LineAmountResult r = LineAmount(c.quantity, m(c.unitPrice), c.discount);
        EXPECT_EQ(r.price, m(c.price)) << c.name << ": " << r.price.format(4).toStdString();
        EXPECT_EQ(r.discount, m(c.discountAmount))
            << c.name << ": " << r.discount.format(4).toStdString();
    }
}

// PosTotals sums the lines as printed to the satang and takes any cash discount off before tax.
// For kind 2 it adds tax at 7 %, rounded to the satang with halves going up; kind 1 gets rate 0
// and no tax.
TEST(Totals, TillTotalsAddTaxOnTopForKind2) {
    struct Case {
        const char* name;
        QList<Money> lines;
        std::optional<Money> cashDiscount;
        int kind;
        const char *net, *tax, *due;
        double rate;
    };
    // Three lines of 33.3333 print as 33.33 each, so the net is 99.99, not 99.9999, and its tax of
    // 6.9993 becomes 7.00. A discount larger than the gross is not clamped: net, tax and due all
    // go negative.
    const Case cases[] = {
        {"100.00 under VAT", {m("60"), m("40")}, std::nullopt, 2, "100", "7", "107", 7},
        {"100.00 flat rate", {m("100")}, std::nullopt, 1, "100", "0", "100", 0},
        {"cash discount before tax", {m("100")}, m("10"), 2, "90", "6.30", "96.30", 7},
        // Every figure to the satang, as printed: 0.7035 of tax is 0.70, a half satang goes up.
        {"tax rounded to the satang", {m("10.05")}, std::nullopt, 2, "10.05", "0.70", "10.75", 7},
        {"half a satang of tax", {m("0.50")}, std::nullopt, 2, "0.50", "0.04", "0.54", 7},
        {"lines summed as printed",
         {m("33.3333"), m("33.3333"), m("33.3333")},
         std::nullopt,
         2,
         "99.99",
         "7.00",
         "106.99",
         7},
        {"no lines", {}, std::nullopt, 2, "0", "0", "0", 7},
        {"discount above the gross", {m("50")}, m("80"), 2, "-30", "-2.10", "-32.10", 7},
    };
    for (const Case& c : cases) {
        const PosTotalsResult t = PosTotals(c.lines, c.cashDiscount, c.kind);
        EXPECT_EQ(t.net, m(c.net)) << c.name;
        EXPECT_EQ(t.tax, m(c.tax)) << c.name;
        EXPECT_EQ(t.amountDue, m(c.due)) << c.name;
        EXPECT_EQ(t.taxRate, c.rate) << c.name;
        // The discount comes back as it was passed, or as zero money when there was none.
        EXPECT_EQ(t.discount, c.cashDiscount.value_or(Money())) << c.name;
    }
}

// EntryTotals takes the customer discount percentage off the gross and works out tax for every
// kind. Only kinds 2 and 4 add that tax to the amount due. Here 1000 less 5 % is 950, tax is
// 66.50, and the due amount is 1016.50 or 950.
TEST(Totals, EntryTotalsComputeTaxForEveryKindAndAddItForKinds2And4) {
    // Lines totalling 1,000.00 of which 40.00 were line discounts; customer discount 5 %.
    const QList<LineAmountResult> lines = {{m("600"), m("40")}, {m("400"), m("0")}};
    const std::pair<int, const char*> dues[] = {{1, "950"},     {2, "1016.50"}, {3, "950"},
                                                {4, "1016.50"}, {5, "950"},     {6, "950"}};
    for (const auto& [kind, due] : dues) {
        const EntryTotalsResult t = EntryTotals(lines, 5, kind);
        EXPECT_EQ(t.gross, m("1000")) << kind;
        EXPECT_EQ(t.customerDiscount, m("50")) << kind;
        EXPECT_EQ(t.net, m("950")) << kind;
        EXPECT_EQ(t.tax, m("66.50")) << kind;
        EXPECT_EQ(t.lineDiscounts, m("40")) << kind;
        EXPECT_EQ(t.amountDue, m(due)) << kind;
    }
    // The line as printed (33.33), the customer discount to the satang (4.16625 is 4.17)
    // before the tax is taken, the tax to the satang (2.0412 is 2.04).
    const EntryTotalsResult odd = EntryTotals({{m("33.3333"), m("0")}}, 12.5, 2);
    EXPECT_EQ(odd.gross, m("33.33"));
    EXPECT_EQ(odd.customerDiscount, m("4.17"));
    EXPECT_EQ(odd.net, m("29.16"));
    EXPECT_EQ(odd.tax, m("2.04"));
    // The amount due is the rounded net plus the rounded tax: 29.16 + 2.04.
    EXPECT_EQ(odd.amountDue, m("31.20"));
    // The kinds that add the tax keep the rate they were worked out at, the others 0.
    for (const auto& [kind, rate] :
         {std::pair{1, 0.0}, {2, 8.5}, {3, 0.0}, {4, 8.5}, {5, 0.0}, {6, 0.0}})
        EXPECT_EQ(TaxRateOf(kind, 8.5), rate) << kind;
}

// FlagsAtSaving works from the credit term. Cash is settled at once and due on the document date,
// while a term in days or months moves the due date. The expected billing keys change with the due
// date's month, 01 or 02, and not with the document date.
TEST(Settlement, BillingKeyAndFlagsAtSaving) {
    EXPECT_EQ(BillingKey(QStringLiteral("15/07/2547"), QStringLiteral("SALE2000015"),
                         QStringLiteral("00012")),
              QStringLiteral("04707200012"));

    struct Case {
        const char* name;
        const char* term;
        int fgOk;
        const char* due;
        const char* key;
    };
    // Worked dates from 15/01/2547: 30 days gives 14/02, one month gives 29/02, the last day of
    // February that year, and 0 months gives 31/01.
    const Case cases[] = {
        {"cash", "สด", 1, "15/01/2547", "04701100012"},
        {"30 days", "30 ว.", 0, "14/02/2547", "04702100012"},
        {"one month: end of February, leap year", "1 ด.", 0, "29/02/2547", "04702100012"},
        {"end of this month", "0 ด.", 0, "31/01/2547", "04701100012"},
    };
    for (const Case& c : cases) {
        const SavingFlags f = FlagsAtSaving(QStringLiteral("15/01/2547"), QString::fromUtf8(c.term),
                                            QStringLiteral("SALE1000015"), QStringLiteral("00012"));
        EXPECT_EQ(f.fgOk, c.fgOk) << c.name;
        // fgBill is 0 at saving for every term.
        EXPECT_EQ(f.fgBill, 0) << c.name;
        EXPECT_EQ(f.dueDate, QString::fromLatin1(c.due)) << c.name;
        EXPECT_EQ(f.pBill, QString::fromLatin1(c.key)) << c.name;
    }
}

} // namespace
