// Every window of the rental program fits a 1366x768 screen with its buttons in sight, in
// every skin.
#include "rental/rentalmainwindow.h"

#include "windowfit.h"

namespace {

TEST(RentalWindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits(
        [](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
            return std::make_unique<Rental::TMAIN>(t.alias(), prompter, state);
        },
        RentalMenu::entries(), 1, 9);
}

} // namespace
