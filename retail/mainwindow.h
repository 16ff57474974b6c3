#pragma once

#include "mainwindowworkflow.h"
#include "retailmenu.h"

#include "shopcore/ui/programwindow.h"

// The retail program's main window: the shared main window with the retail configuration.
class TMAIN : public ProgramWindow {
    Q_OBJECT
public:
    TMAIN(const AliasEntry& alias, Prompter& prompter, ProgramState& state,
          const LocalFiles& files = LocalFiles::standard(), QWidget* parent = nullptr);

    using ProgramWindow::action;
    QAction* action(RetailCommand id) const { return action(static_cast<int>(id)); }
    const MainWindowWorkflow& workflow() const {
        return static_cast<const MainWindowWorkflow&>(programWorkflow());
    }
};
