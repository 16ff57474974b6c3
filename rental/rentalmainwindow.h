#pragma once

#include "rentalmainworkflow.h"

#include "shopcore/ui/programwindow.h"

namespace Rental {

// The rental program's main window: the shared main window with the rental configuration.
class TMAIN : public ProgramWindow {
    Q_OBJECT
public:
    TMAIN(const AliasEntry& alias, Prompter& prompter, ProgramState& state,
          const LocalFiles& files = LocalFiles::standard(), QWidget* parent = nullptr);

    using ProgramWindow::action;
    QAction* action(RentalCommand id) const { return action(static_cast<int>(id)); }
};

} // namespace Rental
