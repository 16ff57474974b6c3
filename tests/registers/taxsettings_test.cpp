// The tax and PromptPay settings: the places of business, the till's registration, the
// PromptPay receiver, and the tax rates by day which only level 1 changes.
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/registers/registers.h"
#include "shopcore/registers/registerworkflow.h"
#include "shopcore/registers/screens/shopsettingswindow.h"
#include "shopcore/registers/shopsettingsstore.h"
#include "shopcore/registers/shopsettingsworkflow.h"
#include "testdatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The workflow member is declared after the database and the prompter, so both exist when it is
// built.
class TaxSettings : public ::testing::Test {
protected:
    TestDatabase t;
    ScriptedPrompter prompter;
    ShopSettingsWorkflow flow{t.db(), prompter, QStringLiteral("Ortiga"), {}};
};

TEST_F(TaxSettings, PlacesOfBusinessAndPromptPayAreCheckedAndSaved) {
    ASSERT_TRUE(flow.open());
    flow.edit();
    struct Case {
        const char* field;
        const char* bad;
        const char* good;
    } cases[] = {
        {"OF_TAXID", "0105536092642", "0105536092641"}, // the shop's own, check digit 1
        {"OF_BRANCH", "001", "00000"},
        {"PP_ID", "08123", "081-234-5678"},
        // An identification number with a wrong check digit; a 15-digit e-wallet in groups.
        {"PP_ID", "0105536092642", "1400 0081 2345 678"},
        {"PP_BILLER", "0105536092641", "010553609264100"},
    };
    // For each case a bad value is refused with exactly one message and editing goes on; the good
    // value is then set so that later cases are not held back by it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        flow.set(QString::fromLatin1(c.field), QString::fromLatin1(c.bad));
        // Cleared before each save, so only that save's messages are counted.
        prompter.clear();
        EXPECT_FALSE(flow.save());
        ASSERT_EQ(prompter.texts().size(), 1);
        EXPECT_TRUE(flow.isEditing());
        flow.set(QString::fromLatin1(c.field), QString::fromLatin1(c.good));
    }
    // A registration number is set before the final save, which runs with only good values in
    // every field.
    flow.set(QStringLiteral("POS_REGNO"), QStringLiteral("E051234567890"));
    EXPECT_TRUE(flow.save());
    const QVariantMap stored = ShopSettingsStore::read(t.db());
    EXPECT_EQ(stored.value(QStringLiteral("OF_BRANCH")), QVariant(QStringLiteral("00000")));
    // Kept whole, as its digits: not cut to 13 and read as an identification number.
    EXPECT_EQ(stored.value(QStringLiteral("PP_ID")), QVariant(QStringLiteral("140000812345678")));
    EXPECT_EQ(stored.value(QStringLiteral("OF_TAXID")), QVariant(QStringLiteral("0105536092641")));
    EXPECT_EQ(stored.value(QStringLiteral("PP_BILLER")),
              QVariant(QStringLiteral("010553609264100")));
    EXPECT_EQ(stored.value(QStringLiteral("POS_REGNO")), QVariant(QStringLiteral("E051234567890")));
}

TEST_F(TaxSettings, OnlyLevelOneChangesTheRates) {
    // Each of these levels is refused, even while editing.
    for (int level : {0, 2, 5}) {
        SCOPED_TRACE(level);
        flow.setAccessLevel(level);
        ASSERT_TRUE(flow.open());
        flow.edit();
        EXPECT_FALSE(flow.ratesEditable());
        prompter.clear();
        EXPECT_FALSE(flow.setVatRate(QStringLiteral("01/10/2569"), QStringLiteral("8.5")));
        // A refused rate gives exactly one message, ratesLevelMessage.
        EXPECT_EQ(prompter.texts(), QStringList{ShopSettingsWorkflow::ratesLevelMessage()});
        // Cancelling ends editing, so the next open and edit at the next level start fresh.
        flow.cancel();
    }
    // No level other than 1 reached the rate store.
    EXPECT_EQ(VatRateStore::read(t.db()), InitialVatRates());

    flow.setAccessLevel(1);
    ASSERT_TRUE(flow.open());
    // Level 1 alone is not enough: the rates can be changed only while editing.
    EXPECT_FALSE(flow.ratesEditable()) << "not while browsing";
    flow.edit();
    ASSERT_TRUE(flow.ratesEditable());
    EXPECT_TRUE(flow.setVatRate(QStringLiteral("01/10/2571"), QStringLiteral("10")));
    EXPECT_TRUE(flow.setVatRate(QStringLiteral("01/10/2569"), QStringLiteral("8.5")));
    // Setting a rate for a day that already has one replaces it instead of adding a row, so three
    // rows remain.
    EXPECT_TRUE(
        flow.setVatRate(QStringLiteral("01/10/2571"), QStringLiteral("9"))); // that day again
    // Rows are kept in day order: the day set second sorts before the one set first. The typed
    // Buddhist-era year is 543 above the QDate year.
    const VatRateTable expected = {
        InitialVatRates().first(), {QDate(2026, 10, 1), 8.5}, {QDate(2028, 10, 1), 9}};
    EXPECT_EQ(flow.vatRates(), expected);
    // Refused: a day that is none, a rate above 100 or no rate; the row since the beginning
    // cannot be removed.
    prompter.clear();
    EXPECT_FALSE(flow.setVatRate(QStringLiteral("31/02/2569"), QStringLiteral("8")));
    EXPECT_FALSE(flow.setVatRate(QStringLiteral("01/01/2570"), QStringLiteral("120")));
    EXPECT_FALSE(flow.setVatRate(QStringLiteral("01/01/2570"), QString()));
    // Each of the three refusals gives one message.
    EXPECT_EQ(prompter.texts().size(), 3);
    // Row 0 is the row that applies since the beginning, so it cannot be removed; removing row 2
    // takes out the later day.
    EXPECT_FALSE(flow.removeVatRate(0));
    EXPECT_TRUE(flow.removeVatRate(2));
    EXPECT_EQ(flow.vatRates().size(), 2);
    // The empty day changes the rate since the beginning.
    EXPECT_TRUE(flow.setVatRate(QStringLiteral("  /  /    "), QStringLiteral("7.5")));
    EXPECT_TRUE(flow.save());
    // A null QDate marks the row that applies since the beginning, which now holds 7.5.
    const VatRateTable saved = {{QDate(), 7.5}, {QDate(2026, 10, 1), 8.5}};
    EXPECT_EQ(VatRateStore::read(t.db()), saved);

    // Cancelled changes are dropped.
    flow.edit();
    EXPECT_TRUE(flow.setVatRate(QStringLiteral("01/01/2570"), QStringLiteral("9")));
    flow.cancel();
    // Cancel drops the added row both from the workflow's table and from the store.
    EXPECT_EQ(flow.vatRates(), saved);
    EXPECT_EQ(VatRateStore::read(t.db()), saved);
}

// The buyer's number is checked when it is saved in the customer register.
TEST(CustomerTaxId, TheCheckDigitAndTheBranchAreCheckedOnSaving) {
    TestDatabase t;
    ScriptedPrompter prompter;
    // Drives the retail customer register directly.
    RegisterWorkflow w(customerRegister(ProgramKind::Retail), t.db(), prompter);
    w.open();
    struct Case {
        const char* card;
        const char* branch;
        bool saved;
    } cases[] = {
        {"0105536092642", "", false},                     // the last digit is wrong
        {"010553609264", "", false},                      // twelve digits
        {"0105536092641", "001", false},                  // a branch of three digits
        {"0105536092641", "00001", true}, {"", "", true}, // nothing typed: nothing to check
    };
    // Each added customer gets its own code, C0001 to C0005, from ++n padded to four digits with
    // zeros.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        w.add();
        w.setText(QStringLiteral("CUST_NO"),
                  QStringLiteral("C%1").arg(++n, 4, 10, QLatin1Char('0')));
        w.setText(QStringLiteral("CUST_NAME"), QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
        w.setText(QStringLiteral("CUST_CRE"), QStringLiteral("สด"));
        w.setText(QStringLiteral("CUST_CARD"), QString::fromLatin1(c.card));
        w.setText(QStringLiteral("CUST_BRANCH"), QString::fromLatin1(c.branch));
        prompter.clear();
        EXPECT_EQ(w.save(), c.saved);
        // A case saves exactly when no message is shown.
        EXPECT_EQ(prompter.texts().isEmpty(), c.saved) << prompter.texts().join('|').toStdString();
        // A refused add is cancelled so the next add starts clean.
        if (!c.saved)
            w.cancel();
    }
    EXPECT_EQ(prompter.texts(), QStringList());
}

// With a biller, the customers whose codes the banks do not take as a reference are named on
// saving; the second reference's choice is kept.
TEST_F(TaxSettings, CustomerCodesTheBanksDoNotTakeAreNamedWhenTheBillerIsSaved) {
    // Of these four codes, the expected message below names only A-003 and ก0001.
    for (const char* code : {"AB001", "ab002", "ก0001", "A-003"})
        Records::insert(t.db(), QStringLiteral("Customer"),
                        {{QStringLiteral("CUST_NO"), QString::fromUtf8(code)}}, "test");
    ASSERT_TRUE(flow.open());
    flow.edit();
    // Sets the second-reference choice while there is still no biller, so nothing is named on
    // saving.
    flow.set(QStringLiteral("PP_REF2"), QStringLiteral("1"));
    prompter.clear();
    ASSERT_TRUE(flow.save());
    EXPECT_EQ(prompter.texts(), QStringList{}) << "no biller: nothing to say";

    flow.edit();
    // Once a biller is set, saving names the customer codes that cannot serve as a reference.
    flow.set(QStringLiteral("PP_BILLER"), QStringLiteral("010553609264100"));
    prompter.clear();
    ASSERT_TRUE(flow.save());
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_EQ(
        prompter.texts().first(),
        QStringLiteral("รหัสลูกค้า A-003, ก0001 ใช้เป็นเลขอ้างอิงของการชำระแบบ Bill Payment ไม่ได้ "
                       "(ธนาคารรับเฉพาะตัวอักษร A-Z และตัวเลข) ใบวางบิลของลูกค้าเหล่านี้จะไม่มีรหัสพร้อมเพย์ "
                       "แก้รหัสลูกค้าในทะเบียนลูกค้า หรือไม่ใช้รหัสผู้รับชำระ"));
    // The save with the message still goes through and keeps the PP_REF2 choice.
    EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("PP_REF2")),
              QVariant(QStringLiteral("1")));
}

// The window's level is asked at every save: a logout, or a login at another level, since the
// editing began takes the rights it gave.
TEST_F(TaxSettings, ASaveChecksTheLevelOfWhoeverIsLoggedInNow) {
    ProgramState state;
    state.accessLevel = 1;
    // The lambda is called at each save, so changing state.accessLevel later changes what that
    // save sees.
    flow.setCurrentLevel([&state] { return state.accessLevel; });
    ASSERT_TRUE(flow.open());
    flow.edit();
    // This form also takes a note and an end day for the rate.
    ASSERT_TRUE(flow.setVatRate(QStringLiteral("01/10/2569"), QStringLiteral("8.5"),
                                QStringLiteral("ประกาศทดสอบ"), QStringLiteral("30/09/2570")));
    flow.set(QStringLiteral("OF_BRANCH"), QStringLiteral("00001"));
    // Level 0 is refused as logged out; level 2 is refused over the rate change; level 1 saves. A
    // refused save stays in editing, so the next step can save again without calling edit().
    struct Step {
        int level;
        QString message; // empty: saved
    } steps[] = {{0, ShopSettingsWorkflow::loggedOutMessage()},
                 {2, ShopSettingsWorkflow::ratesLevelMessage()},
                 {1, {}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        state.accessLevel = s.level;
        prompter.clear();
        EXPECT_EQ(flow.save(), s.message.isEmpty());
        if (!s.message.isEmpty()) {
            EXPECT_EQ(prompter.texts(), QStringList{s.message});
            // A refused save stores neither the rates nor the branch, not just part of the record.
            EXPECT_EQ(VatRateStore::read(t.db()), InitialVatRates()) << "nothing stored";
            EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("OF_BRANCH")).toString(),
                      QString());
        }
    }
    // The saved row keeps the note and the end day that were typed with it.
    const VatRateTable saved = {
        InitialVatRates().first(),
        {QDate(2026, 10, 1), 8.5, QStringLiteral("ประกาศทดสอบ"), QDate(2027, 9, 30), {}}};
    EXPECT_EQ(VatRateStore::read(t.db()), saved);
    // Logged out, the rates cannot be changed either.
    flow.edit();
    state.accessLevel = 0;
    // Editing does not help: with level 0 now current, the rates are locked.
    EXPECT_FALSE(flow.ratesEditable());
}

// The settings window on screen: the rates tab lets only a level 1 user set a rate.
class TaxSettingsGui : public ::testing::Test {
protected:
    // The context points at the fixture's prompter and state, which outlive the window built in
    // each test.
    void SetUp() override {
        state.edition = QStringLiteral("Ortiga");
        context.alias = t.alias();
        context.prompter = &prompter;
        context.state = &state;
        context.programName = QStringLiteral("Mervand");
    }
    // Waits until the window is active so that later key clicks reach the focused widgets; a
    // failed ASSERT returns only from this helper.
    static void activate(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Tab 2 is the tax tab; processing events lets the window react to the tab change.
    static void showTax(ShopSettingsWindow& w) {
        w.tabs()->setCurrentIndex(2);
        QApplication::processEvents();
    }

    TestDatabase t;
    ProgramState state;
    ScriptedPrompter prompter;
    WindowContext context;
};

TEST_F(TaxSettingsGui, ALevelOneUserSetsARateWithKeysAndSavesIt) {
    // The level is set before the window is built.
    state.accessLevel = 1;
    ShopSettingsWindow w(context);
    activate(w);
    showTax(w);
    EXPECT_EQ(w.tabs()->tabText(2), QStringLiteral("ภาษี / พร้อมเพย์"));
    ASSERT_EQ(w.vatRateTable()->rowCount(), 1);
    // A new store starts with one rate row, the one that applies since the beginning.
    EXPECT_EQ(w.vatRateTable()->item(0, 0)->text(), QStringLiteral("ตั้งแต่เริ่มต้น"));
    EXPECT_EQ(w.vatRateTable()->item(0, 1)->text(), QStringLiteral("7"));
    EXPECT_FALSE(w.vatRateFrom()->isEnabled()) << "not before editing";

    // The rate a store starts with was set by its decree up to 30/09/2569, which has passed.
    EXPECT_EQ(w.vatRateTable()->item(0, 2)->text(), QStringLiteral("30/09/2569"));
    // Column 3 shows "-" for a row whose entry day is not known.
    EXPECT_EQ(w.vatRateTable()->item(0, 3)->text(), QStringLiteral("-")) << "changed: unknown";
    EXPECT_TRUE(w.vatRateNote()->isVisible());
    // The note is expected to match VatRateExpiryNote for the initial rates and today's date.
    EXPECT_EQ(w.vatRateNote()->text(), VatRateExpiryNote(InitialVatRates(), QDate::currentDate()));

    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    // The tab is selected again after the click so that the rate fields are shown.
    showTax(w);
    ASSERT_TRUE(w.vatRateFrom()->isEnabled());
    QLineEdit* branch = w.entry(QStringLiteral("OF_BRANCH"));
    branch->setFocus();
    QTest::keyClicks(branch, QStringLiteral("00000"));
    QLineEdit* promptPay = w.entry(QStringLiteral("PP_ID"));
    promptPay->setFocus();
    // A 15-digit e-wallet typed in its groups fits the field whole.
    QTest::keyClicks(promptPay, QStringLiteral("1400 0081 2345 678"));

    w.vatRateFrom()->setFocus();
    // Moving the cursor to 0 lets the eight digits fill the day field from its start, without
    // typing slashes.
    w.vatRateFrom()->setCursorPosition(0);
    QTest::keyClicks(w.vatRateFrom(), QStringLiteral("01102569"));
    // Return in the day field moves focus to the rate field.
    QTest::keyClick(w.vatRateFrom(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.vatRateValue());
    QTest::keyClicks(w.vatRateValue(), QStringLiteral("8.5"));
    // Return in the rate field adds the row.
    QTest::keyClick(w.vatRateValue(), Qt::Key_Return);
    ASSERT_EQ(w.vatRateTable()->rowCount(), 2);
    EXPECT_EQ(w.vatRateTable()->item(1, 0)->text(), QStringLiteral("01/10/2569"));
    EXPECT_EQ(w.vatRateTable()->item(1, 1)->text(), QStringLiteral("8.5"));
    EXPECT_FALSE(w.vatRateNote()->isVisible()) << "the newest row has no end";

    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    const VatRateTable saved = {InitialVatRates().first(), {QDate(2026, 10, 1), 8.5}};
    EXPECT_EQ(VatRateStore::read(t.db()), saved);
    // Saving stamps today as the entry day of the new row only.
    EXPECT_EQ(w.vatRateTable()->item(1, 3)->text(), ThaiDateText(QDate::currentDate()))
        << "the day the row was entered";
    EXPECT_EQ(w.vatRateTable()->item(0, 3)->text(), QStringLiteral("-")) << "not changed";
    const QVariantMap stored = ShopSettingsStore::read(t.db());
    EXPECT_EQ(stored.value(QStringLiteral("OF_BRANCH")), QVariant(QStringLiteral("00000")));
    EXPECT_EQ(stored.value(QStringLiteral("PP_ID")), QVariant(QStringLiteral("140000812345678")));
    // After saving, the window goes back to browsing and the rate fields are disabled again.
    EXPECT_FALSE(w.vatRateFrom()->isEnabled()) << "browsing again";
}

TEST_F(TaxSettingsGui, OtherLevelsEditTheRecordButNotTheRates) {
    // Level 2 can edit the record but not the rates.
    state.accessLevel = 2;
    ShopSettingsWindow w(context);
    activate(w);
    QTest::mouseClick(w.editButton(), Qt::LeftButton);
    showTax(w);
    EXPECT_FALSE(w.vatRateFrom()->isEnabled());
    EXPECT_FALSE(w.setVatRateButton()->isEnabled());
    EXPECT_FALSE(w.removeVatRateButton()->isEnabled());
    bool told = false;
    // Looks for any visible label that shows ratesLevelMessage.
    for (const QLabel* l : w.findChildren<QLabel*>())
        told = told || (l->isVisible() && l->text() == ShopSettingsWorkflow::ratesLevelMessage());
    EXPECT_TRUE(told);
    QLineEdit* branch = w.entry(QStringLiteral("OF_BRANCH"));
    EXPECT_FALSE(branch->isReadOnly());
    branch->setFocus();
    QTest::keyClicks(branch, QStringLiteral("00002"));
    // The save stores the branch while the rates stay as they began.
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(ShopSettingsStore::read(t.db()).value(QStringLiteral("OF_BRANCH")),
              QVariant(QStringLiteral("00002")));
    EXPECT_EQ(VatRateStore::read(t.db()), InitialVatRates());
}

} // namespace
