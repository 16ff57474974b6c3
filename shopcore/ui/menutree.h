#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A program's main menu as data: every entry of the tree, menus and commands alike, in display
// order, with what choosing it does. Ids and screens are the program's own enums, stored as
// numbers so that one main window serves every program; a program's enum of entries starts
// with its "none" (0), which as a parent is the menu bar.

struct MenuCommand {
    enum class Kind {
        Menu,    // opens its sub-entries
        Nothing, // an entry without a command
        Window,  // a new window of `screen` each time
        // One-instance windows: the configuration's SingleWindowRule of `screen` says what a
        // second choice does while one is open. Three names, so that a menu table reads as
        // the menu does; they behave alike.
        DocumentEntry, // the document-entry window in `documentKind`
        PosSale,       // the till in `documentKind`
        SingleWindow,  // any other window
        HelpPage,      // the local page `page`, named from where the program runs
        About,
        Exit,
        Own, // a command only this program has; its main window runs it
    };
    Kind kind = Kind::Nothing;
    int screen = 0;
    int documentKind = 0; // handed to the window of a one-instance entry when it is created
    QString page;

    // Whether the entry opens a window of `screen` (a new one or the single one).
    bool opensWindow() const {
        return kind == Kind::Window || kind == Kind::DocumentEntry || kind == Kind::PosSale ||
               kind == Kind::SingleWindow;
    }
};

struct MenuEntry {
    // Which builds show the entry. A hidden entry is in the menu all the same (its window can
    // be reached from code), it is only never visible.
    enum class Shown {
        Always,
        Never,
        InEditions,    // only in the editions listed
        NotInEditions, // in every edition but those listed
    };

    int id = 0;
    int parent = 0; // 0: on the menu bar
    QString caption;
    MenuCommand command;
    Shown shown = Shown::Always;
    bool separatorBefore = false;
    QStringList editions;
    bool picture = false; // shown as the program's icon rather than its caption

    bool isShownIn(const QString& edition) const;
};

// The whole tree; lookups by id.
class MenuTree {
public:
    MenuTree() = default;
    explicit MenuTree(QList<MenuEntry> entries) : m_entries(std::move(entries)) {}

    const QList<MenuEntry>& entries() const { return m_entries; }
    // The entry of `id`; throws std::out_of_range for an id not in the tree.
    const MenuEntry& entry(int id) const;
    const MenuEntry* find(int id) const;

private:
    QList<MenuEntry> m_entries;
};

// Builders for a program's table of entries, so that it reads as the menu does.
namespace MenuCommands {
inline MenuCommand menu() {
    return {MenuCommand::Kind::Menu, 0, 0, {}};
}
inline MenuCommand nothing() {
    return {MenuCommand::Kind::Nothing, 0, 0, {}};
}
template <class Screen> MenuCommand window(Screen screen) {
    return {MenuCommand::Kind::Window, static_cast<int>(screen), 0, {}};
}
// A one-instance window (DocumentEntry, PosSale or SingleWindow) handed `documentKind`.
template <class Screen>
MenuCommand single(MenuCommand::Kind kind, Screen screen, int documentKind = 0) {
    return {kind, static_cast<int>(screen), documentKind, {}};
}
inline MenuCommand help(const QString& page) {
    return {MenuCommand::Kind::HelpPage, 0, 0, page};
}
inline MenuCommand about() {
    return {MenuCommand::Kind::About, 0, 0, {}};
}
inline MenuCommand quit() {
    return {MenuCommand::Kind::Exit, 0, 0, {}};
}
inline MenuCommand own() {
    return {MenuCommand::Kind::Own, 0, 0, {}};
}
} // namespace MenuCommands

// One entry of a program's table: `id` and `parent` are the program's enum values.
template <class Id>
MenuEntry menuEntry(Id id, Id parent, const QString& caption, MenuCommand command,
                    MenuEntry::Shown shown = MenuEntry::Shown::Always, bool separatorBefore = false,
                    QStringList editions = {}) {
    MenuEntry e;
    e.id = static_cast<int>(id);
    e.parent = static_cast<int>(parent);
    e.caption = caption;
    e.command = std::move(command);
    e.shown = shown;
    e.separatorBefore = separatorBefore;
    e.editions = std::move(editions);
    return e;
}
