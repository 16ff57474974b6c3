/*
 * Builds the configurations of three registers: the rental items, the media kinds and the customer
 * grades. Each is a RegisterConfig filled field by field and opened through createRegisterWindow
 * by the rental screens. The two local helpers make the entry shapes the rental items repeat. The
 * rental items register takes the product defaults from ProductRegisterCommon, then its own
 * balance and the captions beside its prices. The other two registers set their own messages and
 * which commands they offer.
 */
#include "rentalregisters.h"

#include "shopcore/documents/lineamount.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/registers/productstore.h"
#include "shopcore/registers/registers.h"
#include "shopcore/rentals/rentalstock.h"

namespace {

// A numeric entry that reads 0 when a record is added and is marked copied; every price field of
// the rental items, including the deposit and the fine rate, is made here.
RegisterEntry price(const char* field, const char* label) {
    RegisterEntry e =
        RegisterEntry::of(QString::fromLatin1(field), QString::fromUtf8(label), EntryKind::Number);
    e.onAdd = QStringLiteral("0");
    e.copied = true;
    return e;
}

// A plain text entry marked copied, used for the name, unit and group of a rental item.
RegisterEntry copiedText(const char* field, const char* label) {
    RegisterEntry e = RegisterEntry::of(QString::fromLatin1(field), QString::fromUtf8(label));
    e.copied = true;
    return e;
}

// Shared by the media kinds and grades registers, as their missing-code and duplicate-on-save
// messages.
const QString Incomplete = QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
const QString CodeExists = QStringLiteral("รหัสนี้มีอยู่แล้ว ไม่สามารถบันทึกได้");

} // namespace

double RentalItemOnHand(const QSqlDatabase& db, const QVariantMap& item) {
    return item.value(QStringLiteral("PRO_TOTAL")).toDouble() +
           RentalStock(db, textOf(item.value(QStringLiteral("PRO_NO"))));
}

RegisterConfig rentalItemsRegister() {
    RegisterConfig c;
    c.title = QStringLiteral(" ทะเบียน สินค้าที่ให้เช่า");
    c.connectionName = QStringLiteral("ref_part_rent");
    c.table = QStringLiteral("Product_Rent");
    c.codeField = QStringLiteral("PRO_NO");
    c.nameField = QStringLiteral("PRO_NAME");

    RegisterEntry code = RegisterEntry::of(QStringLiteral("PRO_NO"), QStringLiteral("รหัสสินค้า"));
    code.maxLength = 13; // scanned or typed at the counter; EAN-13 labels
    code.hint = QStringLiteral("( ไม่เกิน 13 หลัก )");
    // The rental price goes on to the deposit; the two further prices are reached by mouse
    // and go on to the deposit too.
    RegisterEntry rent = price("PRO_RPRICE", "ราคาเช่า");
    rent.enterGoesTo = QStringLiteral("EARN");
    RegisterEntry third = price("PRO_SP3", "ราคาเช่า ระดับ 3");
    third.enterGoesTo = QStringLiteral("EARN");
    // Unlike the prices, the reorder quantity is not marked copied and is held to the quantity
    // range.
    RegisterEntry reorder = RegisterEntry::of(
        QStringLiteral("PRO_RORDER"), QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), EntryKind::Number);
    reorder.onAdd = QStringLiteral("0");
    reorder.range = NumberRange::Quantity;
    reorder.echoOf = QStringLiteral("PRO_UNIT");
    RegisterEntry warranty = RegisterEntry::of(QStringLiteral("WARN_TERM"),
                                               QStringLiteral("เวลารับประกัน"), EntryKind::Choice);
    // The warranty term is picked from the list WarrantyTerms() gives, not typed.
    warranty.choices = WarrantyTerms();

    c.entries = {code,
                 copiedText("PRO_NAME", "ชื่อสินค้า"),
                 copiedText("PRO_UNIT", "หน่วยนับ"),
                 copiedText("PRO_GROUP", "กลุ่มสินค้า"),
                 price("PRO_BPRICE", "ราคาซื้อ"),
                 rent,
                 price("PRO_SP2", "ราคาเช่า ระดับ 2"),
                 third,
                 price("EARN", "มัดจำ"),
                 price("FINE", "อัตราค่าปรับ"),
                 reorder,
                 warranty};

    // Called once the entries are in place; balanceLabel and balance are assigned after it, so
    // they replace anything it sets for those two.
    ProductRegisterCommon(c);
    c.balanceLabel = QStringLiteral("จำนวนที่มี");
    c.balance = RentalItemOnHand;
    // The quantities of the first three price levels beside the three rental prices.
    c.besideTexts = [](const QSqlDatabase& db) {
        // One quantity per price level; the lambda reads them again each time the captions are
        // asked for.
        const QList<double> levels = ProductStore::priceLevelQuantities(db);
        const QStringList fields = {QStringLiteral("PRO_RPRICE"), QStringLiteral("PRO_SP2"),
                                    QStringLiteral("PRO_SP3")};
        PriceLevels inUse;
        // Only the first five levels are copied, and a list shorter than five fills the rest with
        // 0 through value().
        for (int i = 0; i < 5; ++i)
            inUse.scale[i] = levels.value(i);
        QHash<QString, QString> out;
        // Only the first three levels have a caption, matched to the fields by position: level 0
        // to PRO_RPRICE, 1 to PRO_SP2, 2 to PRO_SP3; a level not in use gets no caption at all.
        for (int i = 0; i < fields.size(); ++i)
            if (LevelInUse(inUse, i))
                out.insert(fields[i], QStringLiteral("x ") + QuantityText(levels[i]));
        return out;
    };
    return c;
}

RegisterConfig mediaKindsRegister() {
    RegisterConfig c;
    c.title = QStringLiteral("  ประเภท");
    c.connectionName = QStringLiteral("media");
    c.table = QStringLiteral("v_media");
    c.codeField = QStringLiteral("V_MEDIA");
    c.nameField = QStringLiteral("V_DESCRIP");
    RegisterEntry code = RegisterEntry::of(QStringLiteral("V_MEDIA"), QStringLiteral("รหัสประเภท"));
    code.hint = QStringLiteral(" รหัส 1 หลัก ค่าที่ใช้คือ  1, 2, 3, 4, 5");
    RegisterEntry name = RegisterEntry::of(QStringLiteral("V_DESCRIP"), QStringLiteral("ชื่อประเภท"));
    // Enter in the name saves the record; an empty name on Enter gets its own message.
    name.enterSaves = true;
    name.emptyOnEnterMessage = QStringLiteral("ไม่มีข้อมูล ไม่สามารถบันทึกได้");
    c.entries = {code, name};
    c.missingCodeMessage = Incomplete;
    // The code is one character long, matching the five values the hint lists.
    c.codeLength = 1;
    c.duplicateOnSaveMessage = CodeExists;
    c.searchCommand = false;
    return c;
}

RegisterConfig gradesRegister() {
    RegisterConfig c;
    c.title = QStringLiteral(" เกรดสมาชิก");
    c.connectionName = QStringLiteral("grade");
    c.table = QStringLiteral("v_grade");
    c.codeField = QStringLiteral("GRADE");
    // GRADE is both the code and the name field, so the grade has no separate name.
    c.nameField = QStringLiteral("GRADE");
    RegisterEntry quota = RegisterEntry::of(QStringLiteral("OTHER_UNIT"),
                                            QStringLiteral("เช่าได้ / หน่วย"), EntryKind::Number);
    quota.range = NumberRange::Quantity;
    c.entries = {RegisterEntry::of(QStringLiteral("GRADE"), QStringLiteral("เกรด")), quota};
    c.missingCodeMessage = Incomplete;
    c.duplicateOnSaveMessage = CodeExists;
    // The shop edits the grades it has; it adds and deletes none here.
    c.addCommand = false;
    c.deleteCommand = false;
    c.searchCommand = false;
    c.editCaption = QStringLiteral("แ&ก้ไข ");
    c.typingStartsEdit = true;
    return c;
}
