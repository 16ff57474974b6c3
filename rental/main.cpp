#include "rental/rentalmainwindow.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/storeatstart.h"
#include "shopcore/registers/screens/firstdaywizard.h"
#include "shopcore/ui/firstuserdialog.h"
#include "shopcore/ui/messageboxprompter.h"
#include "shopcore/ui/programicon.h"
#include "shopcore/ui/thaitranslation.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallThaiTranslation(app);
    ProgramIcon::install(app, QStringLiteral("lendaro30"));
    // The application title first; no display name, which would be added to every window title.
    app.setApplicationName(RentalMainWorkflow::programTitle());

    ProgramState state;
    MessageBoxPrompter prompter;

    // A damaged alias file stops the start: it never sends this station to a store of its own.
    const std::optional<AliasEntry> alias = storeAtStart(prompter);
    if (!alias)
        return 1;
    // Nobody could ever log in to a database without users: ask for the first one.
    FirstUserDialog::askIfNeeded(*alias, prompter);
    // A new store is set up once: its first documents then ask nothing.
    FirstDayWizard::askIfNeeded(*alias, prompter, FirstDayDesign::rental());
    // The slips and labels are laid out when they are printed: nothing to create beforehand.
    Rental::TMAIN window(*alias, prompter, state);
    window.showMaximized();
    return app.exec();
}
