/*
 * Builds the rental counter window: a TRent owning its RentalCounter, with slip printing attached
 * to that counter.
 */
#include "rentalcounter.h"
#include "rentalslipprinting.h"
#include "trent.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/ui/windowcontext.h"

QWidget* createRentalCounter(const WindowContext& context) {
    auto* window = new TRent(
        std::make_unique<RentalCounter>(context.alias, *context.state, *context.prompter));
    window->counter().setSlipOutput(RentalSlipPrinting(window, *context.prompter));
    return window;
}
