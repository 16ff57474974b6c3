/*
 * Sets up two stations, each with its own connection to one test database, and runs the register,
 * shop-settings and price-level workflows at both to check what happens when they edit the same
 * record. The stations work on the same records in turn. One station saves, and the other
 * station's later save is refused with EditGuard::changedOnSaveMessage and then shows the stored
 * values. Starting to edit again always re-reads the store. MeanwhilePrompter runs a callback just
 * before it answers a yes/no question, so a change made elsewhere lands between the question and
 * its answer. Some tests run the other station as a separate StationProcess so the two sides are
 * separate processes.
 */
#include "registerfixture.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/registers/pricelevelstore.h"
#include "shopcore/registers/pricelevelsworkflow.h"
#include "shopcore/registers/shopsettingsstore.h"
#include "shopcore/registers/shopsettingsworkflow.h"
#include "stationprocess.h"

#include <functional>
#include <gtest/gtest.h>

// Two stations editing the same record, each on its own connection to the one store.
namespace {

// A prompter that lets the other station act while a question is on the screen.
class MeanwhilePrompter : public ScriptedPrompter {
public:
    // Runs on every askYesNo while it is set, not just the first one, because nothing clears it
    // after it runs.
    std::function<void()> meanwhile;
    bool askYesNo(const QString& text) override {
        // An empty std::function throws std::bad_function_call when called, so it is called only
        // when a callback has been set.
        if (meanwhile)
            meanwhile();
        // The scripted answer is given only after the callback has run, so the workflow goes on
        // against the store as the other station has left it.
        return ScriptedPrompter::askYesNo(text);
    }
};

// Member order matters here: secondConnection is declared before second, so it already exists when
// second takes its db() handle.
class TwoStations : public ::testing::Test {
protected:
    TestDatabase t;
    std::unique_ptr<Connection> secondConnection = t.connect(QStringLiteral("station-b"));
    QSqlDatabase first = t.db();
    QSqlDatabase second = secondConnection->db();
    MeanwhilePrompter firstPrompter;
    ScriptedPrompter secondPrompter;

    // The field is spliced into the SQL text with arg, so it can also be an expression such as
    // count(*), as the delete cases use; the code is bound as a parameter and defaults to P1.
    QVariant productField(const char* field, const char* code = "P1") {
        return stored(t, QStringLiteral("SELECT %1 FROM product WHERE pro_no = :C").arg(field),
                      {{QStringLiteral("C"), QString::fromLatin1(code)}});
    }
};

// Registers -----------------------------------------------------------------------------------

TEST_F(TwoStations, RegisterEditStartsFromWhatAnotherStationSavedSinceItWasShown) {
    product(t, "P1", "ปากกา", {{"PRO_SPRICE", 10.0}});
    RegisterWorkflow a(productRegister(), first, firstPrompter);
    RegisterWorkflow b(productRegister(), second, secondPrompter);
    a.open();
    b.open();

    // Station B saves 12.75 while station A is still only browsing the 10.00 it read when it
    // opened.
    b.edit();
    b.setText(QStringLiteral("PRO_SPRICE"), QStringLiteral("12.75"));
    ASSERT_TRUE(b.save());

    // Browsing does not re-read the store, so A still shows the old price.
    EXPECT_EQ(a.text(QStringLiteral("PRO_SPRICE")), "10.00") << "shown before station B saved";
    // Starting an edit re-reads the record, so the price saved by B becomes the baseline for A.
    a.edit();
    EXPECT_EQ(a.text(QStringLiteral("PRO_SPRICE")), "12.75");
    a.setText(QStringLiteral("PRO_NAME"), QStringLiteral("ปากกาลูกลื่น"));
    // Succeeds because the check compares against what edit() read, not against what open()
    // showed.
    ASSERT_TRUE(a.save()) << "nothing changed since the editing began";
    EXPECT_DOUBLE_EQ(productField("PRO_SPRICE").toDouble(), 12.75);
    EXPECT_EQ(productField("PRO_NAME").toString(), "ปากกาลูกลื่น");
    EXPECT_TRUE(firstPrompter.texts().isEmpty());
}

TEST_F(TwoStations, ARegisterPriceSavedMeanwhileIsNotUndoneByANameChange) {
    product(t, "P1", "ปากกา", {{"PRO_SPRICE", 10.0}});
    RegisterWorkflow a(productRegister(), first, firstPrompter);
    RegisterWorkflow b(productRegister(), second, secondPrompter);
    a.open();
    b.open();
    // Both stations start editing from the same stored record before either one saves.
    a.edit();
    b.edit();
    a.setText(QStringLiteral("PRO_SPRICE"), QStringLiteral("15"));
    ASSERT_TRUE(a.save());
    b.setText(QStringLiteral("PRO_NAME"), QStringLiteral("ปากกาแดง"));
    // Refused even though B touched only the name and A only the price: any stored change since
    // B's edit began refuses the save, not just a clash on one field.
    EXPECT_FALSE(b.save());
    EXPECT_EQ(secondPrompter.last(), EditGuard::changedOnSaveMessage());
    // After the refusal B shows the stored record, with A's price, and its own name change is
    // dropped.
    EXPECT_EQ(b.text(QStringLiteral("PRO_SPRICE")), "15.00");
    EXPECT_EQ(b.text(QStringLiteral("PRO_NAME")), "ปากกา");
    EXPECT_DOUBLE_EQ(productField("PRO_SPRICE").toDouble(), 15.0);
    // The store keeps A's save untouched, so B's refused save wrote nothing.
    EXPECT_EQ(productField("PRO_NAME").toString(), "ปากกา");
}

TEST_F(TwoStations, RegisterEditOfARecordDeletedElsewhereShowsTheNextOne) {
    product(t, "P1", "ปากกา");
    product(t, "P2", "ดินสอ");
    RegisterWorkflow a(productRegister(), first, firstPrompter);
    a.open();
    // Puts A on P1, the record that station B is about to delete.
    a.first();
    Records::remove(second, QStringLiteral("Product"), {{"PRO_NO", "P1"}}, "station B");
    // Edit finds P1 gone, shows goneMessage, stays browsing and moves to the next record, P2.
    a.edit();
    EXPECT_EQ(a.mode(), RegisterWorkflow::Mode::Browsing);
    EXPECT_EQ(firstPrompter.last(), EditGuard::goneMessage());
    EXPECT_EQ(a.text(QStringLiteral("PRO_NO")), "P2");
}

TEST_F(TwoStations, RegisterEditWithTheStoreOutOfReachSaysSoOnceAndStaysBrowsing) {
    product(t, "P1", "ปากกา");
    RegisterWorkflow b(productRegister(), second, secondPrompter);
    b.open();
    // Closing B's own handle makes the re-read at edit() fail without touching the row itself.
    secondConnection->db().close();
    b.edit();
    EXPECT_EQ(b.mode(), RegisterWorkflow::Mode::Browsing);
    // Exactly one message is shown, and it is not the gone message, so an unreachable store is
    // told apart from a deleted row.
    ASSERT_EQ(secondPrompter.asked().size(), 1);
    EXPECT_NE(secondPrompter.last(), EditGuard::goneMessage());
}

// What station B does to P1 and when, and what the delete at station A comes to.
struct DeleteCase {
    const char* name;
    bool whileAsking; // B acts while A's question is open, else before A presses delete
    bool deletes;     // B deletes P1, else B renames it
    // Whether A shows the delete question; a scripted Yes is queued only in those cases.
    bool asked;
    QStringList messages; // at station A, the question left out
    // Whether a P1 row is still in the store afterwards.
    bool p1Stored;
    // The code and name that A shows when it is done, always while browsing.
    QString shownCode;
    QString shownName;
};

// Reuses the two-station fixture and takes one DeleteCase per instance.
class RegisterDeleteMeanwhile : public TwoStations,
                                public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(RegisterDeleteMeanwhile, EndsSensibly) {
    const DeleteCase& c = GetParam();
    product(t, "P1", "ปากกา");
    product(t, "P2", "ดินสอ");
    RegisterWorkflow a(productRegister(), first, firstPrompter);
    a.open();
    a.first();
    // Captures c and the second connection by reference, so calling it later from inside the
    // question still sees them.
    const auto stationB = [&] {
        if (c.deletes)
            Records::remove(second, QStringLiteral("Product"), {{"PRO_NO", "P1"}}, "station B");
        else
            Records::update(second, QStringLiteral("Product"), {{"PRO_NAME", "ปากกาแดง"}},
                            {{"PRO_NO", "P1"}}, "station B");
    };
    // With whileAsking, B's change runs inside askYesNo, after A has decided to ask but before the
    // Yes reaches it.
    if (c.whileAsking)
        firstPrompter.meanwhile = stationB;
    else
        stationB();
    if (c.asked)
        firstPrompter.yes();
    a.remove();

    // removeAll both counts the delete question and strips it out, so the messages that are left
    // can be compared in order with c.messages.
    QStringList messages = firstPrompter.texts();
    EXPECT_EQ(messages.removeAll(RegisterWorkflow::DeleteQuestion), c.asked ? 1 : 0);
    EXPECT_EQ(messages, c.messages);
    // Counts the P1 rows through productField with its default code, so the result is 0 or 1.
    EXPECT_EQ(productField("count(*)").toInt(), c.p1Stored ? 1 : 0);
    EXPECT_EQ(a.text(QStringLiteral("PRO_NO")), c.shownCode);
    EXPECT_EQ(a.text(QStringLiteral("PRO_NAME")), c.shownName);
    EXPECT_EQ(a.mode(), RegisterWorkflow::Mode::Browsing);
}

// Traced: renamed_before asks over the new name and Yes deletes P1; renamed_while_asking keeps P1,
// now renamed, and tells changedOnDeleteMessage; deleted_before asks nothing, says goneMessage and
// shows P2; deleted_while_asking deletes quietly.
INSTANTIATE_TEST_SUITE_P(
    Registers, RegisterDeleteMeanwhile,
    ::testing::Values(
        // The question is asked over the renamed record, and Yes deletes it.
        DeleteCase{"renamed_before", false, false, true, {}, false, "P2", "ดินสอ"},
        DeleteCase{"renamed_while_asking",
                   true,
                   false,
                   true,
                   {EditGuard::changedOnDeleteMessage()},
                   true,
                   "P1",
                   "ปากกาแดง"},
        DeleteCase{
            "deleted_before", false, true, false, {EditGuard::goneMessage()}, false, "P2", "ดินสอ"},
        // Already gone is what was asked for: no error.
        DeleteCase{"deleted_while_asking", true, true, true, {}, false, "P2", "ดินสอ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shop settings -------------------------------------------------------------------------------

TEST_F(TwoStations, ShopSettingsSavedMeanwhileAreShownAndNotOverwritten) {
    ShopSettingsWorkflow a(first, firstPrompter, QStringLiteral("Ortiga"), {});
    ShopSettingsWorkflow b(second, secondPrompter, QStringLiteral("Ortiga"), {});
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    a.edit();
    b.edit();
    a.set(QStringLiteral("OF_TEL"), QStringLiteral("053-111222"));
    // A saves only the phone number, so the stored name stays empty.
    ASSERT_TRUE(a.save());

    b.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมใจ"));
    // Refused because A saved after B began editing, even though the two stations changed
    // different fields.
    EXPECT_FALSE(b.save());
    EXPECT_EQ(secondPrompter.texts(), QStringList{EditGuard::changedOnSaveMessage()});
    // The refusal ends B's editing; B has to call edit() again to retry.
    EXPECT_FALSE(b.isEditing());
    EXPECT_EQ(b.value(QStringLiteral("OF_TEL")), QVariant(QStringLiteral("053-111222")));
    // B's typed name is dropped, and B shows the stored, empty name.
    EXPECT_EQ(b.value(QStringLiteral("OF_NAME")), QVariant(QString()));
    QVariantMap now = ShopSettingsStore::read(first);
    EXPECT_EQ(now.value(QStringLiteral("OF_TEL")), QVariant(QStringLiteral("053-111222")));
    EXPECT_EQ(now.value(QStringLiteral("OF_NAME")), QVariant(QString()));

    // Edited again, from the stored values.
    b.edit();
    // This edit started from the stored values, so a plain retry of the same change now saves.
    b.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมใจ"));
    ASSERT_TRUE(b.save());
    // The messages still hold only the earlier refusal: a successful save adds none.
    EXPECT_EQ(secondPrompter.texts(), QStringList{EditGuard::changedOnSaveMessage()})
        << "the save itself says nothing";
    now = ShopSettingsStore::read(first);
    EXPECT_EQ(now.value(QStringLiteral("OF_TEL")), QVariant(QStringLiteral("053-111222")));
    EXPECT_EQ(now.value(QStringLiteral("OF_NAME")), QVariant(QStringLiteral("ร้านสมใจ")));

    // Editing starts from what is stored now, not from what the window read at opening.
    a.edit();
    // A re-reads the store at edit() and picks up the name that B saved after A had opened.
    EXPECT_EQ(a.value(QStringLiteral("OF_NAME")), QVariant(QStringLiteral("ร้านสมใจ")));
}

// B, on a machine of its own, saves the settings while A has them open: A is refused and shows
// what B stored. Then B opens them while A edits again: A's save goes through, nothing having
// changed meanwhile, and B is refused.
TEST_F(TwoStations, ShopSettingsSavedAtAnotherMachineAreNotOverwritten) {
    ShopSettingsWorkflow a(first, firstPrompter, QStringLiteral("Ortiga"), {});
    // Runs A at access level 1.
    a.setAccessLevel(1);
    ASSERT_TRUE(a.open());
    a.edit();
    {
        // The block scope ends this process before A saves, so B has saved and exited by then.
        StationProcess b(QStringLiteral(EDIT_STATION),
                         {QStringLiteral("retail-settings"), QStringLiteral("OF_TEL"),
                          QStringLiteral("053-111222")});
        // Waits until the process reports that it is editing before going on.
        ASSERT_EQ(b.opened(), QStringLiteral("editing settings"));
        EXPECT_EQ(b.saveNow().value(0), QStringLiteral("saved settings"));
    }
    a.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมใจ"));
    // Refused because the other process saved OF_TEL after A's edit began.
    EXPECT_FALSE(a.save());
    EXPECT_EQ(firstPrompter.last(), EditGuard::changedOnSaveMessage());
    EXPECT_EQ(a.value(QStringLiteral("OF_TEL")), QVariant(QStringLiteral("053-111222")));
    // A's name was not stored.
    EXPECT_EQ(ShopSettingsStore::read(first).value(QStringLiteral("OF_NAME")), QVariant(QString()));

    a.edit();
    // This process opens while A is already editing from the current store.
    StationProcess b(
        QStringLiteral(EDIT_STATION),
        {QStringLiteral("retail-settings"), QStringLiteral("OF_TEL"), QStringLiteral("02-999888")});
    ASSERT_EQ(b.opened(), QStringLiteral("editing settings"));
    a.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมใจ"));
    // Goes through because nothing has been stored since A's edit began; on failure the prompter
    // texts are printed joined with '|'.
    ASSERT_TRUE(a.save()) << firstPrompter.texts().join(QLatin1Char('|')).toStdString();
    // B is refused because A saved after B opened.
    EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
    const QVariantMap now = ShopSettingsStore::read(first);
    // The phone stays the one B stored first; 02-999888 from the second process never reaches the
    // store.
    EXPECT_EQ(now.value(QStringLiteral("OF_TEL")), QVariant(QStringLiteral("053-111222")));
    EXPECT_EQ(now.value(QStringLiteral("OF_NAME")), QVariant(QStringLiteral("ร้านสมใจ")));
}

// Both machines have the settings open, then both save at once or a second apart: exactly one
// save is taken (the first, when apart), the other is told, and only the change taken is stored.
class ShopSettingsMachines : public ::testing::TestWithParam<int> {};

// The parameter is passed to SaveAtTwoStations as the gap between the two saves, either 0 or 1000.
TEST_P(ShopSettingsMachines, SavingAtOnceTakeOneSaveOnly) {
    TestDatabase t;
    const TwoStationOutcome out = SaveAtTwoStations(
        QStringLiteral(EDIT_STATION),
        {QStringLiteral("retail-settings"), QStringLiteral("OF_TEL"), QStringLiteral("053-111222")},
        {QStringLiteral("retail-settings"), QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมใจ")},
        GetParam());
    // Returns which station's save was taken, or -1 when it was not exactly one.
    const int taken = ExpectOneTaken(out, GetParam());
    ASSERT_NE(taken, -1);
    const QVariantMap now = ShopSettingsStore::read(t.db());
    // If save 0 was taken, only OF_TEL is stored and OF_NAME stays empty; if save 1 was taken, the
    // reverse.
    EXPECT_EQ(now.value(QStringLiteral("OF_TEL")).toString(),
              taken == 0 ? QStringLiteral("053-111222") : QString());
    EXPECT_EQ(now.value(QStringLiteral("OF_NAME")).toString(),
              taken == 0 ? QString() : QStringLiteral("ร้านสมใจ"));
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, ShopSettingsMachines, ::testing::Values(0, 1000));

TEST_F(TwoStations, ALogoOrPrintOffsetSavedMeanwhileCountsAsAChange) {
    ShopSettingsWorkflow a(first, firstPrompter, QStringLiteral("Ortiga"), {});
    ShopSettingsWorkflow b(second, secondPrompter, QStringLiteral("Ortiga"), {});
    a.open();
    b.open();
    // Each pass starts editing again at both stations, so the refusal from the previous pass does
    // not carry over.
    for (const char* field : {"OF_LOGO", "PRN_TOP"}) {
        SCOPED_TRACE(field);
        a.edit();
        b.edit();
        // Stores eight bytes of logo data in the first pass and a print offset in the second.
        if (QLatin1String(field) == QLatin1String("OF_LOGO"))
            ASSERT_TRUE(a.setLogo(QByteArray("\x89PNG new", 8)));
        else
            ASSERT_TRUE(a.setNumber(QStringLiteral("PRN_TOP"), QStringLiteral("7.5")));
        ASSERT_TRUE(a.save());
        // A logo or a number field changed meanwhile refuses the save, just as a text field does.
        EXPECT_FALSE(b.save());
        EXPECT_EQ(secondPrompter.last(), EditGuard::changedOnSaveMessage());
        // After the refusal B shows the value that A stored.
        EXPECT_EQ(b.value(QString::fromLatin1(field)), a.value(QString::fromLatin1(field)));
    }
}

// Price levels --------------------------------------------------------------------------------

TEST_F(TwoStations, PriceLevelsSavedMeanwhileAreShownAndNotOverwritten) {
    // Writes five levels straight to the store as a starting point.
    PriceLevelStore::write(first, {1, 6, 12, 24, 48});
    PriceLevelsWorkflow a(first, firstPrompter);
    PriceLevelsWorkflow b(second, secondPrompter);
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    a.edit();
    // The position given to type() counts from 1, so this sets the second level, which reads 10 at
    // index 1 below.
    a.type(2, QStringLiteral("10"));
    ASSERT_TRUE(a.save());

    b.type(5, QStringLiteral("100")); // typing starts editing from the levels shown
    // Refused: A saved after the levels that B started editing from were shown.
    EXPECT_FALSE(b.save());
    EXPECT_EQ(secondPrompter.texts(), QStringList{EditGuard::changedOnSaveMessage()});
    // The refusal ends editing, and B shows A's levels with its own 100 dropped.
    EXPECT_FALSE(b.isEditing());
    EXPECT_EQ(b.quantities(), QStringList({"1", "10", "12", "24", "48"}));
    // The store returns the levels as doubles.
    EXPECT_EQ(PriceLevelStore::read(first), QList<QVariant>({1.0, 10.0, 12.0, 24.0, 48.0}));

    b.edit();
    b.type(5, QStringLiteral("100"));
    ASSERT_TRUE(b.save());
    // Position 5 is the last level, so only 48 becomes 100.
    EXPECT_EQ(PriceLevelStore::read(first), QList<QVariant>({1.0, 10.0, 12.0, 24.0, 100.0}));

    // Station A's window still shows its own save; editing starts from the store.
    EXPECT_EQ(a.quantities().value(4), "48");
    // Starting to edit re-reads the store, so A now shows B's 100 at index 4.
    a.edit();
    EXPECT_EQ(a.quantities().value(4), "100");
    a.type(1, QStringLiteral("2"));
    ASSERT_TRUE(a.save());
    // Read through the other connection, the store shows both stations' saves together.
    EXPECT_EQ(PriceLevelStore::read(second), QList<QVariant>({2.0, 10.0, 12.0, 24.0, 100.0}));
    EXPECT_TRUE(firstPrompter.texts().isEmpty());
}

} // namespace
