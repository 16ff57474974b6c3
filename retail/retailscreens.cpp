/*
 * Binds each retail screen number to a function that makes its window from a window context. Most
 * windows come from shared create functions or from a template that calls a constructor taking the
 * context. The rest are lambdas that take from the context only what their window needs, such as
 * the alias and the prompter. The till is the one window assembled here in several steps.
 */
#include "retailscreens.h"

#include "shopcore/billing/screens/billingwindows.h"
#include "shopcore/documents/screens/cashdrawerwindow.h"
#include "shopcore/documents/screens/posslipprinting.h"
#include "shopcore/documents/screens/receiptprinterwindow.h"
#include "shopcore/documents/screens/stockprocessingwindow.h"
#include "shopcore/documents/screens/tmobile.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/preview/productlistwindow.h"
#include "shopcore/registers/screens/pricelevelswindow.h"
#include "shopcore/registers/screens/registerwindows.h"
#include "shopcore/registers/screens/shopsettingswindow.h"
#include "shopcore/reports/screens/customerlistwindow.h"
#include "shopcore/reports/screens/productreportwindows.h"
#include "shopcore/reports/screens/retailreportwindows.h"
#include "shopcore/ui/cutdatawindow.h"
#include "shopcore/ui/databasetoolswindow.h"
#include "shopcore/ui/userswindow.h"

namespace {

// Serves any window class that has a constructor taking const WindowContext&; each call makes a
// new window with new and returns it.
template <class Window> WindowRegistry::Factory factory() {
    return [](const WindowContext& context) -> QWidget* { return new Window(context); };
}

} // namespace

// Each call adds one screen. Several factories dereference the context's prompter pointer, so a
// context without a prompter must not reach them.
void registerRetailScreens(WindowRegistry& registry) {
    registry.add(RetailScreen::Users, factory<UsersWindow>());
    registry.add(RetailScreen::ShopSettings, factory<ShopSettingsWindow>());
    // The receipt printer window takes only the prompter and needs no database alias.
    registry.add(RetailScreen::ReceiptPrinter, [](const WindowContext& c) -> QWidget* {
        return createReceiptPrinterWindow(*c.prompter);
    });
    registry.add(RetailScreen::PriceLevels, factory<PriceLevelsWindow>());
    // Stock processing and the cash drawer receive the alias and the prompter rather than the
    // whole context.
    registry.add(RetailScreen::StockProcessing, [](const WindowContext& c) -> QWidget* {
        return createStockProcessingWindow(c.alias, *c.prompter);
    });
    registry.add(RetailScreen::CashDrawer, [](const WindowContext& c) -> QWidget* {
        return createCashDrawerWindow(c.alias, *c.prompter);
    });
    registry.add(RetailScreen::DatabaseTools, [](const WindowContext& c) -> QWidget* {
        return new DatabaseToolsWindow(c.alias, *c.prompter);
    });
    // The menu entry stays hidden in this program; the window is there all the same.
    registry.add(RetailScreen::CutOffData, [](const WindowContext& c) -> QWidget* {
        return new CutDataWindow(c.alias, *c.prompter);
    });
    registry.add(RetailScreen::ProductList, [](const WindowContext& c) -> QWidget* {
        return new ProductListWindow(c.alias, *c.prompter);
    });
    // The customer register is wrapped in a lambda, while the functions below are passed as they
    // are; both forms must take a const WindowContext& and return a window.
    registry.add(RetailScreen::CustomerRegister,
                 [](const WindowContext& c) { return createCustomerRegister(c); });
    registry.add(RetailScreen::SupplierRegister, createSupplierRegister);
    registry.add(RetailScreen::SalespersonRegister, createSalespersonRegister);
    registry.add(RetailScreen::ProductRegister, createProductRegister);
    registry.add(RetailScreen::ProductSearch, createProductSearch);
    registry.add(RetailScreen::SalesTaxReport, createSalesTaxReport);
    registry.add(RetailScreen::PurchaseTaxReport, createPurchaseTaxReport);
    registry.add(RetailScreen::SalesJournal, createSalesJournal);
    registry.add(RetailScreen::ZReports, createZReports);
    registry.add(RetailScreen::PurchaseJournal, createPurchaseJournal);
    registry.add(RetailScreen::SalesBySalesperson, createSalesBySalesperson);
    registry.add(RetailScreen::IncomeExpenses, createIncomeExpenses);
    registry.add(RetailScreen::SalespersonList, previewSalespersonList);
    registry.add(RetailScreen::BillingNotes, createBillingNotes);
    registry.add(RetailScreen::ReceivedBills, createReceivedBills);
    registry.add(RetailScreen::BestSelling, createBestSellers);
    registry.add(RetailScreen::MostBought, createMostBought);
    registry.add(RetailScreen::ReorderPoint, createReorderPoint);
    registry.add(RetailScreen::ProductsBoughtSold, createProductMovement);
    registry.add(RetailScreen::AveragePrices, createCostAndSales);
    registry.add(RetailScreen::CustomerList, createCustomerList);
    // The document entry of the kind the menu entry set; the main window keeps it to one.
    registry.add(RetailScreen::DocumentEntry, [](const WindowContext& context) -> QWidget* {
        return createDocumentEntry(EntryProgram::Retail, context);
    });
    // The till of the kind the menu entry set; the main window keeps it to one instance.
    registry.add(RetailScreen::PosSale, [](const WindowContext& context) -> QWidget* {
        // The kind comes from the state's documentKind, which the menu command sets before this
        // factory runs; the sale is given the alias, the state and the prompter.
        auto sale = std::make_unique<PosSale>(context.alias, context.state->documentKind,
                                              *context.state, *context.prompter);
        // The till takes the sale by move and owns it from here on, so the code below must reach
        // the sale through till->sale().
        auto* till = new Tpos2(std::move(sale), context.files);
        // The printers are set only after the till exists, because each one is built with the till
        // as its first argument.
        till->sale().setSlipPrinter(PosSlipPrinting(till, *context.prompter));
        // The shift printer also receives the sale itself, taken from the till because the local
        // pointer was moved away.
        till->sale().setShiftPrinter(ShiftSlipPrinting(till, *context.prompter, till->sale()));
        return till;
    });
}
