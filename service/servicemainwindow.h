#pragma once

#include "servicemainworkflow.h"

#include "shopcore/ui/programwindow.h"

// The repair program's main window: the shared main window with the repair configuration.
class ServiceMainWindow : public ProgramWindow {
    Q_OBJECT
public:
    ServiceMainWindow(const AliasEntry& alias, Prompter& prompter, ProgramState& state,
                      const LocalFiles& files = LocalFiles::standard(), QWidget* parent = nullptr);

    using ProgramWindow::action;
    QAction* action(ServiceCommand id) const { return action(static_cast<int>(id)); }
};
