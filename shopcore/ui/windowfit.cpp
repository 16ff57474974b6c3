#include "windowfit.h"

#include <QMdiSubWindow>
#include <QScreen>

void fitToContents(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->adjustSize();
    else
        window->adjustSize();
}

void widenBy(QWidget* window, int width) {
    QWidget* frame = window;
    // Never past the right edge of the workspace (or of the screen): a 1366-pixel screen
    // shows the whole window.
    int room = QWIDGETSIZE_MAX;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame = sub;
        if (QWidget* area = sub->parentWidget())
            room = area->width() - qMax(0, sub->x());
    } else if (const QScreen* screen = window->screen()) {
        room = screen->availableGeometry().right() + 1 - qMax(0, window->frameGeometry().x());
    }
    const int wanted = frame->width() + width;
    frame->resize(qMax(frame->minimumWidth(), qMin(wanted, room)), frame->height());
}
