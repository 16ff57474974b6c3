/*
 * Tests PriceLevelsWorkflow, the editor for the five quantities kept by PriceLevelStore, on a
 * fresh TestDatabase with a ScriptedPrompter. Typing into an entry starts editing. save checks
 * every entry, writes the record and stops editing; cancel and refresh reload what is stored.
 * Entries are parsed like other number entries: thousands commas, exponent form and surrounding
 * blanks are accepted, and quantities must stay below a thousand million. The buttons helper turns
 * the enabled actions into a five-character string of 1s and 0s, so "10011" means edit, close and
 * refresh are on, and "01100" means cancel and save are on.
 */
#include "scriptedprompter.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/registers/pricelevelstore.h"
#include "shopcore/registers/pricelevelsworkflow.h"
#include "testdatabase.h"

#include <gtest/gtest.h>

namespace {

// edit, cancel, save, close, refresh
QString buttons(const PriceLevelsWorkflow& w) {
    const PriceLevelsWorkflow::Buttons b = w.buttons();
    QString out;
    for (bool on : {b.edit, b.cancel, b.save, b.close, b.refresh})
        out += on ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

class PriceLevels : public ::testing::Test {
protected:
    // Every test starts from an opened workflow that has loaded the stored record.
    void SetUp() override { ASSERT_TRUE(flow.open()); }
    void type(const QStringList& texts) {
        // Entries are numbered from 1, so texts[0] goes into entry 1.
        for (int i = 0; i < texts.size(); ++i)
            flow.type(i + 1, texts[i]);
    }
    TestDatabase t;
    ScriptedPrompter prompter;
    // Declared after t and prompter because members are built in declaration order and the
    // workflow is built from both.
    PriceLevelsWorkflow flow{t.db(), prompter};
};

TEST_F(PriceLevels, TypingStartsEditingAndSavingStoresTheFiveQuantities) {
    EXPECT_EQ(buttons(flow), QStringLiteral("10011"));
    type({QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("12"), QStringLiteral("24"),
          QStringLiteral("48")});
    EXPECT_TRUE(flow.isEditing());
    EXPECT_EQ(buttons(flow), QStringLiteral("01100"));
    EXPECT_TRUE(flow.save());
    EXPECT_EQ(buttons(flow), QStringLiteral("10011"));
    EXPECT_EQ(PriceLevelStore::read(t.db()), QList<QVariant>({1.0, 6.0, 12.0, 24.0, 48.0}));
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(PriceLevels, AnEmptyLevelIsRefusedAndTheTypedValuesStay) {
    flow.edit();
    type({QStringLiteral("1"), QStringLiteral("6"), QString(), QStringLiteral("24"),
          QStringLiteral("48")});
    EXPECT_FALSE(flow.save());
    // The refused save keeps editing and keeps the typed texts, empty one included.
    EXPECT_EQ(prompter.last(), QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"));
    EXPECT_TRUE(flow.isEditing());
    EXPECT_EQ(flow.quantities(), QStringList({QStringLiteral("1"), QStringLiteral("6"), QString(),
                                              QStringLiteral("24"), QStringLiteral("48")}));
    // Nothing was written: level 2 still reads the 0.0 of the fresh store.
    EXPECT_EQ(PriceLevelStore::read(t.db()).value(1), QVariant(0.0));
}

TEST_F(PriceLevels, QuantitiesNeedNotRise) {
    flow.edit();
    type({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1"),
          QStringLiteral("0.5")});
    // Falling and repeated quantities are saved as typed.
    EXPECT_TRUE(flow.save());
    EXPECT_EQ(PriceLevelStore::read(t.db()), QList<QVariant>({10.0, 5.0, 1.0, 1.0, 0.5}));
}

TEST_F(PriceLevels, QuantitiesAreReadAsEveryNumberEntryReadsThem) {
    flow.edit();
    type({QStringLiteral("1"), QStringLiteral("1,250.50"), QStringLiteral("1e3"),
          QStringLiteral("0.25"), QStringLiteral(" 2.5 ")});
    EXPECT_TRUE(flow.save());
    EXPECT_EQ(PriceLevelStore::read(t.db()), QList<QVariant>({1.0, 1250.5, 1000.0, 0.25, 2.5}));
}

TEST_F(PriceLevels, LeavingAnEntryWithTextThatIsNoNumberIsRefused) {
    flow.type(2, QStringLiteral("six"));
    // leave checks the entry being left and refuses text that is not a number, quoting it in the
    // message.
    EXPECT_FALSE(flow.leave(2));
    EXPECT_EQ(prompter.last(), QStringLiteral("'six' ไม่ใช่ตัวเลขที่ถูกต้อง"));
    // Leaving another entry is allowed, but save is still refused while entry 2 holds "six".
    EXPECT_TRUE(flow.leave(1));
    EXPECT_FALSE(flow.save());
}

TEST_F(PriceLevels, CommasOnlyBetweenThousandsAndQuantitiesBelowAThousandMillion) {
    flow.type(2, QStringLiteral("1,5"));
    // A comma is accepted only between groups of three digits, so "1,5" is refused.
    EXPECT_FALSE(flow.leave(2));
    EXPECT_EQ(prompter.last(), QStringLiteral("'1,5' ไม่ใช่ตัวเลขที่ถูกต้อง"));
    flow.type(2, QStringLiteral("1e15"));
    // "1e15" is a number but lies outside the quantity range, so the range message is shown.
    EXPECT_FALSE(flow.leave(2));
    EXPECT_EQ(prompter.last(), NumberRangeMessage(NumberRange::Quantity));
    EXPECT_FALSE(flow.save());
    // 999999999 is the largest value typed here and is accepted; 1e6 and 2,000,000 are read as
    // plain figures.
    type({QStringLiteral("1"), QStringLiteral("1,000"), QStringLiteral("1e6"),
          QStringLiteral("2,000,000"), QStringLiteral("999999999")});
    EXPECT_TRUE(flow.save());
    flow.refresh();
    EXPECT_EQ(flow.quantities(),
              (QStringList{QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("1000000"),
                           QStringLiteral("2000000"), QStringLiteral("999999999")}))
        << "plain figures, never 1e+06";
}

TEST_F(PriceLevels, CancelAndRefreshReadTheStoredRecord) {
    // Written straight to the store, so only refresh makes the workflow show it.
    PriceLevelStore::write(t.db(), {1, 2, 3, 4, 5});
    flow.refresh();
    EXPECT_EQ(flow.quantities().value(4), QStringLiteral("5"));
    flow.type(5, QStringLiteral("99"));
    // Typing started editing, and refresh does nothing while editing, so the typed 99 stays.
    flow.refresh(); // not while editing
    EXPECT_EQ(flow.quantities().value(4), QStringLiteral("99"));
    // cancel stops editing and reloads the stored record, bringing back 5.
    flow.cancel();
    EXPECT_FALSE(flow.isEditing());
    EXPECT_EQ(flow.quantities().value(4), QStringLiteral("5"));
}

} // namespace
