/*
 * Checks what the billing flows print: the billing note, the receipt and the key list, laid out by
 * layoutReport and inspected by the names of their page items. Tests build a BillingNotes or
 * ReceivedBills over a seeded store, process a key and ask the flow for a Report. They then
 * compare item texts such as headings, cells, summaries and the PromptPay code. A final test feeds
 * BillingLayouts long Thai texts directly and requires LayoutOverlap to find no overlap and no
 * overflow.
 */
#include "billingfixture.h"
#include "layoutoverlap.h"
#include "longthaitexts.h"
#include "printedcode.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/billing/billinglayouts.h"
#include "shopcore/billing/billingnotes.h"
#include "shopcore/billing/receivedbills.h"
#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

using namespace BillingFixture;

namespace {

// Returns the text of every item with that name in layout order, or an empty list when there is
// none.
QStringList textsOf(const LaidOutReport& report, const QString& name) {
    QStringList texts;
    for (const PageItem* item : report.itemsNamed(name))
        texts << item->text;
    return texts;
}

// Fails the check unless exactly one item has the name; value(0) still returns an empty string
// when there is none.
QString oneText(const LaidOutReport& report, const QString& name) {
    const QStringList texts = textsOf(report, name);
    EXPECT_EQ(texts.size(), 1) << name.toStdString();
    return texts.value(0);
}

// Same build order as Notes: the prompter first, then the flow, with the clock set to a day in
// July 2547 before start().
struct Printed {
    explicit Printed(const TestDatabase& t) : flow(t.alias(), prompter) {
        flow.setClock([] { return QDate(2004, 7, 10); });
        flow.start();
    }
    ScriptedPrompter prompter;
    BillingNotes flow;
};

class BillingPrints : public ::testing::Test {
protected:
    // Each test starts from customer 00012 with an address, a shop name in the single Kelmsys
    // record, and three kind 2 documents under one key, one of them marked billed.
    void SetUp() override {
        party(t.db(), QStringLiteral("Customer"), QStringLiteral("00012"),
              QStringLiteral("ร้านสมใจการค้า"));
        Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                              {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านทดสอบ")}}, "test");
        store(t.db(), {"SALE2000015", "00012", "15/07/2547", 1070.005});
        store(t.db(), {"SALE2000016", "00012", "28/07/2547", 2140});
        store(t.db(), {"SALE2000017", "00012", "29/07/2547", 5, 0, 1}); // marked billed
    }
    TestDatabase t;
};

TEST_F(BillingPrints, TheBillingNoteCarriesTheKeyNumberTheRowsAndTheWords) {
    Printed p(t);
    p.flow.setKindChoice(1);
    p.flow.process();
    // keyReport becomes available once processing finds a key.
    EXPECT_FALSE(p.flow.keyReport() == std::nullopt);
    const auto note = p.flow.billingNote();
    ASSERT_TRUE(note);
    const LaidOutReport laid = layoutReport(*note);
    // The document number is the key with dashes between its parts.
    EXPECT_EQ(laid.documentNumber, QStringLiteral("0-47-07-2-00012"));
    EXPECT_TRUE(textsOf(laid, QStringLiteral("heading.4"))
                    .contains(QStringLiteral("เลขที่  0-47-07-2-00012")));
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.3")).value(0), QStringLiteral("ใบวางบิล"));
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.5")).value(0),
              QStringLiteral("ได้รับบิลจาก  ร้านสมใจการค้า"));
    // The billed document SALE2000017 is not printed. Numbers get a dash after the prefix and
    // another after the kind.
    EXPECT_EQ(textsOf(laid, QStringLiteral("cell.INV_NO")),
              (QStringList{QStringLiteral("SALE-2-000015"), QStringLiteral("SALE-2-000016")}));
    EXPECT_EQ(textsOf(laid, QStringLiteral("cell.DUE_DATE")),
              (QStringList{QStringLiteral("15/07/2547"), QStringLiteral("28/07/2547")}));
    // 1070.005 prints as 1,070.01.
    EXPECT_EQ(textsOf(laid, QStringLiteral("cell.SUM_TOTAL")),
              (QStringList{QStringLiteral("1,070.01"), QStringLiteral("2,140.00")}));
    // The key total: each document to two decimals, then added.
    EXPECT_EQ(oneText(laid, QStringLiteral("summary.0.SUM_TOTAL")), QStringLiteral("3,210.01"));
    // The total 3210.01 in Baht words, between angle brackets.
    EXPECT_EQ(oneText(laid, QStringLiteral("words")),
              QStringLiteral("<") + BahtText(QStringLiteral("3210.01")) + QStringLiteral(">"));
    EXPECT_EQ(oneText(laid, QStringLiteral("signCaption.0")), QStringLiteral("ผู้วางบิล"));
    EXPECT_EQ(oneText(laid, QStringLiteral("signCaption.1")), QStringLiteral("ผู้รับบิล"));
}

TEST_F(BillingPrints, TheReceiptShowsTheCustomerAndHowTheKeyWasPaid) {
    Printed p(t);
    p.flow.setKindChoice(1);
    p.flow.process();
    p.flow.beginEdit();
    p.flow.setEditedState(1);
    Billing::PaymentDetails paid;
    paid.cheque = *Money::parse(QStringLiteral("3210.01"));
    paid.chequeNumber = QStringLiteral("1234567");
    paid.bank = QStringLiteral("กรุงไทย");
    paid.branch = QStringLiteral("สีลม");
    paid.chequeDate = QStringLiteral("31/07/2547");
    p.flow.setPayment(paid);
    ASSERT_TRUE(p.flow.save());
    // Processing "ได้รับเงินแล้ว" finds the key again with its details.
    p.flow.setStateFilter(1);
    p.flow.process();
    const auto receipt = p.flow.receipt();
    ASSERT_TRUE(receipt);
    const LaidOutReport laid = layoutReport(*receipt);
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.3")).value(0), QStringLiteral("ใบเสร็จรับเงิน"));
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.5")).value(0),
              QStringLiteral("ได้รับเงินจาก  00012  ร้านสมใจการค้า"));
    // Joins CUST_ADD1, CUST_ADD4 and CUST_ZIP from the Customer record with single spaces.
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.6")).value(0),
              QStringLiteral("12 ถนนสุขุมวิท กรุงเทพฯ 10110"));
    EXPECT_EQ(oneText(laid, QStringLiteral("chequeNumber")), QStringLiteral("1234567"));
    EXPECT_EQ(oneText(laid, QStringLiteral("bank")), QStringLiteral("กรุงไทย"));
    EXPECT_EQ(oneText(laid, QStringLiteral("chequeAmount")), QStringLiteral("3,210.01"));
    // With no cash amount, the field prints as a dotted blank.
    EXPECT_EQ(oneText(laid, QStringLiteral("cash")), QStringLiteral("...................."));
    EXPECT_TRUE(oneText(laid, QStringLiteral("note"))
                    .startsWith(QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค")));
}

// A shop under value-added tax: its note and its receipt name its tax ID and place of
// business below its address, as the invoices they collect do; the rest moves down a line.
TEST_F(BillingPrints, TheNoteAndTheReceiptOfAShopUnderVatNameItsTaxId) {
    // Branch 00000 prints as the Thai wording that follows the tax ID in heading.3.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TAXID"), QStringLiteral("0105536092641")},
                           {QStringLiteral("OF_BRANCH"), QStringLiteral("00000")}},
                          "test");
    Printed p(t);
    p.flow.setKindChoice(1);
    p.flow.process();
    const auto note = p.flow.billingNote();
    ASSERT_TRUE(note);
    const LaidOutReport laid = layoutReport(*note);
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.3")).value(0),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105536092641  สำนักงานใหญ่"));
    // The title moves from heading.3 to heading.4; problemsOf returns an empty string when nothing
    // overlaps.
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.4")).value(0), QStringLiteral("ใบวางบิล"));
    EXPECT_EQ(LayoutOverlap::problemsOf(laid), "");
}

TEST_F(BillingPrints, TheReportsListTheKeysUnderTheirMonth) {
    Printed p(t);
    p.flow.setKindChoice(1);
    p.flow.process();
    const auto report = p.flow.keyReport();
    ASSERT_TRUE(report);
    const LaidOutReport laid = layoutReport(*report);
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.0")).value(0),
              QStringLiteral("รายงานการ วางบิล"));
    EXPECT_EQ(textsOf(laid, QStringLiteral("heading.1")).value(0),
              QStringLiteral("เดือน กรกฎาคม พ.ศ. 2547"));
    EXPECT_EQ(textsOf(laid, QStringLiteral("cell.P_BILL")),
              QStringList{QStringLiteral("0-47-07-2-00012")});
    // The count is 3 because the billed document is counted, though the note prints only two
    // documents.
    EXPECT_EQ(textsOf(laid, QStringLiteral("cell.P_COUNT")), QStringList{QStringLiteral("3")});
    // The grand total rounds each key to two decimals: 1070.005 + 2140 + 5 = 3215.01.
    EXPECT_EQ(oneText(laid, QStringLiteral("summary.0.P_SUMTOTAL")), QStringLiteral("3,215.01"));
    EXPECT_EQ(textsOf(laid, QStringLiteral("pageNumber")).value(0), QStringLiteral("หน้า 1"));

    // Kind 3 purchases for supplier 00007 due in March 2555, at 10.004 each.
    store(t.db(), {"PURC3000001", "00007", "15/03/2555", 10.004});
    store(t.db(), {"PURC3000002", "00007", "16/03/2555", 10.004});
    ScriptedPrompter prompter;
    ReceivedBills bills(t.alias(), prompter);
    // QDate(2012, 3, 1) falls in March 2555, the month the received-bills window opens on.
    bills.setClock([] { return QDate(2012, 3, 1); });
    bills.start();
    bills.process();
    const auto received = bills.keyReport();
    ASSERT_TRUE(received);
    const LaidOutReport r = layoutReport(*received);
    EXPECT_EQ(textsOf(r, QStringLiteral("heading.0")).value(0), QStringLiteral("รายงานรับ วางบิล"));
    EXPECT_EQ(textsOf(r, QStringLiteral("heading.1")).value(0),
              QStringLiteral("เดือน มีนาคม พ.ศ. 2555"));
    // A single key of 10.004 + 10.004 = 20.008 shows as 20.01.
    EXPECT_EQ(oneText(r, QStringLiteral("summary.0.P_SUMTOTAL")), QStringLiteral("20.01"));
}

} // namespace

namespace {

// The code at the foot of the billing note: bill payment with the key when the shop has a
// biller identifier, a transfer to its PromptPay receiver otherwise, nothing without either.
TEST_F(BillingPrints, TheBillingNoteCarriesThePromptPayCodeOfItsTotal) {
    // Equals the key total that the note prints for the fixture's two listed documents.
    const Money total = *Money::parse(QStringLiteral("3210.01"));
    const QString key = QStringLiteral("04707200012");
    // receiver, biller and reference2 feed PP_ID, PP_BILLER and PP_REF2. payload and reference are
    // the expected texts, and an empty value means the item must be absent.
    struct Case {
        const char* name;
        const char* receiver;
        const char* biller;
        const char* reference2; // PP_REF2
        QString payload;
        QString reference;
    } cases[] = {
        {"neither", "", "", "0", {}, {}},
        {"a receiver",
         "0812345678",
         "",
         "0",
         PromptPay::transferPayload(QStringLiteral("0812345678"), total),
         {}},
        {"a biller", "0812345678", "010553609264101", "0",
         PromptPay::billPaymentPayload(QStringLiteral("010553609264101"), key, total),
         QStringLiteral("ชำระผ่านแอปธนาคาร เลขอ้างอิง 1 : ") + key},
        // The customer code 00012 as the second reference (tag 03 inside tag 30).
        {"a biller with the customer code", "0812345678", "010553609264101", "1",
         PromptPay::billPaymentPayload(QStringLiteral("010553609264101"), key, total,
                                       QStringLiteral("00012")),
         QStringLiteral("ชำระผ่านแอปธนาคาร เลขอ้างอิง 1 : ") + key +
             QStringLiteral("  เลขอ้างอิง 2 : 00012")},
    };
    // Pins a fragment of the fourth payload before the loop, so a payload built without the second
    // reference fails here and prints its full text.
    EXPECT_TRUE(cases[3].payload.contains(QStringLiteral("0211047072000120305000125802TH")))
        << cases[3].payload.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the shop's PromptPay settings and then builds a new flow.
        Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                              {{QStringLiteral("PP_ID"), QString::fromLatin1(c.receiver)},
                               {QStringLiteral("PP_BILLER"), QString::fromLatin1(c.biller)},
                               {QStringLiteral("PP_REF2"), QString::fromLatin1(c.reference2)}},
                              "test");
        Printed p(t);
        p.flow.setKindChoice(1);
        p.flow.process();
        const auto note = p.flow.billingNote();
        ASSERT_TRUE(note);
        const LaidOutReport laid = layoutReport(*note);
        EXPECT_EQ(textsOf(laid, QStringLiteral("promptPay")),
                  c.payload.isEmpty() ? QStringList() : QStringList{c.payload});
        EXPECT_EQ(textsOf(laid, QStringLiteral("promptPayReference")),
                  c.reference.isEmpty() ? QStringList() : QStringList{c.reference});
        // The decoded printed code is compared only where a decoder is available; the text items
        // are always checked.
        if (!c.payload.isEmpty() && PrintedCode::canDecode()) {
            EXPECT_EQ(PrintedCode::decodedFrom(laid), c.payload);
        }
    }
}

// The billing note, the receipt and the list of keys with the longest names and many
// documents: nothing overlaps, every text inside its rectangle, nothing off the paper.
TEST(BillingLayoutsFit, NoItemOverlapsOrOverflowsWithLongThaiTexts) {
    // Built in memory and passed straight to BillingLayouts, with no database involved.
    ShopRecord shop;
    shop.name = LongThai::ShopName;
    shop.address1 = LongThai::ShopAddress;
    shop.address2 = QStringLiteral("แขวงประเวศ เขตประเวศ");
    shop.province = QStringLiteral("กรุงเทพมหานคร");
    shop.tel = QStringLiteral("02-123-4567, 081-234-5678");
    shop.taxId = QStringLiteral("0105536092641");
    PartyRecord customer;
    customer.code = QStringLiteral("00012");
    customer.name = LongThai::CompanyName;
    customer.address1 = LongThai::BuildingAddress;
    customer.address2 = LongThai::District;
    customer.tel = LongThai::Phones;
    // The fields in order: the key, the party code, the party name, a document count of 40, and
    // the total.
    const Billing::KeyRow key{QStringLiteral("04707200012"), customer.code, customer.name, 40,
                              *Money::parse(QStringLiteral("395061728.40"))};
    QList<Billing::KeyDocument> documents;
    // Numbers such as SALE2000007 for i = 7, with the index padded to six digits.
    for (int i = 0; i < 40; ++i)
        documents << Billing::KeyDocument{
            QStringLiteral("SALE2%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("31/07/2547"),
            QStringLiteral("30/09/2547"), *Money::parse(QStringLiteral("9876543.21")), 0};
    Billing::PaymentDetails payment;
    payment.cash = *Money::parse(QStringLiteral("9876543.21"));
    payment.cashDate = QStringLiteral("31/07/2547");
    payment.cheque = payment.cash;
    payment.chequeDate = payment.cashDate;
    payment.bank = QStringLiteral("ธนาคารกรุงศรีอยุธยา");
    payment.branch = QStringLiteral("สาขาถนนเพชรบุรีตัดใหม่");
    payment.chequeNumber = QStringLiteral("12345678");
    // 40 × 9876543.21 = 395061728.40, the key total.
    const Money total = *Money::parse(QStringLiteral("395061728.40"));
    QList<Billing::KeyRow> keys;
    for (int i = 0; i < 60; ++i)
        keys << key;
    const QList<std::pair<const char*, Report>> reports = {
        {"billing note", BillingLayouts::billingNote(shop, key, documents, total)},
        {"receipt", BillingLayouts::receipt(shop, customer, key, documents, total, payment)},
        {"key list", BillingLayouts::keyList(QStringLiteral("รายงานการ วางบิล"),
                                             BillingLayouts::keyListResult(keys, total))},
    };
    // Each report is laid out and must report no problems; SCOPED_TRACE names the report that
    // fails.
    for (const auto& [name, report] : reports) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LayoutOverlap::problemsOf(layoutReport(report)), "");
    }
}

} // namespace
