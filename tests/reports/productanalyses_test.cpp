/*
 * Tests four product analyses, each on a fresh TestDatabase: best sellers, reorder point, product
 * movement, and cost against sales. Each test seeds products and document lines through ReportData
 * and runs a rules class's compute with choices built by choices(). It checks rows and named
 * totals, then lays out the matching report and checks the printed texts by item name.
 * movementShop builds one shared set of sales around March plus a purchase, which march() queries
 * for that month by side and sort. fieldOf and texts read one column of rows, or of page items, in
 * order.
 */
#include "reportdata.h"
#include "testdatabase.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/costandsales.h"
#include "shopcore/reports/productmovement.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/topproducts.h"

#include <gtest/gtest.h>

namespace {

using ReportData::Doc;
using ReportData::Line;

QStringList fieldOf(const QList<QVariantMap>& rows, const char* field) {
    QStringList out;
    for (const QVariantMap& r : rows)
        out << r.value(QString::fromLatin1(field)).toString();
    return out;
}

QStringList texts(const LaidOutPage& page, const QString& name) {
    QStringList out;
    for (const PageItem* i : page.itemsNamed(name))
        out << i->text;
    return out;
}

// Takes the choices by value and moves them in; from and to stay empty for the tests that pass no
// range.
ReportParameters choices(QMap<QString, int> chosen, const char* from = "", const char* to = "") {
    ReportParameters p;
    p.choices = std::move(chosen);
    p.from = QString::fromLatin1(from);
    p.to = QString::fromLatin1(to);
    return p;
}

TEST(TopProductsRules, ByQuantityOrValueFreeTextLinesIncluded) {
    TestDatabase t;
    ReportData::product(t.db(), QStringLiteral("P1"), QStringLiteral("ข้าวสาร"));
    const QString table = QStringLiteral("Invoice1");
    // P1: three lines, quantity 3, value 90; free text "X9": one line, quantity 10, value 50.
    for (int i = 0; i < 3; ++i)
        ReportData::line(t.db(), table, {"SALE1000001", "P1", "ข้าวสาร", 1, 30});
    ReportData::line(t.db(), table, {"SALE1000002", "X9", "ค่าแรง", 10, 50});
    // An Order1 line is a purchase, so it stays out of the sales figures and is the only row of
    // the purchases run below.
    ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYS3000001", "P1", "ข้าวสาร", 99, 999});

    const TopProductsRules sales(TopProductsKind::sales());
    const auto byQuantity = sales.compute(t.db(), choices({{TopProducts::SortBy, 0}}), nullptr);
    ASSERT_TRUE(byQuantity);
    // By quantity, X9's 10 outranks P1's 3, and a free-text code with no product row is still
    // listed.
    EXPECT_EQ(fieldOf(byQuantity->rows, "PRO_NO"), QStringList({"X9", "P1"}));
    // LINES counts document lines, three for P1, not their quantity.
    EXPECT_EQ(byQuantity->rows[1].value(QStringLiteral("LINES")).toDouble(), 3);
    EXPECT_EQ(byQuantity->rows[1].value(QStringLiteral("AMOUNT")).value<Money>(),
              Money::fromInt(90));
    // The amount total covers every row: 90 + 50 = 140.
    EXPECT_EQ(byQuantity->total(QStringLiteral("amount")), Money::fromInt(140));

    const auto byValue = sales.compute(t.db(), choices({{TopProducts::SortBy, 1}}), nullptr);
    ASSERT_TRUE(byValue);
    EXPECT_EQ(fieldOf(byValue->rows, "PRO_NO"), QStringList({"P1", "X9"}));

    // The chart is the grid's rows, in their order.
    const ReportChartData chart =
        TopProducts::Chart(byValue->rows, choices({{TopProducts::SortBy, 1}}), 1);
    EXPECT_EQ(chart.categories, QStringList{QStringLiteral("ข้าวสาร")});
    ASSERT_EQ(chart.series.size(), 1);
    EXPECT_EQ(chart.series[0].values, QList<Money>{Money::fromInt(90)});

    const auto bought = TopProductsRules(TopProductsKind::purchases())
                            .compute(t.db(), choices({{TopProducts::SortBy, 0}}), nullptr);
    ASSERT_TRUE(bought);
    EXPECT_EQ(fieldOf(bought->rows, "PRO_NO"), QStringList{"P1"});

    const LaidOutReport out =
        layoutReport(TopProductsReport(TopProductsKind::sales(), *byValue, QDate(2026, 12, 12)));
    const LaidOutPage& page = out.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("heading.0")), QStringLiteral("รายงานขายสินค้า"));
    EXPECT_EQ(page.text(QStringLiteral("heading.1")), QStringLiteral("วันที่ 12/12/2569"));
    // LINES is printed with two decimals, like the money columns.
    EXPECT_EQ(texts(page, QStringLiteral("cell.LINES")), QStringList({"3.00", "1.00"}))
        << "three lines print as 3.00";
    EXPECT_EQ(texts(page, QStringLiteral("cell.AMOUNT")), QStringList({"90.00", "50.00"}));
    // summary.0.AMOUNT is the amount total of 140.
    EXPECT_EQ(page.text(QStringLiteral("summary.0.AMOUNT")), QStringLiteral("140.00"));
    EXPECT_EQ(page.text(QStringLiteral("col.LINES")), QStringLiteral("จำนวนครั้งที่ขาย"));
}

TEST(ReorderPointRules, OnHandAtOrBelowTheMinimum) {
    struct Case {
        double minimum;
        bool listed;
    };
    // On hand is the stock figure plus the counted purchases less the counted sales: 5 + 3 - 6 =
    // 2. Minimums 3 and 2 list the product, since at or below counts, while minimum 1 does not.
    for (const Case c : {Case{3, true}, Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.minimum);
        TestDatabase t;
        // The fourth argument is the stock figure 5, and the fifth is the minimum under test.
        ReportData::product(t.db(), QStringLiteral("ABC"), QStringLiteral("กาแฟ"), 5, c.minimum);
        // Open purchases 3 and open sales 6; posted lines are in PRO_TOTAL already.
        ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYS3000001", "abc", "", 3, 0, 2});
        // Only the lines the comment above calls open are counted: the purchase with last value 2
        // and the sale with last value 1. Counting the 50 or the 40 would change on hand.
        ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYS3000002", "ABC", "", 50, 0, 1});
        ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000001", "ABC", "", 6, 0, 1});
        ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000002", "ABC", "", 40, 0, 0});
        // Default ReportParameters: no sort choice and no range.
        const auto r = ReorderPointRules().compute(t.db(), {}, nullptr);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->rows.size(), c.listed ? 1 : 0);
        if (c.listed) {
            EXPECT_EQ(r->rows[0].value(QStringLiteral("ON_HAND")).toDouble(), 2);
        }
    }
}

TEST(ReorderPointRules, CodeOrNameOrderAndTheReport) {
    TestDatabase t;
    // P1 and P2 have stock 0 under a minimum of 1 and are listed, while P3 with 9 is not.
    ReportData::product(t.db(), QStringLiteral("P1"), QStringLiteral("ส้ม"), 0, 1);
    ReportData::product(t.db(), QStringLiteral("P2"), QStringLiteral("กล้วย"), 0, 1);
    ReportData::product(t.db(), QStringLiteral("P3"), QStringLiteral("มะม่วง"), 9, 1);
    const auto byCode =
        ReorderPointRules().compute(t.db(), choices({{ReorderPoint::SortBy, 0}}), nullptr);
    ASSERT_TRUE(byCode);
    EXPECT_EQ(fieldOf(byCode->rows, "PRO_NO"), QStringList({"P1", "P2"}));
    const auto byName =
        ReorderPointRules().compute(t.db(), choices({{ReorderPoint::SortBy, 1}}), nullptr);
    ASSERT_TRUE(byName);
    // Sort 1 orders by name, กล้วย before ส้ม.
    EXPECT_EQ(fieldOf(byName->rows, "PRO_NO"), QStringList({"P2", "P1"}));
    const LaidOutPage page = layoutReport(ReorderPointReport(*byName)).pages[0];
    EXPECT_EQ(texts(page, QStringLiteral("cell.PRO_NO")), QStringList({"P2", "P1"}))
        << "products above their minimum take no line";
    EXPECT_EQ(texts(page, QStringLiteral("cell.ON_HAND")), QStringList({"0.00", "0.00"}));
}

// Sales of March 2547 and around it, and a purchase.
void movementShop(const TestDatabase& t) {
    // The percent sign, double quotes and apostrophe in these names test that filters compare them
    // literally.
    ReportData::product(t.db(), QStringLiteral("P1"), QStringLiteral("น้ำ 50% \"ดี\""));
    ReportData::product(t.db(), QStringLiteral("P2"), QStringLiteral("ข'าว"));
    const QString invoice = QStringLiteral("Invoice");
    ReportData::document(t.db(), invoice, Doc{"VATS2000001", "05/03/2547"});
    ReportData::document(t.db(), invoice, Doc{"SALE1000001", "31/03/2547"});
    ReportData::document(t.db(), invoice, Doc{"SALE1000002", "05/04/2547"});
    // Documents on either side of the month check the range edges, while the line on the last day
    // of March is included.
    ReportData::document(t.db(), invoice, Doc{"SALE1000003", "29/02/2547"});
    ReportData::document(t.db(), QStringLiteral("Order0"), Doc{"BUYS3000001", "10/03/2547"});
    const QString lines = QStringLiteral("Invoice1");
    ReportData::line(t.db(), lines, {"VATS2000001", "P1", "", 2, 100});
    ReportData::line(t.db(), lines, {"SALE1000001", "P2", "", 1, 100});
    // A free-text line with no product row, which the movement rows leave out.
    ReportData::line(t.db(), lines, {"SALE1000001", "FREE", "ค่าขนส่ง", 2, 40});
    ReportData::line(t.db(), lines, {"SALE1000002", "P1", "", 2, 1});
    ReportData::line(t.db(), lines, {"SALE1000003", "P1", "", 2, 1});
    ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYS3000001", "P2", "", 5, 10});
}

// Side 1 is sales and side 0 purchases, as the tests below show.
ReportParameters march(int side, int sort = 0) {
    return choices({{ProductMovement::Side, side}, {ProductMovement::Sort, sort}}, "01/03/2547",
                   "31/03/2547");
}

TEST(ProductMovementRules, SoldInMarchWithTaxAddedForKindTwo) {
    TestDatabase t;
    movementShop(t);
    const auto sold = ProductMovementRules().compute(t.db(), march(1), nullptr);
    ASSERT_TRUE(sold);
    // The last day of the month comes first, and the February and April sales and the free-text
    // line are left out.
    EXPECT_EQ(fieldOf(sold->rows, "INV_NO"), QStringList({"SALE1000001", "VATS2000001"}))
        << "05/03/2547 in March only, the latest first, free text and other months left out";
    // VATS2000001 is 100 plus 7 tax, while SALE1000001 carries no tax.
    EXPECT_EQ(sold->total(QStringLiteral("amount")), Money::fromInt(207)) << "107.00 + 100.00";
    EXPECT_EQ(sold->total(QStringLiteral("tax")), Money::fromInt(7));
    // Quantity 2 + 1.
    EXPECT_EQ(sold->total(QStringLiteral("quantity")), Money::fromInt(3));

    const auto byCode = ProductMovementRules().compute(t.db(), march(1, 1), nullptr);
    ASSERT_TRUE(byCode);
    // Sort 1 puts P2 before P1, the order of their names rather than of their codes.
    EXPECT_EQ(fieldOf(byCode->rows, "PRO_NO"), QStringList({"P2", "P1"}));

    const auto bought = ProductMovementRules().compute(t.db(), march(0), nullptr);
    ASSERT_TRUE(bought);
    EXPECT_EQ(fieldOf(bought->rows, "INV_NO"), QStringList{"BUYS3000001"});
    // The purchase of 10 carries no tax.
    EXPECT_EQ(bought->total(QStringLiteral("amount")), Money::fromInt(10));
}

TEST(ProductMovementRules, TaxAtTheDocumentsOwnRate) {
    TestDatabase t;
    movementShop(t);
    // 10 % from 06/03/2547 (2004-03-06); the sale of the 5th was saved at 7 % and keeps it.
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2004, 3, 6), 10}});
    runSql(t.db(), QStringLiteral("UPDATE invoice SET tax_rate = 7 WHERE inv_no = 'VATS2000001'"),
           {}, "test");
    ReportData::document(t.db(), QStringLiteral("Invoice"), Doc{"VATS2000002", "06/03/2547"});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"VATS2000002", "P2", "", 1, 100});
    runSql(t.db(), QStringLiteral("UPDATE invoice SET tax_rate = 10 WHERE inv_no = 'VATS2000002'"),
           {}, "test");
    const auto sold = ProductMovementRules().compute(t.db(), march(1), nullptr);
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->total(QStringLiteral("tax")), Money::fromInt(17)) << "7.00 + 10.00";
    // VATS2000002 adds 10% of 100, so 317 = 107 + 110 + 100.
    EXPECT_EQ(sold->total(QStringLiteral("amount")), Money::fromInt(317));

    // A purchase under tax is stored without a rate: the rate of its date.
    ReportData::document(t.db(), QStringLiteral("Order0"), Doc{"BUYV4000001", "20/03/2547"});
    ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYV4000001", "P1", "", 1, 200});
    const auto bought = ProductMovementRules().compute(t.db(), march(0), nullptr);
    ASSERT_TRUE(bought);
    // With no stored rate, the purchase takes the table's 10% for its date: 20 on 200.
    EXPECT_EQ(bought->total(QStringLiteral("tax")), Money::fromInt(20));
    EXPECT_EQ(bought->total(QStringLiteral("amount")), Money::fromInt(230)) << "10.00 + 220.00";
}

TEST(ProductMovementRules, CellFilterIsATypedComparison) {
    TestDatabase t;
    movementShop(t);
    ReportData::document(t.db(), QStringLiteral("Invoice"), Doc{"SALE1000004", "06/03/2547"});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000004", "P2", "", 2, 100});
    const auto r = ProductMovementRules().compute(t.db(), march(1), nullptr);
    ASSERT_TRUE(r);
    // Latest first: SALE1000001, SALE1000004, VATS2000001, so rows[2] is the taxed line.
    ASSERT_EQ(r->rows.size(), 3);
    const QVariantMap& vatLine = r->rows[2];
    struct Case {
        QString field;
        QVariant value;
        QStringList numbers;
    };
    // Quantity matches 2 only. Names match whole and literally, so the apostrophe needs no escape
    // and a prefix ending in % matches nothing. The taxed line's PRICE equals the other two, so
    // PRICE holds the value before tax. The date compares as its text.
    const QList<Case> cases{
        {QStringLiteral("PRO_QTY"), 2.0, {"SALE1000004", "VATS2000001"}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("ข'าว"), {"SALE1000001", "SALE1000004"}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("น้ำ 50% \"ดี\""), {"VATS2000001"}},
        {QStringLiteral("PRO_NAME"), QStringLiteral("น้ำ%"), {}},
        {QStringLiteral("PRICE"),
         vatLine.value(QStringLiteral("PRICE")),
         {"SALE1000001", "SALE1000004", "VATS2000001"}},
        {QStringLiteral("INV_DATE"), QStringLiteral("05/03/2547"), {"VATS2000001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.field + QLatin1Char(' ') + c.value.toString()).toStdString());
        // The label comes from FilterLabel for the field, as the window shows it.
        const RowFilter f{c.field, c.value, ProductMovement::FilterLabel(c.field)};
        EXPECT_EQ(fieldOf(FilterRows(r->rows, f), "INV_NO"), c.numbers);
        // The condition as shown reads back to the same filter.
        const RowFilter typed =
            RowFilter::fromText(c.field, f.label, f.text(), r->rows[0].value(c.field));
        EXPECT_EQ(fieldOf(FilterRows(r->rows, typed), "INV_NO"), c.numbers);
    }
    EXPECT_EQ(ProductMovement::FilterLabel(QStringLiteral("PRO_QTY")), QStringLiteral("จำนวน ="));
    EXPECT_EQ(RowFilter({QStringLiteral("PRO_QTY"), 2.0, {}}).text(), QStringLiteral("2"));
    // Unparseable text for a number field yields a filter that matches no row, rather than all
    // rows.
    EXPECT_TRUE(FilterRows(r->rows, RowFilter::fromText(QStringLiteral("PRO_QTY"), {},
                                                        QStringLiteral("สอง"), 1.0))
                    .isEmpty())
        << "a quantity that does not read matches nothing";
    // The totals follow the rows shown.
    const auto shown = FilterRows(r->rows, RowFilter{QStringLiteral("PRO_QTY"), 2.0, {}});
    const QList<ReportTotal> totals = ProductMovement::Totals(shown);
    // The rows of quantity 2 are SALE1000004 at 100 and VATS2000001 at 107, giving 207 with a tax
    // of 7.
    EXPECT_EQ(totals[1].value, Money::fromInt(207));
    EXPECT_EQ(totals[2].value, Money::fromInt(7));
}

TEST(ProductMovementReports, LinesByProductAndSummary) {
    TestDatabase t;
    movementShop(t);
    const ReportParameters p = march(1, 2);
    const auto r = ProductMovementRules().compute(t.db(), p, nullptr);
    ASSERT_TRUE(r);
    const LaidOutPage one = layoutReport(ProductMovementReport(p, *r)).pages[0];
    EXPECT_EQ(one.text(QStringLiteral("heading.1")),
              QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด ระหว่างวันที่ 01/03/2547 ถึงวันที่ "
                             "31/03/2547"));
    // PRICE cells show the lines before tax, while summary.0 and summary.1 carry the amount and
    // tax totals.
    EXPECT_EQ(texts(one, QStringLiteral("cell.PRICE")), QStringList({"100.00", "100.00"}));
    EXPECT_EQ(one.text(QStringLiteral("summary.0.PRICE")), QStringLiteral("207.00"));
    EXPECT_EQ(one.text(QStringLiteral("summary.1.PRICE")), QStringLiteral("7.00"));

    const LaidOutPage two = layoutReport(ProductMovementByProductReport(p, *r, false)).pages[0];
    // With false, each line prints under its product group: two products, two lines.
    EXPECT_EQ(texts(two, QStringLiteral("group")).size(), 2);
    EXPECT_EQ(texts(two, QStringLiteral("cell.INV_NO")).size(), 2);
    const LaidOutPage summary = layoutReport(ProductMovementByProductReport(p, *r, true)).pages[0];
    EXPECT_EQ(texts(summary, QStringLiteral("group")).size(), 2);
    // The summary flag drops the line cells and their caption but keeps the groups and the totals.
    EXPECT_TRUE(texts(summary, QStringLiteral("cell.INV_NO")).isEmpty());
    EXPECT_TRUE(texts(summary, QStringLiteral("col.INV_NO")).isEmpty());
    EXPECT_EQ(summary.text(QStringLiteral("summary.0.PRICE")), QStringLiteral("207.00"));

    // Nothing found: the amount and tax stay blank.
    ReportResult empty;
    // Totals of no rows print blank rather than 0.00.
    empty.totals = ProductMovement::Totals({});
    const LaidOutPage blank = layoutReport(ProductMovementReport(p, empty)).pages[0];
    EXPECT_EQ(blank.text(QStringLiteral("summary.0.PRICE")), QString());
}

TEST(CostAndSalesRules, SixFiguresFromOpenLines) {
    TestDatabase t;
    ReportData::shop(t.db(), QStringLiteral("ร้านทดสอบ"), QStringLiteral("1234567890123"));
    ReportData::product(t.db(), QStringLiteral("P1"), QStringLiteral("ข"));
    ReportData::product(t.db(), QStringLiteral("P2"), QStringLiteral("ก"));
    // As in the reorder test, only the purchase with last value 2 and the sale with last value 1
    // count.
    ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYS4000001", "P1", "", 4, 100, 2});
    ReportData::line(t.db(), QStringLiteral("Order1"), {"BUYS3000001", "P1", "", 9, 500, 1});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000001", "P1", "", 3, 150, 1});
    ReportData::line(t.db(), QStringLiteral("Invoice1"), {"SALE1000002", "P1", "", 8, 800, 0});
    const auto r =
        CostAndSalesRules().compute(t.db(), choices({{CostAndSales::SortBy, 1}}), nullptr);
    ASSERT_TRUE(r);
    // Sort 1 orders by code.
    ASSERT_EQ(fieldOf(r->rows, "PRO_NO"), QStringList({"P1", "P2"}));
    const QVariantMap& p1 = r->rows[0];
    EXPECT_DOUBLE_EQ(p1.value(QStringLiteral("IN")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(p1.value(QStringLiteral("OUT")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(p1.value(QStringLiteral("BALANCE")).toDouble(), 1);
    // Cost 107 is the purchase of 100 with 7 added.
    EXPECT_DOUBLE_EQ(p1.value(QStringLiteral("COST")).toDouble(), 107);
    EXPECT_DOUBLE_EQ(p1.value(QStringLiteral("SALES")).toDouble(), 150);
    // DIFF is SALES less COST: 150 - 107.
    EXPECT_DOUBLE_EQ(p1.value(QStringLiteral("DIFF")).toDouble(), 43);
    for (const char* f : {"IN", "OUT", "BALANCE", "COST", "SALES", "DIFF"})
        EXPECT_EQ(r->rows[1].value(QString::fromLatin1(f)).toDouble(), 0) << f;

    const auto byName =
        CostAndSalesRules().compute(t.db(), choices({{CostAndSales::SortBy, 0}}), nullptr);
    ASSERT_TRUE(byName);
    // By name, ก sorts before ข.
    EXPECT_EQ(fieldOf(byName->rows, "PRO_NO"), QStringList({"P2", "P1"}));

    const LaidOutPage page = layoutReport(CostAndSalesReport(*r)).pages[0];
    // heading.1 shows the shop name set by ReportData::shop.
    EXPECT_EQ(page.text(QStringLiteral("heading.1")), QStringLiteral("ร้านทดสอบ"));
    EXPECT_EQ(page.text(QStringLiteral("footer.0.caption")), QStringLiteral("รวม"));
    EXPECT_EQ(page.text(QStringLiteral("footer.0.COST")), QStringLiteral("107.00"));
    EXPECT_EQ(page.text(QStringLiteral("footer.0.SALES")), QStringLiteral("150.00"));
    EXPECT_EQ(page.text(QStringLiteral("footer.0.DIFF")), QStringLiteral("43.00"));
}

TEST(CostAndSalesReport, PageFootersSumUpToTheirPage) {
    ReportResult r;
    // 120 rows of COST 1, SALES 2 and DIFF 1, coded P000 to P119, which is enough for more than
    // one page.
    for (int i = 0; i < 120; ++i)
        r.rows.append(
            {{QStringLiteral("PRO_NO"), QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'))},
             {QStringLiteral("COST"), 1.0},
             {QStringLiteral("SALES"), 2.0},
             {QStringLiteral("DIFF"), 1.0}});
    const LaidOutReport out = layoutReport(CostAndSalesReport(r));
    ASSERT_GE(out.pages.size(), 2);
    const qsizetype first = out.pages[0].itemsNamed(QStringLiteral("cell.PRO_NO")).size();
    // The first page's footer is its row count times 1.
    EXPECT_EQ(out.pages[0].text(QStringLiteral("footer.0.COST")),
              QStringLiteral("%1.00").arg(first));
    // The last page's footer is 120 × 2 = 240, so each footer sums every row up to the end of its
    // page, not just that page's rows.
    EXPECT_EQ(out.pages.last().text(QStringLiteral("footer.0.SALES")), QStringLiteral("240.00"));
}

} // namespace
