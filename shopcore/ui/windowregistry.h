#pragma once

#include "windowcontext.h"

#include <QMap>
#include <QWidget>
#include <functional>

// The windows a main window can open, by screen (the program's enum of screens). Each screen
// plugs its factory in; a command whose screen has no factory opens nothing.
class WindowRegistry {
public:
    using Factory = std::function<QWidget*(const WindowContext&)>;

    template <class Screen> void add(Screen screen, Factory factory) {
        m_factories.insert(static_cast<int>(screen), std::move(factory));
    }
    template <class Screen> void remove(Screen screen) {
        m_factories.remove(static_cast<int>(screen));
    }
    template <class Screen> bool has(Screen screen) const {
        return m_factories.contains(static_cast<int>(screen));
    }
    // A new window, or nullptr when the screen has no factory.
    template <class Screen> QWidget* create(Screen screen, const WindowContext& context) const {
        const auto it = m_factories.constFind(static_cast<int>(screen));
        return it == m_factories.cend() ? nullptr : (*it)(context);
    }

private:
    QMap<int, Factory> m_factories;
};
