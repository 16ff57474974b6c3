// The rental reports computed from the store, without widgets, and a few printed forms.
#include "layoutoverlap.h"
#include "rentalbuilders.h"
#include "reportrows.h"
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/rentals/rentalreports.h"

#include <gtest/gtest.h>

namespace {

// Most lines in these tests are rented on this day, 01/03/2567 in the reports' Thai-year dates.
const QDate March1(2024, 3, 1);

// A line rented on `borrowed`, its name given, its status as stated.
qint64 rented(const TestDatabase& t, const QString& name, const QDate& borrowed,
              const QString& status = QStringLiteral("1"), double copies = 1, double price = 20,
              const QString& bill = QStringLiteral("RENT2000001"),
              const QString& member = QStringLiteral("M001")) {
    // The price is per copy, and the bill and member default so that one call makes a plain line.
    const qint64 id = RentalBuild::line(t.db(), member, QStringLiteral("DVD001"), copies, status,
                                        borrowed, bill, price);
    // Each line is renamed so that the expected lists can tell the rows apart by V_NAME.
    Records::update(t.db(), QStringLiteral("v_rent"), {{QStringLiteral("V_NAME"), name}},
                    {{QStringLiteral("AUTO"), id}}, "test");
    return id;
}

// The line came back on `day` with a fine, under a return number.
void returned(const TestDatabase& t, qint64 id, const QDate& day, double fine = 0,
              const QString& status = QStringLiteral("2")) {
    // Every line returned here gets the same return number, RETN2000001. Status "2" is the
    // default, and the tests pass "3" along with a fine for late returns.
    Records::update(t.db(), QStringLiteral("v_rent"),
                    {{QStringLiteral("D_RETURN"), day},
                     {QStringLiteral("R_BILL"), QStringLiteral("RETN2000001")},
                     {QStringLiteral("FINE_BATH"), fine},
                     {QStringLiteral("STK_POST"), 0.0},
                     {QStringLiteral("F_END"), status}},
                    {{QStringLiteral("AUTO"), id}}, "test");
}

// Dates are dd/MM text in the Thai year. Kind and Order both default to choice 0.
ReportParameters period(const QString& from, const QString& to, int kind = 0, int order = 0) {
    ReportParameters p;
    p.from = from;
    p.to = to;
    p.choices = {{RentalReport::Kind, kind}, {RentalReport::Order, order}};
    return p;
}

ReportParameters march(int kind = 0, int order = 0) {
    return period(QStringLiteral("01/03/2567"), QStringLiteral("31/03/2567"), kind, order);
}

QStringList fieldOf(const ReportResult& r, const char* field) {
    QStringList out;
    for (const QVariantMap& row : r.rows)
        out << row.value(QString::fromLatin1(field)).toString();
    return out;
}

// The third argument of compute is null. If compute gives no result the expectation fails, and an
// empty ReportResult is returned, so the caller goes on and fails on the content instead of
// reading an empty optional.
ReportResult run(const ReportRules& rules, const TestDatabase& t, const ReportParameters& p) {
    const auto result = rules.compute(t.db(), p, nullptr);
    EXPECT_TRUE(result.has_value());
    return result.value_or(ReportResult{});
}

// Both ends of the period are included, and a line one day on either side of it is not. A period
// whose start is after its end yields no rows rather than an error. The default order 0 lists the
// name that sorts last first, so ข comes before ก.
TEST(RentalStatusLists, ThePeriodIsOfRentalDatesBothDaysIncluded) {
    TestDatabase t;
    rented(t, QStringLiteral("ก first day"), March1);
    rented(t, QStringLiteral("ข last day"), QDate(2024, 3, 31));
    rented(t, QStringLiteral("ค next day"), QDate(2024, 4, 1));
    rented(t, QStringLiteral("ง day before"), QDate(2024, 2, 29));
    const RentalStatusListRules itemsOut(RentalStatusList::itemsOut());
    struct Case {
        const char* name;
        ReportParameters p;
        QStringList names;
    } cases[] = {
        {"a month", march(), {QStringLiteral("ข last day"), QStringLiteral("ก first day")}},
        {"one day",
         period(QStringLiteral("31/03/2567"), QStringLiteral("31/03/2567")),
         {QStringLiteral("ข last day")}},
        {"from after to", period(QStringLiteral("31/03/2567"), QStringLiteral("01/03/2567")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fieldOf(run(itemsOut, t, c.p), "V_NAME"), c.names);
    }
}

// The five lists take, in turn, status "1", "2", "3" and "5", and the lost-unpaid list shows the
// status "1" line. The status "0" line under TEMP1 appears in none of them.
TEST(RentalStatusLists, EachListTakesItsStatusAndTheLostUnpaidListShowsTheLinesOut) {
    TestDatabase t;
    rented(t, QStringLiteral("out"), March1);
    returned(t, rented(t, QStringLiteral("on time"), March1), March1.addDays(1));
    returned(t, rented(t, QStringLiteral("late"), March1), March1.addDays(5), 40,
             QStringLiteral("3"));
    rented(t, QStringLiteral("lost"), March1, QStringLiteral("5"));
    rented(t, QStringLiteral("being entered"), March1, QStringLiteral("0"), 1, 20,
           QStringLiteral("TEMP1"));
    const struct {
        RentalStatusList list;
        QString name;
    } cases[] = {
        {RentalStatusList::itemsOut(), QStringLiteral("out")},
        {RentalStatusList::returnedOnTime(), QStringLiteral("on time")},
        {RentalStatusList::returnedLate(), QStringLiteral("late")},
        {RentalStatusList::lostPaid(), QStringLiteral("lost")},
        {RentalStatusList::lostUnpaid(), QStringLiteral("out")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.objectName.toStdString());
        EXPECT_EQ(fieldOf(run(RentalStatusListRules(c.list), t, march()), "V_NAME"),
                  QStringList{c.name});
    }
}

// The late list keys on the rental day, so a line rented on February 25 and returned on March 5 is
// February's. Its row still shows the March return day, and its due day is the day after rental,
// 26/02/2567.
TEST(RentalStatusLists, ALateReturnOfALineRentedBeforeThePeriodIsNotInIt) {
    TestDatabase t;
    returned(t, rented(t, QStringLiteral("February"), QDate(2024, 2, 25)), QDate(2024, 3, 5), 30,
             QStringLiteral("3"));
    const ReportResult r = run(RentalStatusListRules(RentalStatusList::returnedLate()), t, march());
    EXPECT_TRUE(r.rows.isEmpty());
    const ReportResult february =
        run(RentalStatusListRules(RentalStatusList::returnedLate()), t,
            period(QStringLiteral("01/02/2567"), QStringLiteral("29/02/2567")));
    ASSERT_EQ(february.rows.size(), 1);
    EXPECT_EQ(february.rows[0].value(QStringLiteral("D_RETURN")).toString(),
              QStringLiteral("05/03/2567"));
    EXPECT_EQ(february.rows[0].value(QStringLiteral("D_LIMIT")).toString(),
              QStringLiteral("26/02/2567"));
}

// Count sums the copies: 3 + 1 = 4. Money adds one price per line: 20 + 15.5 = 35.5, and not 3 ×
// 20 + 15.5 = 75.5. The totals are the same for kinds 0, 2 and EveryKind.
TEST(RentalStatusLists, CountsCopiesAndOnePricePerLineWhateverTheKindChosen) {
    TestDatabase t;
    rented(t, QStringLiteral("three copies"), March1, QStringLiteral("1"), 3, 20);
    rented(t, QStringLiteral("one copy"), March1, QStringLiteral("1"), 1, 15.5);
    const RentalStatusListRules rules(RentalStatusList::itemsOut());
    for (const int kind : {0, 2, RentalReport::EveryKind}) {
        SCOPED_TRACE(kind);
        const ReportResult r = run(rules, t, march(kind));
        EXPECT_EQ(r.rows.size(), 2);
        EXPECT_EQ(r.total(QStringLiteral("count")), Money::fromInt(4));
        EXPECT_EQ(r.total(QStringLiteral("money")), Money::fromDouble(35.5))
            << "the price of one copy per line, not multiplied by the copies";
    }
}

// Order 0 sorts by name and order 1 by bill number, in both cases the last first. The bills are
// given out of name order, so the two orders differ.
TEST(RentalStatusLists, ByNameOrByNumberLastFirst) {
    TestDatabase t;
    rented(t, QStringLiteral("ข"), March1, QStringLiteral("1"), 1, 20,
           QStringLiteral("RENT2000001"));
    rented(t, QStringLiteral("ก"), March1, QStringLiteral("1"), 1, 20,
           QStringLiteral("RENT2000003"));
    rented(t, QStringLiteral("ค"), March1, QStringLiteral("1"), 1, 20,
           QStringLiteral("RENT2000002"));
    const RentalStatusListRules rules(RentalStatusList::itemsOut());
    EXPECT_EQ(fieldOf(run(rules, t, march(0, 0)), "V_NAME"),
              (QStringList{QStringLiteral("ค"), QStringLiteral("ข"), QStringLiteral("ก")}));
    EXPECT_EQ(fieldOf(run(rules, t, march(0, 1)), "V_BILL"),
              (QStringList{QStringLiteral("RENT2000003"), QStringLiteral("RENT2000002"),
                           QStringLiteral("RENT2000001")}));
}

// The lines are dated 2020 and no period is set, yet all of them count, status "0" included.
// MYCOUNT sums copies per code: C is 1 + 1 + 2 = 4, A is 1 + 2 = 3, and B is 1. Order 0 puts the
// fewest first (B, A, C), order 1 the most first (C, A, B), and order 2 sorts by code.
TEST(RentalPopularity, CountsEveryLineOfAllTimeUnfinishedOnesIncluded) {
    TestDatabase t;
    const auto line = [&t](const char* code, double copies, const char* status, const char* bill) {
        const qint64 id = RentalBuild::line(
            t.db(), QStringLiteral("M001"), QString::fromLatin1(code), copies,
            QString::fromLatin1(status), QDate(2020, 1, 1), QString::fromLatin1(bill));
        Records::update(
            t.db(), QStringLiteral("v_rent"),
            {{QStringLiteral("V_NAME"), QStringLiteral("ชื่อ ") + QString::fromLatin1(code)}},
            {{QStringLiteral("AUTO"), id}}, "test");
        return id;
    };
    line("A", 1, "2", "RENT2000001");
    line("A", 2, "1", "RENT2000002");
    line("B", 1, "0", "TEMP1");
    line("C", 1, "3", "RENT2000003");
    line("C", 1, "2", "RENT2000004");
    line("C", 2, "1", "RENT2000005");
    const RentalPopularityRules rules;
    const auto codes = [&](int order) {
        ReportParameters p;
        p.choices = {{RentalReport::Order, order}};
        return fieldOf(run(rules, t, p), "V_CODE");
    };
    EXPECT_EQ(codes(0),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(codes(1),
              (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(codes(2),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    ReportParameters most;
    most.choices = {{RentalReport::Order, 1}};
    const ReportResult r = run(rules, t, most);
    EXPECT_EQ(fieldOf(r, "MYCOUNT"),
              (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(r.rows[0].value(QStringLiteral("V_NAME")).toString(), QStringLiteral("ชื่อ C"));
    EXPECT_EQ(r.rows[0].value(QStringLiteral("MYMEDIA")).toString(), QStringLiteral("5"));
}

// With every grade, order 0 lists the names from last to first and order 1 the member numbers from
// highest to lowest. Grade 0 keeps only the two grade A members and its count total is 2. Grade 3
// matches no one.
TEST(RentalMemberList, GradesOrdersAndTheCount) {
    TestDatabase t;
    RentalBuild::customer(t.db(), QStringLiteral("M001"), QStringLiteral("A"), QStringLiteral("ข"));
    RentalBuild::customer(t.db(), QStringLiteral("M002"), QStringLiteral("B"), QStringLiteral("ค"));
    RentalBuild::customer(t.db(), QStringLiteral("M003"), QStringLiteral("A"), QStringLiteral("ก"));
    const RentalMemberListRules rules;
    const auto members = [&](int grade, int order) {
        ReportParameters p;
        p.choices = {{RentalReport::Grade, grade}, {RentalReport::Order, order}};
        return run(rules, t, p);
    };
    EXPECT_EQ(fieldOf(members(RentalReport::EveryGrade, 0), "CUST_NAME"),
              (QStringList{QStringLiteral("ค"), QStringLiteral("ข"), QStringLiteral("ก")}))
        << "by name, the name that sorts last first";
    EXPECT_EQ(
        fieldOf(members(RentalReport::EveryGrade, 1), "CUST_NO"),
        (QStringList{QStringLiteral("M003"), QStringLiteral("M002"), QStringLiteral("M001")}));
    const ReportResult gradeA = members(0, 1);
    EXPECT_EQ(fieldOf(gradeA, "CUST_NO"),
              (QStringList{QStringLiteral("M003"), QStringLiteral("M001")}));
    EXPECT_EQ(gradeA.total(QStringLiteral("count")), Money::fromInt(2));
    EXPECT_TRUE(members(3, 0).rows.isEmpty()) << "grade D";
    // The two address fields are built from the builder's customer address, and their spacing is
    // compared exactly as printed.
    EXPECT_EQ(gradeA.rows[0].value(QStringLiteral("ADDRESS1")).toString(),
              QStringLiteral("1 ถนนสุขุมวิท คลองเตย"));
    EXPECT_EQ(gradeA.rows[0].value(QStringLiteral("ADDRESS2")).toString(),
              QStringLiteral("กรุงเทพฯ     Tel. 021234567  "));
}

// Each line in the period counts, whatever its status, in the order it was entered. Rent is copies
// × price: 3 × 20 + 1 × 20 + 1 × 25 = 105. Copies are 3 + 1 + 1 = 5. Only the fine of 30 is
// counted, because it belongs to a line rented in March; the 50 on the February line is left out.
// The total is 105 + 30 = 135.
TEST(RentalIncome, RentIsCopiesTimesPriceAndFinesComeWithTheLinesRentedInThePeriod) {
    TestDatabase t;
    rented(t, QStringLiteral("three copies"), March1, QStringLiteral("1"), 3, 20);
    // Rented in March, returned late in April: its fine belongs to March.
    returned(t, rented(t, QStringLiteral("late"), QDate(2024, 3, 30)), QDate(2024, 4, 3), 30,
             QStringLiteral("3"));
    rented(t, QStringLiteral("being entered"), QDate(2024, 3, 31), QStringLiteral("0"), 1, 25,
           QStringLiteral("TEMP1"));
    // Rented in February, its fine paid in March: not March's.
    returned(t, rented(t, QStringLiteral("February"), QDate(2024, 2, 28)), March1.addDays(4), 50,
             QStringLiteral("3"));
    const ReportResult r = run(RentalIncomeRules(), t, march());
    EXPECT_EQ(fieldOf(r, "V_NAME"),
              (QStringList{QStringLiteral("three copies"), QStringLiteral("late"),
                           QStringLiteral("being entered")}))
        << "every status, in the order entered";
    EXPECT_EQ(r.rows[0].value(QStringLiteral("SUM_TOTAL")).value<Money>(), Money::fromInt(60));
    EXPECT_EQ(r.total(QStringLiteral("copies")), Money::fromInt(5));
    EXPECT_EQ(r.total(QStringLiteral("rent")), Money::fromInt(105));
    EXPECT_EQ(r.total(QStringLiteral("fines")), Money::fromInt(30));
    EXPECT_EQ(r.total(QStringLiteral("total")), Money::fromInt(135));
    // The late line's row carries its April return day and return number even though only its
    // rental day was inside the period.
    EXPECT_EQ(r.rows[1].value(QStringLiteral("D_RETURN")).toString(), QStringLiteral("03/04/2567"));
    EXPECT_EQ(r.rows[1].value(QStringLiteral("R_BILL")).toString(), QStringLiteral("RETN2000001"));
}

// Only the line returned on time is in this list, so the totals are one copy and 20.00. The
// three-copy line is still out and is left out. The on-time list has no due-day column. The first
// summary row counts copies and the second gives the money, with the unit appended.
TEST(RentalReportLayouts, StatusListTitlePeriodColumnsAndTotals) {
    TestDatabase t;
    rented(t, QStringLiteral("สามแผ่น"), March1, QStringLiteral("1"), 3, 20);
    returned(t, rented(t, QStringLiteral("คืนแล้ว"), March1), March1.addDays(1));
    const RentalStatusList list = RentalStatusList::returnedOnTime();
    const ReportResult r = run(RentalStatusListRules(list), t, march());
    const LaidOutReport out = layoutReport(RentalStatusListReport(list, r));
    ASSERT_EQ(out.pages.size(), 1);
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("สินค้าคืน กรณีปกติ"));
    EXPECT_EQ(page.text(QStringLiteral("heading.1")),
              QStringLiteral("ตั้งแต่วันที่ 01/03/2567 ถึงวันที่ 31/03/2567"));
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));
    EXPECT_EQ(page.text(QStringLiteral("col.D_RETURN")), QStringLiteral("ว.ด.ป.คืน"));
    EXPECT_EQ(page.text(QStringLiteral("col.QTY")), QStringLiteral("จำนวนคืน"));
    EXPECT_FALSE(page.has(QStringLiteral("col.D_LIMIT")));
    EXPECT_EQ(page.text(QStringLiteral("cell.D_RETURN")), QStringLiteral("02/03/2567"));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.caption")), QStringLiteral("รวม"));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.QTY")), QStringLiteral("1"));
    EXPECT_EQ(page.text(QStringLiteral("summary.1.caption")), QStringLiteral("รวมเงิน"));
    EXPECT_EQ(page.text(QStringLiteral("summary.1.QTY")), QStringLiteral("20.00 บาท"));
}

// The rows are built by hand, with no store, so only the layout is tested. ADDRESS2 prints as a
// second line of the same row, at the same left edge as ADDRESS1 and below it.
TEST(RentalReportLayouts, MemberAddressOnTwoLinesAndIncomeTotals) {
    ReportResult members;
    members.rows << QVariantMap{
        {QStringLiteral("CUST_NO"), QStringLiteral("M001")},
        {QStringLiteral("CUST_NAME"), QStringLiteral("สมชาย")},
        {QStringLiteral("CUST_GROUP"), QStringLiteral("A")},
        {QStringLiteral("ADDRESS1"), QStringLiteral("1 ถนนสุขุมวิท คลองเตย")},
        {QStringLiteral("ADDRESS2"), QStringLiteral("กรุงเทพฯ   10110  Tel. 02  ")}};
    const LaidOutPage page = layoutReport(RentalMemberListReport(members)).pages.value(0);
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("รายงานทะเบียนสมาชิก"));
    EXPECT_EQ(page.text(QStringLiteral("heading.1")), QStringLiteral("DIV AZE."));
    EXPECT_EQ(page.text(QStringLiteral("col.CUST_NAME")), QStringLiteral("ชื่อ - สกุล สมาชิก"));
    const PageItem* first = page.item(QStringLiteral("cell.ADDRESS1"));
    const PageItem* second = page.item(QStringLiteral("cell2.ADDRESS2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->text, QStringLiteral("กรุงเทพฯ   10110  Tel. 02  "));
    EXPECT_DOUBLE_EQ(second->rect.left(), first->rect.left());
    EXPECT_GT(second->rect.top(), first->rect.top()) << "the second line under the first";

    ReportResult income;
    income.rows << QVariantMap{
        {QStringLiteral("V_BILL"), QStringLiteral("RENT2000001")},
        {QStringLiteral("QTY"), 3},
        {QStringLiteral("FINE_BATH"), QVariant::fromValue(Money::fromInt(30))},
        {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(Money::fromInt(1260))}};
    // The totals are set directly. The layout prints them with thousands separators and two
    // decimals, and the grand total, with its unit, comes in the first summary row.
    income.setTotal(QStringLiteral("copies"), Money::fromInt(3));
    income.setTotal(QStringLiteral("rent"), Money::fromInt(1260));
    income.setTotal(QStringLiteral("fines"), Money::fromInt(30));
    income.setTotal(QStringLiteral("total"), Money::fromInt(1290));
    const LaidOutPage p = layoutReport(RentalIncomeReport(income)).pages.value(0);
    EXPECT_EQ(p.text(QStringLiteral("heading.0")), QStringLiteral("รายงานแสดงรายรับ"));
    EXPECT_EQ(p.text(QStringLiteral("cell.SUM_TOTAL")), QStringLiteral("1,260.00"));
    EXPECT_EQ(p.text(QStringLiteral("summary.0.caption")), QStringLiteral("รวมเงิน"));
    EXPECT_EQ(p.text(QStringLiteral("summary.0.SUM_TOTAL")), QStringLiteral("1,290.00 บาท"));
    EXPECT_EQ(p.text(QStringLiteral("summary.1.caption")), QStringLiteral("รวม"));
    EXPECT_EQ(p.text(QStringLiteral("summary.1.QTY")), QStringLiteral("3"));
    EXPECT_EQ(p.text(QStringLiteral("summary.1.FINE_BATH")), QStringLiteral("30.00"));
    EXPECT_EQ(p.text(QStringLiteral("summary.1.SUM_TOTAL")), QStringLiteral("1,260.00"));
}

// Every rental report with a page and more of full rows: nothing overlaps, every text inside
// its rectangle.
TEST(RentalReportPrints, NoItemOverlapsOrOverflowsWithAPageOfFullRows) {
    // Each entry turns rows into a report. The same function is handed to fullRows, which fills
    // the rows, and then lays them out.
    const QList<std::pair<const char*, ReportRows::Build>> reports = {
        {"items out",
         [](const ReportResult& r) {
             return RentalStatusListReport(RentalStatusList::itemsOut(), r);
         }},
        {"returned late",
         [](const ReportResult& r) {
             return RentalStatusListReport(RentalStatusList::returnedLate(), r);
         }},
        {"popularity", [](const ReportResult& r) { return RentalPopularityReport(r); }},
        {"members", [](const ReportResult& r) { return RentalMemberListReport(r); }},
        {"income", [](const ReportResult& r) { return RentalIncomeReport(r); }},
    };
    for (const auto& [name, build] : reports) {
        SCOPED_TRACE(name);
        // problemsOf gives an empty string when no item overlaps another and no text leaves its
        // rectangle, so any text returned names the problem in the failure message.
        EXPECT_EQ(LayoutOverlap::problemsOf(layoutReport(build(ReportRows::fullRows(build)))), "");
    }
}

} // namespace
