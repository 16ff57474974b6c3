/*
 * Registry factories: each builds its billing window from the context's alias and the prompter the
 * context points to.
 */
#include "billingwindows.h"
#include "billingnoteswindow.h"
#include "receivedbillswindow.h"

QWidget* createBillingNotes(const WindowContext& context) {
    return new BillingNotesWindow(context.alias, *context.prompter);
}

QWidget* createReceivedBills(const WindowContext& context) {
    return new ReceivedBillsWindow(context.alias, *context.prompter);
}
