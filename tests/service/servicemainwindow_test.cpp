// The repair program's main window and its two settings windows.
#include "mainwindowfixture.h"
#include "servicefixture.h"

#include "keyboard.h"

#include "service/servicemainwindow.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/registers/screens/settingswindow.h"
#include "shopcore/service/screens/partswithdrawalwindow.h"
#include "shopcore/service/screens/repairquotationwindow.h"
#include "shopcore/service/screens/tpservice.h"
#include "shopcore/ui/skin.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using C = ServiceCommand;

// The commands the level table switches, in the order of its columns.
const QList<C> switched = {C::Jobs,       C::Withdrawal, C::StockIn, C::Quotation, C::Drawer,
                           C::References, C::Search,     C::Reports, C::Tools};
// Never switched.
const QList<C> always = {C::Login, C::Exit, C::Help, C::Transactions, C::Password};

// Encodes each command's enabled state as '1' or '0', in the list's order. One comparison checks a
// whole row of the level table, and a failure shows which column differs.
QString row(const ServiceMainWorkflow& w, const QList<C>& ids) {
    QString out;
    for (C id : ids)
        out += w.isEnabled(id) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Level -1 skips applyAccessLevel, so only the logged-out state is seen: just the tools are on.
// For every other case, level 1 is applied first. The row then proves that a lower level, 0 or 6,
// turns off what level 1 turned on, rather than only adding to it. Level 4 ("110100100") leaves
// job, withdrawal, quotation and reports. The five commands in always stay on in every case.
TEST(ServiceMainWorkflow, EachLevelEnablesWhatItAllows) {
    struct Case {
        const char* name;
        int level;
        const char* expected;
    };
    // Columns: job, withdrawal, stock-in, quotation, drawer, references, search, reports, tools.
    const Case cases[] = {{"logged out", -1, "000000001"},    {"level 1", 1, "111111111"},
                          {"level 2", 2, "111101110"},        {"level 3", 3, "111101100"},
                          {"level 4", 4, "110100100"},        {"level 5", 5, "100010100"},
                          {"wrong password", 0, "000000000"}, {"level 6", 6, "000000000"}};
    for (const Case& c : cases) {
        // A fresh state and prompter for each case, so no case inherits enabled commands from the
        // one before.
        ProgramState state;
        ScriptedPrompter prompter;
        ServiceMainWorkflow w(state, prompter);
        w.enterLoggedOutState();
        if (c.level >= 0) {
            w.applyAccessLevel(1); // a wrong password after a login takes everything back
            w.applyAccessLevel(c.level);
        }
        EXPECT_EQ(row(w, switched), QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(row(w, always), QStringLiteral("11111")) << c.name;
    }
}

// openFromMenu triggers the menu action and returns the widget of whichever sub-window is then
// active, or nullptr if none is. Callers cast it and assert it is not null.
class ServiceMainWindowTest : public MainWindowFixture {
protected:
    ServiceMainWindowTest() : MainWindowFixture("service") {}
    QWidget* openFromMenu(ServiceMainWindow& w, C id) {
        w.action(id)->trigger();
        QMdiSubWindow* sub = w.workspace()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
};

// The skin setting is stored before the window is built, so the style sheet checked comes from the
// settings read at construction. Closing through Exit hides the window and shows exactly one
// prompt. Only that prompt's first line, with its padding spaces, is compared.
TEST_F(ServiceMainWindowTest, StartsLoggedOutWithTheSkinOfItsSettingsAndRemindsOnClosing) {
    ServiceShop::setting(t.db(), "SKIN_SERVICE", QStringLiteral("2"));
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mendaro 3.0"));
    EXPECT_EQ(Skin::current(), QStringLiteral("QMenuBar { background: #7a4a24; }"));
    EXPECT_FALSE(w.action(C::Jobs)->isEnabled());
    EXPECT_TRUE(w.action(C::Exit)->isEnabled());
    EXPECT_FALSE(w.action(C::StockProcessing)->isVisible());
    w.show();
    w.action(C::Exit)->trigger();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(prompter.texts().size(), 1);
    EXPECT_TRUE(prompter.last().startsWith(
        QStringLiteral("                            ...วันนี้คุณสำรองข้อมูล หรือยัง...   \n")));
}

TEST_F(ServiceMainWindowTest, EveryMenuEntryOpensItsWindow) {
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    // 1366 by 706 pixels: a 768-pixel-high screen less 32 for the panel and 30 for the title bar.
    w.resize(1366, 768 - 32 - 30); // maximised under a desktop panel and its title bar
    w.show();
    // The level is set on the shared state as well as applied to the menus. The job screen opened
    // next is expected to show its Delete button.
    state.accessLevel = 1;
    w.applyAccessLevel(1);
    auto* jobs = qobject_cast<TPservice*>(openFromMenu(w, C::Jobs));
    ASSERT_NE(jobs, nullptr);
    EXPECT_TRUE(jobs->button(RepairJob::Command::Delete)->isVisibleTo(jobs));
    auto* parts = qobject_cast<PartsWithdrawalWindow*>(openFromMenu(w, C::Withdrawal));
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(qobject_cast<RepairQuotationWindow*>(openFromMenu(w, C::Quotation)), nullptr);
    // Each remaining entry must add exactly one sub-window. Counting before and after works for
    // any window type, and int(id) names the failing command. No entry may raise a prompt.
    for (C id : {C::Brands,          C::Technicians,       C::CustomerRegister,
                 C::PartsRegister,   C::Employees,         C::Drawer,
                 C::Settings,        C::ShopData,          C::DatabaseTools,
                 C::StockInFlat,     C::PartsHistory,      C::SerialHistory,
                 C::CustomerHistory, C::ProgressReport,    C::CustomerReport,
                 C::ItemTypeReport,  C::NotReturnedReport, C::TechnicianReport,
                 C::ReorderReport,   C::ChargesReport,     C::IncomeSummary}) {
        const int before = int(w.workspace()->subWindowList().size());
        w.action(id)->trigger();
        EXPECT_EQ(int(w.workspace()->subWindowList().size()), before + 1) << int(id);
    }
    EXPECT_TRUE(prompter.texts().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
}

// Save is disabled until Edit is pressed, and Close is disabled while editing. The prefix "AB  "
// is refused with the prefix message: editing goes on and the stored prefix stays "SERV". The
// second save then stores "FIXA".
TEST_F(ServiceMainWindowTest, TheSettingsRefuseAShortPrefixAndApplyTheSkinOnSaving) {
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(1);
    auto* settings = qobject_cast<SettingsWindow*>(openFromMenu(w, C::Settings));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral(" ระบบการทำงาน"));
    EXPECT_FALSE(settings->saveButton()->isEnabled());
    QTest::keyClick(settings->editButton(), Qt::Key_Space);
    EXPECT_FALSE(settings->closeButton()->isEnabled());
    QLineEdit* prefix = settings->entry(QStringLiteral("PREFIX1"));
    prefix->selectAll();
    QTest::keyClicks(prefix, QStringLiteral("AB  "));
    QTest::keyClick(settings->saveButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.last(), SettingsTexts::ServicePrefix);
    EXPECT_TRUE(settings->saveButton()->isEnabled());
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT prefix1 FROM sevrsys"), {}, "test")),
              QStringLiteral("SERV"));

    prefix->selectAll();
    QTest::keyClicks(prefix, QStringLiteral("FIXA"));
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // pick would. The port is picked as 2 and then 0, and only the last pick is stored.
    QComboBox* port = settings->choiceList(QStringLiteral("COM_PORT"));
    port->setCurrentIndex(2);
    emit port->activated(2);
    port->setCurrentIndex(0);
    emit port->activated(0);
    QComboBox* skin = settings->choiceList(QStringLiteral("SKIN_SERVICE"));
    skin->setCurrentIndex(1);
    emit skin->activated(1);
    // A successful save ends editing and applies the chosen skin at once. Close then asks for a
    // restart before the new values take effect.
    QTest::keyClick(settings->saveButton(), Qt::Key_Space);
    EXPECT_FALSE(settings->saveButton()->isEnabled());
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT prefix1 FROM sevrsys"), {}, "test")),
              QStringLiteral("FIXA"));
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT com_port FROM sevrsys"), {}, "test")),
              QStringLiteral("0"));
    EXPECT_EQ(Skin::current(), QStringLiteral("QMenuBar { background: #2f5d8a; }"));
    prompter.clear();
    QTest::keyClick(settings->closeButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล...")});
}

// The port is written straight into the table after the window is built. The run's drawer stays 0
// because it follows only what a save in this run kept.
TEST_F(ServiceMainWindowTest, TheDrawerOfTheReturnSlipsFollowsTheSavedSettingForTheRun) {
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(1);
    // Stored as COM2, but a run in which the settings were not saved opens no drawer.
    Records::updateSingle(t.db(), QStringLiteral("Sevrsys"),
                          {{QStringLiteral("COM_PORT"), QStringLiteral("2")}}, "test");
    EXPECT_EQ(state.serviceDrawerPort, 0);
    auto* settings = qobject_cast<SettingsWindow*>(openFromMenu(w, C::Settings));
    ASSERT_NE(settings, nullptr);
    QComboBox* port = settings->choiceList(QStringLiteral("COM_PORT"));
    // Each accepted save sets the run's drawer to the port just chosen, first 1 and then 0.
    for (int choice : {1, 0}) {
        QTest::keyClick(settings->editButton(), Qt::Key_Space);
        port->setCurrentIndex(choice);
        emit port->activated(choice);
        QTest::keyClick(settings->saveButton(), Qt::Key_Space);
        EXPECT_EQ(state.serviceDrawerPort, choice);
    }
    // A refused save leaves the run's drawer as it was.
    QTest::keyClick(settings->editButton(), Qt::Key_Space);
    port->setCurrentIndex(2);
    emit port->activated(2);
    settings->entry(QStringLiteral("PREFIX1"))->selectAll();
    QTest::keyClicks(settings->entry(QStringLiteral("PREFIX1")), QStringLiteral("AB"));
    QTest::keyClick(settings->saveButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.last(), SettingsTexts::ServicePrefix);
    EXPECT_EQ(state.serviceDrawerPort, 0);
}

TEST_F(ServiceMainWindowTest, TheShopDataEditsTheSharedShopRecord) {
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(1);
    // The window is made active and waited for, so that the focus check after Edit sees the real
    // focus widget.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* shop = qobject_cast<SettingsWindow*>(openFromMenu(w, C::ShopData));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->windowTitle(), QStringLiteral(" สถานประกอบการ"));
    QTest::keyClick(shop->editButton(), Qt::Key_Space);
    QLineEdit* name = shop->entry(QStringLiteral("OF_NAME"));
    EXPECT_EQ(QApplication::focusWidget(), name);
    name->selectAll();
    typeText(name, QStringLiteral("ร้านซ่อมดี"));
    // A tax ID with a wrong check digit or a branch that is not five digits is refused and
    // stays on screen; the right ones are kept with the name.
    QLineEdit* taxId = shop->entry(QStringLiteral("OF_TAXID"));
    QLineEdit* branch = shop->entry(QStringLiteral("OF_BRANCH"));
    ASSERT_NE(branch, nullptr);
    struct Case {
        QString taxId, branch;
        bool saved;
    };
    // A refused case leaves the window editing, so the next case retypes without pressing Edit.
    // The first tax ID differs from the accepted one only in its last digit. A branch of "12" is
    // refused. A saved case shows no prompt and disables Save; a refused one shows a prompt and
    // keeps Save enabled.
    for (const Case& c : {Case{QStringLiteral("0105551234568"), QStringLiteral("00000"), false},
                          Case{QStringLiteral("0105551234567"), QStringLiteral("12"), false},
                          Case{QStringLiteral("0105551234567"), QStringLiteral("00002"), true}}) {
        SCOPED_TRACE((c.taxId + QLatin1Char('/') + c.branch).toStdString());
        prompter.clear();
        taxId->selectAll();
        typeText(taxId, c.taxId);
        branch->selectAll();
        typeText(branch, c.branch);
        QTest::keyClick(shop->saveButton(), Qt::Key_Space);
        EXPECT_EQ(prompter.texts().isEmpty(), c.saved) << prompter.last().toStdString();
        EXPECT_EQ(shop->saveButton()->isEnabled(), !c.saved);
    }
    // The name typed before the loop is kept by the third, accepted save, together with that
    // case's tax ID and branch.
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT of_name FROM kelmsys"), {}, "test")),
              QStringLiteral("ร้านซ่อมดี"));
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT of_branch FROM kelmsys"), {}, "test")),
              QStringLiteral("00002"));
    EXPECT_EQ(textOf(scalar(t.db(), QStringLiteral("SELECT of_taxid FROM kelmsys"), {}, "test")),
              QStringLiteral("0105551234567"));
}

// A new repair shop is led to its identity at the first login: the shop-data window opens,
// with a word on why; a shop with its name set, or a level that may not open the window, is not.
TEST_F(ServiceMainWindowTest, ALoginIntoAShopWithoutItsNameOpensTheShopData) {
    // At level 5, loggedIn opens nothing and says nothing. At level 1 it opens the service
    // settings and then the shop data, with exactly one prompt giving the reason.
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(5); // the references are not this level's
    w.loggedIn();
    EXPECT_TRUE(w.workspace()->subWindowList().isEmpty());
    EXPECT_TRUE(prompter.texts().isEmpty());

    w.applyAccessLevel(1);
    w.loggedIn();
    // The tax system lives in the service settings: both open, the shop data in front.
    const QList<QMdiSubWindow*> opened = w.workspace()->subWindowList();
    ASSERT_EQ(opened.size(), 2);
    QStringList titles;
    for (QMdiSubWindow* sub : opened) {
        ASSERT_NE(qobject_cast<SettingsWindow*>(sub->widget()), nullptr);
        titles << sub->widget()->windowTitle();
    }
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral(" ระบบการทำงาน"), QStringLiteral(" สถานประกอบการ")}));
    // The front window is read only after pending events are processed, and it must be the shop
    // data.
    QCoreApplication::processEvents();
    ASSERT_NE(w.workspace()->activeSubWindow(), nullptr);
    EXPECT_EQ(w.workspace()->activeSubWindow()->widget()->windowTitle(),
              QStringLiteral(" สถานประกอบการ"));
    EXPECT_EQ(prompter.texts(), QStringList{ProgramWindowWorkflow::shopIdentityMissing()});

    // The sub-windows are closed first, so the empty list after the third login shows that a shop
    // with its name set opens nothing.
    w.workspace()->closeAllSubWindows();
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านซ่อมดี")}}, "test");
    w.loggedIn();
    EXPECT_TRUE(w.workspace()->subWindowList().isEmpty());
}

TEST_F(ServiceMainWindowTest, TheJobScreenQuotesItsJobAndShowsTheChargeOfWithdrawnParts) {
    ServiceShop::customer(t.db(), QStringLiteral("C01"), QStringLiteral("สมชาย"));
    ServiceShop::product(t.db(), QStringLiteral("0LABOUR"), QStringLiteral("ค่าแรง"), 0, 300);
    ServiceMainWindow w(t.alias(), prompter, state, install.files());
    w.resize(1366, 768 - 32 - 30); // maximised under a desktop panel and its title bar
    w.show();
    state.accessLevel = 1;
    w.applyAccessLevel(1);
    auto* jobs = qobject_cast<TPservice*>(openFromMenu(w, C::Jobs));
    ASSERT_NE(jobs, nullptr);
    // The Quote button is on screen from the start but stays disabled until a job is saved.
    QPushButton* quote = jobs->button(RepairJob::Command::Quote);
    EXPECT_TRUE(quote->isVisibleTo(jobs));
    EXPECT_FALSE(quote->isEnabled()) << "no job yet";
    QTest::keyClick(jobs->button(RepairJob::Command::Add), Qt::Key_Space);
    jobs->box(RepairJob::Field::CustNo)->setFocus();
    typeText(jobs->box(RepairJob::Field::CustNo), QStringLiteral("C01"));
    // Return after the customer code takes the code in, as customerCodeEntered does in the
    // workflow tests. The typed "000001" answers the prompt raised during the save.
    QTest::keyClick(jobs->box(RepairJob::Field::CustNo), Qt::Key_Return);
    prompter.type(QStringLiteral("000001"));
    QTest::keyClick(jobs->button(RepairJob::Command::Save), Qt::Key_Space);
    const QString job = jobs->job().currentNumber();
    ASSERT_FALSE(job.isEmpty()) << prompter.texts().join(QLatin1Char('|')).toStdString();

    // Labour withdrawn in the withdrawal window; the job window, back in front, counts it.
    auto* parts = qobject_cast<PartsWithdrawalWindow*>(openFromMenu(w, C::Withdrawal));
    ASSERT_NE(parts, nullptr);
    QMdiSubWindow* jobFrame = nullptr;
    for (QMdiSubWindow* sub : w.workspace()->subWindowList())
        if (sub->widget() == jobs)
            jobFrame = sub;
    ASSERT_NE(jobFrame, nullptr);
    ASSERT_TRUE(parts->desk().job().has_value());
    EXPECT_EQ(parts->desk().job()->servNo, job) << "the withdrawal opens on the job shown";
    QTest::keyClick(parts->button(PartsWithdrawalWindow::Button::Start), Qt::Key_Space);
    // The grid's width is taken before the line panel opens, so opening the panel must not make
    // the lines narrower.
    const int linesWidth = parts->linesGrid()->width();
    QTest::keyClick(parts->button(PartsWithdrawalWindow::Button::AddLine), Qt::Key_Space);
    ASSERT_TRUE(parts->desk().panelOpen());
    EXPECT_GE(parts->linesGrid()->width(), linesWidth) << "the panel squeezed the lines";
    // With its line panel open the window is still wholly inside the workspace.
    const QWidget* partsFrame = parts->parentWidget();
    EXPECT_TRUE(w.workspace()->viewport()->rect().contains(partsFrame->geometry()))
        << partsFrame->width() << "x" << partsFrame->height() << " at " << partsFrame->x() << ","
        << partsFrame->y() << " in " << w.workspace()->viewport()->width() << "x"
        << w.workspace()->viewport()->height();
    parts->desk().setPanelText(PartsWithdrawal::PanelField::Code, QStringLiteral("0LABOUR"));
    ASSERT_TRUE(parts->desk().lookUp());
    ASSERT_TRUE(parts->desk().saveLine());
    ASSERT_TRUE(parts->desk().save());
    // While the withdrawal window is in front, the job window still shows 0.00. Once its frame is
    // made active again and events are processed, it shows the 300 of the labour line.
    EXPECT_EQ(jobs->totalLabel()->text(), QStringLiteral("0.00"));
    w.workspace()->setActiveSubWindow(jobFrame);
    QApplication::processEvents();
    EXPECT_EQ(jobs->totalLabel()->text(), QStringLiteral("300.00"));

    // "ทำใบเสนอราคา": a new quotation window holding the job's customer and lines.
    ASSERT_TRUE(quote->isEnabled());
    // Quote must add exactly one sub-window. The new window is read as the active one: inserting,
    // with the job's customer, its one line and its 300.00 total.
    const int before = int(w.workspace()->subWindowList().size());
    QTest::keyClick(quote, Qt::Key_Space);
    ASSERT_EQ(int(w.workspace()->subWindowList().size()), before + 1);
    auto* quotation =
        qobject_cast<RepairQuotationWindow*>(w.workspace()->activeSubWindow()->widget());
    ASSERT_NE(quotation, nullptr);
    EXPECT_EQ(quotation->quotation().mode(), RepairQuotation::Mode::Inserting);
    EXPECT_EQ(quotation->box(RepairQuotation::Field::CustName)->text(), QStringLiteral("สมชาย"));
    EXPECT_EQ(quotation->linesTable()->rowCount(), 1);
    EXPECT_EQ(quotation->totalLabel()->text(), QStringLiteral("300.00"));
    // Opened beside the job, the line names still have room beside the figures.
    const QHeaderView* heading = quotation->linesTable()->horizontalHeader();
    // Column 1, the line name, must be at least as wide as sixteen Thai characters in the window's
    // font.
    EXPECT_GE(heading->sectionSize(1),
              quotation->fontMetrics().horizontalAdvance(QString(16, QChar(u'ก'))))
        << "the names squeezed to " << heading->sectionSize(1) << " px";
}

} // namespace
