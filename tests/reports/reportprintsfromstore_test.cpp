// Every printed report of the buy-and-sell program laid out from what its own rules read from a
// store full of a year's sales and purchases with the longest names a shop types: nothing
// overlaps, every text stays inside its box, and every figure prints as the screen shows it.
#include "reportprintcheck.h"
#include "shopdata.h"
#include "testdatabase.h"

#include "shopcore/foundation/records.h"
#include "shopcore/reports/screens/customerlistwindow.h"
#include "shopcore/reports/screens/productreportwindows.h"
#include "shopcore/reports/screens/retailreportwindows.h"
#include "shopcore/reports/tabularreport.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportPrintsFromAStore, EveryRetailReportPrintsCleanFromAFullStore) {
    TestDatabase t;
    ShopSize size;
    size.products = 600;
    size.customers = 80;
    size.suppliers = 40;
    size.saleDocuments = 1200;
    size.purchaseDocuments = 600;
    size.linesPerDocument = 3;
    size.repairLines = 60;
    size.salespeople = 6;
    size.openShare = 0.5;
    size.longNames = true;
    GenerateShopData(t.db(), size);
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"),
                            QStringLiteral("ห้างหุ้นส่วนจำกัด เจริญทรัพย์พาณิชย์วัสดุก่อสร้างและเครื่องใช้ไฟฟ้า")},
                           {QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00012")}},
                          "test");

    ReportParameters year;
    year.from = QStringLiteral("01/01/2547");
    year.to = QStringLiteral("31/12/2547");
    year.month = QStringLiteral("12");
    year.year = QStringLiteral("2547");
    ReportParameters everyone = year;
    everyone.from = QStringLiteral(" ");
    everyone.to = QString(3, QChar(0x0E7F)); // after every Thai and Latin name and code

    const QList<std::tuple<const char*, ReportWindowConfig, ReportParameters>> windows = {
        {"sales tax", TaxReportWindowConfig(TaxReportKind::sales()), year},
        {"purchase tax", TaxReportWindowConfig(TaxReportKind::purchases()), year},
        {"sales journal", JournalWindowConfig(JournalKind::sales()), year},
        {"purchase journal", JournalWindowConfig(JournalKind::purchases()), year},
        {"sales by salesperson", SalesBySalespersonWindowConfig(), year},
        {"customer list", CustomerListWindowConfig(), everyone},
        {"best sellers", TopProductsWindowConfig(TopProductsKind::sales()), year},
        {"most bought", TopProductsWindowConfig(TopProductsKind::purchases()), year},
        {"reorder point", ReorderPointWindowConfig(), year},
        {"product movement", ProductMovementWindowConfig(), year},
        {"cost and sales", CostAndSalesWindowConfig(), year},
    };
    for (const auto& [name, config, parameters] : windows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReportPrintCheck::problemsOf(QString::fromUtf8(name), config, t.db(), parameters),
                  "");
    }
}

// The figure check itself: a column printed otherwise than the grid shows it, and an unmasked
// column of amounts whose figures show different decimals, are found; a rate column that
// shows "2.5" beside "2" as the screen does is not.
TEST(ReportPrintsFromAStore, TheFigureCheckFindsFiguresPrintedOtherwiseThanShown) {
    ReportResult result;
    for (const auto& [amount, rate] : {std::pair{1234.5, 2.0}, std::pair{10.25, 2.5}})
        result.rows << QVariantMap{{QStringLiteral("AMOUNT"), amount},
                                   {QStringLiteral("RATE"), rate},
                                   {QStringLiteral("SUM"), amount}};
    const auto printed = [&](const QString& amountMask) {
        TabularLayout layout;
        layout.columns = {{QStringLiteral("จำนวนเงิน"), QStringLiteral("AMOUNT"), amountMask, 30},
                          {QStringLiteral("อัตรา"), QStringLiteral("RATE"), {}, 20},
                          {QStringLiteral("รวม"), QStringLiteral("SUM"), {}, 30}};
        return TabularReport(layout, result);
    };
    const QList<ReportGridColumn> grid = {
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("AMOUNT"), QStringLiteral("##,###,##0.00")},
        {QStringLiteral("อัตรา"), QStringLiteral("RATE")}};
    EXPECT_EQ(
        ReportPrintCheck::figureFindings(printed(QStringLiteral("##,###,##0.00")), result, grid),
        QStringList{QStringLiteral("cell.SUM prints its figures with varying decimals")});
    EXPECT_EQ(ReportPrintCheck::figureFindings(printed({}), result, grid).value(0),
              QStringLiteral("cell.AMOUNT prints 1234.5, the screen shows 1,234.50"));
}

} // namespace
