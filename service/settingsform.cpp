/*
 * Holds the state behind the repair program's two settings windows: a design naming one settings
 * record and its fields, the values read from that record, and a browse or edit mode. open() reads
 * the record. edit() rereads it and keeps a copy, set(), setChoice() and setLogo() change values
 * only while editing, and save() checks the values, fills defaults and writes only if the stored
 * record still matches that copy. cancel() and a save that meets a newer record reread it, and
 * refresh() rereads only while browsing.
 */
#include "settingsform.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/service/servicesettings.h"

const QString SettingsForm::PrefixMessage = QStringLiteral("รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก...");
const QString SettingsForm::OffsetMessage = QStringLiteral("ระยะขอบการพิมพ์ ต้องเป็นตัวเลข 0 - 20 ...");

SettingsFormDesign SettingsFormDesign::serviceSettings() {
    SettingsFormDesign s;
    s.caption = QStringLiteral(" ระบบการทำงาน");
    s.table = QStringLiteral("Sevrsys");
    // Widths are the maximum characters for the line edits; the two print offsets have width 0 and
    // are number entries, checked against 0 to 20 at saving.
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
    // PAPER and PAPER1 share these four labels and store numbers starting at 1, so the first
    // layout is saved as 1 and the fourth as 4.
    const QStringList layouts = {QStringLiteral("แบบที่ 1 (มีฟอร์มจำหน่าย)"), QStringLiteral("แบบที่ 2"),
                                 QStringLiteral("แบบที่ 3 "), QStringLiteral("แบบที่ 4 (มีฟอร์มจำหน่าย)")};
    // A choice stores its label's index plus firstValue, as text unless storedAsText is false;
    // BLANK and LOGO store plain numbers from 0, and the others store text from "0".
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
    // Shown on every close of this window, since saved settings take effect only at the next
    // start.
    s.closingMessage = QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล...");
    // Lets save() hand the new SKIN_SERVICE value to the skin applier.
    s.appliesSkin = true;
    return s;
}

SettingsFormDesign SettingsFormDesign::shopData() {
    SettingsFormDesign s;
    s.caption = QStringLiteral(" สถานประกอบการ");
    s.table = QStringLiteral("Kelmsys");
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
    // The shop record also holds a logo image in OF_MENU, which is pasted rather than typed.
    s.logoField = QStringLiteral("OF_MENU");
    s.focusOnEdit = QStringLiteral("OF_NAME");
    return s;
}

SettingsForm::SettingsForm(SettingsFormDesign design, const QSqlDatabase& db, Prompter& prompter,
                           SkinApplier applySkin)
    : m_design(std::move(design)), m_db(db), m_prompter(prompter),
      m_applySkin(std::move(applySkin)) {}

bool SettingsForm::read() {
    // Every field the design names is read in one request: entries first, then choices, then the
    // logo if there is one.
    QStringList fields;
    for (const auto& e : m_design.entries)
        fields << e.field;
    for (const auto& c : m_design.choices)
        fields << c.field;
    if (!m_design.logoField.isEmpty())
        fields << m_design.logoField;
    // On a store error the message is shown and the previous values stay, since the assignment
    // never happens.
    try {
        m_values = ServiceSettingsStore::read(m_db, m_design.table, fields);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    return true;
}

bool SettingsForm::open() {
    m_editing = false;
    return read();
}

// A missing or null field reads as an empty string; other values come back in their QVariant text
// form.
QString SettingsForm::text(const QString& field) const {
    const QVariant v = m_values.value(field);
    for (const auto& e : m_design.entries)
        if (e.field == field && e.number)
            return v.isNull() ? QString() : v.toString();
    return v.isNull() ? QString() : v.toString();
}

// Gives the combo index for a choice field. Empty stored text gives 0, a number gives that number
// minus firstValue, and a value out of range, unreadable or not a choice gives -1. For PAPER,
// stored 3 gives index 2, and stored 5 gives -1 because there are only four labels.
int SettingsForm::choice(const QString& field) const {
    for (const auto& c : m_design.choices)
        if (c.field == field) {
            const QVariant v = m_values.value(field);
            const QString t = v.toString().trimmed();
            if (t.isEmpty())
                return 0;
            bool ok = false;
            const int index = t.toInt(&ok) - c.firstValue;
            return ok && index >= 0 && index < c.labels.size() ? index : -1;
        }
    return -1;
}

QByteArray SettingsForm::logo() const {
    return m_design.logoField.isEmpty() ? QByteArray()
                                        : m_values.value(m_design.logoField).toByteArray();
}

// Browsing allows edit, refresh and close; editing allows only save and cancel, so the window's
// own close button is off mid-edit.
SettingsForm::Buttons SettingsForm::buttons() const {
    return m_editing ? Buttons{false, true, true, false, false}
                     : Buttons{true, false, false, true, true};
}

void SettingsForm::edit() {
    // A second press while editing is ignored, which keeps the first snapshot.
    if (m_editing)
        return;
    // Editing starts from the record as stored now, and is saved only over that.
    if (read()) {
        // Reached only after a successful read; on failure the form stays in browse mode with no
        // snapshot.
        m_readAtStart = m_values;
        m_editing = true;
    }
}

void SettingsForm::set(const QString& field, const QString& text) {
    // Typed text is kept as entered; trimming and number checks wait for save().
    if (m_editing)
        m_values.insert(field, text);
}

void SettingsForm::setChoice(const QString& field, int index) {
    if (!m_editing)
        return;
    for (const auto& c : m_design.choices)
        if (c.field == field) {
            // Example: choosing the second layout (index 1) for PAPER stores 1 + 1 = 2 as a
            // number, while index 1 of COM_PORT stores the text "1".
            const int value = index + c.firstValue;
            m_values.insert(field,
                            c.storedAsText ? QVariant(QString::number(value)) : QVariant(value));
        }
}

void SettingsForm::setLogo(const QByteArray& imageFile) {
    if (m_editing && !m_design.logoField.isEmpty())
        m_values.insert(m_design.logoField, imageFile);
}

bool SettingsForm::save() {
    // Outside edit mode nothing is written and false comes back.
    if (!m_editing)
        return false;
    // The checks work on a copy, so a rejected value leaves the typed values and edit mode in
    // place for correction.
    QVariantMap values = m_values;
    // Only the service record needs a four-character prefix: " AB12 " is saved as "AB12", while
    // "AB1" is refused.
    if (m_design.table == QLatin1String("Sevrsys")) {
        const QString prefix = text(QStringLiteral("PREFIX1")).trimmed();
        if (prefix.size() != 4) {
            m_prompter.information(PrefixMessage);
            return false;
        }
        values.insert(QStringLiteral("PREFIX1"), prefix);
    }
    if (m_design.table == QLatin1String("Kelmsys")) {
        // The slips print the shop's tax ID and place of business as a tax invoice must.
        for (const QString& p : {TaxIdProblem(text(QStringLiteral("OF_TAXID")).trimmed()),
                                 BranchCodeProblem(text(QStringLiteral("OF_BRANCH")).trimmed())})
            if (!p.isEmpty()) {
                // The first problem found is shown, tax ID before branch code, and the save stops.
                m_prompter.information(p);
                return false;
            }
    }
    for (const auto& e : m_design.entries) {
        if (!e.number)
            continue;
        // An empty offset counts as 0. "25", or text ReadNumberText cannot read, stops the save
        // with OffsetMessage, and "5" is stored as the double 5.
        const QString t = text(e.field).trimmed();
        const NumberReading n =
            ReadNumberText(t.isEmpty() ? QStringLiteral("0") : t, NumberRange::Amount);
        if (!n.value || n.value->toDouble() < 0 || n.value->toDouble() > 20) {
            m_prompter.information(OffsetMessage);
            return false;
        }
        values.insert(e.field, n.value->toDouble());
    }
    // Choices never set get their first label's stored value, so a new record saves "0", 0 or 1
    // instead of null.
    for (const auto& c : m_design.choices)
        if (values.value(c.field).isNull())
            values.insert(c.field, c.storedAsText ? QVariant(QString::number(c.firstValue))
                                                  : QVariant(c.firstValue));
    // An empty logo is written as a null byte array instead of empty bytes.
    if (!m_design.logoField.isEmpty() && values.value(m_design.logoField).toByteArray().isEmpty())
        values.insert(m_design.logoField, QVariant(QMetaType(QMetaType::QByteArray)));
    EditGuard::Result result;
    // The write goes through only if the stored record still equals the snapshot taken by edit();
    // a store error keeps edit mode so the save can be tried again.
    try {
        result =
            ServiceSettingsStore::writeIfUnchanged(m_db, m_design.table, values, m_readAtStart);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    if (result.outcome != EditGuard::Outcome::Written) {
        // Saved at another station meanwhile: its values are shown, to be edited again.
        m_editing = false;
        read();
        m_prompter.information(EditGuard::changedOnSaveMessage());
        return false;
    }
    // The form now holds what was written, including the trimmed prefix and the filled defaults.
    m_values = values;
    m_editing = false;
    // The applier receives the stored value, not the label: the screen label "2" is index 1 and
    // reaches it as "1".
    if (m_design.appliesSkin && m_applySkin)
        m_applySkin(text(QStringLiteral("SKIN_SERVICE")).trimmed());
    return true;
}

void SettingsForm::cancel() {
    if (!m_editing)
        return;
    // Edits are dropped by rereading the stored record.
    m_editing = false;
    read();
}

void SettingsForm::refresh() {
    // While editing, a reread would discard the edits, so refresh does nothing then.
    if (!m_editing)
        read();
}
