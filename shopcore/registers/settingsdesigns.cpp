/*
 * Builds the three settings-window designs: the repair program's settings, its shop-data window
 * and the rental program's settings. Each factory fills a SettingsFormDesign with its table,
 * entries, choices, logo field and save checks. SettingsForm then drives the window from that
 * design. The shop-data and rental designs share one check on the shop's tax identity, so both
 * refuse the same values. The rental design also edits Kelmsys fields next to its own table,
 * naming Kelmsys per entry.
 */
#include "settingsform.h"

#include "shopcore/foundation/taxinvoicerules.h"

namespace {

// Reads a field as trimmed text; a missing field gives an empty string.
QString trimmed(const QVariantMap& values, const char* field) {
    return values.value(QString::fromLatin1(field)).toString().trimmed();
}

// The slips print the shop's tax ID and place of business as a tax invoice must.
QString shopIdentityProblem(QVariantMap& values) {
    // The tax ID is tested before the branch code, so only the first problem found is reported and
    // the save stops on it.
    for (const QString& p : {TaxIdProblem(trimmed(values, "OF_TAXID")),
                             BranchCodeProblem(trimmed(values, "OF_BRANCH"))})
        if (!p.isEmpty())
            return p;
    // An empty message lets the save go on.
    return {};
}

} // namespace

SettingsFormDesign SettingsFormDesign::serviceSettings() {
    SettingsFormDesign s;
    s.caption = QStringLiteral(" ระบบการทำงาน");
    s.table = QStringLiteral("Sevrsys");
    s.connectionName = QStringLiteral("service_settings");
    // A width of 4 limits the prefix entries to four characters. The trailing true marks PRN_TOP
    // and PRN_LEFT as numbers, checked at save from 0 to numberMax.
    s.entries = {{QStringLiteral("PREFIX1"), QStringLiteral("รหัสนำหน้า ใบรับซ่อม / ใบคืน"), 4},
                 {QStringLiteral("PREFIX3"), QStringLiteral("รหัสนำหน้า ใบนำเข้าสต๊อค No VAT"), 4},
                 {QStringLiteral("PREFIX4"), QStringLiteral("รหัสนำหน้า ใบนำเข้าสต๊อค  VAT"), 4},
                 {QStringLiteral("LINE1"), QStringLiteral("คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ"), 30},
                 {QStringLiteral("LINE2"), QString(), 30},
                 {QStringLiteral("LINE3"), QString(), 30},
                 {QStringLiteral("REMARK1"), QStringLiteral("หมายเหตุ ใบรับซ่อม"), 100},
                 {QStringLiteral("REMARK2"), QStringLiteral("หมายเหตุ ใบคืน"), 100},
                 {QStringLiteral("REMARK3"), QStringLiteral("หมายเหตุ ใบเสนอราคา"), 100},
                 {QStringLiteral("PRN_TOP"), QStringLiteral("ระยะขอบบน"), 0, true},
                 {QStringLiteral("PRN_LEFT"), QStringLiteral("ระยะขอบซ้าย"), 0, true}};
    // Shared by PAPER and PAPER1; each uses these four labels with its own stored field.
    const QStringList layouts = {QStringLiteral("แบบที่ 1 (มีฟอร์มจำหน่าย)"), QStringLiteral("แบบที่ 2"),
                                 QStringLiteral("แบบที่ 3 "), QStringLiteral("แบบที่ 4 (มีฟอร์มจำหน่าย)")};
    // A choice without further arguments is stored as text starting at "0". BLANK and LOGO are
    // stored as numbers, and PAPER and PAPER1 as numbers starting at 1.
    s.choices = {
        {QStringLiteral("CATAGORY"),
         QStringLiteral("ประเภทการซ่อม"),
         {QStringLiteral("รถยนต์ / จักรยานยนต์"), QStringLiteral("เครื่องปรับอากาศ / เครื่องทำความเย็น"),
          QStringLiteral("อื่น ๆ (คอมพิวเตอร์ เครื่องใช้ไฟฟ้า มือถือ)")}},
        {QStringLiteral("F_PER1"),
         QStringLiteral("ระบบภาษี"),
         {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}},
        {QStringLiteral("BLANK"),
         QStringLiteral("กระดาษ"),
         {QStringLiteral("กระดาษเปล่า"), QStringLiteral("มีแบบฟอร์ม")},
         false},
        {QStringLiteral("PAPER"), QStringLiteral("ใบรับซ่อม"), layouts, false, 1},
        {QStringLiteral("PAPER1"), QStringLiteral("ใบคืน"), layouts, false, 1},
        {QStringLiteral("LOGO"),
         QStringLiteral("โลโก้"),
         {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")},
         false},
        {QStringLiteral("COM_PORT"),
         QStringLiteral("ลิ้นชักเก็บเงิน"),
         {QStringLiteral("ไม่ต่อ"), QStringLiteral("1"), QStringLiteral("2")}},
        {QStringLiteral("SKIN_SERVICE"),
         QStringLiteral("หน้าจอ"),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}}};
    s.focusOnEdit = QStringLiteral("PREFIX1");
    // Shown whenever this window closes, because saved values only take effect after a restart.
    s.closingMessage = QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล...");
    // After a save, this field's trimmed text is passed to the skin applier.
    s.skinField = QStringLiteral("SKIN_SERVICE");
    // Job numbers take the prefix as it is trimmed: exactly four characters.
    s.checks = {[](QVariantMap& values) {
        // The trimmed prefix is measured, so " AB12 " gives "AB12" and passes, while "AB1" gives 3
        // and stops the save.
        const QString prefix = trimmed(values, "PREFIX1");
        if (prefix.size() != 4)
            return SettingsTexts::ServicePrefix;
        // The trimmed text replaces the value in the map, so the saved prefix carries no
        // surrounding spaces.
        values.insert(QStringLiteral("PREFIX1"), prefix);
        return QString();
    }};
    return s;
}

SettingsFormDesign SettingsFormDesign::shopData() {
    SettingsFormDesign s;
    s.caption = QStringLiteral(" สถานประกอบการ");
    s.table = QStringLiteral("Kelmsys");
    // A separate connection name from the repair settings window, so both windows can be open at
    // once.
    s.connectionName = QStringLiteral("service_shop");
    // These widths cap each text entry; OF_TAXID at 13 and OF_BRANCH at 5 match the lengths the
    // identity check expects.
    s.entries = {{QStringLiteral("OF_NAME"), QStringLiteral("ชื่อ"), 80},
                 {QStringLiteral("OF_TAXID"), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 13},
                 {QStringLiteral("OF_BRANCH"),
                  QStringLiteral("สำนักงานใหญ่ / สาขาที่  ( 00000 = สำนักงานใหญ่ )"), 5},
                 {QStringLiteral("OF_ADD1"), QStringLiteral("ที่อยู่"), 80},
                 {QStringLiteral("OF_ADD2"), QString(), 80},
                 {QStringLiteral("OF_ADD4"), QStringLiteral("จังหวัด"), 80},
                 {QStringLiteral("OF_ZIP"), QStringLiteral("รหัสไปรษณีย์"), 5},
                 {QStringLiteral("OF_TEL"), QStringLiteral("โทร."), 25},
                 {QStringLiteral("OF_FAX"), QStringLiteral("FAX"), 25},
                 {QStringLiteral("OF_EMAIL"), QStringLiteral("E-mail"), 50}};
    // The logo's bytes are kept in OF_MENU of the design's own table, Kelmsys.
    s.logoField = QStringLiteral("OF_MENU");
    s.focusOnEdit = QStringLiteral("OF_NAME");
    s.checks = {shopIdentityProblem};
    return s;
}

SettingsFormDesign SettingsFormDesign::rentalSettings() {
    SettingsFormDesign s;
    s.caption = QStringLiteral(" ข้อมูลระบบ");
    s.table = QStringLiteral("v_rent_sys");
    s.connectionName = QStringLiteral("rent_sys");
    // Entries and the logo naming this table are read and written as a second record beside
    // v_rent_sys; records() groups them by table.
    const QString shop = QStringLiteral("Kelmsys");
    // Width 0 here means the width comes from the schema. A true seventh argument puts the entry
    // on the previous entry's row, after its caption.
    s.entries = {
        {QStringLiteral("OF_NAME"), QStringLiteral("ชื่อสถานประกอบการ"), 0, false, shop},
        {QStringLiteral("OF_TAXID"), QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 0, false, shop},
        {QStringLiteral("OF_BRANCH"),
         QStringLiteral("สาขาที่ ( 00000 = สำนักงานใหญ่ )"),
         0,
         false,
         shop,
         {},
         true},
        {QStringLiteral("OF_ADD1"), QStringLiteral("สถานประกอบการ / ที่อยู่"), 0, false, shop},
        {QStringLiteral("OF_ADD2"), QString(), 0, false, shop},
        {QStringLiteral("OF_ADD4"), QStringLiteral("จังหวัด"), 0, false, shop},
        {QStringLiteral("OF_ZIP"), QStringLiteral("รหัสไปรษณีย์"), 0, false, shop, {}, true},
        {QStringLiteral("OF_TEL"), QStringLiteral("โทร."), 0, false, shop},
        {QStringLiteral("OF_FAX"), QStringLiteral("โทร. / Fax"), 0, false, shop, {}, true},
        {QStringLiteral("PREFIX1"), QStringLiteral("หมวดใบเช่า")},
        {QStringLiteral("PREFIX2"), QStringLiteral("หมวดใบคืน"), 0, false, {}, {}, true},
        {QStringLiteral("PREFIX3"),
         QStringLiteral("หมวดใบซื้อ "),
         0,
         false,
         {},
         QStringLiteral("HEAD1"),
         true},
        {QStringLiteral("PREFIX4"), QStringLiteral("หมวดใบซื้อ VAT"), 0, false, {}, {}, true},
        {QStringLiteral("HEAD1"), QStringLiteral("หัวใบสำคัญเช่า / ยืม")},
        {QStringLiteral("FOOT1"), QStringLiteral("หมายเหตุใบสำคัญเช่า / ยืม")},
        {QStringLiteral("HEAD2"), QStringLiteral("หัวใบสำคัญคืน")},
        {QStringLiteral("FOOT2"), QStringLiteral("หมายเหตุใบสำคัญคืน")}};
    // Both slip layouts, LINE3 and LINE4, offer these two labels.
    const QStringList paper = {QStringLiteral("กระดาษสั้น "), QStringLiteral("กระดาษยาว")};
    // Shared by VIEW1 and VIEW2.
    const QStringList printing = {QStringLiteral("แสดงก่อนพิมพ์"), QStringLiteral("พิมพ์เลย")};
    // Every choice here keeps the defaults: stored as text, first value 0, in v_rent_sys.
    s.choices = {{QStringLiteral("BUSINESS"),
                  QStringLiteral(" ประเภทธุรกิจ "),
                  {QStringLiteral("VDO VCD DVD"), QStringLiteral("หนังสือ"), QStringLiteral("อื่นๆ")}},
                 {QStringLiteral("LINE2"),
                  QStringLiteral(" โลโก้ "),
                  {QStringLiteral("ไม่มี"), QStringLiteral("มีโลโก้")}},
                 {QStringLiteral("LINE9"),
                  QStringLiteral(" ระบบภาษี  ( สำหรับ เช่า - ยืม ) "),
                  {QStringLiteral("VAT"), QStringLiteral("เหมาจ่าย")}},
                 {QStringLiteral("LINE1"),
                  QStringLiteral(" รูปแบบการพิมพ์ "),
                  {QStringLiteral("บนฟอร์ม"), QStringLiteral("กระดาษเปล่า")}},
                 {QStringLiteral("VIEW1"), QStringLiteral("การพิมพ์ใบเช่า"), printing},
                 {QStringLiteral("VIEW2"), QStringLiteral("การพิมพ์ใบคืน"), printing},
                 {QStringLiteral("LINE3"), QStringLiteral(" รูปแบบใบสำคัญเช่า  / ยืม"), paper},
                 {QStringLiteral("LINE4"), QStringLiteral(" รูปแบบใบสำคัญคืน "), paper},
                 {QStringLiteral("SKIN_RENT"),
                  QStringLiteral(" รูปแบบ Skin  "),
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
                 {QStringLiteral("COM_PORT"),
                  QStringLiteral(" Port ลิ้นชักเก็บเงิน "),
                  {QStringLiteral("ไม่มี"), QStringLiteral("COM1"), QStringLiteral("COM2")}}};
    // The logo sits in Kelmsys, not in v_rent_sys.
    s.logoField = QStringLiteral("OF_MENU");
    s.logoTable = shop;
    s.focusOnEdit = QStringLiteral("OF_NAME");
    s.skinField = QStringLiteral("SKIN_RENT");
    // The same tax ID and branch check as the shop-data window, run at save over the Kelmsys
    // fields edited here.
    s.checks = {shopIdentityProblem};
    // Numbering assumes the four characters, but a shorter prefix is told and kept.
    s.leaveProblem = [](const QString& field, const QString& text) {
        // Only fields named PREFIX... are tested on leaving. With "AB" in PREFIX2 the message is
        // shown and "AB" stays; a four-character text or any HEAD or FOOT field gives no message.
        return field.startsWith(QLatin1String("PREFIX")) && text.length() != 4
                   ? SettingsTexts::RentalPrefix
                   : QString();
    };
    // Enter in FOOT2, the last entry, stays there instead of going back to OF_NAME.
    s.enterWraps = false;
    s.choicesAsButtons = true;
    // The choice buttons are laid out in two columns.
    s.choiceColumns = 2;
    return s;
}
