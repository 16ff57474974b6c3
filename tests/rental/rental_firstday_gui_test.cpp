// A rental shop's first day, on a store just installed, through the program's own windows
// only: the first login leads to the shop's identity, an item is registered, three copies are
// bought on the purchase document, two are rented and finished, one comes back late and its
// fine is paid with the finished return, and all of it is found in the reports.
#include "rental/rentalmainwindow.h"
#include "shopcore/registers/screens/settingswindow.h"

#include "keyboard.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/documentnumber.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/firstuserworkflow.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/registers/productsearch.h"
#include "shopcore/registers/screens/productsearchscreen.h"
#include "shopcore/rentals/rentaltext.h"
#include "shopcore/rentals/screens/trent.h"
#include "shopcore/reports/journals.h"
#include "shopcore/reports/screens/reportwindow.h"
#include "shopcore/ui/registerscreen.h"
#include "shopcore/ui/userswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using C = RentalCommand;

// Lets closed windows go, as the event loop would.
void settle() {
    // Three rounds let events posted while one batch is handled be delivered by the next. Deferred
    // deletions are asked for by type because the plain call leaves them queued when no event loop
    // is running, and closed windows would then never be destroyed.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The Return after the text is how these screens are told an entry is finished and should be
// checked or taken up.
void typeEnter(QWidget* entry, const QString& text) {
    typeText(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

// Over what the entry holds already.
void retype(QLineEdit* entry, const QString& text) {
    // Focus and select-all make the typed text replace what the entry holds instead of adding to
    // it. For example, a price entry showing "0" that is given "100" ends as "100", not "0100".
    entry->setFocus();
    entry->selectAll();
    typeText(entry, text);
}

// The members are built in declaration order before SetUp and destroyed in reverse. The window is
// declared last, so it goes first, while the database, state and prompter it was given still
// exist.
class RentalFirstDay : public ::testing::Test {
protected:
    void SetUp() override {
        // The main window gets the test database alias, the scripted prompter that answers every
        // dialog, the shared program state, and local files rooted in the temporary folder.
        window = std::make_unique<Rental::TMAIN>(t.alias(), prompter, state,
                                                 LocalFiles({folder.path()}));
        // A fixed size gives the workspace the same area on every run.
        window->resize(1366, 768);
        window->show();
        // The main window is made active so that its workspace can report an active subwindow, as
        // the login check below needs.
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override {
        // Every subwindow is closed and destroyed here while the fixture's database and prompter
        // are still alive.
        window->workspace()->closeAllSubWindows();
        settle();
    }

    // The newest window of that kind in the workspace (the report window has no meta-object of
    // its own).
    template <class Window> Window* find() const {
        // The list comes in creation order, so walking it backwards returns the most recently
        // opened match, or nullptr if there is none.
        const QList<QMdiSubWindow*> subs = window->workspace()->subWindowList();
        for (auto it = subs.crbegin(); it != subs.crend(); ++it)
            if (auto* w = dynamic_cast<Window*>((*it)->widget()))
                return w;
        return nullptr;
    }
    template <class Window> Window* open(C command) {
        // A disabled command is reported with its number. Because the window is looked up by type,
        // an older window of the same kind can be returned if none opened.
        EXPECT_TRUE(window->action(command)->isEnabled()) << int(command);
        window->action(command)->trigger();
        return find<Window>();
    }
    // The subwindow is matched by its widget. Settling afterwards removes it before the next find
    // could pick it up again.
    void close(QWidget* w) {
        for (QMdiSubWindow* sub : window->workspace()->subWindowList())
            if (sub->widget() == w)
                sub->close();
        settle();
    }
    // An entry may be a line edit itself or a composite widget that holds one. In that case the
    // first line edit inside it is used.
    static QLineEdit* line(RegisterScreen* s, const char* field) {
        QWidget* e = s->entry(QString::fromLatin1(field));
        auto* l = qobject_cast<QLineEdit*>(e);
        return l ? l : e->findChild<QLineEdit*>();
    }
    static QPushButton* button(QWidget* w, const char* name) {
        return w->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // This collects everything the prompter showed since the last call, joined by '|', and clears
    // it. An empty result means no message was shown in between.
    QString told() {
        const QString all = prompter.texts().join(QLatin1Char('|'));
        prompter.clear();
        return all;
    }
    // A customer (with a grade) or a supplier paid in cash, added in its register.
    void addParty(C command, const QString& code, const QString& name, const QString& grade = {}) {
        // The caller asserts on this pointer so that a missing register stops the helper before
        // any clicks.
        auto* parties = open<RegisterScreen>(command);
        ASSERT_NE(parties, nullptr);
        QTest::mouseClick(button(parties, "addButton"), Qt::LeftButton);
        // The code is confirmed with Return before the name is typed; the name goes in without
        // one.
        typeEnter(line(parties, "CUST_NO"), code);
        typeText(line(parties, "CUST_NAME"), name);
        retype(line(parties, "CUST_CRE"), QStringLiteral("สด")); // cash
        // Only a customer is given a grade; suppliers pass none, so the field keeps what it holds.
        if (!grade.isEmpty())
            retype(line(parties, "CUST_GROUP"), grade);
        QTest::mouseClick(button(parties, "saveButton"), Qt::LeftButton);
        // A form still in editing after Save means the save was refused. The messages shown are
        // printed to explain why.
        EXPECT_FALSE(parties->workflow().isEditing()) << told().toStdString();
        close(parties);
    }
    // A report window opened from the menu and processed with its first choices.
    ReportWindow* processed(C command) {
        // The window may be null. It is returned either way, and the callers assert on it.
        auto* report = open<ReportWindow>(command);
        EXPECT_NE(report, nullptr) << int(command);
        if (report)
            QTest::mouseClick(report->processButton(), Qt::LeftButton);
        return report;
    }

    TestDatabase t;
    ProgramState state;
    ScriptedPrompter prompter;
    QTemporaryDir folder;
    std::unique_ptr<Rental::TMAIN> window;
};

TEST_F(RentalFirstDay, FromAnEmptyStoreToTheReports) {
    // --- the first administrator, as the program asks for it on a store without users
    ASSERT_TRUE(FirstUserWorkflow(t.db(), prompter).needed());
    ASSERT_TRUE(FirstUserWorkflow(t.db(), prompter)
                    .create(QStringLiteral("boss"), QStringLiteral("เจ้าของร้าน"),
                            QStringLiteral("b055"), QStringLiteral("b055")));

    // --- the first login leads to the shop's identity
    auto* users = open<UsersWindow>(C::Login);
    ASSERT_NE(users, nullptr);
    typeEnter(users->loginNameEntry(), QStringLiteral("boss"));
    // The first administrator logs in at level 1, the level whose row enables every command.
    typeEnter(users->passwordEntry(), QStringLiteral("b055")); // Enter logs in
    EXPECT_EQ(state.accessLevel, 1);
    // The only message shown after login is the notice that the shop's identity is missing.
    EXPECT_EQ(told(), ProgramWindowWorkflow::shopIdentityMissing());
    auto* settings = find<SettingsWindow>();
    ASSERT_NE(settings, nullptr) << "the rental settings open at the first login";
    // Pending activation events are delivered before the active subwindow is checked.
    settle();
    QCoreApplication::processEvents();
    ASSERT_NE(window->workspace()->activeSubWindow(), nullptr);
    EXPECT_EQ(window->workspace()->activeSubWindow()->widget(), settings)
        << "in front of the login window, not under it";
    // The form must be put into editing before its entries accept changes.
    QTest::mouseClick(settings->editButton(), Qt::LeftButton);
    retype(settings->entry(QStringLiteral("OF_NAME")), QStringLiteral("ร้านเช่าหนังดี"));
    retype(settings->entry(QStringLiteral("OF_TAXID")), QStringLiteral("0105551234567"));
    retype(settings->entry(QStringLiteral("OF_ADD1")), QStringLiteral("99 ถนนพระราม 4"));
    settings->choiceButtons(QStringLiteral("LINE9"))->button(0)->click(); // VAT on rentals
    QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    // Leaving editing is how an accepted save shows itself here.
    EXPECT_FALSE(settings->form().isEditing()) << told().toStdString();
    close(settings);
    QTest::mouseClick(users->goToWorkButton(), Qt::LeftButton);
    settle();

    // --- an item, a customer of grade A and a supplier in their registers
    auto* items = open<RegisterScreen>(C::RentalItems);
    ASSERT_NE(items, nullptr);
    QTest::mouseClick(button(items, "addButton"), Qt::LeftButton);
    // Code and name are confirmed with Return. The prices, EARN and FINE are typed over the values
    // the new record starts with.
    typeEnter(line(items, "PRO_NO"), QStringLiteral("DVD001"));
    typeEnter(line(items, "PRO_NAME"), QStringLiteral("หนังผีไทย"));
    retype(line(items, "PRO_BPRICE"), QStringLiteral("100"));
    retype(line(items, "PRO_RPRICE"), QStringLiteral("20"));
    retype(line(items, "EARN"), QStringLiteral("50"));
    retype(line(items, "FINE"), QStringLiteral("10"));
    QTest::mouseClick(button(items, "saveButton"), Qt::LeftButton);
    EXPECT_FALSE(items->workflow().isEditing()) << told().toStdString();
    close(items);

    addParty(C::CustomerRegister, QStringLiteral("M001"), QStringLiteral("สมชาย ใจดี"),
             QStringLiteral("A"));
    addParty(C::SupplierRegister, QStringLiteral("S0001"), QStringLiteral("บริษัท หนังดี จำกัด"));
    EXPECT_EQ(told(), QString());

    // --- three copies bought on the VAT purchase document: the item is the rental item
    auto* purchase = open<Tmobile>(C::PurchaseVat);
    ASSERT_NE(purchase, nullptr);
    // Space on the add button starts a new document. Return on the staff list accepts its current
    // choice.
    QTest::keyClick(purchase->addButton(), Qt::Key_Space);
    typeEnter(purchase->partyCodeEdit(), QStringLiteral("S0001"));
    QTest::keyClick(purchase->staffList(), Qt::Key_Return);
    typeEnter(purchase->lineCodeEdit(), QStringLiteral("DVD001"));
    EXPECT_EQ(told(), QString()) << "found among the rental items";
    EXPECT_EQ(purchase->lineNameEdit()->text(), QStringLiteral("หนังผีไทย"));
    // No copies have been bought yet, so the stock shown for the new item is "0".
    EXPECT_EQ(purchase->onHandEdit()->text(), QStringLiteral("0"));
    retype(purchase->quantityEdit(), QStringLiteral("3"));
    // Return is pressed through quantity, price, discount and line OK, so the price and discount
    // keep the values the line offers.
    QTest::keyClick(purchase->quantityEdit(), Qt::Key_Return);
    QTest::keyClick(purchase->priceEdit(), Qt::Key_Return);
    QTest::keyClick(purchase->lineDiscountEdit(), Qt::Key_Return);
    QTest::keyClick(purchase->lineOkButton(), Qt::Key_Return);
    // The queued answer is given to the number prompt that the first save in this series asks. It
    // becomes the tail of RBUY4000001.
    prompter.type(QStringLiteral("000001"));
    QTest::keyClick(purchase->saveButton(), Qt::Key_Space);
    ASSERT_FALSE(purchase->entry().editing()) << told().toStdString();
    const QString bought = purchase->numberEdit()->text();
    EXPECT_EQ(bought, QStringLiteral("RBUY4000001"));
    EXPECT_EQ(prompter.texts(), QStringList{NumberText::FirstPrompt});
    prompter.clear();
    close(purchase);
    // The saved purchase line carries STK_POST 2. The item search further down counts these 3
    // copies in its stock.
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT stk_post FROM order_rent1"), {}, "t"))
                  .toDouble(),
              2.0);

    // --- two copies rented and finished: the finish and print boxes carry their captions
    auto* counter = open<TRent>(C::RentReturn);
    ASSERT_NE(counter, nullptr);
    const QDate today = QDate::currentDate();
    typeEnter(counter->memberEdit(), QStringLiteral("M001"));
    typeEnter(counter->itemEdit(), QStringLiteral("DVD001"));
    // Entering the item code twice adds two rental lines, one per copy.
    typeEnter(counter->itemEdit(), QStringLiteral("DVD001"));
    ASSERT_EQ(counter->linesView()->model()->rowCount(), 2) << told().toStdString();
    // The answers are queued in the order the questions come: yes to saving, the first number,
    // then no to printing.
    prompter.yes().type(QStringLiteral("000001")).no();
    // The "+" typed into the item entry finishes the rental. That is why exactly three questions
    // are expected.
    typeText(counter->itemEdit(), QStringLiteral("+"));
    ASSERT_EQ(prompter.asked().size(), 3) << told().toStdString();
    EXPECT_EQ(prompter.asked()[0].text, RentalText::SaveQuestion);
    EXPECT_EQ(prompter.asked()[0].caption, QStringLiteral("บันทึก"));
    EXPECT_EQ(prompter.asked()[2].text, RentalText::PrintRentQuestion);
    EXPECT_EQ(prompter.asked()[2].caption, QStringLiteral("พิมพ์"));
    prompter.clear();
    const QString rented = counter->counter().currentRentNumber();
    EXPECT_EQ(rented, QStringLiteral("RENT2000001"));

    // --- three days on, one copy comes back a day after it was due and more: its fine is paid
    // with the finished return
    counter->counter().setClock([today] { return today.addDays(3); });
    // The click lands 8 pixels from the left edge at half height, inside the mode button whatever
    // its width.
    QTest::mouseClick(counter->modeButton(RentalMode::Return), Qt::LeftButton, {},
                      QPoint(8, counter->modeButton(RentalMode::Return)->height() / 2));
    ASSERT_TRUE(counter->modeButton(RentalMode::Return)->isChecked());
    typeEnter(counter->memberEdit(), QStringLiteral("M001"));
    typeEnter(counter->itemEdit(), QStringLiteral("DVD001"));
    QTest::mouseClick(counter->panelButton("return"), Qt::LeftButton);
    // With FINE set to 10 for the item, the expected 20.00 is twice that rate.
    EXPECT_EQ(counter->panelEdit(RentalCounter::Fine)->text(), QStringLiteral("20.00"));
    QTest::mouseClick(counter->panelButton("save"), Qt::LeftButton);
    // The same three answers are queued for the finished return as for the rental: save, number,
    // no print.
    prompter.yes().type(QStringLiteral("000001")).no();
    QTest::mouseClick(counter->finishButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.texts(), (QStringList{RentalText::SaveQuestion, NumberText::FirstPrompt,
                                             RentalText::PrintReturnQuestion}));
    prompter.clear();
    const QString returned = counter->counter().currentReturnNumber();
    EXPECT_EQ(returned, QStringLiteral("RETN2000001"));
    close(counter);

    // --- the reports: the purchase, its tax, the item's stock, the late return, the income
    ReportWindow* journal = open<ReportWindow>(C::PurchaseReport);
    ASSERT_NE(journal, nullptr);
    // The purchase was made on the VAT document, so this choice must include that kind for the one
    // purchase to appear.
    journal->choiceButton(Journal::Type, 2)->click(); // both kinds
    QTest::mouseClick(journal->processButton(), Qt::LeftButton);
    ASSERT_EQ(journal->result().rows.size(), 1) << told().toStdString();
    EXPECT_EQ(journal->result().rows[0].value(QStringLiteral("INV_NO")).toString(), bought);

    ReportWindow* tax = processed(C::PurchaseTaxReport);
    ASSERT_NE(tax, nullptr);
    ASSERT_EQ(tax->result().rows.size(), 1);
    EXPECT_EQ(tax->result().rows[0].value(QStringLiteral("INV_NO")).toString(), bought);
    // The 21 checked here is 7% of 3 copies at the buy price of 100 entered for the item.
    EXPECT_EQ(tax->result().total(QStringLiteral("vat")), Money::fromInt(21));

    auto* search = open<ProductSearchScreen>(C::ItemSearch);
    ASSERT_NE(search, nullptr);
    search->findChild<QRadioButton*>(QStringLiteral("mode6"))->click();
    ASSERT_EQ(search->search().model()->rowCount(), 1);
    EXPECT_EQ(search->search().model()->row(0).code, QStringLiteral("DVD001"));
    // Two copies were rented and one came back, so 3 bought minus 1 out leaves 2.
    EXPECT_EQ(search->search().model()->onHand(0), 2.0) << "3 bought, 1 still out";
    EXPECT_EQ(search->search().model()->row(0).price, 20.0) << "the rental price";

    ReportWindow* late = processed(C::ReturnedLate);
    ASSERT_NE(late, nullptr);
    ASSERT_EQ(late->result().rows.size(), 1);
    // The late return is listed under the number of the rental it closed.
    EXPECT_EQ(late->result().rows[0].value(QStringLiteral("V_BILL")).toString(), rented);

    ReportWindow* out = processed(C::ItemsOut);
    ASSERT_NE(out, nullptr);
    // One row is expected: the copy that was rented and never returned.
    EXPECT_EQ(out->result().rows.size(), 1);

    ReportWindow* income = processed(C::RentalIncome);
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->result().total(QStringLiteral("fines")), Money::fromInt(20));
    // The rent of 40 is two copies at the rental price of 20. The fines total of 20 is the one
    // fine paid with the return.
    EXPECT_EQ(income->result().total(QStringLiteral("rent")), Money::fromInt(40));
    // No message was shown anywhere after the return's questions were cleared.
    EXPECT_EQ(told(), QString());
}

} // namespace
