/*
 * Lays out tax, journal and generic tabular reports from hand-built ReportResult rows and checks
 * the named items on each page: headings, column captions, cells, footers, summaries and page
 * numbers. Each test fills a ReportResult directly, wraps it in a report object and passes it to
 * layoutReport. It then reads text and rectangles back by item name through LaidOutPage and
 * LaidOutReport. No database is involved, so every printed figure comes from the rows and totals
 * the test sets itself.
 */
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/tabularreport.h"
#include "shopcore/reports/taxreports.h"

#include <gtest/gtest.h>

namespace {

// Builds one sales-tax row for the n-th document. The day cycles through 01..28 as n % 28 + 1, so
// n = 60 gives 05/03/2547. The number is padded to six digits after "VATS2", so n = 60 gives
// "VATS2000060".
QVariantMap taxRow(int n, qint64 total, qint64 tax) {
    return {{QStringLiteral("INV_DATE"),
             QStringLiteral("%1/03/2547").arg(n % 28 + 1, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("INV_NO"), QStringLiteral("VATS2%1").arg(n, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("CUST_NAME"), QStringLiteral("ลูกค้า %1").arg(n)},
            {QStringLiteral("TOTAL"), QVariant::fromValue(Money::fromInt(total))},
            {QStringLiteral("TAX"), QVariant::fromValue(Money::fromInt(tax))}};
}

// Sixty rows must fill at least two pages, as the ASSERT_GE requires. They are added from 60 down,
// and the first cell printed is VATS2000060, so the layout keeps the order of the rows it is
// given.
TEST(TaxReportLayout, HeadingsLinesAndTheSumsOnEveryPageFoot) {
    ReportResult result;
    for (int n = 60; n >= 1; --n)
        result.rows << taxRow(n, 100, 7);
    // The totals are set by hand and agree with 60 rows of 100 and 7 baht each: 6,000, then 420,
    // then 6,420 together.
    result.setTotal(QStringLiteral("values"), Money::fromInt(6000));
    result.setTotal(QStringLiteral("vat"), Money::fromInt(420));
    result.setTotal(QStringLiteral("grand"), Money::fromInt(6420));
    result.texts = {{QStringLiteral("shopName"), QStringLiteral("ร้านทดสอบ")},
                    {QStringLiteral("shopTaxId"), QStringLiteral("1234567890123")}};
    const LaidOutReport out = layoutReport(TaxReport(TaxReportKind::sales(), result));
    ASSERT_GE(out.pages.size(), 2);
    const LaidOutPage& first = out.pages.first();
    EXPECT_EQ(first.text(QStringLiteral("heading.0")),
              QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย"));
    EXPECT_EQ(first.text(QStringLiteral("heading.1")),
              QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"));
    EXPECT_EQ(first.text(QStringLiteral("heading.2")), QStringLiteral("ชื่อสถานประกอบการ ร้านทดสอบ"));
    EXPECT_EQ(first.text(QStringLiteral("heading.3")),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี 1234567890123"));
    EXPECT_EQ(first.text(QStringLiteral("col.TOTAL")), QStringLiteral("มูลค่าสินค้า/บริการ"));
    EXPECT_EQ(first.text(QStringLiteral("col.TAX")), QStringLiteral("ภาษีมูลค่าเพิ่ม"));
    EXPECT_EQ(first.text(QStringLiteral("cell.INV_NO")), QStringLiteral("VATS2000060"));
    EXPECT_EQ(first.text(QStringLiteral("cell.TOTAL")), QStringLiteral("100.00"));
    // itemsNamed on the whole report counts across all pages, so each of the 60 rows prints its
    // number exactly once over the pages.
    EXPECT_EQ(out.itemsNamed(QStringLiteral("cell.INV_NO")).size(), 60);
    // Every page repeats the sums of the whole report in its footer, not a per-page subtotal. The
    // last page shows 6,000.00 and 420.00 even though it holds only some of the rows.
    for (int p = 0; p < out.pages.size(); ++p) {
        SCOPED_TRACE(p);
        const LaidOutPage& page = out.pages[p];
        EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า %1").arg(p + 1));
        EXPECT_EQ(page.text(QStringLiteral("footer.0.caption")), QStringLiteral("รวม"));
        EXPECT_EQ(page.text(QStringLiteral("footer.0.TOTAL")), QStringLiteral("6,000.00"));
        EXPECT_EQ(page.text(QStringLiteral("footer.0.TAX")), QStringLiteral("420.00"));
        EXPECT_EQ(page.text(QStringLiteral("footer.1.caption")),
                  QStringLiteral("ยอดรวมทั้งสิ้น : 6,420.00 บาท"));
        // The figures stand under their columns.
        EXPECT_NEAR(page.item(QStringLiteral("footer.0.TAX"))->rect.right(),
                    first.item(QStringLiteral("cell.TAX"))->rect.right(), 0.01);
    }
}

// With no rows and no totals set, the layout still makes one page. The purchases heading replaces
// the sales one, and the zero sums print with the two-integer-place pattern as "00.00", both in
// the footer and in the grand-total caption.
TEST(TaxReportLayout, AnEmptyMonthPrintsItsZeroSums) {
    ReportResult result;
    const LaidOutReport out = layoutReport(TaxReport(TaxReportKind::purchases(), result));
    ASSERT_EQ(out.pages.size(), 1);
    EXPECT_EQ(out.pages[0].text(QStringLiteral("heading.0")),
              QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ"));
    EXPECT_EQ(out.pages[0].text(QStringLiteral("footer.0.TOTAL")), QStringLiteral("00.00"));
    EXPECT_EQ(out.pages[0].text(QStringLiteral("footer.1.caption")),
              QStringLiteral("ยอดรวมทั้งสิ้น : 00.00 บาท"));
}

// Two rows have FG_OK 2 and one has 0. The AwaitingPayment tab keeps the two, so the page lists
// two numbers and sums 1,070 + 1,000 = 2,070.00, leaving out the state-0 row of 50.
TEST(JournalLayout, TheTabShownWithItsSum) {
    ReportResult result;
    result.texts.insert(QStringLiteral("shopName"), QStringLiteral("ร้านทดสอบ"));
    const auto row = [](const char* no, int state, qint64 baht) {
        return QVariantMap{{QStringLiteral("INV_NO"), QString::fromLatin1(no)},
                           {QStringLiteral("INV_DATE"), QStringLiteral("10/03/2547")},
                           {QStringLiteral("DUE_DATE"), QStringLiteral("10/04/2547")},
                           {QStringLiteral("CUST_NAME"), QStringLiteral("ร้านลูกค้า")},
                           {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(Money::fromInt(baht))},
                           {QStringLiteral("FG_OK"), state}};
    };
    result.rows = {row("VATS2000002", 2, 1070), row("SALE1000001", 0, 50),
                   row("VATS2000001", 2, 1000)};
    ReportParameters p;
    p.from = QStringLiteral("01/03/2547");
    p.to = QStringLiteral("31/03/2547");
    // GroupBy 1 brings the due-date wording into heading.3 together with the from and to dates,
    // and Type 2 gives the combined type wording in heading.2.
    p.choices = {{Journal::GroupBy, 1}, {Journal::Type, 2}};
    const LaidOutReport out =
        layoutReport(JournalReport(JournalKind::sales(), p, result, Journal::AwaitingPayment));
    ASSERT_EQ(out.pages.size(), 1);
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("ร้านทดสอบ"));
    EXPECT_EQ(page.text(QStringLiteral("heading.1")), QStringLiteral("รายงานขาย"));
    EXPECT_EQ(page.text(QStringLiteral("heading.2")), QStringLiteral("ประเภทใบส่งของและใบกำกับภาษี"));
    EXPECT_EQ(page.text(QStringLiteral("heading.3")),
              QStringLiteral("วัน/เดือน/ปี ที่ครบชำระ ระหว่างวันที่ 01/03/2547 ถึงวันที่ 31/03/2547"));
    EXPECT_EQ(page.text(QStringLiteral("col.INV_DATE")), QStringLiteral("ว.ด.ป.ขาย"));
    EXPECT_EQ(page.text(QStringLiteral("col.CUST_NAME")), QStringLiteral("ชื่อลูกค้า"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("cell.INV_NO")).size(), 2);
    EXPECT_EQ(page.text(QStringLiteral("cell.SUM_TOTAL")), QStringLiteral("1,070.00"));
    EXPECT_EQ(page.text(QStringLiteral("summary.0.SUM_TOTAL")), QStringLiteral("2,070.00"));
    EXPECT_EQ(page.text(QStringLiteral("pageNumber")), QStringLiteral("หน้า 1"));

    // The same rows laid out for purchases with Journal::All keep all three documents, so the sum
    // is 1,070 + 50 + 1,000 = 2,120.00, and the party column takes the supplier caption instead of
    // the customer one.
    const LaidOutReport purchases =
        layoutReport(JournalReport(JournalKind::purchases(), p, result, Journal::All));
    EXPECT_EQ(purchases.pages[0].text(QStringLiteral("col.CUST_NAME")), QStringLiteral("ชื่อผู้ขาย"));
    EXPECT_EQ(purchases.pages[0].text(QStringLiteral("summary.0.SUM_TOTAL")),
              QStringLiteral("2,120.00"));
}

TEST(TabularLayout, GroupHeadsAndFootersWithTheirTotals) {
    ReportResult result;
    for (const auto& [month, baht] : {std::pair{"03/2547", 10}, {"03/2547", 20}, {"04/2547", 5}})
        result.rows << QVariantMap{
            {QStringLiteral("MONTH"), QString::fromLatin1(month)},
            {QStringLiteral("AMOUNT"), QVariant::fromValue(Money::fromInt(baht))}};
    result.groupField = QStringLiteral("MONTH");
    result.groups = GroupRows(result.rows, result.groupField, {QStringLiteral("AMOUNT")});
    TabularLayout layout;
    // The first column names no field, and the cell.number check at the end shows that it prints a
    // running row number starting at 1.
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 10},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("AMOUNT"), QStringLiteral("0.00"), 30}};
    layout.groupHead = [](const ReportGroup& g, const QVariantMap&) {
        return QStringLiteral("เดือน ") + g.key.toString();
    };
    // The footer callback may return several lines. Its first line's AMOUNT figure is found under
    // groupFooter.0.AMOUNT, one item per group.
    layout.groupFooter = [](const ReportGroup& g) {
        return QList<TabularLine>{
            {QStringLiteral("รวมเดือน"),
             {{QStringLiteral("AMOUNT"), g.total(QStringLiteral("AMOUNT")).plain()}}}};
    };
    const LaidOutReport out = layoutReport(TabularReport(layout, result));
    QStringList heads, sums;
    for (const PageItem* i : out.itemsNamed(QStringLiteral("group")))
        heads << i->text;
    for (const PageItem* i : out.itemsNamed(QStringLiteral("groupFooter.0.AMOUNT")))
        sums << i->text;
    EXPECT_EQ(heads, QStringList({QStringLiteral("เดือน 03/2547"), QStringLiteral("เดือน 04/2547")}));
    EXPECT_EQ(sums, QStringList({QStringLiteral("30.00"), QStringLiteral("5.00")}));
    EXPECT_EQ(out.pages[0].text(QStringLiteral("cell.number")), QStringLiteral("1"));
}

} // namespace
