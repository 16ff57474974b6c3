// The document-entry screen's behaviour through its workflow, kind by kind.
#include "entryfixture.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/transaction.h"

#include <gtest/gtest.h>

namespace {

using P = DocumentEntry::LinePanel;

// Reads one field of the row whose inv_no is number. The field and table names are put into the
// SQL text with arg, and only the number is bound, so callers pass literal names.
QVariant stored(const QSqlDatabase& db, const QString& table, const QString& field,
                const QString& number) {
    return scalar(db, QStringLiteral("SELECT %1 FROM %2 WHERE inv_no = :N").arg(field, table),
                  {{QStringLiteral("N"), number}}, "test");
}

// The argument is appended after FROM, so it can be a bare table or a table followed by a WHERE
// clause.
qint64 count(const QSqlDatabase& db, const QString& sql) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM ") + sql, {}, "test").toLongLong();
}

// Every test starts on a fresh TestDatabase seeded by EntryShop::seed. The seeded kind 1 and kind
// 2 headers (SALE1000000 and VATS2000000) are why an untouched store counts two invoice rows.
class DocumentEntryTest : public ::testing::Test {
protected:
    void SetUp() override { EntryShop::seed(t.db()); }
    TestDatabase t;
};

TEST_F(DocumentEntryTest, CaptionsAndButtonsFollowTheKindAndTheEdition) {
    struct Case {
        int kind;
        const char* title;
        const char* party;
        const char* print1;
        const char* quantity;
    };
    const Case cases[] = {
        {1, "ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER", "รหัสลูกค้า", "ใบส่งของ", "จำนวนขาย"},
        {2, "ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ", "รหัสลูกค้า", "ใบส่งสินค้า/กำกับ", "จำนวนขาย"},
        {3, "ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "รหัสผู้ขาย", "ใบสั่งซื้อ", "จำนวนซื้อ"},
        {4, "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "รหัสผู้ขาย", "ใบสั่งซื้อ", "จำนวนซื้อ"},
        {5, "ใบสั่งซื้อสินค้า", "รหัสผู้ขาย", "ใบสั่งซื้อ", "จำนวนซื้อ"},
        {6, "ใบเสนอราคา", "รหัสผู้ซื้อ", "ใบเสนอราคา", "จำนวนขาย"},
    };
    // The captions come from the kind alone. The serial number is shown for every kind except the
    // two flat-rate and VAT purchases, 3 and 4.
    for (const Case& c : cases) {
        const EntryKindTexts t = EntryKindTexts::of(c.kind);
        EXPECT_EQ(t.title, QString::fromUtf8(c.title)) << c.kind;
        EXPECT_EQ(t.partyCodeCaption, QString::fromUtf8(c.party)) << c.kind;
        EXPECT_EQ(t.printCaptions[0], QString::fromUtf8(c.print1)) << c.kind;
        EXPECT_EQ(t.quantityCaption, QString::fromUtf8(c.quantity)) << c.kind;
        EXPECT_EQ(t.serialShown, c.kind != 3 && c.kind != 4) << c.kind;
    }
    // The third print button has a caption for the tax invoice, while a kind 1 delivery order
    // shows only dashes there.
    EXPECT_EQ(EntryKindTexts::of(2).printCaptions[2], QStringLiteral("เอกสารชุด"));
    EXPECT_EQ(EntryKindTexts::of(1).printCaptions[2], QStringLiteral("------"));

    struct Shown {
        int kind;
        const char* edition;
        bool add;
        std::array<bool, 3> print;
    };
    const Shown shown[] = {
        // The till edition adds no sale here but prints stored ones.
        {1, "Pellun", false, {true, true, true}},   {2, "Pellun", false, {true, true, true}},
        {2, "Ortiga", true, {true, true, true}},    {2, "Vossik", true, {true, true, true}},
        {3, "Vossik", true, {false, false, false}}, {4, "Ortiga", true, {false, false, false}},
        {4, "Vossik", true, {true, true, true}},    {5, "Pellun", true, {true, false, false}},
        {6, "Ortiga", true, {true, false, false}},
    };
    // The add button and the three print buttons depend on both the kind and the edition. Kind 4,
    // for example, prints under Vossik but not under Ortiga, and kinds 5 and 6 print only from
    // their first button.
    for (const Shown& s : shown) {
        const EntryButtons b = EntryButtons::of(s.kind, QString::fromLatin1(s.edition));
        EXPECT_EQ(b.add, s.add) << s.kind << s.edition;
        EXPECT_EQ(b.print, s.print) << s.kind << s.edition;
    }
}

TEST_F(DocumentEntryTest, OpensOnTheLastDocumentOfItsSeriesAndMovesThroughIt) {
    // The inserted header gives the customer's code, name and term but no address, so the address
    // checked below has to come from the customer register.
    Records::insert(t.db(), QStringLiteral("Invoice"),
                    {{QStringLiteral("INV_NO"), QStringLiteral("SALE1000001")},
                     {QStringLiteral("INV_TYPE"), QStringLiteral("1")},
                     {QStringLiteral("CUST_NO"), QStringLiteral("00020")},
                     {QStringLiteral("CUST_NAME"), QStringLiteral("บริษัท เครดิต จำกัด")},
                     {QStringLiteral("CUST_CRE"), QStringLiteral("30 ว.")}},
                    "test");
    EntryDesk desk(t, 1);
    EXPECT_EQ(desk->number(), QStringLiteral("SALE1000001"));
    EXPECT_EQ(desk->party().address1, QStringLiteral(" 12 ถนนสุขุมวิท ")) << "from the register";
    // The stored term text is turned back into its position in CreditTerms.
    EXPECT_EQ(desk->termIndex(), CreditTerms().indexOf(QStringLiteral("30 ว.")));
    desk->prior();
    EXPECT_EQ(desk->number(), QStringLiteral("SALE1000000"));
    desk->prior();
    // prior on the first document of the series stays where it is; it does not wrap around to the
    // last one.
    EXPECT_EQ(desk->number(), QStringLiteral("SALE1000000")) << "stays on the first";
    desk->last();
    EXPECT_EQ(desk->number(), QStringLiteral("SALE1000001"));
    desk->openSearch();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::Search);
    // The search lists only this kind's series (the seeded SALE1000000 and the inserted
    // SALE1000001) and starts on the current last document, at row 1.
    ASSERT_EQ(desk->searchRows()->rowCount(), 2) << "the kind 2 series is not shown";
    EXPECT_EQ(desk->searchRow(), 1);
    desk->searchSelect(0);
    EXPECT_EQ(desk->number(), QStringLiteral("SALE1000000"));
    desk->closeSearch();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::Document);
}

// Kind 1 with customer 00001: 100 at 10.00 makes 1,000.00, and a 5% customer discount takes 50.00,
// leaving 950.00. No tax is shown or added, yet the header stores tax 66.5, which is 7% of 950,
// with a tax_rate of 0.
TEST_F(DocumentEntryTest, KindOneTotalsWithCustomerDiscountAndTheStoredTax) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00001"));
    EXPECT_EQ(desk->colour(), DocumentEntry::Colour::Insert);
    EXPECT_TRUE(desk->panel().open) << "Enter in the staff list opens the first line";
    // The arguments are the code, the quantity and then the price.
    desk.line(QStringLiteral("8850001"), QStringLiteral("100"), QStringLiteral("10"));
    desk->setCustomerDiscountText(QStringLiteral("5"));
    desk->enterCustomerDiscount();
    EXPECT_EQ(desk->totals().customerDiscount.format(), QStringLiteral("50.00"));
    EXPECT_EQ(desk->totals().net.format(), QStringLiteral("950.00"));
    EXPECT_EQ(desk->totals().amountDue.format(), QStringLiteral("950.00"));
    EXPECT_FALSE(desk->taxShown());

    const auto number = desk.save();
    ASSERT_TRUE(number) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(*number, QStringLiteral("SALE1000001"));
    EXPECT_EQ(desk->colour(), DocumentEntry::Colour::Browse);
    const QSqlDatabase db = t.db();
    EXPECT_DOUBLE_EQ(stored(db, "invoice", "total", *number).toDouble(), 950.0);
    EXPECT_DOUBLE_EQ(stored(db, "invoice", "tax", *number).toDouble(), 66.5);
    EXPECT_DOUBLE_EQ(stored(db, "invoice", "sum_total", *number).toDouble(), 950.0);
    EXPECT_DOUBLE_EQ(stored(db, "invoice", "tax_rate", *number).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(stored(db, "invoice", "cust_disc", *number).toDouble(), 5.0);
    EXPECT_EQ(stored(db, "invoice", "sale_no", *number).toString(), QStringLiteral("S01"));
    // Customer 00001 pays cash, so fg_ok is 1. The kind 4 purchase on a 30-day term below stores
    // 0.
    EXPECT_EQ(stored(db, "invoice", "fg_ok", *number).toInt(), 1) << "cash";
    // stk_post marks the line by kind: 1 for this sale, 2 for the kind 4 purchase, and 3 and 4 for
    // the orders and quotations further down.
    EXPECT_EQ(stored(db, "invoice1", "stk_post", *number).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(stored(db, "invoice1", "pro_qty", *number).toDouble(), 100.0);
}

// The customer discount is a percent of the lines, 0 to 100, whether it was entered with Enter
// or only typed before the save: outside that the save is refused and nothing is stored.
TEST_F(DocumentEntryTest, ACustomerDiscountOutsideNoneToAllIsRefusedAtEntryAndAtSave) {
    const QString percent = NumberRangeMessage(NumberRange::Percent);
    const struct {
        const char* typed;
        QString told; // empty: taken
        const char* amountDue;
    } cases[] = {
        {"-5", percent, nullptr},   {"100.01", percent, nullptr},
        {"1000", percent, nullptr}, {"ห้า", NotANumberMessage(QStringLiteral("ห้า")), nullptr},
        {"100", {}, "0.00"},        {"0", {}, "1,000.00"},
        {"", {}, "1,000.00"},
    };
    // Each case runs twice: once with Enter on the discount, where the message comes at once, and
    // once only typed, where the save has to make the same check itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const bool entered : {true, false}) {
            EntryDesk desk(t, 1);
            desk.start(QStringLiteral("00001"));
            desk.line(QStringLiteral("8850001"), QStringLiteral("10"), QStringLiteral("100"));
            desk->setCustomerDiscountText(QString::fromUtf8(c.typed));
            if (entered) {
                desk->enterCustomerDiscount();
                EXPECT_EQ(desk.prompter().texts(),
                          c.told.isEmpty() ? QStringList() : QStringList{c.told});
                // Clearing here means the texts checked after the save are the save's own messages
                // only.
                desk.prompter().clear();
            }
            const auto number = desk.save();
            // One line of 10 at 100 is 1,000.00. A 100% discount leaves 0.00, while 0 or an empty
            // field leaves the full amount.
            if (c.told.isEmpty()) {
                ASSERT_TRUE(number);
                EXPECT_EQ(
                    Money::fromDouble(stored(t.db(), "invoice", "sum_total", *number).toDouble())
                        .format(),
                    QString::fromLatin1(c.amountDue));
                continue;
            }
            EXPECT_FALSE(number);
            EXPECT_EQ(desk.prompter().texts(), QStringList{c.told});
            // A refused save sends the focus back to the discount and stays in Add mode, with no
            // line written to invoice1.
            EXPECT_EQ(desk->focus(), DocumentEntry::Focus::CustomerDiscount);
            EXPECT_EQ(desk->mode(), DocumentEntry::Mode::Add);
            EXPECT_EQ(count(t.db(), "invoice1"), 0);
        }
    }
}

// Supplier S0001 has a 30-day term, and 30 days on from 15/01/2567 gives the due date 14/02/2567.
TEST_F(DocumentEntryTest, KindFourAddsTaxAndStoresItsRate) {
    EntryDesk desk(t, 4);
    desk.start(QStringLiteral("S0001"));
    EXPECT_EQ(desk->termText(), QStringLiteral("30 ว."));
    EXPECT_EQ(desk->dueDate(), QStringLiteral("14/02/2567"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("10"));
    // Ten at the purchase price make 50.00, and 7% tax brings it to 53.50. The number is the first
    // of the BUYV4 series, and 7 is stored as its rate.
    EXPECT_EQ(desk->totals().net.format(), QStringLiteral("50.00")) << "the purchase price";
    EXPECT_EQ(desk->totals().amountDue.format(), QStringLiteral("53.50"));
    EXPECT_TRUE(desk->taxShown());
    const auto number = desk.save();
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, QStringLiteral("BUYV4000001"));
    EXPECT_DOUBLE_EQ(stored(t.db(), "order0", "tax_rate", *number).toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(stored(t.db(), "order0", "sum_total", *number).toDouble(), 53.5);
    EXPECT_EQ(stored(t.db(), "order0", "fg_ok", *number).toInt(), 0) << "on credit";
    EXPECT_DOUBLE_EQ(stored(t.db(), "order1", "stk_post", *number).toDouble(), 2.0);
}

// After the quantity, each Enter moves to the next field in the order shown. Kind 3 shows no
// serial number or second description, so it goes straight to the price.
TEST_F(DocumentEntryTest, TheQuantityFollowsTheCodeAndTheSerialComesAfterIt) {
    using F = DocumentEntry::Focus;
    struct Case {
        int kind;
        QList<F> afterQuantity; // Enter by Enter from the quantity on
    };
    const Case cases[] = {
        {1, {F::LineSerial, F::LineDetail, F::LinePrice, F::LineDiscount}},
        {3, {F::LinePrice, F::LineDiscount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EntryDesk desk(t, c.kind);
        desk.start(c.kind == 1 ? QStringLiteral("00001") : QStringLiteral("S0001"));
        desk->typeLineCode(QStringLiteral("8850001"));
        desk->enterLineCode();
        EXPECT_EQ(desk->focus(), F::LineQuantity) << "a scanned code, then its quantity";
        // P::quantity is a pointer to the LinePanel member, and setPanelText writes the text into
        // that field of the open panel.
        desk->setPanelText(&P::quantity, QStringLiteral("2"));
        desk->enterQuantity();
        for (F expected : c.afterQuantity) {
            EXPECT_EQ(desk->focus(), expected);
            // Enter is pressed on whichever field holds the focus. The discount is the last field
            // in both lists, so nothing is pressed there.
            switch (desk->focus()) {
            case F::LineSerial:
                desk->enterSerial();
                break;
            case F::LineDetail:
                desk->enterDetail();
                break;
            case F::LinePrice:
                desk->enterPrice();
                break;
            default:
                break;
            }
        }
        // Pressing Enter through the later fields must not overwrite the quantity typed earlier.
        EXPECT_EQ(desk->panel().quantity, QStringLiteral("2")) << "the typed quantity stays";
    }
}

// An empty code makes a free-text line: the name becomes editable, the line is marked as not
// adjusting stock, and entering the name fills a quantity of 1, a price of 1 and nothing on hand.
TEST_F(DocumentEntryTest, FreeTextLinesTakeOneAtOneAndNoStockCode) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00001"));
    desk->typeLineCode(QString());
    desk->enterLineCode();
    EXPECT_TRUE(desk->panel().freeText);
    EXPECT_TRUE(desk->panel().nameEnabled);
    EXPECT_EQ(desk->panel().indicator, QStringLiteral(" ไม่ปรับ Stock สินค้า"));
    desk->setPanelText(&P::name, QStringLiteral("ค่าติดตั้ง"));
    desk->enterLineName();
    EXPECT_EQ(desk->panel().quantity, QStringLiteral("1"));
    EXPECT_EQ(desk->panel().price, QStringLiteral("1"));
    EXPECT_EQ(desk->panel().onHand, QStringLiteral("0"));
    desk->setPanelText(&P::quantity, QStringLiteral("3")); // more than "on hand": no stock here
    // Three at 1 is taken even though it is more than the 0 on hand, because a line with no stock
    // code is never checked. The line reads 3.00 and stores a NULL stk_post.
    desk->lineOk();
    ASSERT_EQ(desk->lines()->rowCount(), 1);
    const DocumentLine& line = desk->lines()->line(0);
    EXPECT_EQ(line.proName, QStringLiteral("ค่าติดตั้ง"));
    EXPECT_FALSE(line.stkPost.has_value());
    EXPECT_EQ(line.price.format(), QStringLiteral("3.00"));
    const auto number = desk.save();
    ASSERT_TRUE(number);
    EXPECT_TRUE(stored(t.db(), "invoice1", "stk_post", *number).isNull());
}

TEST_F(DocumentEntryTest, TheStockCheckIsSaidAndCountsTheDocumentsOwnLines) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00001"));
    // 8850002 has one on hand.
    desk.line(QStringLiteral("8850002"), QStringLiteral("2"), QStringLiteral("25"));
    // Two of a product with one on hand is refused with a message; the panel closes and no line is
    // added.
    EXPECT_EQ(desk.prompter().last(), QStringLiteral("จำนวนไม่พอ..."));
    EXPECT_EQ(desk->lines()->rowCount(), 0);
    EXPECT_FALSE(desk->panel().open);
    desk.line(QStringLiteral("8850002"), QStringLiteral("1"), QStringLiteral("25"));
    ASSERT_EQ(desk->lines()->rowCount(), 1);
    // A second line of the same product would sell what the first one took.
    desk.line(QStringLiteral("8850002"), QStringLiteral("1"), QStringLiteral("25"));
    EXPECT_EQ(desk->lines()->rowCount(), 1);
    const auto number = desk.save();
    ASSERT_TRUE(number);

    // Editing the saved line: its own quantity counts as available again.
    desk->edit();
    ASSERT_EQ(desk->mode(), DocumentEntry::Mode::Edit);
    desk.prompter().clear();
    desk->editLine(0);
    // When a saved line is edited, its old quantity of 1 is added back to what is available, so
    // keeping 1 passes without a message.
    EXPECT_DOUBLE_EQ(desk->panel().oldQuantity, 1.0);
    EXPECT_EQ(desk->panel().quantity, QStringLiteral("1"));
    desk->setPanelText(&P::quantity, QStringLiteral("1"));
    desk->lineOk();
    EXPECT_TRUE(desk.prompter().texts().isEmpty());
    desk->editLine(0);
    // Two is still more than the one plus the line's own one can cover, so this is refused and the
    // line keeps its old quantity.
    desk->setPanelText(&P::quantity, QStringLiteral("2"));
    desk->lineOk();
    EXPECT_EQ(desk.prompter().last(), QStringLiteral("จำนวนไม่พอ..."));
    EXPECT_DOUBLE_EQ(desk->lines()->line(0).proQty, 1.0) << "the line keeps its old values";
    // notSave leaves Edit mode without storing the refused change.
    desk->notSave();
}

TEST_F(DocumentEntryTest, QuotationsAndOrdersNeverFailTheStockCheck) {
    for (int kind : {5, 6}) {
        EntryDesk desk(t, kind);
        if (kind == 6)
            desk.prompter().type(QStringLiteral("000001")); // the series' first number
        desk.start(kind == 5 ? QStringLiteral("S0001") : QStringLiteral("00001"));
        desk.line(QStringLiteral("8850002"), QStringLiteral("500"));
        ASSERT_EQ(desk->lines()->rowCount(), 1) << kind;
        EXPECT_EQ(desk->lines()->line(0).stkPost, kind == 5 ? 3 : 4);
        const auto number = desk.save();
        ASSERT_TRUE(number) << kind;
        EXPECT_TRUE(
            number->startsWith(kind == 5 ? QStringLiteral("TORD5") : QStringLiteral("TQUO6")));
    }
}

TEST_F(DocumentEntryTest, TermsGiveDueDatesAndSavingFaultsComeInOrder) {
    // "45 วัน" is not one of CreditTerms' entries: the screen shows it as stored but its list
    // index is 0.
    Records::update(t.db(), QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_CRE"), QStringLiteral("45 วัน")}},
                    {{QStringLiteral("CUST_NO"), QStringLiteral("01000")}}, "test");
    EntryDesk desk(t, 2);
    desk.start(QStringLiteral("01000"));
    // lineCancel closes the line panel that start opened, leaving a document with no lines.
    desk->lineCancel();
    EXPECT_EQ(desk->termText(), QStringLiteral("45 วัน")) << "shown as stored";
    EXPECT_EQ(desk->termIndex(), 0) << "on the list's first place";
    desk.prompter().clear();
    // The first save is refused on the term alone, with that single message and the focus moved to
    // the term.
    EXPECT_FALSE(desk.save());
    EXPECT_EQ(desk.prompter().texts(),
              QStringList{QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้")});
    EXPECT_EQ(desk->focus(), DocumentEntry::Focus::Term);

    desk->chooseTerm(CreditTerms().indexOf(QStringLiteral("0 ด.")));
    // A term of "0 ด." has its due date at the end of the document's month, here 31/01/2567.
    EXPECT_EQ(desk->dueDate(), QStringLiteral("31/01/2567")) << "the end of the document's month";
    desk->setPartyCodeText(QStringLiteral("  "));
    desk.prompter().clear();
    EXPECT_FALSE(desk.save());
    EXPECT_EQ(desk.prompter().texts(),
              QStringList{QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ")});

    desk->setDateText(QStringLiteral("31/02/2567"));
    desk.prompter().clear();
    // The party code is still blank here, but only the date message is given, so the date is
    // checked before the party.
    EXPECT_FALSE(desk.save());
    EXPECT_EQ(desk.prompter().texts(), QStringList{QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...")});
    // Entering the bad date says the same fault without the trailing dots used by the save's
    // message.
    EXPECT_FALSE(desk->enterDate());
    EXPECT_EQ(desk.prompter().last(), QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง "));
    // Both refused saves stored nothing, so only the two seeded headers remain.
    EXPECT_EQ(count(t.db(), "invoice"), 2) << "nothing was saved";
}

TEST_F(DocumentEntryTest, OnlyLevelsOneToThreeEditAndAnEditIsLogged) {
    // Levels 4 and 5 may not edit, and edit() leaves them in Browse mode.
    for (int level : {4, 5}) {
        EntryDesk desk(t, 1, level);
        EXPECT_FALSE(desk->editAllowed()) << level;
        desk->edit();
        EXPECT_EQ(desk->mode(), DocumentEntry::Mode::Browse) << level;
    }
    EntryDesk desk(t, 1, 3);
    desk.start(QStringLiteral("00020"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("2"));
    const auto number = desk.save();
    ASSERT_TRUE(number);
    // Level 3 can edit the saved sale: the colour changes to Edit and the focus starts on the
    // staff list.
    desk->edit();
    EXPECT_EQ(desk->colour(), DocumentEntry::Colour::Edit);
    EXPECT_EQ(desk->focus(), DocumentEntry::Focus::Staff);
    desk->addLine();
    desk.line(QStringLiteral("8850004"), QStringLiteral("3"), QStringLiteral("10"));
    // The queued "no" answers the delete confirmation, so both lines remain; the "yes" that
    // follows lets the original line go.
    desk.prompter().no();
    desk->deleteLine(0);
    EXPECT_EQ(desk->lines()->rowCount(), 2);
    desk.prompter().yes();
    desk->deleteLine(0);
    EXPECT_EQ(desk.prompter().asked().last().text, QStringLiteral("ต้องการลบข้อมูลนี้นี้  ?"));
    ASSERT_EQ(desk->lines()->rowCount(), 1);
    ASSERT_TRUE(desk.save());
    // Saving the edit keeps the document's number. Only the 8850004 line is left, 3 at 10 for a
    // total of 30, and one row is added to the cancel table for the number.
    EXPECT_EQ(desk->number(), *number);
    EXPECT_EQ(count(t.db(), QStringLiteral("invoice1 WHERE inv_no = '%1'").arg(*number)), 1);
    EXPECT_EQ(stored(t.db(), "invoice1", "pro_no", *number).toString(), QStringLiteral("8850004"));
    EXPECT_EQ(count(t.db(), QStringLiteral("cancel WHERE canc_no = '%1'").arg(*number)), 1);
    EXPECT_DOUBLE_EQ(stored(t.db(), "invoice", "total", *number).toDouble(), 30.0);
}

TEST_F(DocumentEntryTest, NotSavingLeavesTheStoreAsItWas) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("2"));
    // notSave drops the new document, goes back to Browse on the seeded SALE1000000 and writes no
    // lines.
    desk->notSave();
    EXPECT_EQ(desk->mode(), DocumentEntry::Mode::Browse);
    EXPECT_EQ(desk->number(), QStringLiteral("SALE1000000"));
    EXPECT_EQ(count(t.db(), "invoice1"), 0);
}

TEST_F(DocumentEntryTest, AFailedSaveIsSaidAndKeepsTheDocument) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("2"));
    desk.line(QStringLiteral("8850004"), QStringLiteral("1"));
    // A reference wider than its field: the store refuses the whole document.
    desk->setReference(QString(40, QLatin1Char('R')));
    // The message is given, the mode stays Add and both lines stay on the screen. The counts show
    // nothing was written, neither a header nor a line.
    EXPECT_FALSE(desk.save());
    EXPECT_TRUE(desk.prompter().last().startsWith(QStringLiteral("ไม่สามารถบันทึกเอกสารนี้ได้")));
    EXPECT_EQ(desk->mode(), DocumentEntry::Mode::Add);
    EXPECT_EQ(desk->lines()->rowCount(), 2);
    EXPECT_EQ(count(t.db(), "invoice"), 2);
    EXPECT_EQ(count(t.db(), "invoice1"), 0);
    desk->setReference(QStringLiteral("PO-7"));
    // Once the reference is short enough, the same desk stores both lines in a single save.
    ASSERT_TRUE(desk.save()) << "the same document saves once the cause is gone";
    EXPECT_EQ(count(t.db(), "invoice1"), 2);
}

// A code is looked up as typed, then without regard to Latin letter case; one longer than the
// field is said, never cut; a purchase names its party a supplier ("ผู้ขาย").
TEST_F(DocumentEntryTest, PartyCodesTypedOrScanned) {
    struct Case {
        const char* name;
        int kind;
        const char* typed;
        const char* found; // the code chosen, or nullptr
        const char* said;  // the message, or nullptr
    };
    const Case cases[] = {
        {"a supplier's code in lower case", 4, "s0001", "S0001", nullptr},
        {"a supplier's code as stored", 3, "S0001", "S0001", nullptr},
        {"an unknown supplier", 4, "S9999", nullptr, "ไม่พบ รหัสผู้ขายนี้.."},
        {"a scanned supplier barcode", 5, "S000123", nullptr, "รหัสผู้ขายมีได้ไม่เกิน 5 ตัวอักษร .."},
        {"a scanned customer barcode", 1, "0000123", nullptr, "รหัสลูกค้ามีได้ไม่เกิน 5 ตัวอักษร .."},
        {"an unknown customer", 2, "09999", nullptr, "ไม่พบ รหัสลูกค้านี้.."},
    };
    // A lower-case s0001 finds S0001, while a 7-character code gets the length message and is not
    // cut short. A found code moves the focus to Staff, and any fault keeps it on the party code.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryDesk desk(t, c.kind);
        desk->add();
        desk->setPartyCodeText(QString::fromUtf8(c.typed));
        desk->enterPartyCode();
        if (c.found) {
            EXPECT_TRUE(desk.prompter().texts().isEmpty()) << desk.prompter().last().toStdString();
            EXPECT_EQ(desk->partyCodeText(), QString::fromUtf8(c.found));
            EXPECT_EQ(desk->focus(), DocumentEntry::Focus::Staff);
        } else {
            EXPECT_EQ(desk.prompter().texts(), QStringList{QString::fromUtf8(c.said)});
            EXPECT_EQ(desk->focus(), DocumentEntry::Focus::PartyCode);
        }
    }
    EntryDesk purchase(t, 4);
    purchase->add();
    // Choosing the cash term first keeps the term check from stopping the save before it reaches
    // the missing supplier.
    purchase->chooseTerm(0); // "สด"
    purchase->save();
    EXPECT_TRUE(
        purchase.prompter().texts().contains(QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ ")))
        << purchase.prompter().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(DocumentEntryTest, PartyByCodeBySearchAndByQuickAdd) {
    EntryDesk desk(t, 1);
    desk->add();
    // An unknown code is said and then cleared, which leaves the field empty for the Enter below.
    desk->setPartyCodeText(QStringLiteral("09999"));
    desk->enterPartyCode();
    EXPECT_EQ(desk.prompter().last(), QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
    EXPECT_TRUE(desk->partyCodeText().isEmpty());
    EXPECT_EQ(desk->focus(), DocumentEntry::Focus::PartyCode);

    // Enter on the empty code: the search page by name.
    desk->enterPartyCode();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::PartySearch);
    EXPECT_EQ(desk->partyLookup()->by(), PartyLookup::By::Name);
    // Typing "คุณ" makes customer 01000 the current match, and using it brings the page back with
    // the focus on Staff.
    desk->partySearchType(QStringLiteral("คุณ"));
    ASSERT_TRUE(desk->partyLookup()->current());
    EXPECT_EQ(desk->partyLookup()->current()->code, QStringLiteral("01000"));
    desk->partySearchUse();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::Document);
    EXPECT_EQ(desk->partyCodeText(), QStringLiteral("01000"));
    EXPECT_EQ(desk->focus(), DocumentEntry::Focus::Staff);

    // "+": the highest code by the key, whatever was added last.
    desk->setPartyCodeText(QStringLiteral("+"));
    desk->enterPartyCode();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::QuickAdd);
    // The quick-add page offers 01000 as the highest code by key order. Adding 00500 does not
    // change that, since it sorts lower.
    EXPECT_EQ(desk->partyLookup()->lastCode(), QStringLiteral("01000"));
    using F = PartyLookup::Field;
    desk->partyLookup()->setValue(F::Code, QStringLiteral("00500"));
    desk->partyLookup()->setValue(F::Name, QStringLiteral("ร้านใหม่"));
    desk->quickAddSave();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::Document);
    EXPECT_EQ(desk->partyCodeText(), QStringLiteral("00500"));
    // The party added without a term is stored with "สด".
    EXPECT_EQ(textOf(scalar(t.db(),
                            QStringLiteral("SELECT cust_cre FROM customer WHERE cust_no = '00500'"),
                            {}, "t")),
              QStringLiteral("สด"));
    // Entering the code again looks it up in the register, which loads the new party's name.
    desk->enterPartyCode();
    EXPECT_EQ(desk->party().name, QStringLiteral("ร้านใหม่"));

    // A code that exists already: said, and the page stays.
    desk->setPartyCodeText(QStringLiteral("+"));
    desk->enterPartyCode();
    EXPECT_EQ(desk->partyLookup()->lastCode(), QStringLiteral("01000"));
    // 00001 already exists, so the save is refused and the quick-add page stays; cancelling it
    // leaves the party code empty.
    desk->partyLookup()->setValue(F::Code, QStringLiteral("00001"));
    desk->quickAddSave();
    EXPECT_EQ(desk->page(), DocumentEntry::Page::QuickAdd);
    desk->quickAddCancel();
    EXPECT_TRUE(desk->partyCodeText().isEmpty());
}

TEST_F(DocumentEntryTest, PrintButtonsFollowTheKindAndViewSetting) {
    EntryDesk desk(t, 2);
    // Under the seeded VIEW1 value, button 2 sends one preview request carrying the shown number,
    // the button and the seeded LINE5 value "2".
    desk->print(2);
    ASSERT_EQ(desk.printed().size(), 1);
    EXPECT_EQ(desk.printed()[0].number, QStringLiteral("VATS2000000"));
    EXPECT_EQ(desk.printed()[0].button, 2);
    EXPECT_EQ(desk.printed()[0].line5, QStringLiteral("2"));
    EXPECT_TRUE(desk.printed()[0].preview);

    // VIEW1 set to 7 keeps kind 2 from printing at all, while a kind 5 order still previews. Its
    // button 1 does nothing, matching EntryButtons' {true, false, false} for kind 5.
    PosShop::setting(t.db(), "VIEW1", QStringLiteral("7"));
    EntryDesk silent(t, 2);
    silent->print(0);
    EXPECT_TRUE(silent.printed().isEmpty()) << "any other VIEW1 prints nothing";
    EntryDesk order(t, 5);
    order->print(0);
    ASSERT_EQ(order.printed().size(), 1) << "purchase orders always preview";
    EXPECT_TRUE(order.printed()[0].preview);
    order->print(1);
    EXPECT_EQ(order.printed().size(), 1) << "an unused button prints nothing";
}

TEST_F(DocumentEntryTest, RentalPurchasesUseTheirTablesPrefixesAndQueue) {
    // The rental and service series take their tables, queue fields and settings table from the
    // program and the kind.
    const EntrySeries s = EntrySeries::of(EntryProgram::Rental, 3);
    EXPECT_EQ(s.kind.headerTable, QStringLiteral("Order_Rent"));
    EXPECT_EQ(s.queueField, QStringLiteral("RENT_ORD_N"));
    EXPECT_EQ(EntrySeries::of(EntryProgram::Service, 4).queueField, QStringLiteral("SERV_ORD_V"));
    EXPECT_EQ(EntrySeries::of(EntryProgram::Service, 4).settingsTable, QStringLiteral("Sevrsys"));

    // The copies bought are of a rental item: the retail product of the same code is not it.
    Records::insert(t.db(), QStringLiteral("Product_Rent"),
                    {{QStringLiteral("PRO_NO"), QStringLiteral("8850001")},
                     {QStringLiteral("PRO_NAME"), QStringLiteral("หนังเช่า")}},
                    "test");
    EntryDesk desk(t, 3, 1, EntryProgram::Rental);
    // This answers the prompt for the first number of the rental series, as the quotation does
    // above.
    desk.prompter().type(QStringLiteral("000001"));
    desk.start(QStringLiteral("S0001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("4"));
    const auto number = desk.save();
    ASSERT_TRUE(number) << desk.prompter().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(*number, QStringLiteral("RBUY3000001"));
    EXPECT_EQ(PosShop::queued(t.db(), "RENT_ORD_N"), *number);
    // The line goes only to order_rent1, and its name comes from Product_Rent, not from the retail
    // product of the same code.
    EXPECT_EQ(count(t.db(), "order_rent1"), 1);
    EXPECT_EQ(count(t.db(), "order1"), 0);
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT pro_name FROM order_rent1"), {}, "t")),
              QStringLiteral("หนังเช่า"));
}

} // namespace

namespace {

// headers() counts every invoice header, with the two from the seed included.
class DocumentEntrySavingTest : public ::testing::Test {
protected:
    void SetUp() override { EntryShop::seed(t.db()); }
    qint64 headers() const {
        return scalar(t.db(), QStringLiteral("SELECT count(*) FROM invoice"), {}, "t").toLongLong();
    }
    TestDatabase t;
};

// The till and the desk take turns on one SALE1 series, 1, 2, 3, and the queue keeps the last
// number whichever side saved it.
TEST_F(DocumentEntrySavingTest, TheTillAndTheDocumentScreenCountOnOneSeries) {
    PosShop::setting(t.db(), "VIEW1", QStringLiteral("2")); // the till prints nothing
    PosTill till(t);
    EntryDesk desk(t, 1);
    till.customer(QStringLiteral("00020"));
    till.scan(QStringLiteral("8850001"));
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000001"));
    desk.start(QStringLiteral("00001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("1"));
    EXPECT_EQ(desk.save(), QStringLiteral("SALE1000002"));
    EXPECT_EQ(PosShop::queued(t.db()), QStringLiteral("SALE1000002")) << "the queue follows";
    till.customer(QStringLiteral("00020"));
    till.scan(QStringLiteral("8850001"));
    EXPECT_EQ(till.saveYes(), QStringLiteral("SALE1000003"));
}

TEST_F(DocumentEntrySavingTest, ASaveWhoseAnswerWasLostIsNeverStoredTwice) {
    EntryDesk desk(t, 1);
    desk.start(QStringLiteral("00001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("2"));
    // With the commit's answer lost, the save still reports SALE1000001 and says it was stored
    // after all, and exactly one header has been added to the seeded two.
    t.faults().failNextCommit(TestFaults::CommitFault::AnswerLost);
    EXPECT_EQ(desk.save(), QStringLiteral("SALE1000001"));
    EXPECT_EQ(desk.prompter().last(), EntryText::StoredAfterAll(QStringLiteral("SALE1000001")));
    EXPECT_EQ(headers(), 3);

    // Not written after all: said, kept on the screen, and saved once on the next try.
    desk.start(QStringLiteral("00001"));
    desk.line(QStringLiteral("8850004"), QStringLiteral("1"));
    t.faults().failNextCommit(TestFaults::CommitFault::NotWritten);
    // The uncommitted save is refused with the save-failed message, its line stays, and the header
    // count is unchanged. The retry then stores it once as SALE1000002, so the failed attempt used
    // up no number.
    EXPECT_FALSE(desk.save());
    EXPECT_TRUE(desk.prompter().last().startsWith(EntryText::SaveFailed));
    EXPECT_EQ(desk->lines()->rowCount(), 1);
    EXPECT_EQ(headers(), 3);
    EXPECT_EQ(desk.save(), QStringLiteral("SALE1000002"));
    EXPECT_EQ(headers(), 4);
}

} // namespace
