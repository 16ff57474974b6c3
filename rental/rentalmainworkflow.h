#pragma once

#include "rentalmenu.h"

#include "shopcore/ui/programwindowworkflow.h"

// The rental main window's behaviour: the shared main-window workflow with the rental
// configuration (menu tree with its hidden entries, level table, the counter and the document
// window kept to one each, the skin of the rental settings, the closing reminder).
class RentalMainWorkflow : public ProgramWindowWorkflow {
public:
    RentalMainWorkflow(ProgramState& state, Prompter& prompter);

    static MainWindowConfig config();

    static QString programTitle();
    static QString exitReminder();
    // Choosing "เช่า - คืน" while the counter is open.
    static QString counterOpenMessage();

    using ProgramWindowWorkflow::isEnabled;
    bool isEnabled(RentalCommand id) const { return isEnabled(static_cast<int>(id)); }
};
