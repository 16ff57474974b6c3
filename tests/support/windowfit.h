#pragma once

// Every window a program's menu opens fits a 1366x768 screen with its buttons in sight, in
// every skin. Header-only: it needs the main-window library and TEKVO_SKIN_DIR of the test
// program that includes it.
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/ui/programwindow.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace WindowFit {

// A maximised main window on a 1366x768 screen under a desktop panel and its own title bar.
constexpr int ScreenWidth = 1366;
constexpr int ScreenHeight = 768;
constexpr int DesktopPanel = 32;
constexpr int TitleBar = 30;

inline QString skinSheet(const QString& file) {
    if (file.isEmpty())
        return {};
    QFile f(QStringLiteral(TEKVO_SKIN_DIR "/") + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    return QString::fromUtf8(f.readAll());
}

using MakeWindow =
    std::function<std::unique_ptr<ProgramWindow>(const TestDatabase&, Prompter&, ProgramState&)>;

// Opens each visible, enabled window entry of the menu at the access level, in each skin, and
// checks the window and its buttons lie inside the workspace; at least `atLeast` windows open.
inline void expectEveryWindowFits(const MakeWindow& make, const QList<MenuEntry>& entries,
                                  int level, int atLeast) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    for (const QString& skin :
         {QString(), QStringLiteral("mxskin35.skn"), QStringLiteral("mxskin49.skn")}) {
        SCOPED_TRACE(skin.isEmpty() ? "no skin" : skin.toStdString());
        TestDatabase t;
        ScriptedPrompter prompter;
        ProgramState state;
        const std::unique_ptr<ProgramWindow> w = make(t, prompter, state);
        app->setStyleSheet(skinSheet(skin));
        w->resize(ScreenWidth, ScreenHeight - DesktopPanel - TitleBar);
        w->show();
        w->applyAccessLevel(level);
        QApplication::processEvents();
        const QRect area = w->workspace()->viewport()->rect();
        int checked = 0;
        for (const MenuEntry& entry : entries) {
            if (!entry.command.opensWindow())
                continue;
            QAction* action = w->action(entry.id);
            if (!action || !action->isVisible() || !action->isEnabled())
                continue;
            action->trigger();
            QApplication::processEvents();
            const QList<QMdiSubWindow*> open = w->workspace()->subWindowList();
            if (open.isEmpty())
                continue; // not built into this release
            QMdiSubWindow* sub = open.first();
            ++checked;
            const std::string title = sub->widget()->windowTitle().toStdString();
            EXPECT_TRUE(area.contains(sub->geometry()))
                << title << ": " << sub->width() << "x" << sub->height() << " in " << area.width()
                << "x" << area.height();
            for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(sub->widget()))
                    continue;
                const QRect r(b->mapTo(w->workspace()->viewport(), QPoint(0, 0)), b->size());
                EXPECT_TRUE(area.contains(r))
                    << title << ": button " << b->objectName().toStdString() << " "
                    << b->text().toStdString() << " out of sight";
            }
            for (QMdiSubWindow* s : open)
                delete s;
            QApplication::processEvents();
        }
        EXPECT_GE(checked, atLeast) << "the windows of the menus were opened";
    }
    app->setStyleSheet(QString());
}

} // namespace WindowFit
