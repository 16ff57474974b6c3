#pragma once

// Every window a program's menu opens fits a 1366x768 screen with its fields, captions and
// buttons in sight, in every skin, opened one after the other as a user opens them (the
// workspace places each below the last). A menu entry that opens no window fails, as does one
// that says its window is not in this edition. Header-only: it needs the main-window library and
// TEKVO_SKIN_DIR of the test program that includes it.
#include "scriptedprompter.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/ui/programwindow.h"
#include "shopcore/ui/programwindowworkflow.h"
#include "shopcore/ui/windowfit.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeView>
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

// A program as it is built: its edition and the access level that opens the most.
struct Edition {
    const char* name;
    MakeWindow make;
    int level;
};

inline bool shown(const QWidget* w, const QWidget* window) {
    return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0;
}

// The part of a widget the user sees inside the workspace: clipped by every scroll area and
// frame it sits in.
inline QRect seenIn(const QWidget* w, const QWidget* viewport) {
    QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != viewport; p = p->parentWidget())
        r &= QRect(p->mapTo(viewport, QPoint(0, 0)), p->size());
    return r;
}

// What a user needs of one window: all of it inside the workspace; every caption and button
// text whole; every grid column wide enough for its heading.
inline void expectWindowReadable(QMdiSubWindow* sub, const QWidget* viewport) {
    QWidget* window = sub->widget();
    const std::string title = window->windowTitle().toStdString();
    const QRect area = viewport->rect();
    EXPECT_TRUE(area.contains(sub->geometry()))
        << title << ": " << sub->width() << "x" << sub->height() << " at " << sub->x() << ","
        << sub->y() << " in " << area.width() << "x" << area.height();
    // The title whole in its frame, unless the frame already fills the workspace's width.
    if (sub->width() < area.width()) {
        EXPECT_GE(sub->width(), titleWidthOf(sub)) << title << ": title cut";
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b, window))
            continue;
        const QRect full(b->mapTo(viewport, QPoint(0, 0)), b->size());
        EXPECT_TRUE(area.contains(full) && seenIn(b, viewport) == full)
            << title << ": button " << b->objectName().toStdString() << " "
            << b->text().toStdString() << " out of sight";
        // A caption cut at the button's edge (check boxes and radio buttons included).
        if (!b->text().isEmpty() && (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) ||
                                     qobject_cast<QRadioButton*>(b))) {
            EXPECT_GE(b->width(), b->minimumSizeHint().width())
                << title << ": caption of " << b->text().toStdString() << " cut, " << b->width()
                << " of " << b->minimumSizeHint().width() << " px";
        }
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!shown(l, window) || l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull() ||
            l->textFormat() == Qt::RichText)
            continue;
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
            << title << ": caption " << l->text().toStdString() << " cut";
    }
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!shown(view, window) || !view->model())
            continue;
        const QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        if (!header || !header->isVisibleTo(window))
            continue;
        for (int c = 0; c < header->count(); ++c) {
            // A stretched column counts too: squeezed by its neighbours it cuts its heading.
            if (header->isSectionHidden(c))
                continue;
            const QString heading =
                view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            if (heading.trimmed().isEmpty())
                continue;
            EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(heading))
                << title << ": column " << heading.toStdString() << " too narrow for its heading";
        }
    }
}

// Opens each visible, enabled window entry of the menu at the access level, in each skin, one
// after the other without closing the earlier ones; a one-instance window whose screen is open
// already is closed first, as a user must. At least `atLeast` windows open. `knownMissing`
// names the entries (by id) whose window is not built yet: they alone may open nothing.
inline void expectEveryWindowFits(const Edition& edition, const QList<MenuEntry>& entries,
                                  int atLeast, const QList<int>& knownMissing = {}) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    SCOPED_TRACE(edition.name);
    for (const QString& skin :
         {QString(), QStringLiteral("mxskin35.skn"), QStringLiteral("mxskin49.skn")}) {
        SCOPED_TRACE(skin.isEmpty() ? "no skin" : skin.toStdString());
        TestDatabase t;
        ScriptedPrompter prompter;
        ProgramState state;
        const std::unique_ptr<ProgramWindow> w = edition.make(t, prompter, state);
        app->setStyleSheet(skinSheet(skin));
        w->resize(ScreenWidth, ScreenHeight - DesktopPanel - TitleBar);
        w->show();
        w->applyAccessLevel(edition.level);
        QApplication::processEvents();
        QWidget* viewport = w->workspace()->viewport();
        QHash<int, QPointer<QMdiSubWindow>> byScreen;
        int checked = 0;
        for (const MenuEntry& entry : entries) {
            if (!entry.command.opensWindow())
                continue;
            QAction* action = w->action(entry.id);
            if (!action || !action->isVisible() || !action->isEnabled())
                continue;
            const std::string caption = action->text().toStdString();
            SCOPED_TRACE(caption);
            if (entry.command.kind != MenuCommand::Kind::Window) {
                if (QPointer<QMdiSubWindow> open = byScreen.value(entry.command.screen)) {
                    delete open;
                    QApplication::processEvents();
                }
            }
            const QList<QMdiSubWindow*> before = w->workspace()->subWindowList();
            const QWidgetList topBefore = QApplication::topLevelWidgets();
            prompter.clear();
            action->trigger();
            QApplication::processEvents();
            QMdiSubWindow* sub = nullptr;
            for (QMdiSubWindow* s : w->workspace()->subWindowList())
                if (!before.contains(s))
                    sub = s;
            // An entry that prints a list opens its preview, a window of its own.
            QWidget* preview = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!topBefore.contains(top) && top->isVisible())
                    preview = top;
            if (!sub && preview) {
                delete preview;
                QApplication::processEvents();
                ++checked;
                continue;
            }
            if (!sub) {
                if (knownMissing.contains(entry.id))
                    continue;
                ADD_FAILURE() << caption << " opens no window"
                              << (prompter.last().isEmpty() ? std::string()
                                                            : ": " + prompter.last().toStdString());
                continue;
            }
            EXPECT_NE(prompter.last(), ProgramWindowWorkflow::screenNotReadyMessage());
            byScreen.insert(entry.command.screen, sub);
            ++checked;
            expectWindowReadable(sub, viewport);
        }
        EXPECT_GE(checked, atLeast) << "the windows of the menus were opened";
        for (QMdiSubWindow* s : w->workspace()->subWindowList())
            delete s;
        QApplication::processEvents();
    }
    app->setStyleSheet(QString());
}

} // namespace WindowFit
