/*
 * Builds the retail main window by handing the shared window a new retail workflow.
 */
#include "mainwindow.h"

TMAIN::TMAIN(const AliasEntry& alias, Prompter& prompter, ProgramState& state,
             const LocalFiles& files, QWidget* parent)
    : ProgramWindow(std::make_unique<MainWindowWorkflow>(state, prompter), alias, prompter, state,
                    files, parent) {}
