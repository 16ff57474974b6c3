/*
 * Tests the rental item, media kind and grade registers through the register workflow that
 * RegisterFixture opens without windows. Each test seeds rows with the small helpers below, opens
 * one register design, and drives it with calls such as add, type, enter and save. It then checks
 * focus, prompts and what was stored. The rental stock count is also checked directly with
 * RentalStock over the same rows.
 */
#include "rental/rentalregisters.h"

#include "shopcore/rentals/rentalstock.h"
#include "tests/registers/registerfixture.h"

#include <gtest/gtest.h>

// The rental program's registers: the rental items with their stock, the media kinds and the
// grades, through the register workflow.
namespace {

using Command = RegisterWorkflow::Command;

// A line of the rental table v_rent; in the stock test STK_POST 1 marks copies out and 0 copies
// back.
void rentalLine(const TestDatabase& t, const QString& code, double qty, const QVariant& post) {
    put(t, QStringLiteral("v_rent"),
        {{QStringLiteral("V_CODE"), code},
         {QStringLiteral("QTY"), qty},
         {QStringLiteral("STK_POST"), post}});
}

// A purchase line; only lines with STK_POST 2 for the item count in its rental stock, as the stock
// test shows.
void purchaseLine(const TestDatabase& t, const QString& code, double qty, const QVariant& post) {
    put(t, QStringLiteral("Order_Rent1"),
        {{QStringLiteral("PRO_NO"), code},
         {QStringLiteral("PRO_QTY"), qty},
         {QStringLiteral("STK_POST"), post}});
}

// The code and a name made from it overwrite any PRO_NO or PRO_NAME in more, which carries the
// other fields.
void item(const TestDatabase& t, const QString& code, QVariantMap more = {}) {
    more.insert(QStringLiteral("PRO_NO"), code);
    more.insert(QStringLiteral("PRO_NAME"), QStringLiteral("หนัง ") + code);
    put(t, QStringLiteral("Product_Rent"), more);
}

TEST(RentalItems, OnHandIsTheOpeningQuantityPlusTheRentalStock) {
    RegisterFixture f;
    item(f.t, QStringLiteral("V001"), {{"PRO_TOTAL", 5.0}});
    purchaseLine(f.t, QStringLiteral("V001"), 2, 2.0);
    purchaseLine(f.t, QStringLiteral("V001"), 1, 2.0);
    purchaseLine(f.t, QStringLiteral("V001"), 4, QVariant()); // a free-text line
    purchaseLine(f.t, QStringLiteral("V001"), 6, 1.0);        // not a line of the rental register
    purchaseLine(f.t, QStringLiteral("V002"), 9, 2.0);        // another item
    rentalLine(f.t, QStringLiteral("V001"), 1, 1.0);          // out
    rentalLine(f.t, QStringLiteral("V001"), 3, 0.0);          // back
    // Purchases with STK_POST 2 give 2 + 1 = 3 and the copy out takes 1, leaving 2; the free-text,
    // post-1 and other-item lines and the copy back add nothing. A code with no lines gives 0.
    EXPECT_EQ(RentalStock(f.t.db(), QStringLiteral("V001")), 2.0);
    EXPECT_EQ(RentalStock(f.t.db(), QStringLiteral("NONE")), 0.0);

    f.open(rentalItemsRegister());
    ASSERT_EQ(f.code(), QStringLiteral("V001"));
    // On hand is the opening PRO_TOTAL plus the rental stock: 5 + 2 = 7.00.
    EXPECT_EQ(f.w->balanceText(), QStringLiteral("7.00"));
}

TEST(RentalItems, AddACopyTakesThePricesAndLeavesTheCode) {
    RegisterFixture f;
    item(f.t, QStringLiteral("V001"),
         {{"PRO_UNIT", "แผ่น"},
          {"PRO_RPRICE", 20.0},
          {"EARN", 100.0},
          {"FINE", 10.0},
          {"PRO_RORDER", 3.0}});
    f.open(rentalItemsRegister());
    // The copy keeps the current item's prices, EARN and FINE, clears the code and sets PRO_RORDER
    // to 0, with focus on the code.
    f.w->addCopy();
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_NO")), QString());
    EXPECT_EQ(f.w->text(QStringLiteral("FINE")), QStringLiteral("10.00"));
    EXPECT_EQ(f.w->text(QStringLiteral("EARN")), QStringLiteral("100.00"));
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_RPRICE")), QStringLiteral("20.00"));
    EXPECT_EQ(f.w->text(QStringLiteral("PRO_RORDER")), QStringLiteral("0"));
    EXPECT_EQ(f.lastFocus(), QStringLiteral("PRO_NO"));
    f.type(QStringLiteral("PRO_NO"), QStringLiteral("V002"));
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(stored(f.t, QStringLiteral("select fine from product_rent where pro_no = 'V002'"))
                  .toDouble(),
              10.0);
}

TEST(RentalItems, EnterGoesFromTheRentalPriceToTheDeposit) {
    RegisterFixture f;
    f.open(rentalItemsRegister());
    f.w->add();
    // Each pair is a field and where Enter goes from it; PRO_RPRICE and PRO_SP3 both lead to EARN.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"PRO_BPRICE", "PRO_RPRICE"}, {"PRO_RPRICE", "EARN"}, {"PRO_SP2", "PRO_SP3"},
                 {"PRO_SP3", "EARN"},          {"EARN", "FINE"},       {"FINE", "PRO_RORDER"},
                 {"PRO_RORDER", "WARN_TERM"}};
    for (const auto& c : cases) {
        f.w->enter(QString::fromLatin1(c.from));
        EXPECT_EQ(f.lastFocus(), QString::fromLatin1(c.to)) << c.from;
    }
    // Picking in WARN_TERM, rather than Enter, brings focus back to PRO_NO.
    f.w->picked(QStringLiteral("WARN_TERM"));
    EXPECT_EQ(f.lastFocus(), QStringLiteral("PRO_NO"));
}

TEST(RentalItems, TheBarcodeTakesThirteenCharactersOnly) {
    RegisterFixture f;
    item(f.t, QStringLiteral("885000000001"));
    item(f.t, QStringLiteral("8850000000012"));
    f.open(rentalItemsRegister());
    QStringList asked;
    QObject::connect(f.w.get(), &RegisterWorkflow::barcodeRequested,
                     [&](const QVariantMap& r) { asked << r.value("PRO_NAME").toString(); });
    // Codes sort so the 12-character one comes first: it is refused with a prompt, and only the
    // 13-character one raises barcodeRequested with its record.
    f.w->first();
    EXPECT_FALSE(f.w->barcode());
    EXPECT_EQ(f.prompter.texts(), QStringList{QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น")});
    f.w->next();
    EXPECT_TRUE(f.w->barcode());
    EXPECT_EQ(asked, QStringList{QStringLiteral("หนัง 8850000000012")});
}

TEST(RentalItems, AnEmptyCodeSavesNothingAndEmptyFiguresAreStoredAsZero) {
    RegisterFixture f;
    f.open(rentalItemsRegister());
    f.w->add();
    f.type(QStringLiteral("PRO_NAME"), QStringLiteral("หนังสือการ์ตูน"));
    // Without a code nothing is saved; the prompt is shown and focus returns to the code.
    EXPECT_FALSE(f.w->save());
    EXPECT_EQ(f.prompter.texts(), QStringList{QStringLiteral("ข้อมูลไม่ครบ ....")});
    EXPECT_EQ(f.lastFocus(), QStringLiteral("PRO_NO"));
    f.type(QStringLiteral("PRO_NO"), QStringLiteral("B01"));
    f.type(QStringLiteral("PRO_BPRICE"), QString());
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(stored(f.t, QStringLiteral("select pro_total + pro_bprice + pro_sprice from "
                                         "product_rent where pro_no = 'B01'"))
                  .toDouble(),
              0.0);
    // In SQL a null in the sum makes the whole sum null, which reads as 0.0 too, so this checks
    // PRO_TOTAL was really stored as a value.
    EXPECT_FALSE(stored(f.t, QStringLiteral("select pro_total from product_rent")).isNull());
}

// One media-kind save: name titles the test, message is the one prompt expected, or null for none.
struct MediaCase {
    const char* name;
    const char* code;
    const char* description;
    bool saved;
    const char* message;
};

class MediaKinds : public ::testing::TestWithParam<MediaCase> {};

TEST_P(MediaKinds, EnterInTheNameSaves) {
    const MediaCase& c = GetParam();
    RegisterFixture f;
    f.open(mediaKindsRegister());
    // Media kinds cannot be searched; Enter in the description is what saves.
    EXPECT_FALSE(f.w->enabled(Command::Search));
    f.w->add();
    f.type(QStringLiteral("V_MEDIA"), QString::fromUtf8(c.code));
    f.typeEnter(QStringLiteral("V_DESCRIP"), QString::fromUtf8(c.description));
    EXPECT_EQ(f.w->isEditing(), !c.saved);
    EXPECT_EQ(f.prompter.texts(),
              c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    // The seeded table holds 5 kinds, one of them with code 3, so a taken save makes it 6.
    EXPECT_EQ(stored(f.t, QStringLiteral("select count(*) from v_media")).toInt(), c.saved ? 6 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MediaKinds,
    ::testing::Values(MediaCase{"newKind", "6", "Blu-ray", true, nullptr},
                      MediaCase{"twoCharacters", "12", "Blu-ray", false,
                                "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"},
                      MediaCase{"noCode", "", "Blu-ray", false, "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"},
                      MediaCase{"codeInUse", "3", "Blu-ray", false, "รหัสนี้มีอยู่แล้ว ไม่สามารถบันทึกได้"},
                      MediaCase{"noName", "6", "", false, "ไม่มีข้อมูล ไม่สามารถบันทึกได้"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Grades, TypingEditsAQuotaAndNothingIsAddedOrDeleted) {
    RegisterFixture f;
    f.open(gradesRegister());
    // Grades can only be edited; the four seeded grades start at A, then B.
    EXPECT_FALSE(f.w->enabled(Command::Add));
    EXPECT_FALSE(f.w->enabled(Command::Delete));
    EXPECT_TRUE(f.w->enabled(Command::Edit));
    f.w->first();
    ASSERT_EQ(f.code(), QStringLiteral("A"));
    f.w->next();
    ASSERT_EQ(f.code(), QStringLiteral("B"));
    f.type(QStringLiteral("OTHER_UNIT"), QStringLiteral("4"));
    EXPECT_TRUE(f.w->isEditing());
    f.w->enter(QStringLiteral("OTHER_UNIT"));
    EXPECT_EQ(f.lastFocus(), QStringLiteral("GRADE"));
    ASSERT_TRUE(f.w->save());
    EXPECT_EQ(
        stored(f.t, QStringLiteral("select other_unit from v_grade where grade = 'B'")).toDouble(),
        4.0);

    // Clearing GRADE makes the save refused; cancel drops the edit, and the count shows nothing
    // was added.
    f.type(QStringLiteral("GRADE"), QString());
    EXPECT_FALSE(f.w->save());
    EXPECT_EQ(f.prompter.texts(), QStringList{QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้")});
    f.w->cancel();
    EXPECT_EQ(stored(f.t, QStringLiteral("select count(*) from v_grade")).toInt(), 4);
}

} // namespace
