/*
 * Checks the sales-by-salesperson, income-and-expenses and salesperson-list reports. Each test
 * seeds a test database with salespeople and documents, runs a report's rules through compute, and
 * checks the rows, the named totals and, for two reports, the laid-out first page. The helpers
 * build a sale document, report parameters for a date range with the two choices, and a formatted
 * total. Each test builds its own TestDatabase, so no data carries over from one test to the next.
 */
#include "reportdata.h"
#include "testdatabase.h"

#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/incomeexpenses.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/salespeople.h"

#include <gtest/gtest.h>

namespace {

using ReportData::Doc;

// Builds an invoice whose tax field is the difference between the two amounts: sale(..., 1000,
// 1070, ...) gives total 1000, tax 70 and sum total 1070. The due date defaults to a blank date
// mask. The salesperson name is read as UTF-8 so Thai names survive, while codes and dates are
// read as Latin-1.
Doc sale(const char* number, const char* date, double total, double sumTotal, const char* code,
         const char* name, const char* due = "  /  /    ") {
    Doc d{number, date, total, sumTotal - total, sumTotal};
    d.due = QString::fromLatin1(due);
    d.salespersonCode = QString::fromLatin1(code);
    d.salespersonName = QString::fromUtf8(name);
    return d;
}

// Both choices are always set, so a report reading them never finds one missing. In the second
// test, selectBy 1 picks by due date instead of delivery date, and show 1 limits the run to the
// salesperson whose name is in pick.
ReportParameters period(const char* from, const char* to, int selectBy = 0, int show = 0,
                        const QString& pick = {}) {
    ReportParameters p;
    p.from = QString::fromLatin1(from);
    p.to = QString::fromLatin1(to);
    p.choices = {{SalesBySalesperson::SelectBy, selectBy}, {SalesBySalesperson::Show, show}};
    p.pick = pick;
    return p;
}

// Formats a named total of the result with thousands separators and two decimals, so 1270 becomes
// 1,270.00.
QString money(const ReportResult& r, const char* total) {
    return ReportPeriod::FormatAmount(r.total(QString::fromLatin1(total)),
                                      QStringLiteral("##,###,##0.00"));
}

TEST(SalesBySalespersonRules, CommissionOnTheAmountBeforeTax) {
    TestDatabase t;
    // Commission rate 5 for S01; the second sale's code S99 has no salesperson record.
    ReportData::salesperson(t.db(), QStringLiteral("S01"), QStringLiteral("สมชาย"), 5);
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("VATS2000001", "10/03/2547", 1000, 1070, "S01", "สมชาย"));
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("SALE1000001", "11/03/2547", 200, 200, "S99", "ไม่มีในทะเบียน"));
    const auto r =
        SalesBySalespersonRules().compute(t.db(), period("01/03/2547", "31/03/2547"), nullptr);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->rows.size(), 2);
    const QVariantMap& vat = r->rows[0];
    EXPECT_EQ(vat.value(QStringLiteral("INV_NO")).toString(), QStringLiteral("VATS2000001"));
    EXPECT_EQ(vat.value(QStringLiteral("SUM_TOTAL")).value<Money>(), Money::fromInt(1070));
    // 5% of the 1000 before tax, not of the 1070 with tax, gives 50.
    EXPECT_EQ(vat.value(QStringLiteral("COMMISSION")).value<Money>(), Money::fromInt(50));
    EXPECT_EQ(r->rows[1].value(QStringLiteral("COMMISSION")).value<Money>(), Money())
        << "no salesperson of that code: rate 0";
    // The sales total adds the sum totals with tax, 1070 + 200 = 1270, while the commission total
    // adds only the 50 of the first row.
    EXPECT_EQ(money(*r, "sales"), QStringLiteral("1,270.00"));
    EXPECT_EQ(money(*r, "commission"), QStringLiteral("50.00"));

    const LaidOutReport out =
        layoutReport(SalesBySalespersonReport(period("01/03/2547", "31/03/2547"), *r));
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("ผลงานพนักงานขาย"));
    EXPECT_EQ(page.text(QStringLiteral("heading.1")),
              QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ 01/03/2547 ถึงวันที่  31/03/2547"));
    QStringList amounts;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.TOTAL")))
        amounts << i->text;
    EXPECT_EQ(amounts, QStringList({QStringLiteral("1,000.00"), QStringLiteral("200.00")}))
        << "the report prints the amount before tax";
    // One remark rule per printed row.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("rule.REMARK")).size(), 2);
    EXPECT_EQ(page.text(QStringLiteral("footer.0.caption")), QStringLiteral("รวมเงินที่ขายสินค้า"));
    // The footer repeats the result's totals, so the printed figures and the computed ones must
    // agree.
    EXPECT_EQ(page.text(QStringLiteral("footer.0.TOTAL")), QStringLiteral("1,270.00"));
    EXPECT_EQ(page.text(QStringLiteral("footer.1.caption")), QStringLiteral("รวมเงินค่าคอมมิสชั่น"));
    EXPECT_EQ(page.text(QStringLiteral("footer.1.COMMISSION")), QStringLiteral("50.00"));
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));
}

TEST(SalesBySalespersonRules, SelectionNamesAndOnePerson) {
    TestDatabase t;
    ReportData::salesperson(t.db(), QStringLiteral("S01"), QStringLiteral("Anan"), 1);
    ReportData::salesperson(t.db(), QStringLiteral("S02"), QStringLiteral("Boon"), 2);
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("SALE1000001", "10/03/2547", 100, 100, "S01", "Anan", "10/04/2547"));
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("SALE1000002", "12/03/2547", 100, 100, "S02", "Boon", "12/03/2547"));
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("VATS2000001", "15/03/2547", 100, 107, "S01", "Anan", "15/03/2547"));
    // No salesperson code: it is listed in runs for everyone but adds no name to the names list.
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("VATS2000002", "16/03/2547", 100, 107, "", "", "16/03/2547"));
    // Dated in February but due in March, so only selection by due date picks it up; SALE1000001
    // is the reverse case, due in April.
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         sale("SALE1000003", "20/02/2547", 100, 100, "S02", "Boon", "20/03/2547"));
    // Each case lists the expected invoice numbers in row order and the names the run reports;
    // runs for one salesperson report no names.
    const struct {
        const char* name;
        ReportParameters parameters;
        QStringList listed;
        QStringList names; // of a run for everyone
    } cases[] = {
        {"by delivery date, everyone, highest number first",
         period("01/03/2547", "31/03/2547"),
         {"VATS2000002", "VATS2000001", "SALE1000002", "SALE1000001"},
         {"Boon", "Anan"}},
        {"by due date",
         period("01/03/2547", "31/03/2547", 1),
         {"VATS2000002", "VATS2000001", "SALE1000003", "SALE1000002"},
         {"Boon", "Anan"}},
        {"one salesperson",
         period("01/03/2547", "31/03/2547", 0, 1, QStringLiteral("Anan")),
         {"VATS2000001", "SALE1000001"},
         {}},
        {"one salesperson by due date",
         period("01/03/2547", "31/03/2547", 1, 1, QStringLiteral("Boon")),
         {"SALE1000003", "SALE1000002"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = SalesBySalespersonRules().compute(t.db(), c.parameters, nullptr);
        ASSERT_TRUE(r);
        QStringList listed;
        // Invoice numbers are collected in the order the rows came back, so each case's ordering
        // is checked too.
        for (const QVariantMap& row : r->rows)
            listed << row.value(QStringLiteral("INV_NO")).toString();
        EXPECT_EQ(listed, c.listed);
        // The names come from the result's texts, kept apart from the rows.
        EXPECT_EQ(r->texts.value(SalesBySalesperson::Names).toStringList(), c.names);
    }
}

TEST(SalesBySalespersonRules, RowMessagesAndCaptions) {
    EXPECT_EQ(
        SalesBySalesperson::RowMessage({{QStringLiteral("INV_NO"), QStringLiteral("VATS2000001")}}),
        QStringLiteral("หมายเลขใบส่งของ = VATS2000001"));
    // A row without INV_NO gives an empty message rather than a caption with no number.
    EXPECT_EQ(SalesBySalesperson::RowMessage({}), QString());
    // The from caption follows the SelectBy choice alone; the empty dates play no part.
    EXPECT_EQ(SalesBySalesperson::FromCaption(period("", "", 1)), QStringLiteral("วันที่ครบชำระตั้งแต่"));
    EXPECT_EQ(SalesBySalesperson::FromCaption(period("", "", 0)), QStringLiteral("วันที่ส่งของตั้งแต่"));
}

TEST(IncomeExpensesRules, ProfitOfEveryDocumentOfThePeriod) {
    TestDatabase t;
    // Invoices count as sales and Order0 documents as purchases; one of each lies outside March
    // and is left out.
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"SALE1000001", "01/03/2547", 0, 0, 4000, 0});
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"VATS2000001", "31/03/2547", 0, 0, 6000, 1});
    ReportData::document(t.db(), QStringLiteral("Invoice"),
                         {"VATS2000002", "01/04/2547", 0, 0, 999, 0});
    ReportData::document(t.db(), QStringLiteral("Order0"),
                         {"BUYN3000001", "15/03/2547", 0, 0, 2500, 2});
    ReportData::document(t.db(), QStringLiteral("Order0"),
                         {"BUYV4000001", "16/03/2547", 0, 0, 10000, 0});
    ReportData::document(t.db(), QStringLiteral("Order0"),
                         {"BUYV4000002", "28/02/2547", 0, 0, 999, 0});
    const auto r =
        IncomeExpensesRules().compute(t.db(), period("01/03/2547", "31/03/2547"), nullptr);
    ASSERT_TRUE(r);
    const auto text = [&](const char* total) {
        return ReportPeriod::FormatAmount(r->total(QString::fromLatin1(total)),
                                          QStringLiteral("###,###,##0.00"));
    };
    // 4000 + 6000 from the two March invoices.
    EXPECT_EQ(text("sales"), QStringLiteral("10,000.00"));
    // 2500 + 10000 from the two March purchases.
    EXPECT_EQ(text("purchases"), QStringLiteral("12,500.00"));
    // Sales minus purchases, 10000 - 12500 = -2500, printed with its sign.
    EXPECT_EQ(text("profit"), QStringLiteral("-2,500.00"));
    // One row per document in the period: two sales and two purchases.
    EXPECT_EQ(r->rows.size(), 4);
}

TEST(SalespersonList, InNameOrderWithRunningNumbers) {
    TestDatabase t;
    // Entered out of name order, with codes out of order too, so only the list's name order can
    // put Anan first.
    ReportData::salesperson(t.db(), QStringLiteral("S02"), QStringLiteral("Boon"), 2.5,
                            QStringLiteral("02-222"));
    ReportData::salesperson(t.db(), QStringLiteral("S01"), QStringLiteral("Anan"), 5,
                            QStringLiteral("02-111"));
    // This report takes no parameters.
    const auto r = SalespersonListRules().compute(t.db(), {}, nullptr);
    ASSERT_TRUE(r);
    const LaidOutReport out = layoutReport(SalespersonListReport(*r));
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("รายงานพนักงานขาย"));
    EXPECT_EQ(page.text(QStringLiteral("col.SALE_COM")), QStringLiteral("คอมมิสขั่น"));
    QStringList names, numbers, rates;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.SALE_NAME")))
        names << i->text;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.number")))
        numbers << i->text;
    for (const PageItem* i : page.itemsNamed(QStringLiteral("cell.SALE_COM")))
        rates << i->text;
    EXPECT_EQ(names, QStringList({QStringLiteral("Anan"), QStringLiteral("Boon")}));
    // Running numbers follow the printed order and start at 1.
    EXPECT_EQ(numbers, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // Rates print without trailing zeros: 5 and 2.5, not 5.00.
    EXPECT_EQ(rates, QStringList({QStringLiteral("5"), QStringLiteral("2.5")}));
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));
}

} // namespace
