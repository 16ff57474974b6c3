// Every window of the repair program fits a 1366x768 screen with its buttons in sight, in
// every skin.
#include "service/servicemainwindow.h"

#include "windowfit.h"

namespace {

TEST(ServiceWindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits(
        [](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
            return std::make_unique<ServiceMainWindow>(t.alias(), prompter, state);
        },
        ServiceMenu::entries(), 1, 9);
}

} // namespace
