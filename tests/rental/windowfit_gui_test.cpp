// Every window of the rental program fits a 1366x768 screen with its fields and buttons in
// sight, in every skin.
#include "rental/rentalmainwindow.h"

#include "windowfit.h"

namespace {

TEST(RentalWindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits(
        {"rental",
         [](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
             return std::make_unique<Rental::TMAIN>(t.alias(), prompter, state);
         },
         1},
        RentalMenu::entries(), 9);
}

} // namespace
