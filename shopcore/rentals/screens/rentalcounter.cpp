#include "rentalcounter.h"
#include "trent.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/ui/windowcontext.h"

QWidget* createRentalCounter(const WindowContext& context) {
    return new TRent(
        std::make_unique<RentalCounter>(context.alias, *context.state, *context.prompter));
}
