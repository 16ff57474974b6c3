/*
 * Drives the shop settings and price levels windows through real widgets, using QTest mouse clicks
 * and key presses. The fixture fills a WindowContext with the test database alias, a scripted
 * prompter, a program state and a skin callback that records each applied skin. Each test builds a
 * window from that context, shows and activates it, clicks Edit, types, and clicks Save or Cancel.
 * It then checks buttons, focus, prompts, and what ShopSettingsStore, PriceLevelStore or
 * NumberQueue hold. Several tests change the store through the test's own connection while a
 * window is open, acting as another station.
 */
#include "keyboard.h"
#include "scriptedprompter.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/numberqueue.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/registers/pricelevelstore.h"
#include "shopcore/registers/screens/pricelevelswindow.h"
#include "shopcore/registers/screens/shopsettingswindow.h"
#include "shopcore/registers/shopsettingsstore.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RegistersGui : public ::testing::Test {
protected:
    void SetUp() override {
        state.edition = QStringLiteral("Ortiga");
        state.accessLevel = 2; // the settings open from the menu after a login
        context.alias = t.alias();
        context.prompter = &prompter;
        context.state = &state;
        context.programName = QStringLiteral("Mervand");
        // Records each skin value the window applies, so tests can tell whether a save went
        // through.
        context.applySkin = [this](const QString& v) { skins << v; };
    }
    // Shows a tab the way a click on it does: laid out before anything on it is clicked.
    static void showTab(ShopSettingsWindow& w, int index) {
        // processEvents lets the tab lay out its widgets, so buttons have their real size before
        // clickChoice computes a point from their height.
        w.tabs()->setCurrentIndex(index);
        QApplication::processEvents();
    }
    // A radio button answers clicks on its circle and caption only.
    static void clickChoice(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Waits until the window is active, because keyboard focus reaches only widgets in the active
    // window; the ASSERT ends only this helper, not the calling test.
    static void activate(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    TestDatabase t;
    ProgramState state;
    ScriptedPrompter prompter;
    WindowContext context;
    QStringList skins;
};

// Checks the browsing buttons first. Then it checks that a click on the logo picture pastes the
// clipboard image only while editing, and that the help panel opens from the how-to link and
// closes from its own button.
TEST_F(RegistersGui, SettingsAreEditedWithKeysAndTheLogoIsPastedWhileEditing) {
    ShopSettingsWindow w(context);
    activate(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ"));
    EXPECT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_FALSE(w.logoHelpPanel()->isVisible());
    EXPECT_TRUE(w.editButton()->isEnabled() && w.refreshButton()->isEnabled() &&
                w.closeButton()->isEnabled());
    EXPECT_FALSE(w.cancelButton()->isEnabled() || w.saveButton()->isEnabled());
    EXPECT_EQ(w.choice(QStringLiteral("LINE5"))->button(1)->text(),
              QStringLiteral("แบบที่  2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว "));
    EXPECT_TRUE(w.choice(QStringLiteral("SKIN_BUSINESS"))->button(0)->isChecked()); // "0" is "1"

    // A 32 by 16 image on the clipboard; its size is checked again once the image has been stored.
    QImage logo(32, 16, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QApplication::clipboard()->setImage(logo);
    QTest::mouseClick(w.logoPicture(), Qt::LeftButton); // before editing: nothing
    EXPECT_TRUE(w.logoPicture()->pixmap().isNull());

    QTest::mouseClick(w.logoHowTo(), Qt::LeftButton);
    EXPECT_TRUE(w.logoHelpPanel()->isVisible());
    QTest::mouseClick(w.logoHelpPanel()->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_FALSE(w.logoHelpPanel()->isVisible());

    // Edit enables only Save and Cancel and puts the focus on the name. Enter steps to the tax id,
    // and Enter in the e-mail entry wraps back to the name.
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    EXPECT_FALSE(w.editButton()->isEnabled() || w.closeButton()->isEnabled());
    EXPECT_TRUE(w.saveButton()->isEnabled() && w.cancelButton()->isEnabled());
    QLineEdit* name = w.entry(QStringLiteral("OF_NAME"));
    EXPECT_EQ(QApplication::focusWidget(), name);
    typeText(name, QStringLiteral("ร้านสมใจ"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.entry(QStringLiteral("OF_TAXID")));
    QTest::keyClick(w.entry(QStringLiteral("OF_EMAIL")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), name); // back to the name
    QTest::mouseClick(w.logoPicture(), Qt::LeftButton);
    EXPECT_FALSE(w.logoPicture()->pixmap().isNull());

    // The choices sit on the second tab. Each choice group stores the index of its checked button
    // as text, so button 2 of SKIN_BUSINESS saves as 2 and button 4 of LINE5 as 4. The skin is
    // also applied once through the callback.
    showTab(w, 1);
    clickChoice(w.choice(QStringLiteral("SKIN_BUSINESS"))->button(2));
    clickChoice(w.choice(QStringLiteral("LINE5"))->button(4));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(skins, QStringList{QStringLiteral("2")});
    EXPECT_NE(prompter.last(), ShopSettingsWorkflow::drawerPortMessage()) << "no restart asked for";
    EXPECT_FALSE(w.refreshButton()->isEnabled());

    const QVariantMap stored = ShopSettingsStore::read(t.db());
    EXPECT_EQ(stored.value(QStringLiteral("OF_NAME")), QVariant(QStringLiteral("ร้านสมใจ")));
    EXPECT_EQ(stored.value(QStringLiteral("SKIN_BUSINESS")), QVariant(QStringLiteral("2")));
    EXPECT_EQ(stored.value(QStringLiteral("LINE5")), QVariant(QStringLiteral("4")));
    QImage storedLogo;
    // The logo is stored as encoded image bytes that load back into the pasted 32 by 16 image.
    ASSERT_TRUE(storedLogo.loadFromData(stored.value(QStringLiteral("OF_LOGO")).toByteArray()));
    EXPECT_EQ(storedLogo.size(), QSize(32, 16));
}

// Choosing button 1 stores its index, 1, in place of the null value.
TEST_F(RegistersGui, TheSlipRollIs80MillimetresUntil58IsChosen) {
    // A store from before the setting holds no value: it reads as the 80 mm roll.
    Records::updateSingle(t.db(), "Kelmsys", {{"VIEW3", QVariant()}}, "test");
    ShopSettingsWindow w(context);
    activate(w);
    QButtonGroup* roll = w.choice(QStringLiteral("VIEW3"));
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->button(1)->text(), QStringLiteral("กว้าง 58 มม."));
    EXPECT_TRUE(roll->button(0)->isChecked());
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    showTab(w, 1);
    clickChoice(roll->button(1));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("VIEW3")),
              QVariant(QStringLiteral("1")));
}

// Enter in PREFIX1 sets the sample beside it to the prefix followed by 1. It also resets the
// QUE_INV_N number queue, so its last number starts with the prefix.
TEST_F(RegistersGui, EnterInTheFirstPrefixRestartsTheSeriesAndShowsItsHead) {
    ShopSettingsWindow w(context);
    activate(w);
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    showTab(w, 1);
    QLineEdit* prefix = w.entry(QStringLiteral("PREFIX1"));
    prefix->setFocus();
    prefix->clear();
    QTest::keyClicks(prefix, QStringLiteral("SALE"));
    QTest::keyClick(prefix, Qt::Key_Return);
    EXPECT_EQ(w.prefix1Sample()->text(), QStringLiteral("SALE1"));
    EXPECT_EQ(NumberQueue::last(t.db(), QStringLiteral("QUE_INV_N")),
              QStringLiteral("SALE1000000"));
}

// Enter moves the focus on, leaving PRN_TOP runs its number check, and processEvents lets the
// refusal bring the focus back. The save click is refused too: Save stays enabled and no skin is
// applied.
TEST_F(RegistersGui, APrintOffsetThatIsNoNumberIsRefusedOnLeavingIt) {
    ShopSettingsWindow w(context);
    activate(w);
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    showTab(w, 1);
    QLineEdit* top = w.entry(QStringLiteral("PRN_TOP"));
    top->setFocus();
    top->clear();
    QTest::keyClicks(top, QStringLiteral("abc"));
    QTest::keyClick(top, Qt::Key_Return); // on to the left offset ...
    QApplication::processEvents();
    EXPECT_EQ(prompter.last(), QStringLiteral("'abc' ไม่ใช่ตัวเลขที่ถูกต้อง"));
    EXPECT_EQ(QApplication::focusWidget(), top); // ... and back
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(w.saveButton()->isEnabled()); // still editing
    EXPECT_TRUE(skins.isEmpty());
}

// Cancelling always cancels: a number entry holding "12a" neither refuses the click on
// "ยกเลิก" nor asks about its text, in the settings and in the price levels.
TEST_F(RegistersGui, CancelThrowsAwayAnEntryThatIsNoNumber) {
    {
        // In the settings window, Cancel puts the entry's stored text back.
        ShopSettingsWindow w(context);
        activate(w);
        QTest::mouseClick(w.editButton(), Qt::LeftButton);
        showTab(w, 1);
        QLineEdit* top = w.entry(QStringLiteral("PRN_TOP"));
        const QString stored = top->text();
        top->setFocus();
        top->clear();
        QTest::keyClicks(top, QStringLiteral("12a"));
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
        EXPECT_FALSE(w.saveButton()->isEnabled()); // no longer editing
        EXPECT_EQ(top->text(), stored);
    }
    {
        // In the price levels window, typing an a after the 12 of level 3 starts editing, and
        // Cancel brings back 12.
        PriceLevelStore::write(t.db(), {1, 6, 12, 24, 48});
        PriceLevelsWindow w(context);
        activate(w);
        w.quantityEntry(3)->setFocus();
        QTest::keyClicks(w.quantityEntry(3), QStringLiteral("a"));
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.last().toStdString();
        EXPECT_FALSE(w.saveButton()->isEnabled());
        EXPECT_EQ(w.quantityEntry(3)->text(), QStringLiteral("12"));
    }
}

// The price levels window enters editing on the first change to an entry, without Edit. Two
// backspaces empty level 3's 12, so the save is refused with the incomplete-data message and the
// other entries stay as they were.
TEST_F(RegistersGui, PriceLevelButtonsFollowTheRecordAndEnterGoesRound) {
    PriceLevelStore::write(t.db(), {1, 6, 12, 24, 48});
    PriceLevelsWindow w(context);
    activate(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" ระดับราคาสินค้า"));
    EXPECT_EQ(w.quantityEntry(4)->text(), QStringLiteral("24"));
    EXPECT_TRUE(w.editButton()->isEnabled() && w.closeButton()->isEnabled() &&
                w.refreshButton()->isEnabled());
    EXPECT_FALSE(w.saveButton()->isEnabled());

    w.quantityEntry(3)->setFocus();
    QTest::keyClick(w.quantityEntry(3), Qt::Key_Backspace); // a change starts editing
    EXPECT_TRUE(w.saveButton()->isEnabled() && w.cancelButton()->isEnabled());
    EXPECT_FALSE(w.editButton()->isEnabled() || w.closeButton()->isEnabled() ||
                 w.refreshButton()->isEnabled());
    QTest::keyClick(w.quantityEntry(3), Qt::Key_Backspace); // level 3 now empty
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.last(), QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"));
    EXPECT_EQ(w.quantityEntry(5)->text(), QStringLiteral("48"));

    // Level 3 becomes 10; Enter steps to level 4, and Enter in level 5 wraps round to level 1.
    QTest::keyClicks(w.quantityEntry(3), QStringLiteral("10"));
    QTest::keyClick(w.quantityEntry(3), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.quantityEntry(4));
    QTest::keyClick(w.quantityEntry(5), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.quantityEntry(1));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_TRUE(w.editButton()->isEnabled());
    // The store lists levels from index 0, so value(2) is level 3, now 10.
    EXPECT_EQ(PriceLevelStore::read(t.db()).value(2), QVariant(10.0));
}

// The windows read the store through connections of their own; the test's connection is
// another station.
TEST_F(RegistersGui, SettingsEditShowsTheStoredRecordAndASaveOverAnotherStationsIsRefused) {
    // A change to OF_TEL made through the test's connection stays unseen until Edit reads the
    // record again.
    ShopSettingsWindow w(context);
    activate(w);
    const auto saveAtOtherStation = [&](const char* tel) {
        Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                              {{QStringLiteral("OF_TEL"), QString::fromLatin1(tel)}}, "station B");
    };
    saveAtOtherStation("053-111222");
    EXPECT_TRUE(w.entry(QStringLiteral("OF_TEL"))->text().isEmpty());
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    EXPECT_EQ(w.entry(QStringLiteral("OF_TEL"))->text(), QStringLiteral("053-111222"));

    QTest::keyClicks(w.entry(QStringLiteral("OF_NAME")), QStringLiteral("ShopA"));
    // A second change before saving makes the save fail with the changed-on-save message. The
    // window then shows the new stored tel, drops the typed name and returns to read-only
    // browsing.
    saveAtOtherStation("053-333444");
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), QStringList{EditGuard::changedOnSaveMessage()});
    EXPECT_EQ(w.entry(QStringLiteral("OF_TEL"))->text(), QStringLiteral("053-333444"));
    EXPECT_TRUE(w.entry(QStringLiteral("OF_NAME"))->text().isEmpty());
    EXPECT_TRUE(w.editButton()->isEnabled());
    EXPECT_TRUE(w.entry(QStringLiteral("OF_NAME"))->isReadOnly());
    EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("OF_TEL")),
              QVariant(QStringLiteral("053-333444")));
}

// Edit rereads level 5 as 50. Level 1 is then changed in the window while the store changes level
// 4 to 30, so the save is refused: the entries show the stored 1 and 30, and the store keeps the
// other station's levels.
TEST_F(RegistersGui, PriceLevelsSavedAtAnotherStationMeanwhileAreShownNotOverwritten) {
    PriceLevelStore::write(t.db(), {1, 6, 12, 24, 48});
    PriceLevelsWindow w(context);
    activate(w);
    PriceLevelStore::write(t.db(), {1, 6, 12, 24, 50});
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    EXPECT_EQ(w.quantityEntry(5)->text(), QStringLiteral("50"));

    QTest::keyClick(w.quantityEntry(1), Qt::Key_Backspace);
    QTest::keyClicks(w.quantityEntry(1), QStringLiteral("2"));
    PriceLevelStore::write(t.db(), {1, 6, 12, 30, 50});
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), QStringList{EditGuard::changedOnSaveMessage()});
    EXPECT_EQ(w.quantityEntry(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.quantityEntry(4)->text(), QStringLiteral("30"));
    EXPECT_TRUE(w.editButton()->isEnabled());
    EXPECT_EQ(PriceLevelStore::read(t.db()), QList<QVariant>({1.0, 6.0, 12.0, 30.0, 50.0}));
}

} // namespace
