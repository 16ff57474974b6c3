// Every window of the repair program fits a 1366x768 screen with its fields and buttons in
// sight, in every skin.
#include "service/servicemainwindow.h"

#include "windowfit.h"

namespace {

TEST(ServiceWindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits(
        {"repair",
         [](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
             return std::make_unique<ServiceMainWindow>(t.alias(), prompter, state);
         },
         1},
        ServiceMenu::entries(), 9);
}

} // namespace
