#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Types text into a widget one key at a time, as a Thai keyboard or a scanner does
// (QTest::keyClicks only knows Latin letters).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The widget that has the keyboard's focus.
inline QWidget* focused() {
    return QApplication::focusWidget();
}

// Typed one key at a time into whatever has the focus (which may move while typing).
inline void keys(const QString& text) {
    for (const QChar c : text) {
        QWidget* w = focused();
        ASSERT_NE(w, nullptr);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types into the widget that has the focus, then Enter.
inline void typeEnter(const QString& text) {
    QWidget* w = focused();
    typeText(w, text);
    QTest::keyClick(w, Qt::Key_Return);
}

inline void enter() {
    QTest::keyClick(focused(), Qt::Key_Return);
}

// A button's underlined letter with Alt; the button answers after its short press.
inline void alt(QChar letter) {
    QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(letter.unicode()), QString(letter),
                        Qt::AltModifier);
    QTest::qWait(250);
}
