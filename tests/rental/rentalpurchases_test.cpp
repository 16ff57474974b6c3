// The rental program buys copies of its rental items: the purchase document finds, lists and
// counts them in the rental register, and the purchase reports and the item search read the
// rental tables.
#include "shopcore/documents/entry/entrystore.h"
#include "shopcore/registers/productsearch.h"
#include "shopcore/reports/taxreports.h"
#include "tests/registers/registerfixture.h"

#include <gtest/gtest.h>

namespace {

// V001 is a rental item (PRO_TOTAL 5, 3 copies bought, 1 out) and, under the same code, a
// retail product with a balance of 100 and purchases of its own; P900 is a retail product only.
void shop(const TestDatabase& t) {
    put(t, QStringLiteral("Product_Rent"),
        {{"PRO_NO", "V001"},
         {"PRO_NAME", "หนังผี"},
         {"PRO_TOTAL", 5.0},
         {"PRO_BPRICE", 120.0},
         {"PRO_RPRICE", 20.0}});
    put(t, QStringLiteral("Product"),
        {{"PRO_NO", "V001"}, {"PRO_NAME", "แผ่นเปล่า"}, {"PRO_TOTAL", 100.0}});
    put(t, QStringLiteral("Product"), {{"PRO_NO", "P900"}, {"PRO_NAME", "ปากกา"}});
    for (double qty : {2.0, 1.0})
        put(t, QStringLiteral("Order_Rent1"),
            {{"PRO_NO", "V001"}, {"PRO_QTY", qty}, {"STK_POST", 2.0}});
    put(t, QStringLiteral("Order_Rent1"), {{"PRO_NO", "V001"}, {"PRO_QTY", 4.0}}); // free text
    put(t, QStringLiteral("Order1"), {{"PRO_NO", "V001"}, {"PRO_QTY", 7.0}, {"STK_POST", 2.0}});
    put(t, QStringLiteral("v_rent"), {{"V_CODE", "V001"}, {"QTY", 1.0}, {"STK_POST", 1.0}});
}

TEST(RentalPurchases, TheDocumentFindsListsAndCountsTheRentalItems) {
    TestDatabase t;
    shop(t);
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        const EntryStore rental(t.db(), EntrySeries::of(EntryProgram::Rental, kind));
        const auto item = rental.product(QStringLiteral("V001"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->name, QStringLiteral("หนังผี")) << "the rental item, not the product";
        EXPECT_EQ(item->cost, Money::fromInt(120));
        // Its own 5 + 3 bought - 1 out; the retail balance and purchases take no part.
        EXPECT_EQ(item->onHand.value_or(-1), 7.0);
        EXPECT_EQ(rental.onHand(QStringLiteral("V001")), 7.0);
        EXPECT_FALSE(rental.product(QStringLiteral("P900"))) << "a retail product only";
        const auto first = rental.products().first(RegisterOrder::Code);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->code, QStringLiteral("V001"));
        EXPECT_TRUE(rental.products().following(RegisterOrder::Code, *first, 5).isEmpty());
    }

    // The retail and repair documents keep the retail products and their stock.
    for (EntryProgram program : {EntryProgram::Retail, EntryProgram::Service}) {
        const EntryStore retail(t.db(), EntrySeries::of(program, 4));
        ASSERT_TRUE(retail.product(QStringLiteral("P900")));
        EXPECT_EQ(retail.product(QStringLiteral("V001"))->name, QStringLiteral("แผ่นเปล่า"));
        EXPECT_EQ(retail.onHand(QStringLiteral("V001")), 107.0);
    }
}

TEST(RentalPurchases, TheItemSearchShowsTheRentalStockAndPrice) {
    TestDatabase t;
    shop(t);
    ScriptedPrompter prompter;
    ProductSearch search(t.db(), prompter, ProductSource::Rental);
    search.setMode(ProductSearch::Mode::All);
    ASSERT_EQ(search.model()->rowCount(), 1);
    const ProductStore::Row& row = search.model()->row(0);
    EXPECT_EQ(row.code, QStringLiteral("V001"));
    EXPECT_EQ(row.name, QStringLiteral("หนังผี"));
    EXPECT_EQ(row.price, 20.0) << "the rental price";
    EXPECT_EQ(search.model()->onHand(0), 2.0) << "3 bought - 1 out; PRO_TOTAL takes no part";
    EXPECT_EQ(
        search.model()->headerData(ProductSearchModel::Price, Qt::Horizontal, Qt::DisplayRole),
        QStringLiteral("ราคาเช่า"));
    EXPECT_EQ(search.model()->headerData(ProductSearchModel::Code, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("รหัสสินค้า"));

    // A click copies the code from the code, stock and price columns, nothing from the last
    // purchase and sale.
    search.setText(QStringLiteral("x"));
    search.cellClicked(0, ProductSearchModel::LastBuy);
    EXPECT_EQ(search.text(), QStringLiteral("x"));
    search.cellClicked(0, ProductSearchModel::OnHand);
    EXPECT_EQ(search.text(), QStringLiteral("V001"));

    search.setText(QStringLiteral("ปากกา"));
    search.setMode(ProductSearch::Mode::Name);
    EXPECT_EQ(search.model()->rowCount(), 0) << "the retail products are not searched";
}

TEST(RentalPurchases, ThePurchaseTaxReportReadsTheRentalPurchases) {
    TestDatabase t;
    const auto header = [&t](const char* table, const char* number, double tax) {
        put(t, QString::fromLatin1(table),
            {{"INV_NO", QString::fromLatin1(number)},
             {"INV_DATE", "15/01/2567"},
             {"CUST_NAME", "ผู้ขาย"},
             {"TOTAL", tax * 100 / 7},
             {"TAX", tax}});
    };
    header("Order_Rent", "RBUY4000001", 21);
    header("Order_Rent", "RBUY3000001", 0); // flat rate: not in the tax report
    header("Order0", "DOC44000001", 70);    // the retail purchases
    ReportParameters january;
    january.month = QStringLiteral("01");
    january.year = QStringLiteral("2567");
    const auto rental =
        TaxReportRules(TaxReportKind::rentalPurchases()).compute(t.db(), january, nullptr);
    ASSERT_TRUE(rental);
    ASSERT_EQ(rental->rows.size(), 1);
    EXPECT_EQ(rental->rows[0].value(QStringLiteral("INV_NO")).toString(),
              QStringLiteral("RBUY4000001"));
    EXPECT_EQ(rental->total(QStringLiteral("vat")), Money::fromInt(21));
    const auto retail =
        TaxReportRules(TaxReportKind::purchases()).compute(t.db(), january, nullptr);
    ASSERT_TRUE(retail);
    ASSERT_EQ(retail->rows.size(), 1);
    EXPECT_EQ(retail->rows[0].value(QStringLiteral("INV_NO")).toString(),
              QStringLiteral("DOC44000001"));
}

} // namespace
