#pragma once

#include "mainwindowconfig.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/skinchoice.h"

#include <QHash>
#include <QSet>

class Prompter;
struct ProgramState;

// A main window's behaviour without its widgets, for any program's configuration: which menu
// entries are shown and enabled (logged out, after a login by the level table, after a
// logout), the one-instance windows, the skin read at start and the messages of the window.
class ProgramWindowWorkflow {
public:
    enum class Open { Create, Restore, Refused };

    ProgramWindowWorkflow(MainWindowConfig config, ProgramState& state, Prompter& prompter);
    virtual ~ProgramWindowWorkflow() = default;

    const MainWindowConfig& config() const { return m_config; }

    // A menu entry whose window this release does not have yet.
    static QString screenNotReadyMessage();
    // Closing the program while a register record is being edited.
    static QString finishEditingFirst();
    QString aboutText(const AliasEntry& alias) const;

    // --- menus
    bool isShown(const MenuEntry& entry) const;
    bool isEnabled(int id) const;
    // At start: nobody logged in yet.
    void enterLoggedOutState();
    // After "Login" with the level now current.
    void applyAccessLevel(int level);
    // After "Logout".
    void applyLoggedOut();
    // Whether a window of `screen` may stay open for whoever is logged in now (nobody, after
    // a logout): an entry that opens it is enabled, under enabled menus. A screen that no
    // entry opens is left to its own window.
    bool mayKeepOpen(int screen) const;

    // --- one-instance windows
    // Choosing an entry of `screen` (a one-instance window) in `kind`: a new window (the kind
    // is handed over through the program state), the open one brought forward, or a refusal
    // with the rule's message. Screens without a rule are always created.
    Open openSingle(int screen, int kind);
    bool isOpen(int screen) const;
    // The main window tells when a one-instance window comes and goes.
    void setOpen(int screen, bool open);

    // --- the shop's identity
    // After a login: the shop has not set its name yet and the level may open the program's
    // shop settings, which the main window then opens. A store that cannot be read says no.
    bool leadsToShopSettings(const AliasEntry& alias) const;
    // Told as the shop settings open after such a login.
    static QString shopIdentityMissing();

    // --- skin
    // The stored skin setting; the engine's message and no change when the store cannot be read.
    SkinChoice readSkin(const AliasEntry& alias);
    // The shop's name for the start page; empty when none is set or the store cannot say.
    QString readShopName(const AliasEntry& alias);
    // The start entries to offer: the config's, less those the shop's settings leave out.
    QList<std::pair<int, QString>> startEntries(const AliasEntry& alias);

protected:
    ProgramState& state() const { return m_state; }

private:
    void set(int id, bool enabled) { m_enabled[id] = enabled; }

    MainWindowConfig m_config;
    ProgramState& m_state;
    Prompter& m_prompter;
    QHash<int, bool> m_enabled; // entries not listed are enabled
    QSet<int> m_open;           // one-instance windows open without a flag of the state
};
