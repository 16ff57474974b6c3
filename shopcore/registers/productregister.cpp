/*
 * Builds the product register's configuration: code, name, unit and group texts, a buying price
 * and five selling prices, a reorder quantity and a warranty term. ProductRegisterCommon() adds
 * the missing-code message, the fields stored as zero when empty, the search panel style, and the
 * copy and barcode commands. The register also shows the current record's stock on hand and,
 * beside each selling price whose level is in use, the quantity from which it applies.
 */
#include "entryvalues.h"
#include "productstore.h"
#include "registers.h"

#include "shopcore/documents/lineamount.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"

namespace {

// Price entries start at 0 when adding and are marked copied, as the name, unit and group texts
// are.
RegisterEntry price(const QString& field, const QString& label) {
    RegisterEntry e = RegisterEntry::of(field, label, EntryKind::Number);
    e.onAdd = QStringLiteral("0");
    e.copied = true;
    return e;
}

RegisterEntry copiedText(const QString& field, const QString& label) {
    RegisterEntry e = RegisterEntry::of(field, label);
    e.copied = true;
    return e;
}

} // namespace

void ProductRegisterCommon(RegisterConfig& c) {
    c.missingCodeMessage = QStringLiteral("ข้อมูลไม่ครบ ....");
    // Covers all six prices, the reorder quantity and PRO_TOTAL, which has no entry in this
    // register.
    c.zeroWhenEmpty = {QStringLiteral("PRO_TOTAL"),  QStringLiteral("PRO_BPRICE"),
                       QStringLiteral("PRO_SPRICE"), QStringLiteral("PRO_SP2"),
                       QStringLiteral("PRO_SP3"),    QStringLiteral("PRO_SP4"),
                       QStringLiteral("PRO_SP5"),    QStringLiteral("PRO_RORDER")};

    SearchPanelStyle& s = c.search;
    // Starts in code order, moves to the nearest match while typing, and copies a clicked row's
    // code or name according to the current mode.
    s.modeChoice = true;
    s.initialMode = RegisterOrder::Code;
    s.nearestWhileTyping = true;
    s.onEnter = SearchPanelStyle::OnEnter::Finish;
    s.clickCopiesByMode = true;
    s.codeModeLabel = s.nameModeLabel = QStringLiteral("พิมพ์รายการที่ค้นหา");
    s.finishCaption = QStringLiteral("ตกลง");
    s.codeColumn = QStringLiteral("รหัสสินค้า");
    s.nameColumn = QStringLiteral("ชื่อสินค้า");

    c.copyCommand = true;
    c.barcodeCommand = true;
}

RegisterConfig productRegister() {
    RegisterConfig c;
    c.title = QStringLiteral(" ทะเบียน สินค้า อะไหล่ และค่าบริการ");
    c.connectionName = QStringLiteral("ref_part");
    c.table = QStringLiteral("Product");
    c.codeField = QStringLiteral("PRO_NO");
    c.nameField = QStringLiteral("PRO_NAME");

    RegisterEntry code = RegisterEntry::of(QStringLiteral("PRO_NO"), QStringLiteral("รหัสสินค้า"));
    code.maxLength = 13; // the field holds 15; the register and the EAN-13 labels use 13
    code.hint = QStringLiteral("( ไม่เกิน 13 หลัก )");
    RegisterEntry selling = price(QStringLiteral("PRO_SPRICE"), QStringLiteral("ราคาขาย"));
    // While adding, Enter on the selling price fills the four other level prices.
    selling.fillOnEnterWhileAdding = {QStringLiteral("PRO_SP2"), QStringLiteral("PRO_SP3"),
                                      QStringLiteral("PRO_SP4"), QStringLiteral("PRO_SP5")};
    RegisterEntry reorder = RegisterEntry::of(
        QStringLiteral("PRO_RORDER"), QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), EntryKind::Number);
    reorder.onAdd = QStringLiteral("0");
    // The reorder entry is read as a quantity and echoes PRO_UNIT.
    reorder.range = NumberRange::Quantity;
    reorder.echoOf = QStringLiteral("PRO_UNIT");
    RegisterEntry warranty = RegisterEntry::of(QStringLiteral("WARN_TERM"),
                                               QStringLiteral("เวลารับประกัน"), EntryKind::Choice);
    warranty.choices = WarrantyTerms();

    c.entries = {code,
                 copiedText(QStringLiteral("PRO_NAME"), QStringLiteral("ชื่อสินค้า")),
                 copiedText(QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ")),
                 copiedText(QStringLiteral("PRO_GROUP"), QStringLiteral("กลุ่มสินค้า")),
                 price(QStringLiteral("PRO_BPRICE"), QStringLiteral("ราคาซื้อ")),
                 selling,
                 price(QStringLiteral("PRO_SP2"), QStringLiteral("ราคาขาย ระดับ 2")),
                 price(QStringLiteral("PRO_SP3"), QStringLiteral("ราคาขาย ระดับ 3")),
                 price(QStringLiteral("PRO_SP4"), QStringLiteral("ราคาขาย ระดับ 4")),
                 price(QStringLiteral("PRO_SP5"), QStringLiteral("ราคาขาย ระดับ 5")),
                 reorder,
                 warranty};

    ProductRegisterCommon(c);
    c.balanceLabel = QStringLiteral("คงเหลือ");
    // Stock on hand is computed from the record's code each time the balance is asked for.
    c.balance = [](const QSqlDatabase& db, const QVariantMap& record) {
        return StockOnHand(db, textOf(record.value(QStringLiteral("PRO_NO"))));
    };
    c.besideTexts = [](const QSqlDatabase& db) {
        // The level quantities are read from the store on every call, so a change to the price
        // levels shows the next time these texts are built.
        const QList<double> levels = ProductStore::priceLevelQuantities(db);
        const QStringList fields = {QStringLiteral("PRO_SPRICE"), QStringLiteral("PRO_SP2"),
                                    QStringLiteral("PRO_SP3"), QStringLiteral("PRO_SP4"),
                                    QStringLiteral("PRO_SP5")};
        QHash<QString, QString> out;
        PriceLevels inUse;
        // value(i) gives 0 for any level the list lacks.
        for (int i = 0; i < 5; ++i)
            inUse.scale[i] = levels.value(i);
        // Only beside the levels in use, so that nobody reads "x 0" as a price for no quantity.
        for (int i = 0; i < fields.size(); ++i)
            if (LevelInUse(inUse, i))
                out.insert(fields[i], QStringLiteral("x ") + QuantityText(levels[i]));
        return out;
    };
    return c;
}
