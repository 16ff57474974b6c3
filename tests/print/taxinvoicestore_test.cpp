#include "printfixtures.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/documentparts.h"
#include "shopcore/print/printdocumentstore.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

void addHeader(const TestDatabase& t, const QString& table, const QString& number,
               const QString& date, double taxRate) {
    Records::insert(t.db(), table,
                    {{"INV_NO", number},
                     {"INV_TYPE", number.mid(4, 1)},
                     {"INV_DATE", date},
                     {"CUST_NO", "C0001"},
                     {"CUST_CRE", "สด"},
                     {"TAX_RATE", taxRate}},
                    "test");
}

// What the prints read for a tax invoice: the places of business, the buyer's number, the rate
// of each document and the count of its prints.
TEST(TaxInvoiceStore, PlacesOfBusinessBuyerNumberAndTheRateOfEachDocument) {
    TestDatabase t;
    Records::updateSingle(t.db(), "Kelmsys",
                          {{"OF_TAXID", "0105536092641"},
                           {"OF_BRANCH", "00000"},
                           {"POS_REGNO", "E051234567890"},
                           {"PP_ID", "0812345678"}},
                          "test");
    Records::insert(t.db(), "Customer",
                    {{"CUST_NO", "C0001"},
                     {"CUST_NAME", "บริษัท ผู้ซื้อ จำกัด"},
                     {"CUST_CARD", "1101700203450"},
                     {"CUST_BRANCH", "00001"}},
                    "test");
    Records::insert(t.db(), "Supply", {{"CUST_NO", "C0001"}, {"CUST_NAME", "ผู้ขาย"}}, "test");
    // 7 % until the end of September 2569, 8.5 % from October.
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2026, 10, 1), 8.5}});

    addHeader(t, "Invoice", "SALE2000001", "30/09/2569", 7);   // stored at 7 %
    addHeader(t, "Invoice", "SALE2000002", "01/10/2569", 8.5); // stored at 8.5 %
    addHeader(t, "Order0", "BUYV4000001", "30/09/2569", 0);    // purchases store 0
    addHeader(t, "Order0", "BUYV4000002", "01/10/2569", 0);

    const PrintDocumentStore store(t.db());
    const auto before = store.load(QStringLiteral("SALE2000001"));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->shop.branch, QStringLiteral("00000"));
    EXPECT_EQ(before->shop.posRegistration, QStringLiteral("E051234567890"));
    EXPECT_EQ(before->shop.promptPay, QStringLiteral("0812345678"));
    EXPECT_EQ(before->party.taxId, QStringLiteral("1101700203450"));
    EXPECT_EQ(before->party.branch, QStringLiteral("00001"));
    // The rate of each document's date, and what its printed tax is at.
    const auto rateOf = [&](const char* number) {
        const auto doc = store.load(QString::fromLatin1(number));
        return std::pair{
            doc->header.vatRate,
            DocumentParts::totals(*doc, DocumentParts::DiscountRule::PartyPercent).rate};
    };
    EXPECT_EQ(rateOf("SALE2000001"), std::pair(7.0, 7.0));
    EXPECT_EQ(rateOf("SALE2000002"), std::pair(8.5, 8.5));
    EXPECT_EQ(rateOf("BUYV4000001"), std::pair(7.0, 7.0));
    EXPECT_EQ(rateOf("BUYV4000002"), std::pair(8.5, 8.5));

    // A later change of the rates leaves a stored sale at the rate it was saved with.
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2026, 9, 1), 10}});
    EXPECT_EQ(rateOf("SALE2000001").second, 7);
    EXPECT_EQ(rateOf("SALE2000002").second, 8.5);
}

TEST(TaxInvoiceStore, PrintsAreCountedPerDocument) {
    TestDatabase t;
    const PrintDocumentStore store(t.db());
    EXPECT_EQ(store.countPrint(QStringLiteral("SALE2000001")), 1);
    EXPECT_EQ(store.countPrint(QStringLiteral("SALE2000001")), 2);
    EXPECT_EQ(store.countPrint(QStringLiteral("SALE2000002")), 1);
    EXPECT_EQ(store.countPrint(QStringLiteral("SALE2000001 ")), 3);
}

} // namespace
