/*
 * Assembles the retail main window's configuration from the program state and answers the retail
 * questions the shared workflow leaves to it. config() runs while the base class is being
 * constructed, so it reads only the state passed in. The edition decides which of the two sales
 * menus the start states and the level table treat as the sales menu. Two single-window rules keep
 * the document entry and the till to one instance each, and the open methods reach those rules by
 * screen number. The titles and messages are static, so main() and the configuration can use them
 * without a workflow object.
 */
#include "mainwindowworkflow.h"
#include "retaillevels.h"
#include "retailscreens.h"

#include "shopcore/documents/documentsettings.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/registers/shopsettingsstore.h"

using C = RetailCommand;
using S = RetailScreen;

namespace {

// The sales menu the login enables: the till's menu in the Pellun edition, the document sales menu
// otherwise.
RetailCommand salesMenuOf(const ProgramState& state) {
    return state.isPellun() ? C::PosMenu : C::SalesMenu;
}

// The opposite choice to salesMenuOf, so for any state the two never return the same command.
RetailCommand otherSalesMenuOf(const ProgramState& state) {
    return state.isPellun() ? C::SalesMenu : C::PosMenu;
}

} // namespace

// The configuration is built from the state before the base class holds either, so config must not
// rely on anything of this object.
MainWindowWorkflow::MainWindowWorkflow(ProgramState& state, Prompter& prompter)
    : ProgramWindowWorkflow(config(state), state, prompter) {}

MainWindowConfig MainWindowWorkflow::config(const ProgramState& state) {
    MainWindowConfig c;
    c.programTitle = programTitle();
    c.windowTitle = windowTitle();
    c.programName = QStringLiteral("Mervand");
    c.menu = MenuTree(RetailMenu::entries());

    // Example: in the Pellun edition sales is PosMenu and otherSalesMenuOf gives SalesMenu, so
    // both are disabled at start and only PosMenu gets a row in the level table.
    const C sales = salesMenuOf(state);
    // Login, transactions, its exit, tools and help usable; the rest waits for a login. The
    // sales menu of the other edition is never shown; it is never usable either.
    c.atStart = menuStates<C>({C::Login, C::Transactions, C::Exit, C::Tools, C::Help},
                              {C::PurchaseMenu, sales, C::PurchaseOrder, C::BillingNote,
                               C::ReceivedBills, C::CashDrawer, C::Quotation, C::References,
                               C::Reports, otherSalesMenuOf(state)});
    // After a logout the list names both sales menus outright, so it needs no edition, and Tools
    // is disabled too, unlike at start; Help is not named here.
    c.afterLogout = menuStates<C>({C::Login, C::Transactions, C::Exit},
                                  {C::PurchaseMenu, C::PosMenu, C::SalesMenu, C::PurchaseOrder,
                                   C::BillingNote, C::ReceivedBills, C::Quotation, C::CashDrawer,
                                   C::References, C::Reports, C::Tools});
    // The level table's sales row uses the same command as atStart, so a login enables the sales
    // menu this edition shows.
    c.levels = RetailLevels::table(sales);

    // Kinds 1 to 4 are the sale and purchase kinds the menu opens in document entry; the purchase
    // order and quotation kinds, 5 and 6, are not among the restoring kinds.
    SingleWindowRule document;
    document.screen = static_cast<int>(S::DocumentEntry);
    document.restoringKinds = {1, 2, 3, 4};
    document.refusal = documentWindowOpenMessage();
    // The flag is a pointer to a ProgramState member, so the shared workflow can read and set it
    // on whichever state it holds.
    document.flag = &ProgramState::documentWindowOpen;
    SingleWindowRule till;
    till.screen = static_cast<int>(S::PosSale);
    till.restoresAnyKind = true;
    till.flag = &ProgramState::posWindowOpen;
    // The cashier works the till all day: it opens filling the workspace.
    till.fillsWorkspace = true;
    c.singleWindows = {document, till};

    // The skin is read from the database each time this is called, not once here.
    c.skinSetting = [](const QSqlDatabase& db) { return ShopSettingsStore::skinSetting(db); };
    // The till where the edition shows it, else the sale in document entry: under VAT for a
    // shop registered for it, flat-rate for one that is not.
    c.startEntries = {
        {int(C::Login), StartText::Login},          {int(C::ShopSettings), StartText::ShopSettings},
        {int(C::PosSaleVat), StartText::FirstSale}, {int(C::PosSaleFlat), StartText::FirstSale},
        {int(C::SaleVat), StartText::FirstSale},    {int(C::SaleFlat), StartText::FirstSale},
        {int(C::HelpHowTo), StartText::Help}};
    // Example: a VAT-registered shop leaves out PosSaleFlat and SaleFlat, so its first-sale hints
    // fall on the VAT entries; an unregistered shop keeps only the flat-rate entries.
    c.startEntriesLeftOut = [](const QSqlDatabase& db) {
        return ReadVatRegistered(db) ? QList<int>{int(C::PosSaleFlat), int(C::SaleFlat)}
                                     : QList<int>{int(C::PosSaleVat), int(C::SaleVat)};
    };
    c.exitReminder = exitReminder();
    // %1 is the program title, %2 the edition from the state, and %3 the alias's description.
    c.aboutText = [](const AliasEntry& alias, const ProgramState& s) {
        return QStringLiteral("%1  รุ่น %2\n"
                              "โปรแกรมซื้อมา - ขายไป สำหรับร้านค้า\n"
                              "ซื้อ ขาย ใบสั่งซื้อ ใบเสนอราคา ใบวางบิล สต็อกสินค้า และรายงานภาษี\n\n"
                              "ฐานข้อมูล: %3\n\n"
                              "วิธีใช้งานและวิธีสำรองข้อมูล: เมนู Help > วิธีใช้งาน")
            .arg(programTitle(), s.edition, alias.describe());
    };
    // A new shop is led to its identity at the first login.
    c.shopSettingsEntry = static_cast<int>(C::ShopSettings);
    // The retail screen factories, which registerRetailScreens adds to the registry.
    c.registerScreens = registerRetailScreens;
    return c;
}

QString MainWindowWorkflow::programTitle() {
    return QStringLiteral("Mervand 3.0");
}

QString MainWindowWorkflow::windowTitle() {
    return QStringLiteral("  Teskel tekvo  < ซื้อมา - ขายไป Mervand >");
}

// Each carriage return becomes a line break, so the two in a row leave one empty line between the
// sentences.
QString MainWindowWorkflow::exitReminder() {
    QString text = QStringLiteral("อย่าลืมสำรองข้อมูล ...\r\rอ่านวิธีสำรองข้อมูลได้ที่ Help");
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString MainWindowWorkflow::documentWindowOpenMessage() {
    return QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น");
}

// Makes the same choice as the configuration, using the state this workflow holds now.
RetailCommand MainWindowWorkflow::salesMenu() const {
    return salesMenuOf(state());
}

// The screen number matches the document rule in config, and that match is how openSingle finds
// the rule that keeps the window to one.
MainWindowWorkflow::Open MainWindowWorkflow::openDocumentEntry(int kind) {
    return openSingle(static_cast<int>(S::DocumentEntry), kind);
}

// Works like openDocumentEntry but on the till's screen, whose rule restores for any kind and
// opens filling the workspace.
MainWindowWorkflow::Open MainWindowWorkflow::openPos(int kind) {
    return openSingle(static_cast<int>(S::PosSale), kind);
}
