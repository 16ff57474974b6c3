/*
 * Declares the retail menu as a flat list of entries, each naming its command, its parent, a
 * caption, its action and when it shows. The list is built once on first use, and a menu tree
 * built from it answers lookups by command. An action opens a numbered document kind, a till kind,
 * a registered screen or a help page; submenus are entries whose action is menu(). Edition lists
 * decide whether the till menu or the plain sales menu appears.
 */
#include "retailmenu.h"

namespace {

using C = RetailCommand;
using S = RetailScreen;
using K = MenuCommand::Kind;
using Shown = MenuEntry::Shown;
using namespace MenuCommands;

// A single-window command on the document-entry screen; kind is the document kind that screen
// receives.
MenuCommand document(int kind) {
    return single(K::DocumentEntry, S::DocumentEntry, kind);
}
// The till's counterpart: the same kind numbers, opened on the till's screen instead.
MenuCommand pos(int kind) {
    return single(K::PosSale, S::PosSale, kind);
}
// Lets the list pass plain C strings, which are read as UTF-8.
MenuCommand help(const char* page) {
    return MenuCommands::help(QString::fromUtf8(page));
}

// The editions in which the till menu shows and the plain sales menu does not.
const QStringList till = {QStringLiteral("Pellun")};

// The defaults make a plain entry: always shown, with no separator and no edition list; the
// editions count only with InEditions or NotInEditions.
MenuEntry e(C id, C parent, const QString& caption, MenuCommand command,
            Shown shown = Shown::Always, bool separatorBefore = false, QStringList editions = {}) {
    return menuEntry(id, parent, caption, std::move(command), shown, separatorBefore,
                     std::move(editions));
}

// Top-level menus have C::None as parent, each child names its parent, and entries appear in menu
// order. The till menu is shown InEditions of the till list while SalesMenu is NotInEditions of
// the same list, so an edition gets one sales menu or the other. The till's two edit entries open
// document kinds 1 and 2, the same kinds as the plain sale entries. Entries marked Shown::Never
// stay in the list, so their commands still exist and entry() still finds them.
QList<MenuEntry> build() {
    // Named so that a true in the separatorBefore position reads as a separator in the list.
    const bool sep = true;
    // The help pages are passed to help() as written, and some of them begin with ../.
    return {
        e(C::Login, C::None, QStringLiteral("Login"), window(S::Users)),

        e(C::Transactions, C::None, QStringLiteral("รายการ"), menu()),
        e(C::PurchaseMenu, C::Transactions, QStringLiteral("ซื้อ / รับสินค้าเข้า STOCK"), menu()),
        e(C::PurchaseFlat, C::PurchaseMenu, QStringLiteral("ภาษีเหมาจ่าย"), document(3)),
        e(C::PurchaseVat, C::PurchaseMenu, QStringLiteral("ภาษีมูลค่าเพิ่ม"), document(4)),
        // The till's menu shows only in the build that sells through the till.
        e(C::PosMenu, C::Transactions, QStringLiteral("ขาย / จำหน่าย (POS)"), menu(),
          Shown::InEditions, false, till),
        e(C::PosSaleFlat, C::PosMenu, QStringLiteral("ภาษีเหมาจ่าย"), pos(1)),
        e(C::PosEditFlat, C::PosMenu, QStringLiteral("แก้ไข"), document(1)),
        e(C::PosSaleVat, C::PosMenu, QStringLiteral("ภาษีมูลค่าเพิ่ม"), pos(2), Shown::Always, sep),
        e(C::PosEditVat, C::PosMenu, QStringLiteral("แก้ไข"), document(2)),
        e(C::SalesMenu, C::Transactions, QStringLiteral("ขาย / จำหน่าย"), menu(),
          Shown::NotInEditions, false, till),
        e(C::SaleFlat, C::SalesMenu, QStringLiteral("ภาษีเหมาจ่าย"), document(1)),
        e(C::SaleVat, C::SalesMenu, QStringLiteral("ภาษีมูลค่าเพิ่ม"), document(2)),
        e(C::PurchaseOrder, C::Transactions, QStringLiteral("ใบสั่งซื้อ"), document(5), Shown::Always,
          sep),
        e(C::Quotation, C::Transactions, QStringLiteral("ใบเสนอราคา"), document(6)),
        e(C::BillingNote, C::Transactions, QStringLiteral("ใบวางบิล "), window(S::BillingNotes),
          Shown::Always, sep),
        e(C::ReceivedBills, C::Transactions, QStringLiteral("รับวางบิล"), window(S::ReceivedBills)),
        e(C::CashDrawer, C::Transactions, QStringLiteral("เปิดลิ้นชักเก็บเงิน"), window(S::CashDrawer),
          Shown::Always, sep),
        e(C::PrinterSetup, C::Transactions, QStringLiteral("ตั้งค่าเครื่องพิมพ์"), window(S::PrinterSetup),
          Shown::Never, sep),
        e(C::TransactionsDatabaseTools, C::Transactions, QStringLiteral("จัดการฐานข้อมูล"),
          window(S::DatabaseTools), Shown::Never),
        e(C::Exit, C::Transactions, QStringLiteral("เ&ลิกการทำงาน ( EXIT )"), quit(), Shown::Always,
          sep),

        e(C::References, C::None, QStringLiteral("อ้างอิง"), menu()),
        e(C::CustomerRegister, C::References, QStringLiteral("ทะเบียนลูกค้า"),
          window(S::CustomerRegister)),
        e(C::SupplierRegister, C::References, QStringLiteral("ทะบียนผู้ขาย"),
          window(S::SupplierRegister)),
        e(C::SalespersonRegister, C::References, QStringLiteral("ทะเบียนพนักงาน"),
          window(S::SalespersonRegister)),
        e(C::ProductRegister, C::References, QStringLiteral("ทะเบียนสินค้า"),
          window(S::ProductRegister)),
        e(C::PriceLevels, C::References, QStringLiteral("ระดับราคาสินค้า"), window(S::PriceLevels),
          Shown::Always, sep),
        e(C::ShopSettings, C::References, QStringLiteral("ระบบ /  สถานประกอบการ"),
          window(S::ShopSettings), Shown::Always, sep),
        e(C::ReceiptPrinter, C::References, QStringLiteral("เครื่องพิมพ์ใบเสร็จ (เครื่องนี้)"),
          window(S::ReceiptPrinter)),

        e(C::Reports, C::None, QStringLiteral("รายงาน"), menu()),
        e(C::ReportsPurchases, C::Reports, QStringLiteral("ซื้อ"), menu()),
        e(C::PurchaseJournal, C::ReportsPurchases, QStringLiteral("บัญชีซื้อ"),
          window(S::PurchaseJournal)),
        e(C::PurchaseTaxReport, C::ReportsPurchases, QStringLiteral("รายงานภาษีซื้อ"),
          window(S::PurchaseTaxReport)),
        e(C::ReportsSales, C::Reports, QStringLiteral("ขาย"), menu()),
        e(C::SalesJournal, C::ReportsSales, QStringLiteral("บัญชีขาย"), window(S::SalesJournal)),
        e(C::SalesTaxReport, C::ReportsSales, QStringLiteral("รายงานภาษีขาย"),
          window(S::SalesTaxReport)),
        e(C::ZReports, C::ReportsSales, QStringLiteral("รายงานปิดกะ (รายงาน Z)"),
          window(S::ZReports)),
        e(C::AveragePrices, C::Reports, QStringLiteral("ราคาเฉลี่ยซื้อ - ขาย"),
          window(S::AveragePrices)),
        e(C::ReportsCustomers, C::Reports, QStringLiteral("ลูกค้า"), menu(), Shown::Always, sep),
        e(C::CustomerList, C::ReportsCustomers, QStringLiteral("ทะเบียนลูกค้า"),
          window(S::CustomerList)),
        e(C::CustomersOrdering, C::ReportsCustomers, QStringLiteral("ที่มีการสั่งซื้อ / ไม่สั่งซื้อ"),
          nothing(), Shown::Never),
        e(C::ReportsProducts, C::Reports, QStringLiteral("สินค้า"), menu()),
        e(C::ProductListPrinted, C::ReportsProducts, QStringLiteral("ทะเบียนสินค้า"),
          window(S::ProductList), Shown::Never),
        e(C::ProductSearch, C::ReportsProducts, QStringLiteral("ทะเบียนสินค้า"),
          window(S::ProductSearch)),
        e(C::ProductsBoughtSold, C::ReportsProducts, QStringLiteral("สินค้าที่มีการซื้อ / ขาย"),
          window(S::ProductsBoughtSold), Shown::Always, sep),
        e(C::MostBought, C::ReportsProducts, QStringLiteral("สินค้าที่ซื้อมาก"), window(S::MostBought)),
        e(C::BestSelling, C::ReportsProducts, QStringLiteral("สินค้าที่ขายมาก"),
          window(S::BestSelling)),
        e(C::ReorderPoint, C::ReportsProducts, QStringLiteral("สินค้าถึงจุดต้องสั่งซื้อ"),
          window(S::ReorderPoint), Shown::Always, sep),
        e(C::ReportsSalespeople, C::Reports, QStringLiteral("พนักงานขาย"), menu()),
        e(C::SalespersonList, C::ReportsSalespeople, QStringLiteral("ทะเบียนพนักงาน"),
          window(S::SalespersonList)),
        e(C::SalesBySalesperson, C::ReportsSalespeople, QStringLiteral("ผลงานขาย"),
          window(S::SalesBySalesperson)),
        e(C::IncomeExpenses, C::Reports, QStringLiteral("รายรับ - รายจ่าย"),
          window(S::IncomeExpenses), Shown::Always, sep),

        e(C::Tools, C::None, QStringLiteral("เครื่องมือ"), menu()),
        e(C::DatabaseTools, C::Tools, QStringLiteral("จัดการฐานข้อมูล"), window(S::DatabaseTools)),
        e(C::CutOffData, C::Tools, QStringLiteral("ตัดข้อมูล"), window(S::CutOffData), Shown::Never),
        e(C::StockProcessing, C::Tools, QStringLiteral("OPTIMIZE ระบบ"), window(S::StockProcessing),
          Shown::Never),

        e(C::Help, C::None, QStringLiteral("Help"), menu()),
        e(C::HelpThaiMenu, C::Help, QStringLiteral("Cannot Read Menu THAI"),
          help("../Thai_Dadorid/index.html")),
        e(C::HelpHowTo, C::Help, QStringLiteral("วิธีใช้งาน"), help("HB_Mervand.html")),
        e(C::HelpLan, C::Help, QStringLiteral("ระบบ LAN"), help("../HB_Lan.html")),
        e(C::About, C::Help, QStringLiteral("เกี่ยวกับโปรแกรม"), about(), Shown::Always, sep),
    };
}

} // namespace

namespace RetailMenu {

// Built on the first call only; C++ runs that initialisation once even if two threads call
// together, and every later call returns the same list.
const QList<MenuEntry>& entries() {
    static const QList<MenuEntry> all = build();
    return all;
}

// The tree is built from entries() on the first call and kept; an id is looked up by its integer
// value, so any command in the list resolves, hidden ones included.
const MenuEntry& entry(RetailCommand id) {
    static const MenuTree tree(entries());
    return tree.entry(static_cast<int>(id));
}

} // namespace RetailMenu
