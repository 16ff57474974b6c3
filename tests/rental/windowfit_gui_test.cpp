// Every window of the rental program fits a 1366x768 screen with its fields and buttons in
// sight, in every skin.
#include "rental/rentalmainwindow.h"

#include "windowfit.h"

namespace {

// Report entries whose windows on the rental tables are not wired yet. Empty this list as
// they are: each then has to open its window like every other entry.
// ("สินค้าที่ซื้อ / นำเข้า", "ภาษีซื้อ" and the report menu's "ทะเบียนสินค้า".)
const QList<int> NotWiredYet = {static_cast<int>(RentalCommand::PurchaseReport),
                                static_cast<int>(RentalCommand::PurchaseTaxReport),
                                static_cast<int>(RentalCommand::ItemSearch)};

TEST(RentalWindowFit, EveryWindowFitsTheSmallScreenInEverySkin) {
    WindowFit::expectEveryWindowFits(
        {"rental",
         [](const TestDatabase& t, Prompter& prompter, ProgramState& state) {
             return std::make_unique<Rental::TMAIN>(t.alias(), prompter, state);
         },
         1},
        RentalMenu::entries(), 9, NotWiredYet);
}

} // namespace
