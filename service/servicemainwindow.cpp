/*
 * Builds the repair main window: the shared program window driven by a repair workflow over the
 * same state and prompter.
 */
#include "servicemainwindow.h"

ServiceMainWindow::ServiceMainWindow(const AliasEntry& alias, Prompter& prompter,
                                     ProgramState& state, const LocalFiles& files, QWidget* parent)
    : ProgramWindow(std::make_unique<ServiceMainWorkflow>(state, prompter), alias, prompter, state,
                    files, parent) {}
