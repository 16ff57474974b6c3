/*
 * Builds the fixed setup that one document kind needs on the entry screen. EntryKindTexts::of
 * gives the captions and party messages for a kind, EntryButtons::of gives the toolbar and print
 * buttons for a kind in an edition, and EntrySeries::of gives where a program keeps and numbers
 * that kind's documents. Each result depends only on its arguments and can be built at any time.
 * Kinds outside 1 to 6 fall through to the default cases and keep the struct defaults.
 * EntryText::Unconfirmed and StoredAfterAll format the messages about a save whose result is not
 * known and one found stored later.
 */
#include "entryconfig.h"

namespace {

const QString Customer = QStringLiteral("รหัสลูกค้า");
const QString CustomerName = QStringLiteral("ชื่อลูกค้า");
const QString Supplier = QStringLiteral("รหัสผู้ขาย");
const QString SupplierName = QStringLiteral("ชื่อผู้ขาย");

} // namespace

// The party captions default to customer for kinds 1 and 2 and to supplier for every other kind;
// case 6 then replaces them with its own buyer captions.
EntryKindTexts EntryKindTexts::of(int kind) {
    EntryKindTexts t;
    const QString unused = EntryText::Unused;
    const bool sale = kind == 1 || kind == 2;
    t.partyCodeCaption = sale ? Customer : Supplier;
    t.partyNameCaption = sale ? CustomerName : SupplierName;
    t.staffCaption = sale ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน");
    t.referenceCaption = sale ? QStringLiteral("อ้างถึงใบสั่งซื้อ") : QStringLiteral("อ้างถึง");
    // A quotation (kind 6) is priced to a buyer, so it gets the sale captions for quantity and
    // price while keeping its own party captions.
    t.quantityCaption = sale || kind == 6 ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ");
    t.priceCaption = sale || kind == 6 ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ");
    // Only kinds 3 and 4 hide the serial number and the second description, and lineOk then leaves
    // both attributes of a line untouched.
    t.serialShown = !(kind == 3 || kind == 4);
    // Kind 6 is not a purchase here, so its quick-add heading and its party messages keep the
    // customer wording.
    const bool purchase = kind >= 3 && kind <= 5;
    t.quickAddHeading = purchase ? QStringLiteral(" เพิ่มข้อมูลผู้ขาย") : QStringLiteral(" เพิ่มข้อมูลลูกค้า");
    // The text is taken by value, so replace() changes only the copy and never the shared
    // EntryText or PartyText constants.
    const auto byParty = [purchase](QString text) {
        return purchase ? text.replace(QStringLiteral("ลูกค้า"), QStringLiteral("ผู้ขาย")) : text;
    };
    t.partyMissing = byParty(EntryText::PartyMissing);
    t.partyNotFound = byParty(EntryText::PartyNotFound);
    t.partyCodeTooLong = byParty(PartyText::CodeTooLong);
    t.partyCodeHint = byParty(EntryText::PartyCodeHint);
    // An unknown kind keeps an empty title and three empty print captions rather than the unused
    // marker.
    switch (kind) {
    case 1:
        t.title = QStringLiteral("ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER");
        t.printCaptions = {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบเสร็จ"), unused};
        break;
    case 2:
        t.title = QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ");
        t.printCaptions = {QStringLiteral("ใบส่งสินค้า/กำกับ"), QStringLiteral("ใบเสร็จ/กำกับ"),
                           QStringLiteral("เอกสารชุด")};
        break;
    case 3:
        t.title = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ");
        break;
    case 4:
        t.title = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม");
        break;
    case 5:
        t.title = QStringLiteral("ใบสั่งซื้อสินค้า");
        break;
    case 6:
        t.title = QStringLiteral("ใบเสนอราคา");
        t.partyCodeCaption = QStringLiteral("รหัสผู้ซื้อ");
        t.partyNameCaption = QStringLiteral("ชื่อผู้ซื้อ");
        t.printCaptions = {QStringLiteral("ใบเสนอราคา"), unused, unused};
        break;
    default:
        break;
    }
    // This runs after the switch, so a single assignment gives kinds 3 to 5 the same print
    // captions.
    if (kind >= 3 && kind <= 5)
        t.printCaptions = {QStringLiteral("ใบสั่งซื้อ"), unused, unused};
    return t;
}

// Every kind starts with add shown and all three print buttons off, unless its case below changes
// them.
EntryButtons EntryButtons::of(int kind, const QString& edition) {
    EntryButtons b;
    // The edition must match exactly, including case; any other edition string counts as neither.
    const bool pellun = edition == QLatin1String("Pellun");
    const bool vossik = edition == QLatin1String("Vossik");
    switch (kind) {
    case 1:
    case 2:
        // The till edition enters its sales at the till, but prints a stored sale here: the
        // full tax invoice a buyer asks for later, and its copies.
        b.add = !pellun;
        b.print = {true, true, true};
        break;
    case 3:
        b.print = {false, false, false};
        break;
    case 4:
        // A VAT purchase can be printed only in the vossik edition, and then with all three
        // buttons.
        b.print = {vossik, vossik, vossik};
        break;
    default:
        // This covers kinds 5 and 6 and any unknown kind: only the first print button is shown.
        b.print = {true, false, false};
        break;
    }
    return b;
}

EntrySeries EntrySeries::of(EntryProgram program, int kind) {
    // The defaults are the kind's own tables, the Kelmsys settings table, no queue field, no retry
    // and retail products.
    EntrySeries s{
        DocumentKind::get(kind), QStringLiteral("Kelmsys"), {}, false, ProductSource::Retail};
    // The retail program returns here, so none of the rental or service table and settings changes
    // below apply to it.
    if (program == EntryProgram::Retail) {
        // The series the till counts on as well (kinds 1 and 2 share the queue with it).
        s.queueField = s.kind.queueField;
        return s;
    }
    s.askAgainOnFailure = true;
    // A kind not listed keeps an empty queue field, and its numbers then come from the table
    // alone.
    switch (kind) {
    case 1:
        s.queueField = QStringLiteral("QUE_INV_N");
        break;
    case 2:
        s.queueField = QStringLiteral("QUE_INV_V");
        break;
    case 3:
        s.queueField = program == EntryProgram::Rental ? QStringLiteral("RENT_ORD_N")
                                                       : QStringLiteral("SERV_ORD_N");
        break;
    case 4:
        s.queueField = program == EntryProgram::Rental ? QStringLiteral("RENT_ORD_V")
                                                       : QStringLiteral("SERV_ORD_V");
        break;
    case 5:
        s.queueField = QStringLiteral("QUE_QUO_V");
        break;
    case 6:
        s.queueField = QStringLiteral("QUE_QUO2_V");
        break;
    default:
        break;
    }
    // Rental purchases (kinds 3 and 4) move to the rental order tables, rental settings and rental
    // products; the other rental kinds keep the defaults.
    if (program == EntryProgram::Rental && (kind == 3 || kind == 4)) {
        s.kind.headerTable = QStringLiteral("Order_Rent");
        s.kind.lineTable = QStringLiteral("Order_Rent1");
        s.settingsTable = QStringLiteral("v_rent_sys");
        s.products = ProductSource::Rental;
    }
    // The service program changes only its settings table; its tables and products stay the kind's
    // own.
    if (program == EntryProgram::Service)
        s.settingsTable = QStringLiteral("Sevrsys");
    return s;
}

QString EntryText::Unconfirmed(const QString& number) {
    return QStringLiteral("การเชื่อมต่อฐานข้อมูลขาดขณะบันทึกเอกสารเลขที่ %1 ... "
                          "ยังไม่ทราบว่าบันทึกเข้าระบบแล้วหรือไม่ \n โปรแกรมจะตรวจให้เมื่อกด บันทึก "
                          "อีกครั้ง เอกสารนี้ยังอยู่บนจอ อย่าเพิ่งป้อนซ้ำ")
        .arg(number);
}

QString EntryText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ตรวจแล้ว เอกสารนี้บันทึกเข้าระบบแล้ว เลขที่ %1").arg(number);
}
