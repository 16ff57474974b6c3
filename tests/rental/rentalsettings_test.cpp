/*
 * Tests the rental settings, which span the shared shop record in kelmsys and the single
 * v_rent_sys row. Most tests drive SettingsForm with the rentalSettings design through open, then
 * edit, set or setChoice, then save or cancel; set is ignored while only browsing. Others open the
 * SettingsWindow from the rental main window and work it with keys and clicks, or have two
 * connections or two station processes save the same settings, where one of two overlapping saves
 * is refused. The stored helper reads each column straight from the database, so checks see what
 * was written rather than what the form holds.
 */
#include "rental/rentalmainwindow.h"

#include "keyboard.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/registers/screens/settingswindow.h"
#include "shopcore/registers/settingsform.h"
#include "stationprocess.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Reads one column with no filter, so it is pointed only at the settings tables kelmsys and
// v_rent_sys.
QString stored(const TestDatabase& t, const char* table, const char* field) {
    return textOf(scalar(t.db(),
                         QStringLiteral("select %1 from %2")
                             .arg(QString::fromLatin1(field), QString::fromLatin1(table)),
                         {}, "test"));
}

// Writes one field of the v_rent_sys row before the form opens, so the form starts from that
// value.
void setRental(TestDatabase& t, const char* field, const char* value) {
    Records::updateSingle(t.db(), QStringLiteral("v_rent_sys"),
                          {{QString::fromLatin1(field), QString::fromUtf8(value)}}, "test");
}

TEST(RentalSettings, ChoicesFollowTheStoredNumbers) {
    TestDatabase t;
    setRental(t, "LINE2", "");
    setRental(t, "BUSINESS", "2");
    setRental(t, "COM_PORT", "7");
    setRental(t, "SKIN_RENT", "1");
    ScriptedPrompter prompter;
    SettingsForm w(SettingsFormDesign::rentalSettings(), t.db(), prompter, {});
    ASSERT_TRUE(w.open());
    // Each field with the choice it shows: the empty LINE2 gives 0, BUSINESS 2 gives 2, and
    // COM_PORT 7 gives -1, no choice; the others come from the seeded row.
    const struct {
        const char* field;
        int choice;
    } cases[] = {{"LINE1", 1}, {"LINE2", 0},     {"LINE9", 1},    {"BUSINESS", 2},
                 {"VIEW1", 0}, {"COM_PORT", -1}, {"SKIN_RENT", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(w.choice(QString::fromLatin1(c.field)), c.choice) << c.field;
    EXPECT_FALSE(w.isEditing());
    // While browsing only edit, refresh and close are on.
    const auto b = w.buttons();
    EXPECT_TRUE(b.edit && b.refresh && b.close && !b.save && !b.cancel);
}

TEST(RentalSettings, SavesBothRecordsAndAppliesTheSkinAtOnce) {
    TestDatabase t;
    ScriptedPrompter prompter;
    QStringList skins;
    SettingsForm w(SettingsFormDesign::rentalSettings(), t.db(), prompter,
                   [&](const QString& v) { skins << v; });
    ASSERT_TRUE(w.open());
    // The same value is set again after edit, where it is kept.
    w.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่า ดีดี")); // browsing: ignored
    ASSERT_TRUE(w.edit());
    const auto b = w.buttons();
    // Editing turns the buttons over: only save and cancel are on.
    EXPECT_TRUE(!b.edit && !b.refresh && !b.close && b.save && b.cancel);
    w.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่า ดีดี"));
    w.set(QStringLiteral("HEAD1"), QStringLiteral("ใบเช่าสินค้า"));
    w.set(QStringLiteral("PREFIX1"), QStringLiteral("RT1"));
    // Leaving PREFIX1 with RT1 shows the RentalPrefix prompt; leaving it with RT12 shows nothing,
    // and neither changes the value, which stays RT1.
    w.leave(QStringLiteral("PREFIX1"), QStringLiteral("RT1")); // told, and kept
    w.leave(QStringLiteral("PREFIX1"), QStringLiteral("RT12"));
    w.setChoice(QStringLiteral("BUSINESS"), 2);
    w.setChoice(QStringLiteral("LINE9"), 0);
    w.setChoice(QStringLiteral("COM_PORT"), 2);
    w.setChoice(QStringLiteral("SKIN_RENT"), 0);
    ASSERT_TRUE(w.save());
    // The one prompt is the one left by RT1 at PREFIX1; the save itself adds none.
    EXPECT_EQ(prompter.texts(), QStringList{SettingsTexts::RentalPrefix});
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), QStringLiteral("ใบเช่าสินค้า"));
    EXPECT_EQ(stored(t, "v_rent_sys", "prefix1"), QStringLiteral("RT1"));
    EXPECT_EQ(stored(t, "v_rent_sys", "business"), QStringLiteral("2"));
    EXPECT_EQ(stored(t, "v_rent_sys", "line9"), QStringLiteral("0"));
    EXPECT_EQ(stored(t, "v_rent_sys", "com_port"), QStringLiteral("2"));
    EXPECT_EQ(stored(t, "v_rent_sys", "skin_rent"), QStringLiteral("0"));
    // The first skin caption ("1") switches the skin off; the second loads the first file.
    EXPECT_EQ(skins, QStringList{QStringLiteral("0")});
    // A second edit choosing SKIN_RENT 1 calls the skin callback again at the save, with 1.
    ASSERT_TRUE(w.edit());
    w.setChoice(QStringLiteral("SKIN_RENT"), 1);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(skins, QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_FALSE(w.isEditing());
}

TEST(RentalSettings, CancelDropsTheEditsAndARefusedSaveKeepsThem) {
    TestDatabase t;
    ScriptedPrompter prompter;
    SettingsForm w(SettingsFormDesign::rentalSettings(), t.db(), prompter, {});
    ASSERT_TRUE(w.open());
    // PREFIX2 as stored, to compare after cancel.
    const QString before = w.value(QStringLiteral("PREFIX2")).toString();
    ASSERT_TRUE(w.edit());
    w.set(QStringLiteral("PREFIX2"), QStringLiteral("XX"));
    // Cancel puts the stored values back and ends editing.
    w.cancel();
    EXPECT_EQ(w.value(QStringLiteral("PREFIX2")).toString(), before);
    EXPECT_FALSE(w.isEditing());

    // A prefix wider than its field is refused by the store: told, nothing written, still editing.
    ASSERT_TRUE(w.edit());
    // OF_NAME is valid and goes to kelmsys, while PREFIX2 goes to v_rent_sys, so the refusal shows
    // both records are written together or not at all.
    w.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านใหม่"));
    w.set(QStringLiteral("PREFIX2"), QStringLiteral("ABCDEF"));
    EXPECT_FALSE(w.save());
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("ข้อมูล หมวดใบคืน ยาวเกิน 4 ตัวอักษร")))
        << "the refusal names the field as the window does: " << prompter.last().toStdString();
    EXPECT_TRUE(w.isEditing());
    // The refused value stays in the form for the user to correct.
    EXPECT_EQ(w.value(QStringLiteral("PREFIX2")).toString(), QStringLiteral("ABCDEF"));
    EXPECT_NE(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านใหม่")) << "all or nothing";
}

// The slips print the shop's tax ID and place of business as a tax invoice must: a wrong check
// digit or a branch that is not five digits is told and nothing is written.
TEST(RentalSettings, TheTaxIdAndBranchAreCheckedAtSaving) {
    TestDatabase t;
    ScriptedPrompter prompter;
    SettingsForm w(SettingsFormDesign::rentalSettings(), t.db(), prompter, {});
    ASSERT_TRUE(w.open());
    // The first two IDs differ only in their last digit; the branches refused are one digit long
    // or not all digits, and an empty ID with an empty branch is accepted.
    const struct {
        const char* taxId;
        const char* branch;
        bool saved;
    } cases[] = {{"0105551234568", "", false},
                 {"0105551234567", "1", false},
                 {"0105551234567", "0000A", false},
                 {"", "", true},
                 {"0105551234567", "00003", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.taxId) + "/" + c.branch);
        // Cleared so each case sees only its own prompts.
        prompter.clear();
        // A refused save keeps editing and an accepted one ends it, so edit is called only when
        // the last case left the form browsing.
        if (!w.isEditing()) {
            ASSERT_TRUE(w.edit());
        }
        w.set(QStringLiteral("OF_TAXID"), QString::fromLatin1(c.taxId));
        w.set(QStringLiteral("OF_BRANCH"), QString::fromLatin1(c.branch));
        EXPECT_EQ(w.save(), c.saved);
        EXPECT_EQ(prompter.texts().isEmpty(), c.saved);
        EXPECT_EQ(w.isEditing(), !c.saved) << "a refusal keeps the typing";
        if (c.saved) {
            EXPECT_EQ(stored(t, "kelmsys", "of_taxid"), QString::fromLatin1(c.taxId));
            EXPECT_EQ(stored(t, "kelmsys", "of_branch"), QString::fromLatin1(c.branch));
        }
    }
}

// The entries take no more than the tables keep: the shop name is the shared shop record's
// (80 characters), so a long name typed in is cut at 80 and saved, never refused at the save.
TEST(RentalSettingsWindow, EntriesAreAsWideAsTheFieldsTheyWrite) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ProgramState state;
    // The window is built from a context carrying the test database's alias, prompter and state.
    WindowContext context;
    context.alias = t.alias();
    context.prompter = &prompter;
    context.state = &state;
    std::unique_ptr<SettingsWindow> opened(
        SettingsWindow::create(SettingsFormDesign::rentalSettings(), context));
    ASSERT_NE(opened, nullptr);
    SettingsWindow& window = *opened;
    const struct {
        const char* field;
        int width;
    } cases[] = {{"OF_NAME", 80}, {"OF_TAXID", 13}, {"OF_BRANCH", 5}, {"OF_ZIP", 5}, {"OF_TEL", 25},
                 {"PREFIX1", 4},  {"PREFIX4", 4},   {"HEAD1", 80},    {"FOOT2", 80}};
    for (const auto& c : cases) {
        QLineEdit* e = window.entry(QString::fromLatin1(c.field));
        ASSERT_NE(e, nullptr) << c.field;
        // Each entry's maxLength equals its column width, so the entry itself cuts what is typed.
        EXPECT_EQ(e->maxLength(), c.width) << c.field;
    }

    QTest::mouseClick(window.editButton(), Qt::LeftButton);
    QLineEdit* name = window.entry(QStringLiteral("OF_NAME"));
    name->selectAll();
    // 120 characters go in; the entry keeps the first 80, so the save meets a value that fits and
    // shows no prompt.
    typeText(name, QString(120, QChar(u'ก')));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(prompter.texts().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QString(80, QChar(u'ก')));
}

TEST(RentalSettings, EnterMovesOnInTheWindowsOrder) {
    // PREFIX3 and PREFIX4 both move to HEAD1, and FOOT2, the last field, gives an empty name.
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"OF_NAME", "OF_TAXID"},  {"OF_TAXID", "OF_BRANCH"},
                 {"OF_BRANCH", "OF_ADD1"}, {"OF_FAX", "PREFIX1"},
                 {"PREFIX3", "HEAD1"},     {"PREFIX4", "HEAD1"},
                 {"HEAD2", "FOOT2"},       {"FOOT2", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SettingsFormDesign::rentalSettings().nextOnEnter(QString::fromLatin1(c.from)),
                  QString::fromLatin1(c.to))
            << c.from;
}

TEST(RentalSettingsWindow, EditedWithTheKeyboardFromTheMenu) {
    TestDatabase t;
    ProgramState state;
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    Rental::TMAIN w(t.alias(), prompter, state, LocalFiles({folder.path()}));
    w.show();
    QApplication::setActiveWindow(&w);
    w.applyAccessLevel(1);
    w.action(RentalCommand::Settings)->trigger();
    // The settings open as the one and only sub-window of the workspace.
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    auto* settings =
        qobject_cast<SettingsWindow*>(w.workspace()->subWindowList().first()->widget());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral(" ข้อมูลระบบ"));
    // Browsing leaves save off until edit is clicked.
    EXPECT_FALSE(settings->saveButton()->isEnabled());

    QTest::mouseClick(settings->editButton(), Qt::LeftButton);
    EXPECT_TRUE(settings->saveButton()->isEnabled());
    EXPECT_FALSE(settings->editButton()->isEnabled());
    QLineEdit* name = settings->entry(QStringLiteral("OF_NAME"));
    // Edit puts focus on the shop name, the first field in Enter order.
    EXPECT_EQ(settings->focusWidget(), name);
    name->selectAll();
    typeText(name, QStringLiteral("ร้านเช่าหนังสือ"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(settings->focusWidget(), settings->entry(QStringLiteral("OF_TAXID")));

    QLineEdit* prefix = settings->entry(QStringLiteral("PREFIX3"));
    prefix->setFocus();
    prefix->selectAll();
    typeText(prefix, QStringLiteral("BUY"));
    QTest::keyClick(prefix, Qt::Key_Return);
    EXPECT_EQ(settings->focusWidget(), settings->entry(QStringLiteral("HEAD1")));
    // Return at PREFIX3 after BUY shows the same RentalPrefix prompt as leaving PREFIX1 with RT1,
    // and still moves on.
    EXPECT_EQ(prompter.texts(), QStringList{SettingsTexts::RentalPrefix});

    // Clicking the button of index 1 in the BUSINESS group chooses 1, which the save stores as
    // text.
    settings->choiceButtons(QStringLiteral("BUSINESS"))->button(1)->click();
    QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(settings->editButton()->isEnabled());
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่าหนังสือ"));
    EXPECT_EQ(stored(t, "v_rent_sys", "prefix3"), QStringLiteral("BUY"));
    EXPECT_EQ(stored(t, "v_rent_sys", "business"), QStringLiteral("1"));
    // After the save the button is still checked, so the choice shown agrees with the stored
    // value.
    EXPECT_TRUE(settings->choiceButtons(QStringLiteral("BUSINESS"))->button(1)->isChecked());
}

} // namespace

namespace {

// Two stations, each on its own connection, editing the settings (the shop record and
// v_rent_sys): the second save over settings saved meanwhile is refused.
class RentalSettingsStations : public ::testing::TestWithParam<int> {};

// Station A saves first; B had opened before that save, so its own save is refused, it leaves
// editing and shows A's values, and its FOOT1 is not written.
TEST_P(RentalSettingsStations, SettingsSavedMeanwhileAreNotUndone) {
    TestDatabase t;
    const auto other = t.connect(QStringLiteral("station-b"));
    ScriptedPrompter pa, pb;
    SettingsForm a(SettingsFormDesign::rentalSettings(), t.db(), pa, {});
    SettingsForm b(SettingsFormDesign::rentalSettings(), other->db(), pb, {});
    ASSERT_TRUE(a.open() && b.open());
    ASSERT_TRUE(a.edit() && b.edit());
    a.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่า ดีดี"));
    a.set(QStringLiteral("HEAD1"), QStringLiteral("ใบเช่าสินค้า"));
    ASSERT_TRUE(a.save()) << pa.texts().join(QLatin1Char('|')).toStdString();

    // Milliseconds between A's save and B's: the refusal must hold whether the saves are close
    // together or a second apart.
    QThread::msleep(GetParam());
    b.set(QStringLiteral("FOOT1"), QStringLiteral("ขอบคุณ"));
    EXPECT_FALSE(b.save());
    EXPECT_EQ(pb.last(), EditGuard::changedOnSaveMessage());
    EXPECT_FALSE(b.isEditing());
    EXPECT_EQ(b.value(QStringLiteral("OF_NAME")).toString(), QStringLiteral("ร้านเช่า ดีดี"));
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), QStringLiteral("ใบเช่าสินค้า"));
    EXPECT_NE(stored(t, "v_rent_sys", "foot1"), QStringLiteral("ขอบคุณ"));

    // After editing again from the reloaded values, B's save goes through and keeps A's changes.
    ASSERT_TRUE(b.edit());
    b.set(QStringLiteral("FOOT1"), QStringLiteral("ขอบคุณ"));
    ASSERT_TRUE(b.save()) << pb.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stored(t, "v_rent_sys", "foot1"), QStringLiteral("ขอบคุณ"));
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), QStringLiteral("ใบเช่าสินค้า"));
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));
}

// 0 and 1000 are the delays in milliseconds.
INSTANTIATE_TEST_SUITE_P(AtOnceAndOneSecondApart, RentalSettingsStations,
                         ::testing::Values(0, 1000));

// B, on a machine of its own, saves the settings while A has them open: A is refused and shows
// what B stored. Then B opens them while A edits again: A's save goes through, nothing having
// changed meanwhile, and B is refused.
TEST(RentalSettingsStationProcesses, TheSecondSaveIsRefusedAndNothingOfTheFirstIsLost) {
    TestDatabase t;
    ScriptedPrompter prompter;
    SettingsForm a(SettingsFormDesign::rentalSettings(), t.db(), prompter, {});
    ASSERT_TRUE(a.open() && a.edit());
    {
        // B runs as a separate process of EDIT_STATION, saving HEAD1; the braces end it before A
        // saves.
        StationProcess b(QStringLiteral(EDIT_STATION),
                         {QStringLiteral("rental-settings"), QStringLiteral("HEAD1"),
                          QStringLiteral("ใบเช่าสินค้า")});
        ASSERT_EQ(b.opened(), QStringLiteral("editing settings"));
        EXPECT_EQ(b.saveNow(), QStringList{QStringLiteral("saved settings")});
    }
    a.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่า ดีดี"));
    // A opened before B's save, so its save is refused and OF_NAME is not written.
    EXPECT_FALSE(a.save());
    EXPECT_EQ(prompter.last(), EditGuard::changedOnSaveMessage());
    // The refusal reloads the form, which now shows B's HEAD1.
    EXPECT_EQ(a.value(QStringLiteral("HEAD1")).toString(), QStringLiteral("ใบเช่าสินค้า"));
    EXPECT_NE(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));

    ASSERT_TRUE(a.edit());
    StationProcess b(
        QStringLiteral(EDIT_STATION),
        {QStringLiteral("rental-settings"), QStringLiteral("HEAD1"), QStringLiteral("ใบยืม")});
    ASSERT_EQ(b.opened(), QStringLiteral("editing settings"));
    a.set(QStringLiteral("OF_NAME"), QStringLiteral("ร้านเช่า ดีดี"));
    // Nothing changed since A's second edit, so A's save is taken and B's later save is the one
    // refused.
    ASSERT_TRUE(a.save()) << prompter.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ToldChangedMeanwhile(b.saveNow()));
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), QStringLiteral("ร้านเช่า ดีดี"));
    // HEAD1 is still the first process's value; B's second value was never written.
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), QStringLiteral("ใบเช่าสินค้า"));
}

// Both machines have the settings open, then both save at once or a second apart: exactly one
// save is taken (the first, when apart), the other is told, and only the change taken is stored.
TEST_P(RentalSettingsStations, TwoMachinesSavingAtOnceTakeOneSaveOnly) {
    TestDatabase t;
    // Values before either station saves, to tell which one change was stored.
    const QString head = stored(t, "v_rent_sys", "head1");
    const QString name = stored(t, "kelmsys", "of_name");
    const TwoStationOutcome out = SaveAtTwoStations(
        QStringLiteral(EDIT_STATION),
        {QStringLiteral("rental-settings"), QStringLiteral("HEAD1"), QStringLiteral("ใบเช่าดีวีดี")},
        {QStringLiteral("rental-settings"), QStringLiteral("OF_NAME"), QStringLiteral("ร้านดี")},
        GetParam());
    // ExpectOneTaken gives the index of the save taken, 0 for the HEAD1 change and 1 for the
    // OF_NAME one, or -1, which the assert rejects.
    const int taken = ExpectOneTaken(out, GetParam());
    ASSERT_NE(taken, -1);
    // Only the taken change is stored; the other field keeps its value from before.
    EXPECT_EQ(stored(t, "v_rent_sys", "head1"), taken == 0 ? QStringLiteral("ใบเช่าดีวีดี") : head);
    EXPECT_EQ(stored(t, "kelmsys", "of_name"), taken == 0 ? name : QStringLiteral("ร้านดี"));
}

} // namespace
