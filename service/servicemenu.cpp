/*
 * Builds the repair program's menu tree once, as a flat list of entries. Each entry names its
 * parent, its caption and the command it runs: a submenu, a window for a ServiceScreen, a
 * single-window document entry, a help page, the about box or quitting. entries() returns the list
 * built on first use. entry() looks up an entry by its command through a MenuTree built from that
 * same list.
 */
#include "servicemenu.h"

namespace {

using C = ServiceCommand;
using S = ServiceScreen;
using K = MenuCommand::Kind;
using Shown = MenuEntry::Shown;
using namespace MenuCommands;

// Wraps menuEntry so captions can be written as UTF-8 literals and ids stay typed as
// ServiceCommand; by default an entry is always shown and has no separator before it.
MenuEntry e(C id, C parent, const char* caption, MenuCommand command, Shown shown = Shown::Always,
            bool separatorBefore = false) {
    return menuEntry(id, parent, QString::fromUtf8(caption), std::move(command), shown,
                     separatorBefore);
}

// The program's page of its products, beside the program.
const char* productPage = "Product/product.html";

// The list order is the display order, with each menu before its entries; sep marks the entries
// drawn with a separator above them.
QList<MenuEntry> build() {
    const bool sep = true;
    // The picture entry has no caption and opens the product page through the help command; the
    // picture flag sets it apart from the text entries.
    MenuEntry picture = e(C::Picture, C::None, "", help(QString::fromUtf8(productPage)));
    picture.picture = true;
    // StockIn is a submenu whose two entries open the same DocumentEntry screen, kind 3 for
    // flat-rate tax and kind 4 for VAT, under the single-window rule in the main workflow; the
    // ampersand in the Exit caption marks its Qt mnemonic letter.
    return {
        picture,

        e(C::Password, C::None, "Password", menu()),
        e(C::Login, C::Password, "Login", window(S::Users)),

        e(C::Transactions, C::None, "รายการ", menu()),
        e(C::Jobs, C::Transactions, "รับงานซ่อม / ส่งคืนให้ลูกค้า", window(S::Jobs)),
        e(C::Withdrawal, C::Transactions, "เบิกอะไหล่ ใช้ในการซ่อม", window(S::Withdrawal)),
        e(C::StockIn, C::Transactions, "นำอะไหล่เข้า Stock", menu(), Shown::Always, sep),
        e(C::StockInFlat, C::StockIn, "ภาษีเหมาจ่าย", single(K::DocumentEntry, S::DocumentEntry, 3)),
        e(C::StockInVat, C::StockIn, "ภาษีมูลค่าเพิ่ม", single(K::DocumentEntry, S::DocumentEntry, 4)),
        e(C::Quotation, C::Transactions, "ใบเสนอราคาซ่อม", window(S::Quotation), Shown::Always, sep),
        e(C::Drawer, C::Transactions, "เปิดลิ้นชักเก็บเงิน", window(S::Drawer), Shown::Always, sep),
        e(C::Exit, C::Transactions, "เ&ลิก  (Exit)", quit(), Shown::Always, sep),

        e(C::References, C::None, "ข้อมูลอ้างอิง", menu()),
        e(C::CustomerRegister, C::References, "ลูกค้า", window(S::CustomerRegister)),
        e(C::SupplierRegister, C::References, "ผู้ขาย", window(S::SupplierRegister)),
        e(C::PartsRegister, C::References, "อะไหล่ / บริการ", window(S::PartsRegister), Shown::Always,
          sep),
        e(C::Brands, C::References, "ยี่ห้อ", window(S::Brands)),
        e(C::Employees, C::References, "พนักงาน", window(S::Employees), Shown::Always, sep),
        e(C::Technicians, C::References, "ช่าง", window(S::Technicians)),
        e(C::ShopData, C::References, "สถานประกอบการ", window(S::ShopData), Shown::Always, sep),
        e(C::Settings, C::References, "ระบบการทำงาน", window(S::Settings)),
        e(C::ReceiptPrinter, C::References, "เครื่องพิมพ์ใบเสร็จ (เครื่องนี้)", window(S::ReceiptPrinter)),

        e(C::Search, C::None, "ค้นหา", menu()),
        e(C::PartsHistory, C::Search, "ประวัติการใช้อะไหล่ ..", window(S::PartsHistory)),
        e(C::SerialHistory, C::Search, "ประวัติการซ่อม ( หมายเลข / SN:)", window(S::SerialHistory)),
        e(C::CustomerHistory, C::Search, "ประวัติการซ่อม (ชื่อผู้นำมาซ่อม)", window(S::CustomerHistory)),

        e(C::Reports, C::None, "รายงาน", menu()),
        e(C::ProgressReport, C::Reports, "การดำเนินการซ่อม", window(S::ProgressReport)),
        e(C::CustomerReport, C::Reports, "ชื่อลูกค้าที่นำสินค้ามาซ่อม / แจ้งซ่อม", window(S::CustomerReport)),
        e(C::ItemTypeReport, C::Reports, "ประเภทสินค้าที่ซ่อม / ได้รับแจ้งซ่อม", window(S::ItemTypeReport)),
        e(C::NotReturnedReport, C::Reports, "สินค้าที่ยังไม่ได้ส่งคืน / ส่งงาน ให้ลูกค้า",
          window(S::NotReturnedReport)),
        e(C::TechnicianReport, C::Reports, "ผลงานช่าง", window(S::TechnicianReport), Shown::Always,
          sep),
        e(C::PartsSearch, C::Reports, "ทะเบียนอะไหล่", window(S::PartsSearch), Shown::Always, sep),
        e(C::ReorderReport, C::Reports, "อะไหล่ถึงจุดสั่งซื้อ", window(S::ReorderReport)),
        e(C::ChargesReport, C::Reports, "ค่าบริการ ( รหัสนำหน้า 0 )", window(S::ChargesReport)),
        e(C::IncomeSummary, C::Reports, "สรุปรายรับ", window(S::IncomeSummary), Shown::Always, sep),

        e(C::Tools, C::None, "เครื่องมือ ", menu()),
        e(C::DatabaseTools, C::Tools, "จัดการฐานข้อมูล", window(S::DatabaseTools)),
        // Stock processing in its repair form; the menu does not show it.
        e(C::StockProcessing, C::Tools, "ปรับ Stock", window(S::StockProcessing), Shown::Never),

        e(C::Help, C::None, "HELP", menu()),
        e(C::HelpThai, C::Help, "Cannot Read Menu THAI",
          help(QStringLiteral("../Thai_Dadorid/index.html"))),
        e(C::HelpManual, C::Help, "คู่มือการใช้งาน", help(QStringLiteral("HB_Mendaro.html"))),
        e(C::HelpLan, C::Help, "ระบบ LAN", help(QStringLiteral("../HB_Lan.html"))),
        e(C::About, C::Help, "เกี่ยวกับเรา", about(), Shown::Always, sep),
    };
}

} // namespace

namespace ServiceMenu {

const QList<MenuEntry>& entries() {
    // Built on the first call and kept for the rest of the run; C++ runs this initialisation once
    // even with concurrent callers, and every caller gets the same list.
    static const QList<MenuEntry> all = build();
    return all;
}

const MenuEntry& entry(ServiceCommand id) {
    // The tree is built from that same list on the first lookup, and the command is looked up by
    // its int value.
    static const MenuTree tree(entries());
    return tree.entry(static_cast<int>(id));
}

} // namespace ServiceMenu
