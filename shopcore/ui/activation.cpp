/*
 * Runs a callback each time a widget comes to the front, through an event filter object that is
 * parented to the widget and so lives as long as it does. On each Show it looks once for a
 * QMdiSubWindow parent. If it finds one, that frame's change into the active state triggers the
 * callback. Without a frame, an ActivationChange that leaves the top-level widget active triggers
 * it instead.
 */
#include "activation.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace {

class ActivationFollower : public QObject {
public:
    ActivationFollower(QWidget* window, std::function<void()> activated)
        : QObject(window), m_window(window), m_activated(std::move(activated)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show)
            followFrame();
        // On its own (not in a workspace frame) the window itself becomes active.
        else if (event->type() == QEvent::ActivationChange && !m_frame && m_window->isWindow() &&
                 m_window->isActiveWindow())
            m_activated();
        return false;
    }

private:
    void followFrame() {
        // In the program's workspace the frame around the window is what becomes active.
        auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
        // Returns when the parent is not a workspace frame, or when a frame is already followed,
        // so repeated Show events never connect the same frame twice.
        if (!frame || m_frame)
            return;
        m_frame = frame;
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // Only the change into the active state counts, so a state change while the
                    // frame is already active does not call again.
                    if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                        m_activated();
                });
    }

    QWidget* m_window;
    std::function<void()> m_activated;
    QMdiSubWindow* m_frame = nullptr;
};

} // namespace

void FollowActivation(QWidget* window, std::function<void()> activated) {
    // The follower's QObject parent is the window, so this bare new is deleted together with the
    // window.
    new ActivationFollower(window, std::move(activated));
}
