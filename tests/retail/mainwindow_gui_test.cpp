/*
 * Drives the retail main window TMAIN through its menus. A fixture supplies the test database, a
 * scripted prompter, the program state and a temporary install folder. The tests check the menu
 * tree and what each access level enables, and the backup reminder on every close. They check that
 * only one document window is open at a time, and how missing screens, skins, help pages and the
 * start panel behave. An unreachable database or a window that refuses to close must leave the
 * program usable. Several tests swap a screen's factory in the registry to see what the menu
 * opens.
 */
#include "retail/mainwindow.h"

#include "mainwindowfixture.h"
#include "scriptedprompter.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/records.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "shopcore/ui/helpwindow.h"
#include "shopcore/ui/skin.h"
#include "shopcore/ui/startpanel.h"
#include "testdatabase.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

using C = RetailCommand;

class MainWindowGui : public MainWindowFixture {
protected:
    // The edition is set before any window is built, since each test constructs TMAIN from this
    // state.
    MainWindowGui() : MainWindowFixture("retail") { state.edition = QStringLiteral("Ortiga"); }
    // Writes the skin into the shop record that a window reads when it is built, so tests set it
    // before constructing TMAIN.
    void setSkin(const char* value) {
        Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                              {{QStringLiteral("SKIN_BUSINESS"), QString::fromLatin1(value)}},
                              "test");
    }
};

TEST_F(MainWindowGui, ShowsTheMenuTreeLoggedOut) {
    TMAIN w(t.alias(), prompter, state, install.files());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  Teskel tekvo  < ซื้อมา - ขายไป Mervand >"));
    QStringList tree;
    dump(w.menuBar()->actions(), 0, tree);
    const QStringList expected = {
        QStringLiteral("Login"),
        QStringLiteral("รายการ"),
        QStringLiteral("  -ซื้อ / รับสินค้าเข้า STOCK"),
        QStringLiteral("    ภาษีเหมาจ่าย"),
        QStringLiteral("    ภาษีมูลค่าเพิ่ม"),
        QStringLiteral("  -ขาย / จำหน่าย"),
        QStringLiteral("    ภาษีเหมาจ่าย"),
        QStringLiteral("    ภาษีมูลค่าเพิ่ม"),
        QStringLiteral("  -ใบสั่งซื้อ"),
        QStringLiteral("  -ใบเสนอราคา"),
        QStringLiteral("  -ใบวางบิล "),
        QStringLiteral("  -รับวางบิล"),
        QStringLiteral("  -เปิดลิ้นชักเก็บเงิน"),
        QStringLiteral("  เ&ลิกการทำงาน ( EXIT )"),
        QStringLiteral("-อ้างอิง"),
        QStringLiteral("  ทะเบียนลูกค้า"),
        QStringLiteral("  ทะบียนผู้ขาย"),
        QStringLiteral("  ทะเบียนพนักงาน"),
        QStringLiteral("  ทะเบียนสินค้า"),
        QStringLiteral("  ระดับราคาสินค้า"),
        QStringLiteral("  รหัสบาร์โค้ดจากเครื่องชั่ง"),
        QStringLiteral("  ระบบ /  สถานประกอบการ"),
        QStringLiteral("  เครื่องพิมพ์ใบเสร็จ (เครื่องนี้)"),
        QStringLiteral("-รายงาน"),
        QStringLiteral("  ซื้อ"),
        QStringLiteral("    บัญชีซื้อ"),
        QStringLiteral("    รายงานภาษีซื้อ"),
        QStringLiteral("  ขาย"),
        QStringLiteral("    บัญชีขาย"),
        QStringLiteral("    รายงานภาษีขาย"),
        QStringLiteral("    รายงานปิดกะ (รายงาน Z)"),
        QStringLiteral("  ราคาเฉลี่ยซื้อ - ขาย"),
        QStringLiteral("  ลูกค้า"),
        QStringLiteral("    ทะเบียนลูกค้า"),
        QStringLiteral("  สินค้า"),
        QStringLiteral("    ทะเบียนสินค้า"),
        QStringLiteral("    สินค้าที่มีการซื้อ / ขาย"),
        QStringLiteral("    สินค้าที่ซื้อมาก"),
        QStringLiteral("    สินค้าที่ขายมาก"),
        QStringLiteral("    สินค้าถึงจุดต้องสั่งซื้อ"),
        QStringLiteral("  พนักงานขาย"),
        QStringLiteral("    ทะเบียนพนักงาน"),
        QStringLiteral("    ผลงานขาย"),
        QStringLiteral("  รายรับ - รายจ่าย"),
        QStringLiteral("เครื่องมือ"),
        QStringLiteral("  จัดการฐานข้อมูล"),
        QStringLiteral("Help"),
        QStringLiteral("  Cannot Read Menu THAI"),
        QStringLiteral("  วิธีใช้งาน"),
        QStringLiteral("  ระบบ LAN"),
        QStringLiteral("  เกี่ยวกับโปรแกรม"),
    };
    // The whole tree is compared exactly, trailing spaces included, so renaming or reordering any
    // entry fails here.
    EXPECT_EQ(tree, expected);
    // Hidden entries are there all the same.
    for (C id : {C::PosMenu, C::PrinterSetup, C::TransactionsDatabaseTools, C::CutOffData,
                 C::StockProcessing, C::ProductListPrinted, C::CustomersOrdering}) {
        ASSERT_NE(w.action(id), nullptr);
        EXPECT_FALSE(w.action(id)->isVisible());
    }
    // Building the window while logged out asks nothing.
    EXPECT_TRUE(prompter.texts().isEmpty());
}

TEST_F(MainWindowGui, ACounterLoginOpensSalesAndTheDrawerOnly) {
    TMAIN w(t.alias(), prompter, state, install.files());
    // Level 5 is the counter login: the sales path, the drawer and exit stay on, while purchases,
    // references, reports, tools and quotations are off.
    w.applyAccessLevel(5);
    for (C id : {C::Transactions, C::SalesMenu, C::CashDrawer, C::Exit})
        EXPECT_TRUE(w.action(id)->isEnabled()) << int(id);
    for (C id : {C::PurchaseMenu, C::References, C::Reports, C::Tools, C::Quotation})
        EXPECT_FALSE(w.action(id)->isEnabled()) << int(id);
}

TEST_F(MainWindowGui, EveryCloseRemindsOfTheBackup) {
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        w.show();
        // close() and the Exit entry each show the backup reminder once, which gives the two
        // identical texts below.
        EXPECT_TRUE(w.close());
    }
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        w.show();
        w.action(C::Exit)->trigger();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(prompter.texts(),
              QStringList(2, QStringLiteral("อย่าลืมสำรองข้อมูล ...\n\nอ่านวิธีสำรองข้อมูลได้ที่ Help")));
}

TEST_F(MainWindowGui, KeepsOneDocumentWindowAndRefusesTheQuotationWhileOpen) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(1);
    QList<int> kindsCreated;
    // Replaces the document screen with a label that records the document kind from the shared
    // state, so the test sees which kinds were opened without building real screens.
    w.registry().add(RetailScreen::DocumentEntry, [&](const WindowContext& c) {
        kindsCreated << c.state->documentKind;
        return new QLabel(QStringLiteral("document %1").arg(c.state->documentKind));
    });
    w.action(C::PurchaseFlat)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_TRUE(state.documentWindowOpen);
    QMdiSubWindow* open = w.workspace()->subWindowList().first();
    // Minimized, so the next entry can show that it is brought back rather than a second window
    // opened.
    open->showMinimized();

    w.action(C::SaleFlat)->trigger(); // brought forward, still the purchase
    EXPECT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_FALSE(open->isMinimized());
    // The state keeps the purchase's kind 3 rather than the sale's kind 1.
    EXPECT_EQ(state.documentKind, 3);
    w.action(C::Quotation)->trigger();
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น")});
    EXPECT_EQ(w.workspace()->subWindowList().size(), 1);

    open->close();
    // The subwindow is deleted later; flushing deferred deletes lets the document-open flag clear
    // before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(state.documentWindowOpen);
    w.action(C::Quotation)->trigger();
    // Only two windows were ever built: the purchase (3) and, after it closed, the quotation (6).
    EXPECT_EQ(kindsCreated, QList<int>({3, 6}));
}

TEST_F(MainWindowGui, ACommandWithoutItsScreenSaysSoAndOpensNothing) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.applyAccessLevel(1);
    // Every entry of the menu has its window now: take one away.
    w.registry().remove(RetailScreen::AveragePrices);
    w.action(C::AveragePrices)->trigger();
    EXPECT_TRUE(w.workspace()->subWindowList().isEmpty());
    EXPECT_FALSE(state.documentWindowOpen);
    EXPECT_EQ(prompter.texts(), QStringList{MainWindowWorkflow::screenNotReadyMessage()});
}

TEST_F(MainWindowGui, EveryDocumentEntryOfTheMenuOpensTheDocumentScreenOfItsKind) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.applyAccessLevel(1);
    // The POS edit entries open the same kinds as the sale entries, 1 and 2.
    const std::pair<C, int> entries[] = {
        {C::PurchaseFlat, 3}, {C::PurchaseVat, 4}, {C::SaleFlat, 1},      {C::SaleVat, 2},
        {C::PosEditFlat, 1},  {C::PosEditVat, 2},  {C::PurchaseOrder, 5}, {C::Quotation, 6}};
    for (const auto& [command, kind] : entries) {
        w.action(command)->trigger();
        ASSERT_EQ(w.workspace()->subWindowList().size(), 1) << kind;
        auto* screen = qobject_cast<Tmobile*>(w.workspace()->subWindowList().first()->widget());
        ASSERT_NE(screen, nullptr) << kind;
        EXPECT_EQ(screen->entry().kind(), kind);
        EXPECT_TRUE(state.documentWindowOpen);
        // Each screen is closed before the next entry, since a second document entry would only
        // bring the open one forward.
        w.workspace()->subWindowList().first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(state.documentWindowOpen) << kind;
    }
    EXPECT_TRUE(prompter.texts().isEmpty())
        << prompter.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowGui, AppliesTheSkinOfTheShopRecordAtStart) {
    setSkin("2");
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        // Skin 2 gives a style sheet; skin 0 below clears it.
        EXPECT_EQ(Skin::current(), QStringLiteral("QMenuBar { background: #7a4a24; }"));
    }
    setSkin("0");
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        EXPECT_TRUE(Skin::current().isEmpty());
    }
    setSkin("1");
    {
        TMAIN w(t.alias(), prompter, state, install.files());
        // An unknown value keeps the skin set at start from skin 1.
        w.applySkinSetting(QStringLiteral("7")); // not a skin: left as it is
        EXPECT_EQ(Skin::current(), QStringLiteral("QMenuBar { background: #2f5d8a; }"));
    }
}

// The help pages open in the program's own help window, which follows their links; nothing
// needs a desktop launcher.
TEST_F(MainWindowGui, HelpOpensTheLocalPagesInTheProgram) {
    // The page sits one folder down, so its link ../HB_Lan.html resolves to the page at the
    // install root.
    install.write(QStringLiteral("retail/HB_Mervand.html"),
                  "<html><head><title>Mervand</title></head><body>"
                  "<a href=\"../HB_Lan.html\">LAN</a></body></html>");
    install.write(QStringLiteral("HB_Lan.html"), "<html><body>LAN</body></html>");
    QDir(install.root.path()).mkpath(QStringLiteral("Thai_Dadorid"));
    install.write(QStringLiteral("Thai_Dadorid/index.html"), "<html><body>ไทย</body></html>");
    TMAIN w(t.alias(), prompter, state, install.files());
    const QString root = install.root.path();
    const QList<std::pair<C, QString>> entries = {
        {C::HelpHowTo, QStringLiteral("/retail/HB_Mervand.html")},
        {C::HelpLan, QStringLiteral("/HB_Lan.html")},
        {C::HelpThaiMenu, QStringLiteral("/Thai_Dadorid/index.html")}};
    for (const auto& [id, page] : entries) {
        w.action(id)->trigger();
        ASSERT_NE(w.helpWindow(), nullptr);
        // Each entry loads its page from the install folder as a local file URL.
        EXPECT_EQ(w.helpWindow()->page(), QUrl::fromLocalFile(root + page));
    }
    EXPECT_EQ(w.workspace()->subWindowList().size(), 1) << "one help window follows the entries";
    EXPECT_TRUE(prompter.texts().isEmpty());

    // A link of a page opens its page in the same window; back returns.
    w.action(C::HelpHowTo)->trigger();
    HelpWindow* help = w.helpWindow();
    // Emitting the browser's anchorClicked acts as a click on the link, which is resolved against
    // the current page.
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("../HB_Lan.html")));
    EXPECT_EQ(help->page(), QUrl::fromLocalFile(root + QStringLiteral("/HB_Lan.html")));
    // The back button is found by its object name.
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("back")), Qt::LeftButton);
    EXPECT_EQ(help->page(), QUrl::fromLocalFile(root + QStringLiteral("/retail/HB_Mervand.html")));
    w.action(C::About)->trigger();
    // About shows its text through the prompter rather than in a window.
    EXPECT_TRUE(prompter.last().startsWith(QStringLiteral("Mervand 3.0")));
}

// A new store's workspace shows where to start, under the shop's name once it is set; the
// buttons are the menu entries, enabled as they are, and give way to the windows they open.
TEST_F(MainWindowGui, TheEmptyWorkspaceShowsWhereToStart) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.resize(1000, 700);
    w.show();
    // Events are processed so the start panel's visibility is settled before it is read.
    QApplication::processEvents();
    StartPanel* start = w.startPanel();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->shopNameShown().startsWith(QStringLiteral("ยังไม่ได้ตั้งชื่อร้าน")));
    QStringList buttons;
    // Each button's caption is marked + or - by its enabled state, so one comparison checks both
    // the order and the state.
    for (QPushButton* b : start->findChildren<QPushButton*>())
        buttons << b->text() + (b->isEnabled() ? QStringLiteral(" +") : QStringLiteral(" -"));
    // Enabled as their menu entries and the menus above them are: logged out, only the login
    // and the help.
    EXPECT_EQ(buttons,
              QStringList({QStringLiteral("เข้าสู่ระบบ (Login) +"), QStringLiteral("ตั้งค่าข้อมูลร้าน -"),
                           QStringLiteral("ขายสินค้า -"), QStringLiteral("วิธีใช้งาน +")}));
    w.applyAccessLevel(1);
    const QList<QPushButton*> shown = start->findChildren<QPushButton*>();
    EXPECT_TRUE(shown.at(1)->isEnabled() && shown.at(2)->isEnabled());
    // Disabling the action alone disables its button, so the buttons track their actions live.
    w.action(C::SaleVat)->setEnabled(false);
    EXPECT_FALSE(shown.at(2)->isEnabled());
    w.action(C::SaleVat)->setEnabled(true);

    // The first button opens one window, and the panel hides behind it.
    QTest::mouseClick(start->findChildren<QPushButton*>().first(), Qt::LeftButton);
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(start->isVisible());

    // The shop's name changes in the database while the window is open; the panel shows the new
    // name when it returns.
    Records::updateSingle(t.db(), QStringLiteral("Kelmsys"),
                          {{QStringLiteral("OF_NAME"), QStringLiteral("ร้านสมชายการค้า")}}, "test");
    w.workspace()->subWindowList().first()->close();
    // Several rounds let the subwindow's deferred delete and the panel's reshow both run before
    // the checks.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->shopNameShown(), QStringLiteral("ร้านสมชายการค้า"));
}

TEST_F(MainWindowGui, StartsOnAnUnreachableStoreWithTheEnginesMessage) {
    // The folder does not exist, so the database cannot be reached.
    AliasEntry gone;
    gone.name = QStringLiteral("tekvo30");
    gone.folder = install.root.filePath(QStringLiteral("no-such-folder"));
    TMAIN w(gone, prompter, state, install.files());
    // Exactly one message, naming the missing folder, while Help and Exit stay usable.
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("no-such-folder")));
    EXPECT_TRUE(w.action(C::Help)->isEnabled());
    EXPECT_TRUE(w.action(C::Exit)->isEnabled());
}

} // namespace

namespace {

// A window that stays open when asked to close, as the till does when its question is
// cancelled.
class StaysOpen : public QLabel {
public:
    // Decides closeEvent: false ignores the close, true accepts it.
    bool mayClose = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (mayClose)
            event->accept();
        else
            event->ignore();
    }
};

TEST_F(MainWindowGui, AWindowThatStaysOpenKeepsTheProgramRunning) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    w.applyAccessLevel(1);
    StaysOpen* open = nullptr;
    w.registry().add(RetailScreen::DocumentEntry, [&](const WindowContext&) {
        open = new StaysOpen;
        return open;
    });
    w.action(C::PurchaseFlat)->trigger();
    ASSERT_TRUE(open);

    // The open document window refuses its close, so the main window's close fails and the window
    // stays visible.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(prompter.texts().isEmpty()); // no reminder: the program goes on

    open->mayClose = true;
    // Once the child accepts, the close goes through with its single reminder.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(prompter.texts().size(), 1);
}

TEST_F(MainWindowGui, TheDatabaseToolsOpenBeforeLogin) {
    TMAIN w(t.alias(), prompter, state, install.files());
    w.show();
    w.action(C::DatabaseTools)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    auto* tools =
        dynamic_cast<DatabaseToolsWindow*>(w.workspace()->subWindowList().first()->widget());
    ASSERT_NE(tools, nullptr);
    // The table list is filled from the test database.
    EXPECT_GT(tools->tableList()->count(), 0);
    // Opening the tools does not reveal the hidden cut-off entry.
    EXPECT_FALSE(w.action(C::CutOffData)->isVisible());
    EXPECT_TRUE(prompter.texts().isEmpty());
}

} // namespace
