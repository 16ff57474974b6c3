#pragma once

#include "shopcore/print/preview/reportpreview.h"

#include <QApplication>
#include <QTest>

// The print preview a screen opened, as a top-level window; nullptr when none is showing.
inline ReportPreview* openPreview() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = dynamic_cast<ReportPreview*>(w); preview && preview->isVisible())
            return preview;
    return nullptr;
}

// Latin text typed key by key into a widget, then Enter.
inline void typeAndEnter(QWidget* w, const QString& text) {
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
}
