// Every window of the retail program fits a 1366x768 screen with its buttons in sight, in
// every skin.
#include "retail/mainwindow.h"

#include "windowfit.h"

namespace {

TEST(WindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits(
        [](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
            state.edition = QStringLiteral("Pellun");
            return std::make_unique<TMAIN>(t.alias(), prompter, state);
        },
        RetailMenu::entries(), 5, 10);
}

} // namespace
