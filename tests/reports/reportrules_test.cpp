/*
 * Checks the report rules against a test database. Documents are seeded through ReportData, a
 * rules object computes a ReportResult for a period, and the test compares the listed numbers,
 * named totals and texts with the expected ones. Most tests are tables of cases, each run in a
 * fresh TestDatabase so no case sees another's documents. Smaller tests cover the period helpers,
 * journal titles, chart bucketing and stopping a run through ReportProgress. The last test logs
 * the SQLite statements the period reports run and checks that each reads one range of a date
 * index.
 */
#include "reportdata.h"
#include "sqlitestatements.h"
#include "testdatabase.h"

#include "shopcore/reports/incomeexpenses.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/productmovement.h"
#include "shopcore/reports/reportchart.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/taxreports.h"
#include "shopcore/reports/zreports.h"

#include "shopcore/foundation/sql.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using ReportData::Doc;

// Pairs a document with the table it goes into, so one case can mix sales in Invoice with
// purchases in Order0 and check that each kind of report picks only its own.
struct Placed {
    QString table;
    Doc doc;
};

// Collects INV_NO from each row in order, so one QStringList comparison checks both which
// documents were listed and their order. A row without INV_NO adds an empty string.
QStringList numbersOf(const QList<QVariantMap>& rows) {
    QStringList out;
    for (const QVariantMap& r : rows)
        out << r.value(QStringLiteral("INV_NO")).toString();
    return out;
}

// A progress that stops the run at its first report.
class StopAtOnce : public ReportProgress {
public:
    // The comma expression counts the call and then returns false, which the rules take as a
    // request to stop. The AStoppedRunGivesNothing test depends on this.
    bool step(qint64, qint64) override { return ++calls, false; }
    int calls = 0;
};

// A reference date in 2026 is Buddhist year 2026 + 543 = 2569. The list runs from 2539 up to 2570,
// one year past that, which is 32 entries.
TEST(ReportPeriod, YearListsRunFrom2539ToTheYearAfterThisOne) {
    const QStringList years = ReportPeriod::YearList(QDate(2026, 12, 12));
    EXPECT_EQ(years.first(), QStringLiteral("2539"));
    EXPECT_EQ(years.last(), QStringLiteral("2570"));
    EXPECT_EQ(years.size(), 2570 - 2539 + 1);
    EXPECT_TRUE(years.contains(QStringLiteral("2569"))) << "this year can be chosen";
    EXPECT_EQ(ReportPeriod::MonthList().first(), QStringLiteral("01"));
    EXPECT_EQ(ReportPeriod::MonthList().last(), QStringLiteral("12"));
}

// '#00.00' keeps at least two integer digits, so 7 prints as 07.00 and -5 as -05.00, while
// '##0.00' keeps one. fromUnits(12345000) prints 1,234.50 and fromUnits(100050) prints 10.01, so
// one unit is a ten-thousandth of a baht and 10.005 rounds up.
TEST(ReportPeriod, AmountPatterns) {
    const struct {
        const char* name;
        Money value;
        QString pattern;
        QString text;
    } cases[] = {
        {"nothing with two integer places", Money(), QStringLiteral("##,###,#00.00"),
         QStringLiteral("00.00")},
        {"one digit padded", Money::fromInt(7), QStringLiteral("##,###,#00.00"),
         QStringLiteral("07.00")},
        {"thousands", Money::fromUnits(12345000), QStringLiteral("##,###,#00.00"),
         QStringLiteral("1,234.50")},
        {"nothing with one place", Money(), QStringLiteral("##,###,##0.00"),
         QStringLiteral("0.00")},
        {"a loss", Money::fromInt(-2500), QStringLiteral("###,###,##0.00"),
         QStringLiteral("-2,500.00")},
        {"a small loss padded", Money::fromInt(-5), QStringLiteral("##,###,#00.00"),
         QStringLiteral("-05.00")},
        {"half a satang up", Money::fromUnits(100050), QStringLiteral("##,###,##0.00"),
         QStringLiteral("10.01")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportPeriod::FormatAmount(c.value, c.pattern), c.text) << c.name;
    // SortableDate reorders dd/mm/yyyy into yyyymmdd, so text order matches date order.
    EXPECT_EQ(ReportPeriod::SortableDate(QStringLiteral("05/03/2547")), QStringLiteral("25470305"));
}

// The tax cases all run for March 2547, and the sums are compared as TaxSumText prints them, with
// zero as 00.00. The blank-day case shows that "  /03/2547" counts as March. The "newest number
// first" case shows the order follows the number, not the date: VATS2000003, dated 01/03, comes
// before VATS2000002, dated 31/03.
TEST(TaxReportRules, SelectionOrderAndSums) {
    const struct {
        const char* name;
        TaxReportKind kind;
        QList<Placed> docs;
        QStringList listed;
        QString values, vat, grand;
    } cases[] = {
        {"a month without VAT documents",
         TaxReportKind::sales(),
         {},
         {},
         "00.00",
         "00.00",
         "00.00"},
        {"a flat-rate sale is not listed, though it holds a tax figure",
         TaxReportKind::sales(),
         {{"Invoice", {"SALE1000001", "10/03/2547", 100, 7, 107}},
          {"Invoice", {"VATS2000001", "11/03/2547", 200, 14, 214}}},
         {"VATS2000001"},
         "200.00",
         "14.00",
         "214.00"},
        {"05/03/2547 belongs to March 2547 only",
         TaxReportKind::sales(),
         {{"Invoice", {"VATS2000001", "05/03/2547", 10, 0.7, 10.7}},
          {"Invoice", {"VATS2000002", "05/03/2546", 20, 1.4, 21.4}},
          {"Invoice", {"VATS2000003", "05/04/2547", 30, 2.1, 32.1}}},
         {"VATS2000001"},
         "10.00",
         "00.70",
         "10.70"},
        {"the month's first and last days count, its neighbours' days do not, a blank day does",
         TaxReportKind::sales(),
         {{"Invoice", {"VATS2000001", "01/03/2547", 1, 0, 1}},
          {"Invoice", {"VATS2000002", "31/03/2547", 1, 0, 1}},
          {"Invoice", {"VATS2000003", "29/02/2547", 1, 0, 1}},
          {"Invoice", {"VATS2000004", "01/04/2547", 1, 0, 1}},
          {"Invoice", {"VATS2000005", "  /03/2547", 1, 0, 1}}},
         {"VATS2000005", "VATS2000002", "VATS2000001"},
         "03.00",
         "00.00",
         "03.00"},
        {"107.00 splits into 100.00 and 7.00",
         TaxReportKind::sales(),
         {{"Invoice", {"VATS2000001", "01/03/2547", 100, 7, 107}}},
         {"VATS2000001"},
         "100.00",
         "07.00",
         "107.00"},
        {"each figure is rounded to the satang before it is added",
         TaxReportKind::sales(),
         {{"Invoice", {"VATS2000001", "01/03/2547", 10.005, 0.7004, 10.7054}},
          {"Invoice", {"VATS2000002", "02/03/2547", 10.005, 0.7004, 10.7054}}},
         {"VATS2000002", "VATS2000001"},
         "20.02",
         "01.40",
         "21.42"},
        {"newest number first",
         TaxReportKind::sales(),
         {{"Invoice", {"VATS2000001", "20/03/2547", 1, 0, 1}},
          {"Invoice", {"VATS2000003", "01/03/2547", 1, 0, 1}},
          {"Invoice", {"VATS2000002", "31/03/2547", 1, 0, 1}}},
         {"VATS2000003", "VATS2000002", "VATS2000001"},
         "03.00",
         "00.00",
         "03.00"},
        {"purchases: kind 4 of the purchases, not kind 3 nor the sales",
         TaxReportKind::purchases(),
         {{"Order0", {"BUYN3000001", "01/03/2547", 50, 3.5, 53.5}},
          {"Order0", {"BUYV4000001", "02/03/2547", 1000, 70, 1070}},
          {"Invoice", {"VATS2000001", "03/03/2547", 9, 0.63, 9.63}}},
         {"BUYV4000001"},
         "1,000.00",
         "70.00",
         "1,070.00"},
    };
    // Each case builds its own TestDatabase, so documents from earlier cases never reach later
    // ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        for (const Placed& p : c.docs)
            ReportData::document(t.db(), p.table, p.doc);
        // ReportData::shop only updates kelmsys, so the shopName and shopTaxId checks also rely on
        // the fresh TestDatabase already holding a kelmsys row.
        ReportData::shop(t.db(), QStringLiteral("ร้านทดสอบ"), QStringLiteral("1234567890123"));
        ReportParameters p;
        p.month = QStringLiteral("03");
        p.year = QStringLiteral("2547");
        // Without a progress nothing can stop the run, and ASSERT_TRUE requires a result. In the
        // rounding case, each 10.005 is first rounded to 10.01, so the two sum to 20.02, while
        // adding first would give 20.01 and round to 20.01.
        const auto result = TaxReportRules(c.kind).compute(t.db(), p, nullptr);
        ASSERT_TRUE(result);
        EXPECT_EQ(numbersOf(result->rows), c.listed);
        EXPECT_EQ(TaxSumText(result->total(QStringLiteral("values"))), c.values);
        EXPECT_EQ(TaxSumText(result->total(QStringLiteral("vat"))), c.vat);
        EXPECT_EQ(TaxSumText(result->total(QStringLiteral("grand"))), c.grand);
        EXPECT_EQ(result->text(QStringLiteral("shopName")), QStringLiteral("ร้านทดสอบ"));
        EXPECT_EQ(result->text(QStringLiteral("shopTaxId")), QStringLiteral("1234567890123"));
    }
}

// Three register rows carry a tax number and branch. C0001 is in both customer and supply with
// different data, so the sales and purchase reports must each read their own register.
TEST(TaxReportRules, ThePartysTaxNumberAndPlaceOfBusinessAndTheShopsPlace) {
    TestDatabase t;
    const auto partyWith = [&](const char* table, const char* code, const char* card,
                               const char* branch) {
        // The row is inserted here directly because ReportData::party writes neither cust_card nor
        // cust_branch.
        runSql(t.db(),
               QStringLiteral("INSERT INTO %1 (cust_no, cust_name, cust_card, cust_branch) "
                              "VALUES (:code, 'x', :card, :branch)")
                   .arg(QString::fromLatin1(table)),
               {{QStringLiteral("code"), QString::fromLatin1(code)},
                {QStringLiteral("card"), QString::fromLatin1(card)},
                {QStringLiteral("branch"), QString::fromLatin1(branch)}},
               "test");
    };
    partyWith("customer", "C0001", "0105551234567", "00000");
    partyWith("customer", "C0002", "3101234567891", "00012");
    partyWith("supply", "C0001", "0994000158777", "00002");
    ReportData::Doc head = {"VATS2000001", "01/03/2547", 100, 7, 107};
    ReportData::document(t.db(), QStringLiteral("Invoice"), head);
    ReportData::Doc branch = {"VATS2000002", "02/03/2547", 100, 7, 107};
    branch.party = QStringLiteral("C0002");
    ReportData::document(t.db(), QStringLiteral("Invoice"), branch);
    ReportData::Doc walkIn = {"VATS2000003", "03/03/2547", 100, 7, 107};
    walkIn.party = QStringLiteral("C9999"); // not in the register: nothing to print
    ReportData::document(t.db(), QStringLiteral("Invoice"), walkIn);
    ReportData::document(t.db(), QStringLiteral("Order0"),
                         {"BUYV4000001", "04/03/2547", 10, 0.7, 10.7});
    // The shop's own branch comes back in the sales result as shopBranch, worded with the same
    // prefix as a party's numbered branch.
    runSql(t.db(), QStringLiteral("UPDATE kelmsys SET of_branch = '00003'"), "test");

    ReportParameters p;
    p.month = QStringLiteral("03");
    p.year = QStringLiteral("2547");
    const auto sales = TaxReportRules(TaxReportKind::sales()).compute(t.db(), p, nullptr);
    ASSERT_TRUE(sales);
    ASSERT_EQ(sales->rows.size(), 3);
    const struct {
        QString card, branch;
    } expected[] = {{"", ""}, {"3101234567891", "สาขาที่ 00012"}, {"0105551234567", "สำนักงานใหญ่"}};
    // Rows come newest number first. Index 0 is the walk-in VATS2000003 with an empty card and
    // branch, index 1 is C0002's branch 00012 with its prefix, and index 2 is C0001, whose branch
    // 00000 gets the head-office wording instead.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sales->rows[i].value(QStringLiteral("CUST_CARD")).toString(), expected[i].card);
        EXPECT_EQ(sales->rows[i].value(QStringLiteral("BRANCH")).toString(), expected[i].branch);
    }
    EXPECT_EQ(sales->text(QStringLiteral("shopBranch")), QStringLiteral("สาขาที่ 00003"));

    // BUYV4000001 also names C0001, and its card 0994000158777 and branch 00002 show that the
    // purchase report looks up supply, not customer.
    const auto purchases = TaxReportRules(TaxReportKind::purchases()).compute(t.db(), p, nullptr);
    ASSERT_TRUE(purchases);
    ASSERT_EQ(purchases->rows.size(), 1);
    EXPECT_EQ(purchases->rows[0].value(QStringLiteral("CUST_CARD")).toString(),
              QStringLiteral("0994000158777"));
    EXPECT_EQ(purchases->rows[0].value(QStringLiteral("BRANCH")).toString(),
              QStringLiteral("สาขาที่ 00002"));
}

// StopAtOnce answers false at its first step, so the tax rules return an empty result after
// exactly one call instead of running to the end.
TEST(TaxReportRules, AStoppedRunGivesNothing) {
    TestDatabase t;
    ReportData::document(t.db(), QStringLiteral("Invoice"), {"VATS2000001", "01/03/2547", 1, 0, 1});
    ReportParameters p;
    p.month = QStringLiteral("03");
    p.year = QStringLiteral("2547");
    StopAtOnce stop;
    EXPECT_FALSE(TaxReportRules(TaxReportKind::sales()).compute(t.db(), p, &stop));
    EXPECT_EQ(stop.calls, 1);
    // The same stopper keeps returning false, so the journal rules stop as well. Its call count is
    // not checked again.
    EXPECT_FALSE(JournalRules(JournalKind::sales()).compute(t.db(), p, &stop));
}

// Builds from/to parameters with the two journal choices, leaving month and year unset, for the
// journal cases and titles.
ReportParameters period(const QString& from, const QString& to, int groupBy, int type) {
    ReportParameters p;
    p.from = from;
    p.to = to;
    p.choices = {{Journal::GroupBy, groupBy}, {Journal::Type, type}};
    return p;
}

// Each case checks the sums for each FG_OK state and for all documents. In the first case 50
// (state 0) + 30 (state 1) + 107 (state 2) = 187.00. In the new-year case the range
// 15/12/2546–15/01/2547 takes 2 + 4 + 8 + 16 + 32 = 62, and SALE1000005 comes before 1000004 on
// the same 02/01 because of its higher number.
TEST(JournalRules, SelectionOrderTabsAndSums) {
    const QString march = QStringLiteral("01/03/2547");
    const QString marchEnd = QStringLiteral("31/03/2547");
    const struct {
        const char* name;
        JournalKind kind;
        QList<Placed> docs;
        ReportParameters parameters;
        QStringList listed;
        QStringList awaiting; // the "&2 รอจ่ายเงิน" tab
        QString state0, state1, state2, all;
    } cases[] = {
        {"a kind 2 sale awaiting payment is in its tab and in all, and in both sums",
         JournalKind::sales(),
         {{"Invoice", {"VATS2000001", "10/03/2547", 100, 7, 107, 2}},
          {"Invoice", {"SALE1000001", "11/03/2547", 50, 0, 50, 0}},
          {"Invoice", {"SALE1000002", "12/03/2547", 30, 0, 30, 1}}},
         period(march, marchEnd, 0, 2),
         {"SALE1000002", "SALE1000001", "VATS2000001"},
         {"VATS2000001"},
         "50.00",
         "30.00",
         "107.00",
         "187.00"},
        {"one type: the tax invoices only",
         JournalKind::sales(),
         {{"Invoice", {"VATS2000001", "10/03/2547", 100, 7, 107, 2}},
          {"Invoice", {"SALE1000001", "11/03/2547", 50, 0, 50, 0}}},
         period(march, marchEnd, 0, 1),
         {"VATS2000001"},
         {"VATS2000001"},
         "0.00",
         "0.00",
         "107.00",
         "107.00"},
        {"one type: the delivery notes only",
         JournalKind::sales(),
         {{"Invoice", {"VATS2000001", "10/03/2547", 100, 7, 107, 2}},
          {"Invoice", {"SALE1000001", "11/03/2547", 50, 0, 50, 0}}},
         period(march, marchEnd, 0, 0),
         {"SALE1000001"},
         {},
         "50.00",
         "0.00",
         "0.00",
         "50.00"},
        {"by due date, a sale of last month due this month is this month's",
         JournalKind::sales(),
         {{"Invoice", {"SALE1000001", "20/02/2547", 10, 0, 10, 0, "05/03/2547"}},
          {"Invoice", {"SALE1000002", "05/03/2547", 20, 0, 20, 0, "05/04/2547"}}},
         period(march, marchEnd, 1, 2),
         {"SALE1000001"},
         {},
         "10.00",
         "0.00",
         "0.00",
         "10.00"},
        {"by document date, the same period lists the other one",
         JournalKind::sales(),
         {{"Invoice", {"SALE1000001", "20/02/2547", 10, 0, 10, 0, "05/03/2547"}},
          {"Invoice", {"SALE1000002", "05/03/2547", 20, 0, 20, 0, "05/04/2547"}}},
         period(march, marchEnd, 0, 2),
         {"SALE1000002"},
         {},
         "20.00",
         "0.00",
         "0.00",
         "20.00"},
        {"a period across the Buddhist new year; newest date first, then highest number",
         JournalKind::sales(),
         {{"Invoice", {"SALE1000001", "14/12/2546", 1, 0, 1}},
          {"Invoice", {"SALE1000002", "15/12/2546", 2, 0, 2}},
          {"Invoice", {"SALE1000003", "31/12/2546", 4, 0, 4}},
          {"Invoice", {"SALE1000004", "02/01/2547", 8, 0, 8}},
          {"Invoice", {"SALE1000005", "02/01/2547", 16, 0, 16}},
          {"Invoice", {"SALE1000006", "15/01/2547", 32, 0, 32}},
          {"Invoice", {"SALE1000007", "16/01/2547", 64, 0, 64}}},
         period(QStringLiteral("15/12/2546"), QStringLiteral("15/01/2547"), 0, 2),
         {"SALE1000006", "SALE1000005", "SALE1000004", "SALE1000003", "SALE1000002"},
         {},
         "62.00",
         "0.00",
         "0.00",
         "62.00"},
        {"purchases: kinds 3 and 4 of the purchases",
         JournalKind::purchases(),
         {{"Order0", {"BUYN3000001", "10/03/2547", 50, 0, 50, 1}},
          {"Order0", {"BUYV4000001", "11/03/2547", 100, 7, 107, 2}},
          {"Invoice", {"SALE1000001", "12/03/2547", 9, 0, 9, 0}}},
         period(march, marchEnd, 0, 2),
         {"BUYV4000001", "BUYN3000001"},
         {"BUYV4000001"},
         "0.00",
         "50.00",
         "107.00",
         "157.00"},
    };
    // Each case gets its own database and runs with no progress. The awaiting list is rebuilt from
    // the result rows with Journal::InTab, so the tab filter is checked on the same rows that were
    // listed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase t;
        for (const Placed& p : c.docs)
            ReportData::document(t.db(), p.table, p.doc);
        const auto result = JournalRules(c.kind).compute(t.db(), c.parameters, nullptr);
        ASSERT_TRUE(result);
        EXPECT_EQ(numbersOf(result->rows), c.listed);
        QList<QVariantMap> awaiting;
        for (const QVariantMap& row : result->rows)
            if (Journal::InTab(row, Journal::AwaitingPayment))
                awaiting << row;
        EXPECT_EQ(numbersOf(awaiting), c.awaiting);
        // Journal sums use the one-integer-place pattern, so a zero sum prints as 0.00 here,
        // unlike the 00.00 of the tax report.
        const auto text = [&](const char* name) {
            return ReportPeriod::FormatAmount(result->total(QString::fromLatin1(name)),
                                              QStringLiteral("##,###,##0.00"));
        };
        EXPECT_EQ(text("state0"), c.state0);
        EXPECT_EQ(text("state1"), c.state1);
        EXPECT_EQ(text("state2"), c.state2);
        EXPECT_EQ(text("all"), c.all);
    }
}

// C0001 is in both registers under different names, so the sales row must take the Customer name
// and the purchase row the Supply name. X9999 is in neither: its document is still listed, with an
// empty name.
TEST(JournalRules, PartyNamesComeFromTheRegisterOfTheJournal) {
    TestDatabase t;
    ReportData::party(t.db(), QStringLiteral("Customer"), QStringLiteral("C0001"),
                      QStringLiteral("ร้านลูกค้า"));
    ReportData::party(t.db(), QStringLiteral("Supply"), QStringLiteral("C0001"),
                      QStringLiteral("บริษัทผู้ขาย"));
    ReportData::document(t.db(), QStringLiteral("Invoice"), {"SALE1000001", "10/03/2547", 1, 0, 1});
    ReportData::document(t.db(), QStringLiteral("Order0"), {"BUYN3000001", "10/03/2547", 1, 0, 1});
    Doc unknown{"SALE1000002", "11/03/2547", 1, 0, 1};
    unknown.party = QStringLiteral("X9999");
    ReportData::document(t.db(), QStringLiteral("Invoice"), unknown);
    const ReportParameters p =
        period(QStringLiteral("01/03/2547"), QStringLiteral("31/03/2547"), 0, 2);
    const auto sales = JournalRules(JournalKind::sales()).compute(t.db(), p, nullptr);
    const auto purchases = JournalRules(JournalKind::purchases()).compute(t.db(), p, nullptr);
    ASSERT_TRUE(sales && purchases);
    ASSERT_EQ(sales->rows.size(), 2);
    EXPECT_EQ(sales->rows[0].value(QStringLiteral("CUST_NAME")).toString(), QString())
        << "a code not in the register has no name";
    EXPECT_EQ(sales->rows[1].value(QStringLiteral("CUST_NAME")).toString(),
              QStringLiteral("ร้านลูกค้า"));
    EXPECT_EQ(purchases->rows[0].value(QStringLiteral("CUST_NAME")).toString(),
              QStringLiteral("บริษัทผู้ขาย"));
}

// The title changes with the kind, with GroupBy (0 the document date, 1 the due date) and with
// Type (0, 1 or 2, one wording each). The period dates are left empty.
TEST(JournalTitle, FollowsTheChoices) {
    const auto title = [](const JournalKind& k, int by, int type) {
        return Journal::WindowTitle(k, period({}, {}, by, type));
    };
    EXPECT_EQ(title(JournalKind::sales(), 0, 0),
              QStringLiteral("รายงานขาย โดยวัน/เดือน/ปี ที่ขาย  ประเภทใบส่งของ"));
    EXPECT_EQ(title(JournalKind::sales(), 1, 2),
              QStringLiteral("รายงานขาย โดยวัน/เดือน/ปี ที่ครบชำระ  ประเภทใบส่งของและใบกำกับภาษี"));
    EXPECT_EQ(title(JournalKind::purchases(), 0, 1),
              QStringLiteral("รายงานซื้อ โดยวัน/เดือน/ปี ที่ซื้อ  ประเภทใบกำกับภาษี"));
}

// From 01/03 to 31/03 there is one category per day, 31 in all. The two 01/03 rows add to 15 in
// the first slot, 31/03 gives 7 in the last, and the May row is ignored. From 15/12/2546 to
// 31/05/2547 the chart switches to months: six categories, with March holding 10 + 5 + 7 = 22 and
// May 100.
TEST(ReportChart, PerDayOrPerMonthFromTheRows) {
    const auto row = [](const char* date, qint64 baht) {
        return QVariantMap{
            {QStringLiteral("INV_DATE"), QString::fromLatin1(date)},
            {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(Money::fromInt(baht))}};
    };
    const QList<QVariantMap> rows{row("01/03/2547", 10), row("01/03/2547", 5), row("31/03/2547", 7),
                                  row("01/05/2547", 100)};
    const QList<ChartSeriesDef> series{{QStringLiteral("ยอดขาย"), QStringLiteral("SUM_TOTAL"), {}}};
    const ReportChartData days =
        ChartByPeriod(rows, QStringLiteral("INV_DATE"), series, QStringLiteral("01/03/2547"),
                      QStringLiteral("31/03/2547"));
    EXPECT_FALSE(days.byMonth);
    ASSERT_EQ(days.categories.size(), 31);
    EXPECT_EQ(days.categories.first(), QStringLiteral("01/03"));
    EXPECT_EQ(days.series[0].values[0], Money::fromInt(15));
    EXPECT_EQ(days.series[0].values[30], Money::fromInt(7));
    const ReportChartData months =
        ChartByPeriod(rows, QStringLiteral("INV_DATE"), series, QStringLiteral("15/12/2546"),
                      QStringLiteral("31/05/2547"));
    EXPECT_TRUE(months.byMonth);
    EXPECT_EQ(months.categories,
              QStringList({"12/2546", "01/2547", "02/2547", "03/2547", "04/2547", "05/2547"}));
    EXPECT_EQ(months.series[0].values[3], Money::fromInt(22));
    EXPECT_EQ(months.series[0].values[5], Money::fromInt(100));
}

} // namespace

namespace {

// A month's report reads the documents of the month from the date index, however many years
// the shop has kept: every statement that selects a period is one range of the index of the
// date it selects by (the document's, the due date, the Z report's day), planned as in a store
// without statistics, where every table counts as large.
TEST(ReportsOfAPeriod, EachReadsOneRangeOfTheIndexOfItsDate) {
    if (TestDatabase::onPostgres())
        GTEST_SKIP() << "the plans read here are SQLite's";
    TestDatabase t;
    // The log is created before any rules run, so every statement they execute is recorded, keyed
    // by its text.
    SqliteStatementLog log;
    // The rules run on their own connection named reports, so the statements logged are the ones
    // that connection executes.
    const auto reports = t.connect(QStringLiteral("reports"));
    ReportParameters p;
    p.month = QStringLiteral("03");
    p.year = QStringLiteral("2547");
    p.from = QStringLiteral("01/03/2547");
    p.to = QStringLiteral("31/03/2547");
    ReportParameters sold = p;
    sold.choices = {{ProductMovement::Side, 1}};
    ReportParameters byDueDate = p;
    byDueDate.choices = {{Journal::GroupBy, 1}, {SalesBySalesperson::SelectBy, 1}};
    ReportParameters zMonth = p;
    zMonth.choices = {{ZReports::Span, 1}};
    // Thirteen runs cover each rules class with its period options: document and due date for the
    // journals and salesperson sales, both product movement sides, and daily and monthly Z
    // reports.
    const std::pair<std::unique_ptr<ReportRules>, ReportParameters> runs[] = {
        {std::make_unique<TaxReportRules>(TaxReportKind::sales()), p},
        {std::make_unique<TaxReportRules>(TaxReportKind::purchases()), p},
        {std::make_unique<JournalRules>(JournalKind::sales()), p},
        {std::make_unique<JournalRules>(JournalKind::purchases()), p},
        {std::make_unique<JournalRules>(JournalKind::sales()), byDueDate},
        {std::make_unique<JournalRules>(JournalKind::purchases()), byDueDate},
        {std::make_unique<IncomeExpensesRules>(), p},
        {std::make_unique<SalesBySalespersonRules>(), p},
        {std::make_unique<SalesBySalespersonRules>(), byDueDate},
        {std::make_unique<ProductMovementRules>(), p},
        {std::make_unique<ProductMovementRules>(), sold},
        {std::make_unique<ZReportsRules>(), p},
        {std::make_unique<ZReportsRules>(), zMonth}};
    for (const auto& [rules, parameters] : runs)
        ASSERT_TRUE(rules->compute(reports->db(), parameters, nullptr).has_value());
    const QMap<QString, int> statements = log.runs();
    TestDatabase large;
    int periods = 0;
    // Only statements with a :mBegin or :FROM placeholder select a period. The others are skipped
    // and not counted towards the minimum.
    for (auto it = statements.cbegin(); it != statements.cend(); ++it) {
        if (!it.key().contains(QStringLiteral(":mBegin")) &&
            !it.key().contains(QStringLiteral(":FROM")))
            continue;
        ++periods;
        // Each statement is planned on a second, fresh database, not the one the rules ran on. A Z
        // report statement is expected to use zreport_day, a due-date statement a due-day index,
        // and any other statement a document-day index of Invoice or Order0.
        const QString plan = SqlitePlanOf(large.db(), it.key());
        // Read by the date the statement selects by: a range of that date's index.
        const QStringList indexes =
            it.key().contains(QStringLiteral("substr(z_date"))
                ? QStringList{QStringLiteral("zreport_day")}
            : it.key().contains(QStringLiteral("due_date, 7, 4)"))
                ? QStringList{QStringLiteral("invoice_due_day"), QStringLiteral("order0_due_day")}
                : QStringList{QStringLiteral("invoice_day"), QStringLiteral("order0_day")};
        // The plan must show a range bounded on both sides of an expression index. A one-sided
        // range or a scan does not match, and the captured index name must be one allowed for that
        // statement's date.
        static const QRegularExpression range(
            QStringLiteral("USING INDEX (\\w+) \\(<expr>>\\? AND <expr><\\?\\)"));
        const QRegularExpressionMatch used = range.match(plan);
        EXPECT_TRUE(used.hasMatch() && indexes.contains(used.captured(1)))
            << it.key().toStdString() << '\n'
            << plan.toStdString();
    }
    // At least twelve period statements must have been seen, so the test cannot pass by having
    // skipped them all.
    EXPECT_GE(periods, 12);
}

} // namespace
