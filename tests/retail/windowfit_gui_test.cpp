// Every window of the retail program fits a 1366x768 screen with its fields and buttons in
// sight, in every skin, in both editions at the level that opens the most.
#include "retail/mainwindow.h"

#include "windowfit.h"

namespace {

WindowFit::MakeWindow retailIn(const char* edition) {
    return [edition](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
        state.edition = QString::fromLatin1(edition);
        return std::make_unique<TMAIN>(t.alias(), prompter, state);
    };
}

TEST(WindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits({"Ortiga", retailIn("Ortiga"), 1}, RetailMenu::entries(), 20);
}

TEST(WindowFit, EveryWindowOfTheTillEditionFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits({"Pellun", retailIn("Pellun"), 1}, RetailMenu::entries(), 20);
}

} // namespace
