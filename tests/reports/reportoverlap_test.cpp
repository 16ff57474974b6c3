// Every printed report of the buy-and-sell program with a page and more of full rows: nothing
// overlaps, every text stays inside its rectangle, no number prints its binary noise.
#include "layoutoverlap.h"
#include "reportrows.h"

#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/costandsales.h"
#include "shopcore/reports/customerlist.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/productmovement.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/taxreports.h"
#include "shopcore/reports/topproducts.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ReportRows::Build;
using ReportRows::fullRows;

// Each entry pairs a trace name with a Build that turns a ReportResult into a report. fullRows
// receives the builder itself, so the rows it fills can suit that report, and the layout is then
// checked for overlaps, overflow and unrounded figures.
TEST(ReportLayouts, NoItemOfAnyReportOverlapsOrOverflowsWithAPageOfFullRows) {
    ReportParameters period;
    period.from = QStringLiteral("01/01/2567");
    period.to = QStringLiteral("31/12/2567");
    // One period serves every report: from and to for the ranged ones, month and year for the
    // others. The lambdas that need it capture it by reference, so it must outlive the list.
    period.month = QStringLiteral("12");
    period.year = QStringLiteral("2567");
    const QList<std::pair<const char*, Build>> reports = {
        {"sales tax", [](const ReportResult& r) { return TaxReport(TaxReportKind::sales(), r); }},
        {"purchase tax",
         [](const ReportResult& r) { return TaxReport(TaxReportKind::purchases(), r); }},
        {"sales journal",
         [&](const ReportResult& r) { return JournalReport(JournalKind::sales(), period, r, 0); }},
        {"sales journal, second tab",
         [&](const ReportResult& r) { return JournalReport(JournalKind::sales(), period, r, 1); }},
        {"purchase journal",
         [&](const ReportResult& r) {
             return JournalReport(JournalKind::purchases(), period, r, 0);
         }},
        {"cost and sales", [](const ReportResult& r) { return CostAndSalesReport(r); }},
        {"product movement",
         [&](const ReportResult& r) { return ProductMovementReport(period, r); }},
        {"product movement by product",
         [&](const ReportResult& r) { return ProductMovementByProductReport(period, r, false); }},
        {"product movement, sums only",
         [&](const ReportResult& r) { return ProductMovementByProductReport(period, r, true); }},
        {"reorder point", [](const ReportResult& r) { return ReorderPointReport(r); }},
        {"sales by salesperson",
         [&](const ReportResult& r) { return SalesBySalespersonReport(period, r); }},
        {"salesperson list", [](const ReportResult& r) { return SalespersonListReport(r); }},
        {"customer list",
         [](const ReportResult& r) { return CustomerListReport(r, QDate(2024, 12, 31)); }},
        {"customer labels", [](const ReportResult& r) { return CustomerLabelsReport(r); }},
        {"top products sold",
         [](const ReportResult& r) {
             return TopProductsReport(TopProductsKind::sales(), r, QDate(2024, 12, 31));
         }},
        {"top products bought",
         [](const ReportResult& r) {
             return TopProductsReport(TopProductsKind::purchases(), r, QDate(2024, 12, 31));
         }},
    };
    // Matches a digit, a point and three or more digits, which is how an unrounded double such as
    // 0.30000000000000004 prints. A two-decimal figure such as 1,234.50 has only two digits after
    // its point and never matches.
    static const QRegularExpression noise(QStringLiteral("\\d\\.\\d{3,}"));
    for (const auto& [name, build] : reports) {
        SCOPED_TRACE(name);
        // problemsOf returns an empty string when nothing overlaps or overflows, so comparing with
        // "" puts the full list of problems into the failure message.
        const LaidOutReport r = layoutReport(build(fullRows(build)));
        EXPECT_EQ(LayoutOverlap::problemsOf(r), "");
        for (const LaidOutPage& page : r.pages)
            for (const PageItem& i : page.items)
                EXPECT_FALSE(noise.match(i.text).hasMatch()) << i.name.toStdString();
    }
}

// A sum that a double cannot hold exactly prints as the shown figure, in every column.
TEST(ReportLayouts, CostAndSalesPrintsShownFiguresOnly) {
    // 0.1 + 0.2 and 121083.37500000001 are not exact in a double. The report must print them as
    // 0.30 and 121,083.38. With one row, the DIFF footer sum must print the same 121,083.38.
    ReportResult result;
    result.rows << QVariantMap{{QStringLiteral("PRO_NO"), QStringLiteral("P001")},
                               {QStringLiteral("PRO_NAME"), QStringLiteral("สินค้า")},
                               {QStringLiteral("IN"), 3.0},
                               {QStringLiteral("OUT"), 1.0},
                               {QStringLiteral("BALANCE"), 2.0},
                               {QStringLiteral("COST"), 0.1 + 0.2},
                               {QStringLiteral("SALES"), 121083.675},
                               {QStringLiteral("DIFF"), 121083.37500000001}};
    const LaidOutPage page = layoutReport(CostAndSalesReport(result)).pages[0];
    EXPECT_EQ(page.text(QStringLiteral("cell.DIFF")), QStringLiteral("121,083.38"));
    EXPECT_EQ(page.text(QStringLiteral("cell.COST")), QStringLiteral("0.30"));
    EXPECT_EQ(page.text(QStringLiteral("footer.0.DIFF")), QStringLiteral("121,083.38"));
}

} // namespace
