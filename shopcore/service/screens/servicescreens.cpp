/*
 * Provides factories for the repair program's windows. Each window that needs a database gets a
 * connection of its own from connectionFor, and no window is made when that connection fails. When
 * program state is given, the repair job window is wired to it for saved settings, the current job
 * and the cash drawer. It can also open a quotation, and the parts withdrawal window starts from
 * the job recorded in the state.
 */
#include "servicescreens.h"

#include "partswithdrawalwindow.h"
#include "repairquotationwindow.h"
#include "tpservice.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/registers/screens/registerwindows.h"
#include "shopcore/service/serviceregisters.h"
#include "shopcore/ui/windowcontext.h"

namespace {

// Turns a StoreError from opening the connection into a prompter message and a null pointer, which
// every caller passes on as no window.
std::unique_ptr<Connection> connectionFor(const WindowContext& c, const QString& purpose) {
    try {
        return std::make_unique<Connection>(c.alias, purpose);
    } catch (const StoreError& e) {
        c.prompter->information(UserMessage(e));
        return nullptr;
    }
}

} // namespace

QWidget* createRepairJobWindow(const WindowContext& c, int quotationScreen) {
    auto connection = connectionFor(c, QStringLiteral("service_job"));
    if (!connection)
        return nullptr;
    auto* window =
        new TPservice(std::move(connection), *c.prompter, c.state ? c.state->accessLevel : 0);
    if (ProgramState* state = c.state) {
        QObject::connect(state->settingsSaved.get(), &SettingsNotice::saved, &window->job(),
                         &RepairJob::readSettings);
        // The job shown is recorded in the state, where createPartsWithdrawalWindow picks it up as
        // its starting job.
        window->setCurrentJobFollower([state](const QString& job) { state->serviceJob = job; });
        // Opens the drawer on the state's service drawer port; the lambda copies the alias and the
        // prompter pointer, so the prompter must outlive the window.
        window->setDrawerOpener([state, alias = c.alias, prompter = c.prompter] {
            // A drawer that fails is told about; the slip prints all the same.
            if (const auto message = OpenDrawerOnce(
                    DrawerPlace::DrawerWindow, QString::number(state->serviceDrawerPort), alias))
                prompter->information(*message);
        });
    }
    // A negative screen number or no window opener leaves the job window without a quotation
    // maker.
    if (quotationScreen >= 0 && c.openWindow)
        window->setQuotationMaker([open = c.openWindow, quotationScreen](const QString& servNo) {
            // The opened window must be a RepairQuotationWindow; a null or different window is
            // ignored, otherwise the quotation is started from the job number.
            if (auto* q = qobject_cast<RepairQuotationWindow*>(open(quotationScreen)))
                q->quotation().quoteJob(servNo);
        });
    return window;
}

QWidget* createPartsWithdrawalWindow(const WindowContext& c) {
    auto connection = connectionFor(c, QStringLiteral("service_parts"));
    if (!connection)
        return nullptr;
    return new PartsWithdrawalWindow(std::move(connection), *c.prompter,
                                     c.state ? c.state->serviceJob : QString());
}

QWidget* createBrandRegister(const WindowContext& c) {
    return createRegisterWindow(brandRegister(), c);
}

QWidget* createTechnicianRegister(const WindowContext& c) {
    return createRegisterWindow(technicianRegister(), c);
}

QWidget* createRepairQuotationWindow(const WindowContext& c) {
    auto connection = connectionFor(c, QStringLiteral("service_quotation"));
    if (!connection)
        return nullptr;
    return new RepairQuotationWindow(std::move(connection), *c.prompter);
}
