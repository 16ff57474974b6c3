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

// A document prints as it was first issued: the registers and the rate table changed later do
// not reach its copies; a document since given another party is issued anew to it.
TEST(TaxInvoiceStore, CopiesShowTheParticularsTheDocumentWasFirstPrintedWith) {
    TestDatabase t;
    const auto setShop = [&](const char* taxId, const char* branch, const char* address) {
        Records::updateSingle(t.db(), "Kelmsys",
                              {{"OF_NAME", "ร้านเดิม"},
                               {"OF_TAXID", taxId},
                               {"OF_BRANCH", branch},
                               {"OF_ADD1", QString::fromUtf8(address)}},
                              "test");
    };
    const auto setCustomer = [&](const char* code, const char* card, const char* branch,
                                 const char* address) {
        const QVariantMap values{{"CUST_CARD", card},
                                 {"CUST_BRANCH", branch},
                                 {"CUST_ADD1", QString::fromUtf8(address)}};
        if (Records::update(t.db(), "Customer", values, {{"CUST_NO", code}}, "test") == 0) {
            QVariantMap added = values;
            added.insert("CUST_NO", code);
            Records::insert(t.db(), "Customer", added, "test");
        }
    };
    setShop("0105536092641", "00000", "1 ถนนเก่า");
    setCustomer("C0001", "1101700203450", "00001", "9 ซอยเดิม");
    setCustomer("C0002", "3101700203451", "00002", "5 ถนนอื่น");
    addHeader(t, "Invoice", "SALE2000001", "30/09/2569", 7);
    addHeader(t, "Order0", "BUYV4000001", "30/09/2569", 0); // an old purchase without its rate

    const PrintDocumentStore store(t.db());
    const auto particulars = [&](const char* number) {
        const auto d = store.load(QString::fromLatin1(number));
        return QStringList{
            d->shop.taxId,
            d->shop.branch,
            d->shop.address1,
            d->party.taxId,
            d->party.branch,
            d->party.address1,
            VatRateText(DocumentParts::totals(*d, DocumentParts::DiscountRule::PartyPercent).rate)};
    };
    const QStringList sale = particulars("SALE2000001");
    const QStringList purchase = particulars("BUYV4000001");
    EXPECT_EQ(sale, (QStringList{"0105536092641", "00000", "1 ถนนเก่า", "1101700203450", "00001",
                                 "9 ซอยเดิม", "7"}));

    setShop("0994000165510", "00003", "2 ถนนใหม่");
    setCustomer("C0001", "3101700203451", "00009", "7 หมู่บ้านใหม่");
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2020, 1, 1), 10}});
    EXPECT_EQ(particulars("SALE2000001"), sale);
    EXPECT_EQ(particulars("BUYV4000001"), purchase);

    // The sale given to another customer is that customer's invoice, with the shop as it is now.
    Records::update(t.db(), "Invoice", {{"CUST_NO", "C0002"}}, {{"INV_NO", "SALE2000001"}}, "test");
    EXPECT_EQ(particulars("SALE2000001"), (QStringList{"0994000165510", "00003", "2 ถนนใหม่",
                                                       "3101700203451", "00002", "5 ถนนอื่น", "7"}));
}

} // namespace
