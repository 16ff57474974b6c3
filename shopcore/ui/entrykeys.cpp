/*
 * Adds keyboard and mouse behaviour to widgets through small event-filter objects. Each Hook is
 * parented to its widget, so it is deleted with the widget. It passes every event to one function,
 * whose return value decides whether the event is consumed. A button can be marked with a dynamic
 * property, and leave checks look for that property on the widget taking the focus.
 */
#include "entrykeys.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Watches one widget's events and hands them to a function; lives as long as the widget.
class Hook : public QObject {
public:
    Hook(QWidget* widget, std::function<bool(QEvent*)> handle)
        : QObject(widget), m_handle(std::move(handle)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handle(event); }

private:
    std::function<bool(QEvent*)> m_handle;
};

// Dynamic property set by cancels and read in onLeave on the widget gaining the focus.
const char* const cancelsProperty = "tekvoCancels";

bool isEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

namespace EntryKeys {

void onEnter(QWidget* widget, std::function<void()> action) {
    new Hook(widget, [action = std::move(action)](QEvent* event) {
        if (!isEnter(event))
            return false;
        action();
        return true;
    });
}

void chain(const QList<QWidget*>& widgets, bool wrap) {
    for (int i = 0; i < widgets.size(); ++i) {
        const bool last = i + 1 == widgets.size();
        // The last widget links back to the first only with wrap; three widgets without wrap give
        // two links, first to second and second to third.
        if (last && !wrap)
            break;
        // Held as a QPointer so that Enter aimed at a widget already deleted does nothing.
        QPointer<QWidget> next = widgets[last ? 0 : i + 1];
        onEnter(widgets[i], [next] {
            if (next)
                next->setFocus(Qt::TabFocusReason);
        });
    }
}

void onLeave(QLineEdit* entry, std::function<bool()> accept) {
    // busy is shared by all copies of the lambda and is set while accept runs, so a focus-out
    // raised during accept, such as one caused by accept moving the focus itself, does not call it
    // again.
    auto busy = std::make_shared<bool>(false);
    QPointer<QLineEdit> guarded = entry;
    new Hook(entry, [guarded, busy, accept = std::move(accept)](QEvent* event) {
        if (event->type() != QEvent::FocusOut || *busy)
            return false;
        // Switching to another program or opening a menu is not leaving the entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // The widget taking the cursor is already the focus widget while this one leaves.
        if (QWidget* to = QApplication::focusWidget(); to && to->property(cancelsProperty).toBool())
            return false;
        *busy = true;
        const bool ok = accept();
        *busy = false;
        // On refusal the focus is given back on the next pass of the event loop, after the focus
        // change under way has finished; if the entry is gone by then, nothing happens.
        if (!ok)
            QTimer::singleShot(0, guarded, [guarded] {
                if (guarded)
                    guarded->setFocus(Qt::OtherFocusReason);
            });
        // The focus-out itself is never consumed, so the entry still handles it normally.
        return false;
    });
}

void cancels(QWidget* button) {
    button->setProperty(cancelsProperty, true);
}

void onClick(QWidget* widget, std::function<void()> action) {
    new Hook(widget, [action = std::move(action)](QEvent* event) {
        // Only a left-button release counts; presses and other buttons pass through untouched.
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        action();
        return true;
    });
}

} // namespace EntryKeys
