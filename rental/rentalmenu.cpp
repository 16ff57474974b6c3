/*
 * Builds the rental program's menu as one flat list of entries, each carrying its own id, its
 * parent's id, a caption, a command, whether it is shown and whether a separator comes before it.
 * Entries marked Shown::Never stay in the list with the rest. entries() builds the list on first
 * use and keeps it; entry() wraps that same list in a MenuTree, also built once, to find one entry
 * by its command id.
 */
#include "rentalmenu.h"

namespace {

using C = RentalCommand;
using S = RentalScreen;
using K = MenuCommand::Kind;
using Shown = MenuEntry::Shown;
using namespace MenuCommands;

// Every document kind opens the one DocumentEntry screen with its kind: 3 and 4 are the purchase
// entries, 1 the hidden sale entry.
MenuCommand document(int kind) {
    return single(K::DocumentEntry, S::DocumentEntry, kind);
}

// Shorthand for menuEntry: the caption is read as UTF-8, and entries are shown with no separator
// unless asked.
MenuEntry e(C id, C parent, const char* caption, MenuCommand command, Shown shown = Shown::Always,
            bool separatorBefore = false) {
    return menuEntry(id, parent, QString::fromUtf8(caption), std::move(command), shown,
                     separatorBefore);
}

// The program's page of its products, beside the program.
const char* productPage = "Product/product.html";

// Builds the whole list; entries() calls it once.
QList<MenuEntry> build() {
    // Named only so that entries needing a separator before them read as sep rather than a bare
    // true.
    const bool sep = true;
    // The picture entry has no caption and opens the products page; its picture flag is set
    // separately because e() has no argument for it.
    MenuEntry picture = e(C::Picture, C::None, "", help(QString::fromUtf8(productPage)));
    picture.picture = true;
    return {
        picture,

        e(C::Password, C::None, "Password", menu()),
        e(C::Login, C::Password, "เข้าใช้งาน", window(S::Users)),

        e(C::Transactions, C::None, "รายการ", menu()),
        e(C::PurchaseMenu, C::Transactions, "ซื้อ - นำเข้า", menu()),
        e(C::PurchaseFlat, C::PurchaseMenu, "ภาษีเหมาจ่าย", document(3)),
        e(C::PurchaseVat, C::PurchaseMenu, "ภาษีมูลค่าเพิ่ม", document(4)),
        e(C::Sale, C::Transactions, "ขาย - จำหน่าย", document(1), Shown::Never),
        e(C::RentReturn, C::Transactions, "เช่า - คืน", single(K::SingleWindow, S::RentalCounter),
          Shown::Always, sep),
        e(C::History, C::Transactions, "ประวัติการเช่า", window(S::History)),
        e(C::Exit, C::Transactions, "เ&ลิกการทำงาน ( EXIT )", quit(), Shown::Always, sep),

        e(C::References, C::None, "ข้อมูลอ้างอิง", menu()),
        e(C::MediaKinds, C::References, "2. ลักษณะของสื่อ", window(S::MediaKinds), Shown::Never),
        e(C::RentalItems, C::References, "ทะเบียนสินค้า", window(S::RentalItems)),
        e(C::Grades, C::References, "เกรดลูกค้า", window(S::Grades)),
        e(C::CustomerRegister, C::References, "ทะเบียนลูกค้า (Customer)", window(S::CustomerRegister),
          Shown::Always, sep),
        e(C::SupplierRegister, C::References, "ทะเบียนผู้ขาย (Supply)", window(S::SupplierRegister)),
        e(C::SalespersonRegister, C::References, "พนักงานขาย (Sale)",
          window(S::SalespersonRegister)),
        e(C::Settings, C::References, "ระบบการทำงาน", window(S::Settings), Shown::Always, sep),
        e(C::ReceiptPrinter, C::References, "เครื่องพิมพ์ใบเสร็จ (เครื่องนี้)", window(S::ReceiptPrinter)),

        e(C::Reports, C::None, "รายงาน", menu()),
        e(C::ItemsOut, C::Reports, "สินค้าระหว่างเช่า", window(S::ItemsOut)),
        e(C::ReturnedOnTime, C::Reports, "สินค้าคืน..กรณีปกติ", window(S::ReturnedOnTime)),
        e(C::ReturnedLate, C::Reports, "สินค้าส่งคืนแล้ว.. แต่เกินกำหนดเสียค่าปรับ", window(S::ReturnedLate)),
        e(C::LostPaid, C::Reports, "สินค้าหาย.. ได้รับการชดใช้", window(S::LostPaid), Shown::Never),
        e(C::LostUnpaid, C::Reports, "สินค้าหาย.. แต่ไม่ได้รับการชดใช้", window(S::LostUnpaid),
          Shown::Never),
        e(C::PurchaseReport, C::Reports, "สินค้าที่ซื้อ / นำเข้า", window(S::PurchaseReport),
          Shown::Always, sep),
        e(C::PurchaseTaxReport, C::Reports, "ภาษีซื้อ", window(S::PurchaseTaxReport)),
        e(C::ItemSearch, C::Reports, "ทะเบียนสินค้า", window(S::ItemSearch), Shown::Always, sep),
        e(C::Popularity, C::Reports, "สินค้า -- ความนิยม", window(S::Popularity)),
        e(C::CustomersByGrade, C::Reports, "ทะเบียนลูกค้า", window(S::CustomersByGrade), Shown::Always,
          sep),
        e(C::RentalIncome, C::Reports, "รายรับ ( เช่า )", window(S::RentalIncome), Shown::Always,
          sep),

        e(C::Tools, C::None, "เครื่องมือ", menu()),
        e(C::DatabaseTools, C::Tools, "จัดการฐานข้อมูล", window(S::DatabaseTools)),
        e(C::Cleanup, C::Tools, "แก้ไข / ลบ ข้อมูลว่าง", window(S::Cleanup), Shown::Always, sep),
        e(C::StockProcessing, C::Tools, "ปรับ Stock ซื้อ - ขาย", window(S::StockProcessing),
          Shown::Never),
        e(C::RentalStock, C::Tools, "ปรับ Stock ยืม / คืน", window(S::RentalStock), Shown::Never),

        e(C::Help, C::None, "Help", menu()),
        e(C::HelpThai, C::Help, "Cannot Read THAI ",
          help(QStringLiteral("../Thai_Dadorid/index.html"))),
        e(C::HelpHowTo, C::Help, "วิธีใช้งาน", help(QStringLiteral("HB_Varnel.html"))),
        e(C::HelpLan, C::Help, "ระบบ LAN", help(QStringLiteral("../HB_Lan.html"))),
        // The products page is a local page: it opens in the default browser all the same.
        e(C::OtherProducts, C::Help, "ผลิตภัณฑ์ อื่น ๆ", help(QString::fromUtf8(productPage)),
          Shown::Always, sep),
        e(C::About, C::Help, "เกี่ยวกับโปรแกรม", about()),
    };
}

} // namespace

namespace RentalMenu {

// The static list is built on the first call and the returned reference stays valid for the rest
// of the run.
const QList<MenuEntry>& entries() {
    static const QList<MenuEntry> all = build();
    return all;
}

// The tree is built from the same static list on first use, so both lookups see the same entries.
const MenuEntry& entry(RentalCommand id) {
    static const MenuTree tree(entries());
    return tree.entry(static_cast<int>(id));
}

} // namespace RentalMenu
