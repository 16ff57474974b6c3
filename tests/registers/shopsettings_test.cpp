/*
 * Tests ShopSettingsWorkflow, which moves the shop settings record between browsing and editing.
 * open reads the record, edit enables set, setNumber and setLogo, save checks and writes the
 * values, cancel drops them and refresh rereads what is stored. Button states are read as a
 * five-character string, and prompts go to a ScriptedPrompter. The fixture's workflow gets a
 * callback that collects each skin value it applies, and results are read back through
 * ShopSettingsStore::read. The last tests cover restarting a sale number series and the template
 * names chosen by edition.
 */
#include "scriptedprompter.h"
#include "shopcore/foundation/numberqueue.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/registers/shopsettingsstore.h"
#include "shopcore/registers/shopsettingsworkflow.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

using Buttons = ShopSettingsWorkflow::Buttons;

// edit, refresh, cancel, save, close
QString buttons(const ShopSettingsWorkflow& w) {
    // Each flag becomes 1 or 0 in a fixed order, so 11001 reads as edit, refresh and close on,
    // with cancel and save off.
    const Buttons b = w.buttons();
    QString out;
    for (bool on : {b.edit, b.refresh, b.cancel, b.save, b.close})
        out += on ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

class ShopSettings : public ::testing::Test {
protected:
    TestDatabase t;
    ScriptedPrompter prompter;
    QStringList skinsApplied;
    // Built from the database, the prompter and an edition name. The callback records each skin
    // value the workflow applies, so tests can see whether a save applied one.
    ShopSettingsWorkflow flow{t.db(), prompter, QStringLiteral("Ortiga"),
                              [this](const QString& v) { skinsApplied << v; }};
};

TEST_F(ShopSettings, EditAndSaveWritesTheRecordAppliesTheSkinAndAsksForARestart) {
    // After open, only edit, refresh and close are on, and set is ignored, so the value stays
    // empty.
    ASSERT_TRUE(flow.open());
    EXPECT_EQ(buttons(flow), QStringLiteral("11001"));
    flow.set(QStringLiteral("OF_NAME"), QStringLiteral("ignored while browsing"));
    EXPECT_TRUE(flow.value(QStringLiteral("OF_NAME")).toString().isEmpty());

    flow.edit();
    // Editing turns everything off except cancel and save.
    EXPECT_EQ(buttons(flow), QStringLiteral("00110"));
    const QVariantMap typed{{QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมใจพาณิชย์")},
                            {QStringLiteral("OF_TAXID"), QStringLiteral("3100500123458")},
                            {QStringLiteral("OF_ADD4"), QStringLiteral("เชียงใหม่")},
                            {QStringLiteral("PREFIX1"), QStringLiteral("SALE")},
                            {QStringLiteral("LINE5"), QStringLiteral("3")},
                            {QStringLiteral("COM_PORT"), QStringLiteral("2")},
                            {QStringLiteral("SKIN_BUSINESS"), QStringLiteral("1")}};
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        flow.set(it.key(), it.value());
    // setNumber checks the text and keeps 12.5 as a number.
    EXPECT_TRUE(flow.setNumber(QStringLiteral("PRN_TOP"), QStringLiteral("12.5")));
    EXPECT_TRUE(flow.save());
    EXPECT_EQ(buttons(flow), QStringLiteral("10001")); // refresh stays off from now on
    // SKIN_BUSINESS 1 was applied exactly once through the callback.
    EXPECT_EQ(skinsApplied, QStringList{QStringLiteral("1")});
    // Only the drawer's port waits for the till to open again; the rest holds at once.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral(
                                    "ลิ้นชักเก็บเงินต่อที่พอร์ตใหม่ จะใช้ได้เมื่อปิดหน้าจอขาย (POS) แล้วเปิดใหม่")});

    const QVariantMap stored = ShopSettingsStore::read(t.db());
    // Every typed value is read back unchanged, and PRN_TOP comes back as the number 12.5.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        EXPECT_EQ(stored.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("PRN_TOP")).toDouble(), 12.5);
}

TEST_F(ShopSettings, APrefixOfOtherThanFourCharactersIsRefused) {
    flow.open();
    // Three, zero and five characters are each refused. The workflow stays in editing and keeps
    // the rejected text, and the store keeps DOC2.
    for (const char* prefix : {"AB2", "", "ABCDE"}) {
        flow.edit();
        flow.set(QStringLiteral("PREFIX2"), QString::fromLatin1(prefix));
        EXPECT_FALSE(flow.save()) << prefix;
        EXPECT_TRUE(flow.isEditing());
        EXPECT_EQ(prompter.last(), QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก"));
        EXPECT_EQ(flow.value(QStringLiteral("PREFIX2")).toString(), QString::fromLatin1(prefix));
    }
    // No skin was applied, since no save went through.
    EXPECT_TRUE(skinsApplied.isEmpty());
    EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("PREFIX2")),
              QVariant(QStringLiteral("DOC2")));
}

TEST_F(ShopSettings, CancelDropsTheChanges) {
    flow.open();
    flow.edit();
    flow.set(QStringLiteral("OF_NAME"), QStringLiteral("ไม่บันทึก"));
    // Cancel returns to browsing and drops the typed name, so OF_NAME is empty again.
    flow.cancel();
    EXPECT_EQ(buttons(flow), QStringLiteral("10001"));
    EXPECT_TRUE(flow.value(QStringLiteral("OF_NAME")).toString().isEmpty());
    EXPECT_TRUE(
        ShopSettingsStore::read(t.db()).value(QStringLiteral("OF_NAME")).toString().isEmpty());
}

TEST_F(ShopSettings, RefreshReadsWhatAnotherStationSaved) {
    flow.open();
    // Another writer updates the settings row behind the open workflow, and refresh then shows the
    // new OF_TEL.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_TEL"), QStringLiteral("053-111222")}}, "test");
    flow.refresh();
    EXPECT_EQ(flow.value(QStringLiteral("OF_TEL")), QVariant(QStringLiteral("053-111222")));
}

TEST_F(ShopSettings, ATextThatIsNotANumberIsRefusedForAPrintOffset) {
    flow.open();
    flow.edit();
    // 1O contains a letter, so it is not a number and is refused with a prompt that quotes the
    // text.
    EXPECT_FALSE(flow.setNumber(QStringLiteral("PRN_LEFT"), QStringLiteral("1O")));
    EXPECT_EQ(prompter.last(), QStringLiteral("'1O' ไม่ใช่ตัวเลขที่ถูกต้อง"));
    EXPECT_TRUE(flow.setNumber(QStringLiteral("PRN_LEFT"), QStringLiteral("75"))); // no range check
    // An empty text is accepted and stored as null.
    EXPECT_TRUE(flow.setNumber(QStringLiteral("PRN_TOP"), QString()));             // empty is null
    EXPECT_TRUE(flow.save());
    const QVariantMap stored = ShopSettingsStore::read(t.db());
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("PRN_LEFT")).toDouble(), 75.0);
    EXPECT_TRUE(stored.value(QStringLiteral("PRN_TOP")).isNull());
}

TEST_F(ShopSettings, APrintOffsetTakesCommasOnlyBetweenThousandsAndStaysBelowAThousandMillion) {
    flow.open();
    flow.edit();
    // A comma that does not separate thousands is refused. 1e308 parses but is beyond the Quantity
    // range, so it gets that range's message.
    EXPECT_FALSE(flow.setNumber(QStringLiteral("PRN_TOP"), QStringLiteral("12,5")));
    EXPECT_EQ(prompter.last(), QStringLiteral("'12,5' ไม่ใช่ตัวเลขที่ถูกต้อง"));
    EXPECT_FALSE(flow.setNumber(QStringLiteral("PRN_TOP"), QStringLiteral("1e308")));
    EXPECT_EQ(prompter.last(), NumberRangeMessage(NumberRange::Quantity));
    EXPECT_TRUE(flow.setNumber(QStringLiteral("PRN_TOP"), QStringLiteral("12.5")));
    EXPECT_TRUE(flow.save());
    EXPECT_DOUBLE_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("PRN_TOP")).toDouble(),
                     12.5);
}

TEST_F(ShopSettings, TheLogoIsTakenOnlyWhileEditing) {
    flow.open();
    // A 14-byte array is passed as the logo. setLogo refuses it while browsing and takes it once
    // editing, and the stored bytes equal it.
    const QByteArray picture("\x89PNG fake bytes", 14);
    EXPECT_FALSE(flow.setLogo(picture));
    EXPECT_TRUE(flow.value(QStringLiteral("OF_LOGO")).toByteArray().isEmpty());
    flow.edit();
    EXPECT_TRUE(flow.setLogo(picture));
    EXPECT_TRUE(flow.save());
    EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("OF_LOGO")).toByteArray(),
              picture);
}

TEST_F(ShopSettings, AStoreGoneWhileSavingKeepsTheEdits) {
    // The workflow gets its own connection, which is closed before save so the write fails.
    auto own = t.connect(QStringLiteral("ref_pos"));
    ShopSettingsWorkflow w(own->db(), prompter, QStringLiteral("Ortiga"), {});
    w.open();
    w.edit();
    w.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านใหม่"));
    own->db().close();
    // The failed save keeps editing and the typed name, and reports once with a message other than
    // the drawer-port one.
    EXPECT_FALSE(w.save());
    EXPECT_TRUE(w.isEditing());
    EXPECT_EQ(w.value(QStringLiteral("OF_NAME")), QVariant(QStringLiteral("ร้านใหม่")));
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_NE(prompter.last(), ShopSettingsWorkflow::drawerPortMessage());
}

TEST_F(ShopSettings, EnterInTheFlatRatePrefixRestartsItsSeriesOnly) {
    flow.open();
    // reseedFlatRateSales returns SALE1 and sets the last number of the QUE_INV_N queue to
    // SALE1000000.
    EXPECT_EQ(flow.reseedFlatRateSales(QStringLiteral("SALE")), QStringLiteral("SALE1"));
    EXPECT_EQ(NumberQueue::last(t.db(), QStringLiteral("QUE_INV_N")),
              QStringLiteral("SALE1000000"));
    // Changing the VAT sale prefix and saving leaves its queue alone.
    flow.edit();
    flow.set(QStringLiteral("PREFIX2"), QStringLiteral("VATS"));
    EXPECT_TRUE(flow.save());
    // QUE_INV_V stays empty after the new PREFIX2 is saved.
    EXPECT_TRUE(NumberQueue::last(t.db(), QStringLiteral("QUE_INV_V")).isEmpty());
}

TEST(ShopSettingsTemplates, NamedByTheEdition) {
    // Each edition name gives a list of five template names. A third name gets the same list as
    // the first, and the fifth entry is the same in both lists.
    const QStringList ortiga = ShopSettingsWorkflow::templateNames(QStringLiteral("Ortiga"));
    const QStringList pellun = ShopSettingsWorkflow::templateNames(QStringLiteral("Pellun"));
    EXPECT_EQ(ShopSettingsWorkflow::templateNames(QStringLiteral("Vossik")), ortiga);
    ASSERT_EQ(ortiga.size(), 5);
    ASSERT_EQ(pellun.size(), 5);
    EXPECT_EQ(ortiga[0], QStringLiteral("แบบที่  1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว "));
    EXPECT_EQ(pellun[2], QStringLiteral("แบบที่  3  กระดาษม้วน สรุป "));
    EXPECT_EQ(ortiga[4], pellun[4]);
}

} // namespace
