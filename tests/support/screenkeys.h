#pragma once

#include "testdatabase.h"

#include "shopcore/print/preview/reportpreview.h"
#include "shopcore/ui/windowcontext.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWidget>

// Presses a button (or any widget) the way a user does from the keyboard: focus, then the key.
inline void press(QWidget* widget, Qt::Key key = Qt::Key_Space) {
    widget->setFocus();
    QTest::keyClick(widget, key);
}

// Latin text typed key by key into a widget, then Enter.
inline void typeAndEnter(QWidget* w, const QString& text) {
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
}

// Replaces what an entry holds by typing from its start (a masked date entry too), then Enter.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    edit->setCursorPosition(0);
    typeAndEnter(edit, text);
}

// The texts of one column of a table on the screen, top to bottom.
inline QStringList column(const QTableView* view, int col) {
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, col).data().toString();
    return out;
}

// The print preview a screen opened, as a top-level window; nullptr when none is showing.
inline ReportPreview* openPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<ReportPreview*>(w); preview && preview->isVisible())
            return preview;
    return nullptr;
}

// What a main window hands a window it opens: the test's store and prompter.
inline WindowContext contextOf(const TestDatabase& t, Prompter& prompter) {
    WindowContext c;
    c.alias = t.alias();
    c.prompter = &prompter;
    return c;
}
