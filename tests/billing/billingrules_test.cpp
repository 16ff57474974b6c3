/*
 * Exercises the billing rules as plain functions on literal data: splitting an eleven-digit key
 * for display and turning it into a month line, the state names each side lists, when a list of
 * key rows counts as empty, and how collection and payment round their totals differently. No
 * store, clock or window takes part, so each expectation follows from the arguments alone.
 */
#include "shopcore/billing/billingrules.h"

#include <gtest/gtest.h>

using namespace Billing;

namespace {

// Parses a decimal literal into Money, so amounts below the satang, such as 10.005, reach the
// rules unrounded.
Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

TEST(BillingRules, KeyNumberAndMonthLine) {
    // The key splits 1-2-2-1-5, so 04707200012 gives 0, 47, 07, 2 and 00012; a string of another
    // length comes back unchanged.
    EXPECT_EQ(BillingNoteNumber(QStringLiteral("04707200012")), QStringLiteral("0-47-07-2-00012"));
    EXPECT_EQ(BillingNoteNumber(QStringLiteral("05512300003")), QStringLiteral("0-55-12-3-00003"));
    EXPECT_EQ(BillingNoteNumber(QStringLiteral("0470")), QStringLiteral("0470")); // not a key
    // Digits 47 and 07 of the key give the Buddhist-era year 2547 and the seventh month in the
    // line.
    EXPECT_EQ(KeyMonthLine(QStringLiteral("04707200012")),
              QStringLiteral("เดือน กรกฎาคม พ.ศ. 2547"));
    EXPECT_EQ(KeyMonthLine(QStringLiteral("05501400001")), QStringLiteral("เดือน มกราคม พ.ศ. 2555"));
    EXPECT_EQ(ThaiMonthName(12), QStringLiteral("ธันวาคม"));
    // A month number beyond 12 gives an empty name rather than a failure.
    EXPECT_EQ(ThaiMonthName(13), QString());
}

TEST(BillingRules, StatesOfEachSide) {
    EXPECT_EQ(StateNames(Side::Collection),
              (QStringList{QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"),
                           QStringLiteral("รอเรียกเก็บ")}));
    EXPECT_EQ(StateNames(Side::Payment),
              (QStringList{QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("จ่ายเงินแล้ว"),
                           QStringLiteral("รอจ่าย")}));
}

TEST(BillingRules, NoKeysIsNoRowOrOneEmptyKey) {
    KeyRow found;
    found.key = QStringLiteral("04707200012");
    // An empty list and a lone default row both mean no keys; a keyed row anywhere in the list,
    // even after a default one, means there are keys.
    EXPECT_TRUE(NoKeys({}));
    EXPECT_TRUE(NoKeys({KeyRow{}}));
    EXPECT_FALSE(NoKeys({found}));
    EXPECT_FALSE(NoKeys({KeyRow{}, found}));
}

TEST(BillingRules, EachSideRoundsItsTotalsItsOwnWay) {
    const QList<KeyRow> rows = {{QStringLiteral("04707200012"), {}, {}, 2, m("10.005")},
                                {QStringLiteral("04707200013"), {}, {}, 1, m("20.0049")},
                                {QStringLiteral("04707200014"), {}, {}, 1, m("0.0051")}};
    // Collection: each key's sum to two decimals first (10.01 + 20.00 + 0.01).
    EXPECT_EQ(CollectionGrandTotal(rows), m("30.02"));
    // Payment: the sums as they are; the figure shown rounds once.
    EXPECT_EQ(PaymentGrandTotal(rows), m("30.015"));
    EXPECT_EQ(PaymentGrandTotal(rows).format(2), QStringLiteral("30.02"));
    const QList<KeyRow> two = {{QStringLiteral("a"), {}, {}, 1, m("0.004")},
                               {QStringLiteral("b"), {}, {}, 1, m("0.004")}};
    // Collection rounds each 0.004 to 0.00 and sums to 0.00, while payment sums 0.008 and only
    // then shows 0.01.
    EXPECT_EQ(CollectionGrandTotal(two).format(2), QStringLiteral("0.00"));
    EXPECT_EQ(PaymentGrandTotal(two).format(2), QStringLiteral("0.01"));

    // A key's total: every document to two decimals first.
    const QList<KeyDocument> docs = {{QStringLiteral("SALE1000001"), {}, {}, m("100.125"), 0},
                                     {QStringLiteral("SALE1000002"), {}, {}, m("0.004"), 0},
                                     {QStringLiteral("SALE1000003"), {}, {}, m("1234.5"), 0}};
    EXPECT_EQ(KeyTotal(docs), m("1334.63"));
}

} // namespace
