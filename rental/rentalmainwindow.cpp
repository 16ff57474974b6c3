/*
 * Builds the rental main window by giving the shared program window a rental workflow built from
 * the same state and prompter.
 */
#include "rentalmainwindow.h"

namespace Rental {

TMAIN::TMAIN(const AliasEntry& alias, Prompter& prompter, ProgramState& state,
             const LocalFiles& files, QWidget* parent)
    : ProgramWindow(std::make_unique<RentalMainWorkflow>(state, prompter), alias, prompter, state,
                    files, parent) {}

} // namespace Rental
