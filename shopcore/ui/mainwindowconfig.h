#pragma once

#include "leveltable.h"
#include "menutree.h"
#include "windowregistry.h"

#include <QSqlDatabase>
#include <functional>
#include <utility>

struct AliasEntry;
struct ProgramState;

// A window that a main window keeps to one instance, and what choosing its menu entry again
// does while it is open.
struct SingleWindowRule {
    int screen = 0;
    // Entries of these document kinds bring the open window forward (it keeps its own kind)...
    QList<int> restoringKinds;
    bool restoresAnyKind = false;
    // ... any other shows this and opens nothing.
    QString refusal;
    // The open flag is also kept in the program state, for the windows that read it.
    bool ProgramState::*flag = nullptr;
    bool fillsWorkspace = false; // opened and brought back maximised (the till)
};

// Everything that makes one program's main window: titles, the menu tree, the menu states and
// the level table, the one-instance windows, the skin setting, the closing reminder and the
// screens. The shared main window (ProgramWindow) and its workflow read nothing else.
struct MainWindowConfig {
    QString programTitle; // the application's name, e.g. "Mervand 3.0"
    QString windowTitle;
    QString programName; // shown in the captions of shared windows ("Mervand", "Lendaro")

    MenuTree menu;
    // The logged-out state at start: every entry enabled but those listed off here.
    QList<std::pair<int, bool>> atStart;
    // After "Logout": these set, the others left as they are.
    QList<std::pair<int, bool>> afterLogout;
    LevelTable levels;

    QList<SingleWindowRule> singleWindows;

    // The stored skin setting ("0", "1", "2"); read once when the window is created.
    std::function<QString(const QSqlDatabase&)> skinSetting;
    // Where a day starts, shown on the empty workspace as buttons with these captions that run
    // their menu entries (log in, the shop's settings, the first sale, the help), under the
    // shop's name. An entry hidden in the edition is left out.
    QList<std::pair<int, QString>> startEntries;
    // The start entries the shop's settings leave out (the sale under VAT of a shop not
    // registered for it); read when the start page is made.
    std::function<QList<int>(const QSqlDatabase&)> startEntriesLeftOut;
    // Shown on every close, after the open windows have closed.
    QString exitReminder;
    std::function<QString(const AliasEntry&, const ProgramState&)> aboutText;
    // The menu entry of the program's shop settings (the shop's name, address, tax number ...):
    // a login opens them while the shop has not set its name, when the level may open them.
    // 0: none.
    int shopSettingsEntry = 0;
    // Where the program's tax system is chosen when its shop settings do not hold it: opened
    // with them at that login, under them. 0: none.
    int taxSettingsEntry = 0;
    // Plugs the program's screens into the main window, one factory per screen.
    std::function<void(WindowRegistry&)> registerScreens;

    const SingleWindowRule* singleWindow(int screen) const {
        for (const SingleWindowRule& r : singleWindows)
            if (r.screen == screen)
                return &r;
        return nullptr;
    }
};

// The captions of the start buttons the programs share.
namespace StartText {
inline const QString Login = QStringLiteral("เข้าสู่ระบบ (Login)");
inline const QString ShopSettings = QStringLiteral("ตั้งค่าข้อมูลร้าน");
inline const QString FirstSale = QStringLiteral("ขายสินค้า");
inline const QString Help = QStringLiteral("วิธีใช้งาน");
} // namespace StartText

// A list of menu states from the program's enum.
template <class Id>
QList<std::pair<int, bool>> menuStates(std::initializer_list<Id> on,
                                       std::initializer_list<Id> off) {
    QList<std::pair<int, bool>> out;
    for (Id id : on)
        out.append({static_cast<int>(id), true});
    for (Id id : off)
        out.append({static_cast<int>(id), false});
    return out;
}
