#pragma once

#include "settingsnotice.h"

#include <QString>
#include <memory>

// What a program's windows share for one run: the edition it was built as, who is logged in,
// and what the main window hands to a document window when it creates one. Owned by the
// program's start-up and passed to the windows that read or change it; never stored.
struct ProgramState {
    QString edition;      // "Ortiga", "Pellun" ("Vossik" is treated like "Ortiga")
    int accessLevel = 0;  // 0 while nobody is logged in or after a wrong password
    QString loginName;    // the last successful login; written on every till sale
    int documentKind = 0; // 1..6, read by the document or till window when it is created
    bool documentWindowOpen = false;
    bool posWindowOpen = false;
    QString serviceJob; // the repair job shown last; the parts withdrawal opens on it
    // The drawer the repair program's return slips open (1 COM1, 2 COM2, else none): 0 at
    // start, changed only by saving the repair settings.
    int serviceDrawerPort = 0;
    // Said when settings were saved; the open windows follow it.
    std::shared_ptr<SettingsNotice> settingsSaved = std::make_shared<SettingsNotice>();

    bool isPellun() const { return edition == QLatin1String("Pellun"); }
};
