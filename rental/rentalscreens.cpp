#include "rentalscreens.h"
#include "rentalmenu.h"
#include "rentalregisters.h"
#include "shopcore/registers/screens/settingswindow.h"

#include "shopcore/documents/screens/receiptprinterwindow.h"
#include "shopcore/documents/screens/stockprocessingwindow.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/registers/screens/registerwindows.h"
#include "shopcore/rentals/screens/rentalcounter.h"
#include "shopcore/rentals/screens/rentalreportwindows.h"
#include "shopcore/rentals/screens/thistory.h"
#include "shopcore/rentals/screens/tprocess.h"
#include "shopcore/rentals/screens/tprocessstockrent.h"
#include "shopcore/reports/screens/retailreportwindows.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "shopcore/ui/userswindow.h"

using S = RentalScreen;

void registerRentalScreens(WindowRegistry& registry) {
    // Login with the rental program's caption; the main window applies the rental levels.
    registry.add(S::Users, [](const WindowContext& c) -> QWidget* { return new UsersWindow(c); });
    // The purchases of rental copies, in the kind the menu entry set; kept to one.
    registry.add(S::DocumentEntry, [](const WindowContext& c) -> QWidget* {
        return createDocumentEntry(EntryProgram::Rental, c);
    });
    registry.add(S::CustomerRegister, [](const WindowContext& c) {
        return createCustomerRegister(c, ProgramKind::Rental);
    });
    registry.add(S::SupplierRegister, createSupplierRegister);
    registry.add(S::SalespersonRegister, createSalespersonRegister);
    registry.add(S::RentalItems, [](const WindowContext& c) {
        return createRegisterWindow(rentalItemsRegister(), c);
    });
    registry.add(S::MediaKinds, [](const WindowContext& c) {
        return createRegisterWindow(mediaKindsRegister(), c);
    });
    registry.add(S::Grades,
                 [](const WindowContext& c) { return createRegisterWindow(gradesRegister(), c); });
    registry.add(S::Settings, [](const WindowContext& c) -> QWidget* {
        return SettingsWindow::create(SettingsFormDesign::rentalSettings(), c);
    });
    registry.add(S::ReceiptPrinter, [](const WindowContext& c) -> QWidget* {
        return createReceiptPrinterWindow(*c.prompter);
    });
    // "เช่า - คืน": the counter, kept to one by the main window.
    registry.add(S::RentalCounter, createRentalCounter);
    registry.add(S::History, createRentalHistory);
    // The report windows: several of each may be open at once.
    const auto statusList = [&registry](S screen, RentalStatusList (*list)()) {
        registry.add(screen, [list](const WindowContext& c) -> QWidget* {
            return createRentalStatusList(list(), c);
        });
    };
    statusList(S::ItemsOut, &RentalStatusList::itemsOut);
    statusList(S::ReturnedOnTime, &RentalStatusList::returnedOnTime);
    statusList(S::ReturnedLate, &RentalStatusList::returnedLate);
    statusList(S::LostPaid, &RentalStatusList::lostPaid);
    statusList(S::LostUnpaid, &RentalStatusList::lostUnpaid);
    // The purchases of copies (Order_Rent) and the search of the rental items.
    registry.add(S::PurchaseReport, createRentalPurchaseJournal);
    registry.add(S::PurchaseTaxReport, createRentalPurchaseTaxReport);
    registry.add(S::ItemSearch, createRentalItemSearch);
    registry.add(S::Popularity, createRentalPopularity);
    registry.add(S::CustomersByGrade, createRentalMemberList);
    registry.add(S::RentalIncome, createRentalIncome);
    registry.add(S::Cleanup, createRentalCleanup);
    // Hidden in the menu; it makes every copy out count as back on the shelf.
    registry.add(S::RentalStock, createRentalStockAdjustment);
    registry.add(S::DatabaseTools, [](const WindowContext& c) -> QWidget* {
        return new DatabaseToolsWindow(c.alias, *c.prompter);
    });
    // The menu entry stays hidden in this program; the window is there all the same.
    registry.add(S::StockProcessing, [](const WindowContext& c) -> QWidget* {
        return createStockProcessingWindow(c.alias, *c.prompter, StockProcessingForm::rental());
    });
}
