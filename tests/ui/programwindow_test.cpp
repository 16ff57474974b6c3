// The shared main window with a small configuration of its own: hidden entries, the level
// table, the logged-out states, the one-instance windows and the not-ready message.
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/ui/programwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Values are cast to int to serve as menu entry ids; Scr values are cast likewise to serve as
// screen ids.
enum class Cmd { None, File, Open, Counter, Secret, TillOnly, NotTill, Exit, Tools, Cleanup };
enum class Scr { Register, Counter, Missing };

// Builds a menu of two top entries. File holds Open (a new window each time), Counter (one window
// at most), Secret (never shown), one entry shown only in the Pellun edition, one entry hidden
// there, and Exit. Tools holds Cleanup, run by the window's own runOwn. Missing has no screen
// factory, so entries that open it get the not-ready message.
MainWindowConfig smallConfig() {
    using namespace MenuCommands;
    using Shown = MenuEntry::Shown;
    const QStringList till = {QStringLiteral("Pellun")};
    MainWindowConfig c;
    c.programTitle = QStringLiteral("Small 1.0");
    c.windowTitle = QStringLiteral("small");
    c.programName = QStringLiteral("Small");
    c.menu = MenuTree({
        menuEntry(Cmd::File, Cmd::None, QStringLiteral("แฟ้ม"), menu()),
        menuEntry(Cmd::Open, Cmd::File, QStringLiteral("เปิด"), window(Scr::Register)),
        menuEntry(Cmd::Counter, Cmd::File, QStringLiteral("เคาน์เตอร์"),
                  single(MenuCommand::Kind::SingleWindow, Scr::Counter)),
        menuEntry(Cmd::Secret, Cmd::File, QStringLiteral("ลับ"), window(Scr::Missing), Shown::Never),
        menuEntry(Cmd::TillOnly, Cmd::File, QStringLiteral("ขายหน้าร้าน"), window(Scr::Missing),
                  Shown::InEditions, false, till),
        menuEntry(Cmd::NotTill, Cmd::File, QStringLiteral("ขาย"), window(Scr::Missing),
                  Shown::NotInEditions, false, till),
        menuEntry(Cmd::Exit, Cmd::File, QStringLiteral("เลิก"), quit(), Shown::Always, true),
        menuEntry(Cmd::Tools, Cmd::None, QStringLiteral("เครื่องมือ"), menu()),
        menuEntry(Cmd::Cleanup, Cmd::Tools, QStringLiteral("ล้าง"), own()),
    });
    // On entering the logged-out state the first list is enabled and the second disabled. Exit is
    // in neither list and stays enabled, which gives the start row 00101.
    c.atStart = menuStates<Cmd>({Cmd::Tools}, {Cmd::Open, Cmd::Counter, Cmd::Cleanup});
    // Applied on logout: Open, Counter and Tools go off. Cleanup is not listed and keeps its
    // state, giving 00001 after level 7.
    c.afterLogout = menuStates<Cmd>({}, {Cmd::Open, Cmd::Counter, Cmd::Tools});
    // Each string has one character per level, starting from level 1, so level n reads character
    // n-1. Level 4 reads index 3, giving Open 0, Counter 1, Tools 0 and Cleanup 0, which is the
    // row 01001 below.
    c.levels = LevelTable(
        {LevelTable::row(Cmd::Open, "11100-"), LevelTable::row(Cmd::Counter, "111110"),
         LevelTable::row(Cmd::Tools, "100001"), LevelTable::row(Cmd::Cleanup, "110000")});
    SingleWindowRule counter;
    counter.screen = static_cast<int>(Scr::Counter);
    // Shown through the prompter when Counter is asked for while one is already open.
    counter.refusal = QStringLiteral("ปิดก่อน");
    c.singleWindows = {counter};
    c.exitReminder = QStringLiteral("สำรองข้อมูล");
    c.registerScreens = [](WindowRegistry& r) {
        r.add(Scr::Register, [](const WindowContext& ctx) {
            // The context carries the program name, so the register reads register of Small.
            return new QLabel(QStringLiteral("register of ") + ctx.programName);
        });
        r.add(Scr::Counter,
              [](const WindowContext&) { return new QLabel(QStringLiteral("counter")); });
    };
    return c;
}

// One character per entry, in the order Open, Counter, Tools, Cleanup, Exit; each is 1 when
// enabled.
QString row(const ProgramWindowWorkflow& w) {
    QString out;
    for (Cmd id : {Cmd::Open, Cmd::Counter, Cmd::Tools, Cmd::Cleanup, Cmd::Exit})
        out += w.isEnabled(static_cast<int>(id)) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

TEST(ProgramWindowWorkflow, MenuStatesFollowTheStartTheLevelsAndTheLogout) {
    ProgramState state;
    ScriptedPrompter prompter;
    ProgramWindowWorkflow w(smallConfig(), state, prompter);
    w.enterLoggedOutState();
    EXPECT_EQ(row(w), QStringLiteral("00101")) << "start";
    const struct {
        int level;
        const char* expected;
    } steps[] = {{1, "11111"}, {4, "01001"}, {0, "00101"}, {3, "11001"}, {7, "10101"}};
    // Open is left as it was at level 0 and above 5 ('-'): on after level 3.
    for (const auto& s : steps) {
        w.applyAccessLevel(s.level);
        EXPECT_EQ(row(w), QString::fromLatin1(s.expected)) << s.level;
    }
    // Logging out and entering the logged-out state differ: only the latter turns Tools back on.
    w.applyLoggedOut();
    EXPECT_EQ(row(w), QStringLiteral("00001"));
    w.enterLoggedOutState();
    EXPECT_EQ(row(w), QStringLiteral("00101"));
}

TEST(ProgramWindowWorkflow, HiddenEntriesAndEditions) {
    for (const char* edition : {"Ortiga", "Pellun"}) {
        ProgramState state;
        state.edition = QString::fromLatin1(edition);
        ScriptedPrompter prompter;
        ProgramWindowWorkflow w(smallConfig(), state, prompter);
        QStringList hidden;
        // Hidden captions are gathered in menu order, so Secret always comes first.
        for (const MenuEntry& e : w.config().menu.entries())
            if (!w.isShown(e))
                hidden << e.caption;
        const bool till = state.edition == QLatin1String("Pellun");
        EXPECT_EQ(hidden, QStringList({QStringLiteral("ลับ"),
                                       till ? QStringLiteral("ขาย") : QStringLiteral("ขายหน้าร้าน")}))
            << edition;
    }
}

TEST(ProgramWindowWorkflow, ASingleWindowIsRefusedWhileOpen) {
    ProgramState state;
    state.documentKind = 4;
    ScriptedPrompter prompter;
    ProgramWindowWorkflow w(smallConfig(), state, prompter);
    const int counter = static_cast<int>(Scr::Counter);
    using O = ProgramWindowWorkflow::Open;
    // A kind of 0 leaves documentKind as it was, while the kind 2 passed for Register is stored.
    EXPECT_EQ(w.openSingle(counter, 0), O::Create);
    EXPECT_EQ(state.documentKind, 4) << "no kind handed over";
    w.setOpen(counter, true);
    // While it is marked open, the counter is refused and its refusal text is shown.
    EXPECT_EQ(w.openSingle(counter, 0), O::Refused);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("ปิดก่อน")});
    w.setOpen(counter, false);
    EXPECT_EQ(w.openSingle(counter, 0), O::Create);
    // A screen without a rule is never held back.
    EXPECT_EQ(w.openSingle(static_cast<int>(Scr::Register), 2), O::Create);
    EXPECT_EQ(state.documentKind, 2);
}

class SmallWindow : public ProgramWindow {
public:
    // The workflow is built from smallConfig and handed to the window to own.
    SmallWindow(ProgramState& state, Prompter& prompter, const AliasEntry& alias)
        : ProgramWindow(std::make_unique<ProgramWindowWorkflow>(smallConfig(), state, prompter),
                        alias, prompter, state) {}
    QStringList ownRun;

protected:
    // Records, by caption, each own() entry it is asked to run.
    void runOwn(const MenuEntry& entry) override { ownRun << entry.caption; }
};

// An alias with only its name set.
AliasEntry nowhere() {
    AliasEntry a;
    a.name = QStringLiteral("tekvo30");
    return a;
}

TEST(ProgramWindow, BuildsTheTreeAndOpensWhatItsConfigurationSays) {
    ProgramState state;
    ScriptedPrompter prompter;
    SmallWindow w(state, prompter, nowhere());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("small"));
    EXPECT_FALSE(w.action(static_cast<int>(Cmd::Secret))->isVisible());
    // Before any level is applied, Open is disabled as the start states say; the hidden Secret
    // still has an action.
    EXPECT_FALSE(w.action(static_cast<int>(Cmd::Open))->isEnabled());
    w.show();
    w.applyAccessLevel(1);

    w.action(static_cast<int>(Cmd::Open))->trigger();
    w.action(static_cast<int>(Cmd::Open))->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 2) << "a new register each time";
    EXPECT_EQ(qobject_cast<QLabel*>(w.workspace()->subWindowList().first()->widget())->text(),
              QStringLiteral("register of Small"));
    for (QMdiSubWindow* s : w.workspace()->subWindowList())
        s->close();
    // Subwindows in an MDI area delete themselves on close through deleteLater, so posted
    // deletions are flushed before the list is counted again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w.action(static_cast<int>(Cmd::Counter))->trigger();
    // The second trigger finds the counter open and is refused, so there is one subwindow and one
    // refusal text.
    w.action(static_cast<int>(Cmd::Counter))->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("ปิดก่อน")});
    w.workspace()->subWindowList().first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w.action(static_cast<int>(Cmd::Counter))->trigger();
    EXPECT_EQ(w.workspace()->subWindowList().size(), 1) << "a new one after the first closed";

    // The hidden entry's screen has no window: it says so.
    prompter.clear();
    // Triggering the hidden action still runs it, and Missing has no factory.
    w.action(static_cast<int>(Cmd::Secret))->trigger();
    EXPECT_EQ(prompter.texts(), QStringList{ProgramWindowWorkflow::screenNotReadyMessage()});

    w.action(static_cast<int>(Cmd::Cleanup))->trigger();
    EXPECT_EQ(w.ownRun, QStringList{QStringLiteral("ล้าง")});

    prompter.clear();
    w.action(static_cast<int>(Cmd::Exit))->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("สำรองข้อมูล")});
}

// A window that keeps its work: it refuses to close, as a register does while a record is
// being edited.
class HoldingWindow : public QLabel {
public:
    HoldingWindow() : QLabel(QStringLiteral("editing")) {}

protected:
    // Ignoring the close keeps the subwindow open when the logout tries to close it.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST(ProgramWindow, ALogoutClosesTheWindowsThatNeedALoginAndLocksOneHoldingWork) {
    ProgramState state;
    ScriptedPrompter prompter;
    SmallWindow w(state, prompter, nowhere());
    w.show();
    // The state's level is set by hand alongside the menus.
    state.accessLevel = 1;
    w.applyAccessLevel(1);
    w.action(static_cast<int>(Cmd::Counter))->trigger();
    // Registered after construction, so the next Open builds a HoldingWindow while the counter
    // opened before it stays a label.
    w.registry().add(Scr::Register, [](const WindowContext&) { return new HoldingWindow; });
    w.action(static_cast<int>(Cmd::Open))->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 2);

    state.accessLevel = 0;
    w.applyLoggedOut();
    // Flushes the counter's deferred deletion before the subwindows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto open = w.workspace()->subWindowList();
    ASSERT_EQ(open.size(), 1) << "the counter closed";
    QWidget* held = open.first()->widget();
    ASSERT_NE(dynamic_cast<HoldingWindow*>(held), nullptr);
    EXPECT_FALSE(held->isEnabled()) << "locked while nobody is logged in";
    EXPECT_FALSE(w.programWorkflow().isOpen(static_cast<int>(Scr::Counter)));

    // A login whose level may not open it leaves it locked; one that may, unlocks it.
    w.applyAccessLevel(4);
    EXPECT_FALSE(held->isEnabled());
    w.applyAccessLevel(1);
    EXPECT_TRUE(held->isEnabled());
}

} // namespace
