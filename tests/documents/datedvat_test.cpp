// Every document that adds value-added tax takes the rate in force on its date, and keeps it.
#include "entryfixture.h"

#include "shopcore/documents/documentstore.h"
#include "shopcore/foundation/vatrate.h"

#include <gtest/gtest.h>

namespace {

Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

class DatedVat : public ::testing::Test {
protected:
    void SetUp() override { EntryShop::seed(t.db()); }
    // 7 % until the day before `changeOn`, 8.5 % from it.
    void changeOn(const QDate& day) { VatRateStore::write(t.db(), {{QDate(), 7}, {day, 8.5}}); }
    std::optional<Document> stored(int kind, const QString& number) const {
        return DocumentStore(t.db(), kind).load(number);
    }
    TestDatabase t;
};

// The till's clock says 15 January 2024.
TEST_F(DatedVat, TheTillTakesTheRateInForceOnTheDayOfTheSale) {
    PosShop::setting(t.db(), "VIEW1", QStringLiteral("2")); // no printing
    struct Case {
        const char* name;
        QDate change;
        double rate;
        const char* tax;
        const char* due;
    } cases[] = {
        {"the change is tomorrow", QDate(2024, 1, 16), 7, "0.70", "10.70"},
        {"the change is today", QDate(2024, 1, 15), 8.5, "0.85", "10.85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changeOn(c.change);
        PosTill till(t, 2);
        till.customer(QStringLiteral("00020")); // on credit: no payment step
        till.scan(QStringLiteral("8850001"));
        EXPECT_EQ(till->totals().tax, m(c.tax)) << "shown before saving";
        const auto number = till.saveYes();
        ASSERT_TRUE(number);
        const auto doc = stored(2, *number);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->header.taxRate, c.rate);
        EXPECT_EQ(doc->header.tax, m(c.tax));
        EXPECT_EQ(doc->header.sumTotal, m(c.due));
    }
    // A flat-rate sale stays without tax whatever the rate.
    PosTill flat(t, 1);
    flat.customer(QStringLiteral("00020"));
    flat.scan(QStringLiteral("8850001"));
    EXPECT_EQ(flat->totals().tax, Money());
    EXPECT_EQ(flat->totals().taxRate, 0);
}

TEST_F(DatedVat, DocumentEntryTakesTheRateOfTheDateTypedAndAStoredDocumentKeepsIt) {
    changeOn(QDate(2024, 1, 16));
    EntryDesk desk(t, 2);
    desk.start(QStringLiteral("00020"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("10"), QStringLiteral("100"));
    EXPECT_EQ(desk->totals().tax, m("70")) << "dated 15/01/2567";
    desk->setDateText(QStringLiteral("16/01/2567"));
    EXPECT_TRUE(desk->enterDate());
    EXPECT_EQ(desk->totals().tax, m("85"));
    EXPECT_EQ(desk->totals().amountDue, m("1085"));
    const auto number = desk.save();
    ASSERT_TRUE(number);
    const auto doc = stored(2, *number);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->header.taxRate, 8.5);
    EXPECT_EQ(doc->header.tax, m("85"));
    EXPECT_EQ(doc->header.sumTotal, m("1085"));

    // The rates change later: the stored sale shows and keeps 8.5 %.
    VatRateStore::write(t.db(), {{QDate(), 10}});
    EntryDesk later(t, 2);
    ASSERT_EQ(later->number(), *number);
    EXPECT_EQ(later->totals().tax, m("85"));
    EXPECT_EQ(stored(2, *number)->header.sumTotal, m("1085"));
}

TEST_F(DatedVat, APurchaseUnderVatStoresTheRateOfItsDateAndKeepsItsTax) {
    changeOn(QDate(2024, 1, 15));
    EntryDesk desk(t, 4);
    desk.start(QStringLiteral("S0001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("10"), QStringLiteral("100"));
    EXPECT_EQ(desk->totals().tax, m("85"));
    const auto number = desk.save();
    ASSERT_TRUE(number);
    const auto doc = stored(4, *number);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->header.taxRate, 8.5);
    EXPECT_EQ(doc->header.sumTotal, m("1085"));

    // A rate row added later changes neither the purchase shown again nor what it stored.
    VatRateStore::write(t.db(), {{QDate(), 7}, {QDate(2024, 1, 1), 10}});
    EntryDesk later(t, 4);
    ASSERT_EQ(later->number(), *number);
    EXPECT_EQ(later->totals().tax, m("85"));
    EXPECT_EQ(later->totals().amountDue, m("1085"));
    EXPECT_EQ(stored(4, *number)->header.taxRate, 8.5);
}

// A window open since before a rate row was added saves at the rate of the document's date as
// the table says when it saves.
TEST_F(DatedVat, AWindowOpenBeforeARateChangeSavesAtTheRateInForceWhenItSaves) {
    for (const int kind : {2, 4}) {
        SCOPED_TRACE(kind);
        VatRateStore::write(t.db(), {{QDate(), 7}});
        EntryDesk desk(t, kind);
        desk.start(QString::fromLatin1(kind == 2 ? "00020" : "S0001"));
        desk.line(QStringLiteral("8850001"), QStringLiteral("10"), QStringLiteral("100"));
        EXPECT_EQ(desk->totals().tax, m("70")) << "the table as the window read it";
        changeOn(QDate(2024, 1, 15)); // another station adds 8.5 % from the document's date
        const auto number = desk.save();
        ASSERT_TRUE(number);
        const auto doc = stored(kind, *number);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->header.taxRate, 8.5);
        EXPECT_EQ(doc->header.tax, m("85"));
        EXPECT_EQ(doc->header.sumTotal, m("1085"));
    }

    PosShop::setting(t.db(), "VIEW1", QStringLiteral("2")); // no printing
    VatRateStore::write(t.db(), {{QDate(), 7}});
    PosTill till(t, 2);
    till.customer(QStringLiteral("00020"));
    till.scan(QStringLiteral("8850001"));
    EXPECT_EQ(till->totals().tax, m("0.70"));
    changeOn(QDate(2024, 1, 15));
    const auto number = till.saveYes();
    ASSERT_TRUE(number);
    const auto doc = stored(2, *number);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->header.taxRate, 8.5);
    EXPECT_EQ(doc->header.sumTotal, m("10.85"));
}

} // namespace

namespace {

// The quick add of a customer in document entry checks the buyer's tax ID as the register does.
TEST_F(DatedVat, QuickAddRefusesATaxIdWithAWrongCheckDigit) {
    EntryDesk desk(t, 2);
    desk->add();
    desk->setPartyCodeText(QStringLiteral("+"));
    desk->enterPartyCode();
    ASSERT_EQ(desk->page(), DocumentEntry::Page::QuickAdd);
    using F = PartyLookup::Field;
    desk->partyLookup()->setValue(F::Code, QStringLiteral("00500"));
    desk->partyLookup()->setValue(F::Name, QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
    desk->partyLookup()->setValue(F::Card, QStringLiteral("0105536092642"));
    desk->quickAddSave();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::QuickAdd);
    EXPECT_EQ(desk.prompter().last(),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี 0105536092642 ไม่ถูกต้อง หลักสุดท้ายต้องเป็น 1 "
                             "ตรวจสอบเลขอีกครั้ง"));
    desk->partyLookup()->setValue(F::Card, QStringLiteral("0105536092641"));
    desk->quickAddSave();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::Document);
    EXPECT_EQ(desk->partyCodeText(), QStringLiteral("00500"));
}

} // namespace
