/*
 * Registers one window factory per repair screen with the main window's registry; each factory
 * receives the window context and returns the new window. Most screens reuse shared registers,
 * reports and document screens with repair arguments, such as the program kind, the Sevrsys table
 * or a report kind. Only the settings factory adds behaviour of its own: it writes the saved
 * drawer port back to the program state.
 */
#include "servicescreens.h"
#include "servicemenu.h"

#include "shopcore/documents/screens/cashdrawerwindow.h"
#include "shopcore/documents/screens/receiptprinterwindow.h"
#include "shopcore/documents/screens/stockprocessingwindow.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/registers/screens/registerwindows.h"
#include "shopcore/registers/screens/settingswindow.h"
#include "shopcore/service/screens/servicehistorywindow.h"
#include "shopcore/service/screens/servicereportwindows.h"
#include "shopcore/service/screens/servicescreens.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "shopcore/ui/userswindow.h"

using S = ServiceScreen;

void registerServiceScreens(WindowRegistry& registry) {
    // Login with the repair program's caption; the main window applies the repair levels.
    registry.add(S::Users, [](const WindowContext& c) -> QWidget* { return new UsersWindow(c); });
    registry.add(S::Jobs, [](const WindowContext& c) {
        return createRepairJobWindow(c, static_cast<int>(S::Quotation));
    });
    registry.add(S::Withdrawal, createPartsWithdrawalWindow);
    registry.add(S::Quotation, createRepairQuotationWindow);
    // Spare parts bought in, in the kind the menu entry set; kept to one.
    registry.add(S::DocumentEntry, [](const WindowContext& c) -> QWidget* {
        return createDocumentEntry(EntryProgram::Service, c);
    });
    registry.add(S::Drawer, [](const WindowContext& c) -> QWidget* {
        // The drawer window is given Sevrsys, the table whose COM_PORT choice the settings screen
        // below edits.
        return createCashDrawerWindow(c.alias, *c.prompter, QStringLiteral("Sevrsys"));
    });
    registry.add(S::CustomerRegister, [](const WindowContext& c) {
        return createCustomerRegister(c, ProgramKind::Service);
    });
    registry.add(S::SupplierRegister, createSupplierRegister);
    registry.add(S::PartsRegister, createProductRegister);
    registry.add(S::Employees, createSalespersonRegister);
    registry.add(S::Brands, createBrandRegister);
    registry.add(S::Technicians, createTechnicianRegister);
    registry.add(S::PartsSearch, createProductSearch);
    registry.add(S::ShopData, [](const WindowContext& c) -> QWidget* {
        return SettingsWindow::create(SettingsFormDesign::shopData(), c);
    });
    registry.add(S::Settings, [](const WindowContext& c) -> QWidget* {
        SettingsWindow* window = SettingsWindow::create(SettingsFormDesign::serviceSettings(), c);
        // The hook is set only when a window was made and a program state exists; without a state
        // the settings still save, but the port is not updated.
        if (window && c.state) {
            // The drawer of the return slips follows the saved setting for the rest of the run.
            ProgramState* state = c.state;
            // The lambda keeps a raw pointer, so the program state must outlive the settings
            // window. COM_PORT stores the choice index as text, so "ไม่ต่อ" saves "0" and gives
            // port 0, and the label "2" saves "2" and gives port 2; a blank or non-numeric value
            // also gives 0 through toInt.
            window->setAfterSave([state](const SettingsForm& form) {
                state->serviceDrawerPort = form.text(QStringLiteral("COM_PORT")).trimmed().toInt();
            });
        }
        return window;
    });
    registry.add(S::ReceiptPrinter, [](const WindowContext& c) -> QWidget* {
        return createReceiptPrinterWindow(*c.prompter);
    });
    registry.add(S::DatabaseTools, [](const WindowContext& c) -> QWidget* {
        return new DatabaseToolsWindow(c.alias, *c.prompter);
    });
    registry.add(S::SerialHistory, createSerialHistoryWindow);
    registry.add(S::CustomerHistory, createCustomerHistoryWindow);
    registry.add(S::PartsHistory, createPartsHistoryWindow);
    // Registers one report factory per kind. The registry is captured by reference, which holds
    // because the helper is called only inside this function, and each factory keeps its own copy
    // of the kind.
    const auto jobReport = [&registry](S screen, JobReport::Kind kind) {
        registry.add(screen,
                     [kind](const WindowContext& c) { return createJobReportWindow(kind, c); });
    };
    jobReport(S::IncomeSummary, JobReport::Kind::Income);
    jobReport(S::ProgressReport, JobReport::Kind::Progress);
    jobReport(S::NotReturnedReport, JobReport::Kind::NotHandedBack);
    jobReport(S::CustomerReport, JobReport::Kind::ByCustomer);
    jobReport(S::TechnicianReport, JobReport::Kind::ByTechnician);
    jobReport(S::ItemTypeReport, JobReport::Kind::ByItemType);
    registry.add(S::ChargesReport, createServiceChargesWindow);
    registry.add(S::ReorderReport, createPartsReorderWindow);
    // The menu entry stays hidden in this program; the window is there all the same.
    registry.add(S::StockProcessing, [](const WindowContext& c) -> QWidget* {
        return createStockProcessingWindow(c.alias, *c.prompter, StockProcessingForm::service());
    });
}
