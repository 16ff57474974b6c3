// The till as the Pellun edition's main window opens it.
#include "retail/mainwindow.h"

#include "scriptedprompter.h"
#include "shopcore/documents/pos/poslinesmodel.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/programstate.h"
#include "testdatabase.h"
#include "windowfit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using C = RetailCommand;

// PosSaleVat opens the till in kind 2 and PosSaleFlat in kind 1, as the checks below show. Only
// one till exists at a time, and state.posWindowOpen tracks it.
TEST(PosEntry, ThePellunEditionOpensOneTillInTheKindOfItsEntry) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ProgramState state;
    state.edition = QStringLiteral("Pellun");
    TMAIN w(t.alias(), prompter, state);
    w.show();
    // Level 5 is enough to enable the till entries.
    w.applyAccessLevel(5);
    ASSERT_TRUE(w.action(C::PosSaleVat)->isEnabled());

    w.action(C::PosSaleVat)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    QMdiSubWindow* sub = w.workspace()->subWindowList().first();
    auto* till = qobject_cast<Tpos2*>(sub->widget());
    ASSERT_NE(till, nullptr);
    EXPECT_EQ(till->sale().kind(), 2);
    EXPECT_TRUE(till->sale().isActive()) << "activated when shown";
    EXPECT_TRUE(state.posWindowOpen);

    // While it is open the other entry only brings it back, in the kind it was opened with.
    sub->showMinimized();
    // The till is minimized first so the restore can be seen. Its sale keeps kind 2 though the
    // entry asks for the flat kind.
    w.action(C::PosSaleFlat)->trigger();
    EXPECT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(till->sale().kind(), 2);

    sub->close();
    // Closing only schedules the deletion. Delivering the deferred deletes lets the window go
    // before the flag is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(state.posWindowOpen);
    w.action(C::PosSaleFlat)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    EXPECT_EQ(qobject_cast<Tpos2*>(w.workspace()->subWindowList().first()->widget())->sale().kind(),
              1);
    // The whole sequence must run without showing any message.
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// A maximized till must match the workspace viewport exactly, on a 1366x768 window.
TEST(PosEntry, TheTillFillsTheWorkspaceAndOtherWindowsKeepTheirSize) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ProgramState state;
    state.edition = QStringLiteral("Pellun");
    TMAIN w(t.alias(), prompter, state);
    w.resize(1366, 768);
    w.show();
    w.applyAccessLevel(5);

    w.action(C::PosSaleFlat)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
    QMdiSubWindow* till = w.workspace()->subWindowList().first();
    EXPECT_TRUE(till->isMaximized());
    EXPECT_EQ(till->size(), w.workspace()->viewport()->size());

    // Brought back after it was made small, it fills the workspace again.
    till->showMinimized();
    // Restoring the minimized till goes through the same entry and must maximize it again.
    w.action(C::PosSaleFlat)->trigger();
    EXPECT_TRUE(till->isMaximized());

    // A register opened over it opens in its own size and leaves the till as it is.
    w.action(C::CustomerRegister)->trigger();
    ASSERT_EQ(w.workspace()->subWindowList().size(), 2);
    QMdiSubWindow* other = w.workspace()->activeSubWindow();
    ASSERT_NE(other, till);
    EXPECT_FALSE(other->isMaximized());
    EXPECT_TRUE(till->isMaximized());
}

// Each pass sets the application-wide style sheet for one skin (none, then the two skin files)
// before building a fresh main window sized to the screen minus the desktop panel and title bar.
TEST(PosEntry, PricesAndAmountsUpToTenMillionAreReadWholeInEverySkin) {
    // A QApplication, not just a core application, is needed to set a style sheet.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    for (const QString& skin :
         {QString(), QStringLiteral("mxskin35.skn"), QStringLiteral("mxskin49.skn")}) {
        SCOPED_TRACE(skin.isEmpty() ? "no skin" : skin.toStdString());
        app->setStyleSheet(WindowFit::skinSheet(skin));
        TestDatabase t;
        ScriptedPrompter prompter;
        ProgramState state;
        state.edition = QStringLiteral("Pellun");
        TMAIN w(t.alias(), prompter, state);
        w.resize(WindowFit::ScreenWidth,
                 WindowFit::ScreenHeight - WindowFit::DesktopPanel - WindowFit::TitleBar);
        w.show();
        w.applyAccessLevel(5);
        w.action(C::PosSaleVat)->trigger();
        ASSERT_EQ(w.workspace()->subWindowList().size(), 1);
        auto* till = qobject_cast<Tpos2*>(w.workspace()->subWindowList().first()->widget());
        ASSERT_NE(till, nullptr);
        DocumentLine line;
        line.proNo = QStringLiteral("8850001000017");
        line.proName = QStringLiteral("ตู้เย็น");
        line.proQty = 1;
        // The largest amount the test expects to display in full, formatted as "9,999,999.99".
        line.unitPrice = Money::fromDouble(9999999.99);
        line.price = Money::fromDouble(9999999.99);
        till->sale().lines()->append(line);
        // Lets the view lay out the new row before its columns are measured.
        QApplication::processEvents();
        QTableView* view = till->linesView();
        // Each column must be at least as wide as the view's own size hint for it, so the text is
        // not elided.
        for (int c : {int(PosLinesModel::UnitPrice), int(PosLinesModel::Amount)}) {
            const QModelIndex cell = view->model()->index(0, c);
            ASSERT_EQ(cell.data().toString(), QStringLiteral("9,999,999.99"));
            EXPECT_GE(view->horizontalHeader()->sectionSize(c),
                      static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c))
                << "column " << c << " cuts 9,999,999.99";
        }
    }
    // Clears the skin so tests that run later in the same process start unskinned.
    app->setStyleSheet(QString());
}

} // namespace
