#pragma once

#include "servicemenu.h"

#include "shopcore/ui/programwindowworkflow.h"

// The repair main window's behaviour: the shared main-window workflow with the repair
// configuration (menu tree, level table, the spare-part purchases kept to one document
// window, the skin of the service settings, the closing reminder).
class ServiceMainWorkflow : public ProgramWindowWorkflow {
public:
    ServiceMainWorkflow(ProgramState& state, Prompter& prompter);

    static MainWindowConfig config();

    static QString programTitle();
    static QString exitReminder();

    using ProgramWindowWorkflow::isEnabled;
    bool isEnabled(ServiceCommand id) const { return isEnabled(static_cast<int>(id)); }
};
