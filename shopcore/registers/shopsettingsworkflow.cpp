/*
 * Runs the shop settings window's browse and edit states over one settings map and one VAT rate
 * table, with no widgets. open() and refresh() load both from the store; edit() reads them again
 * and keeps copies in m_readAtStart and m_ratesAtStart. save() checks the prefixes, the login
 * level and the field rules, writes changed rates, then writes the record only if the stored
 * record still matches the copy taken at edit(). The entry setters change m_values or m_rates only
 * while editing, and store failures are shown through the Prompter instead of escaping to the
 * window.
 */
#include "shopsettingsworkflow.h"
#include "numberfield.h"
#include "shopsettingsstore.h"

#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/numberqueue.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

#include <QRegularExpression>
#include <algorithm>

ShopSettingsWorkflow::ShopSettingsWorkflow(const QSqlDatabase& db, Prompter& prompter,
                                           const QString& edition, SkinApplier applySkin)
    : m_db(db), m_prompter(prompter), m_edition(edition), m_applySkin(std::move(applySkin)) {}

// Only the edition text "Pellun" selects the first list; any other edition, an empty one included,
// gets the second. Both lists hold five names in template order.
QStringList ShopSettingsWorkflow::templateNames(const QString& edition) {
    if (edition == QLatin1String("Pellun"))
        return {QStringLiteral("แบบที่  1  กระดาษสั้น 8.5 * 5.5 นิ้ว "),
                QStringLiteral("แบบที่  2  กระดาษยาว 8.5 * 11 นิ้ว "),
                QStringLiteral("แบบที่  3  กระดาษม้วน สรุป "),
                QStringLiteral("แบบที่  4  กระดาษม้วน รายละเอียด "),
                QStringLiteral("แบบที่  5  ลูกค้าสั่งทำพิเศษ ")};
    return {QStringLiteral("แบบที่  1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว "),
            QStringLiteral("แบบที่  2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว "),
            QStringLiteral("แบบที่  3  กระดาษสั้น (ลำดับ) "),
            QStringLiteral("แบบที่  4  กระดาษยาว (ลำดับ) "), QStringLiteral("แบบที่  5  ลูกค้าสั่งทำพิเศษ ")};
}

QString ShopSettingsWorkflow::prefixMessage() {
    return QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
}

QString ShopSettingsWorkflow::drawerPortMessage() {
    return QStringLiteral("ลิ้นชักเก็บเงินต่อที่พอร์ตใหม่ จะใช้ได้เมื่อปิดหน้าจอขาย (POS) แล้วเปิดใหม่");
}

QString ShopSettingsWorkflow::ratesLevelMessage() {
    return QStringLiteral("อัตราภาษีมูลค่าเพิ่ม แก้ไขได้เฉพาะผู้ใช้ระดับ 1 ( Admin ) เท่านั้น");
}

QString ShopSettingsWorkflow::loggedOutMessage() {
    return QStringLiteral("ออกจากระบบ (Logout) แล้ว ไม่สามารถบันทึกได้ กรุณา Login ก่อน");
}

// The record is assigned before the rates are read, so if the rate read throws, m_values already
// holds the fresh record while m_rates keeps its older contents.
bool ShopSettingsWorkflow::read() {
    try {
        m_values = ShopSettingsStore::read(m_db);
        m_rates = VatRateStore::read(m_db);
        return true;
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
}

bool ShopSettingsWorkflow::open() {
    // A reopened window starts browsing with Refresh enabled again, whatever an earlier save or
    // cancel left.
    m_editing = false;
    m_refreshAllowed = true;
    return read();
}

ShopSettingsWorkflow::Buttons ShopSettingsWorkflow::buttons() const {
    // Flags follow the Buttons order edit, refresh, cancel, save, close: while editing only cancel
    // and save are on; while browsing edit and close are on, and refresh only until the first save
    // or cancel.
    if (m_editing)
        return {false, false, true, true, false};
    return {true, m_refreshAllowed, false, false, true};
}

void ShopSettingsWorkflow::edit() {
    // Another station may have saved the record since it was read: editing starts from what
    // is stored now, and the save compares with that.
    if (m_editing || !read())
        return;
    // The copies are taken after the fresh read, so writeIfUnchanged compares with the record as
    // stored when editing began, not with what the screen showed before.
    m_readAtStart = m_values;
    m_ratesAtStart = m_rates;
    m_editing = true;
}

void ShopSettingsWorkflow::refresh() {
    // Does nothing while editing or after a save or cancel; a failed read shows its message inside
    // read().
    if (!m_editing && m_refreshAllowed)
        read();
}

void ShopSettingsWorkflow::cancel() {
    if (!m_editing)
        return;
    // The edits are dropped by reading the store again rather than restoring m_readAtStart, so the
    // view also shows what other stations saved; Refresh stays off from here on.
    m_editing = false;
    m_refreshAllowed = false;
    read();
}

bool ShopSettingsWorkflow::save() {
    if (!m_editing)
        return false;
    // Each of PREFIX1 to PREFIX4 must be exactly four characters; an absent field reads as an
    // empty string and fails too, and so do "AB" and "ABCDE".
    for (int i = 1; i <= 4; ++i) {
        if (m_values.value(QStringLiteral("PREFIX%1").arg(i)).toString().size() != 4) {
            m_prompter.information(prefixMessage());
            return false;
        }
    }
    // A logged-out level 0 blocks saving only when a current-level function has been set; with
    // just setAccessLevel, a level of 0 passes here.
    if (m_currentLevel && accessLevel() == 0) {
        m_prompter.information(loggedOutMessage());
        return false;
    }
    // Rates changed by a level 1 user who has since logged out and in at another level.
    if (m_rates != m_ratesAtStart && accessLevel() != 1) {
        m_prompter.information(ratesLevelMessage());
        return false;
    }
    // Runs after the prefix and level checks, so the first failing check is the one reported, and
    // nothing is written.
    if (const QString problem = problemOfValues(); !problem.isEmpty()) {
        m_prompter.information(problem);
        return false;
    }
    // The receiver is kept as its digits, so that a 15-digit e-wallet typed with blanks fits.
    if (const QString receiver = m_values.value(QStringLiteral("PP_ID")).toString();
        !receiver.trimmed().isEmpty())
        m_values.insert(QStringLiteral("PP_ID"), PromptPay::storedReceiver(receiver));
    // Declared outside the try so that the outcome can be examined after the store calls have
    // succeeded.
    EditGuard::Result result;
    try {
        // The rates first: a refusal there leaves everything as it was.
        if (m_rates != m_ratesAtStart) {
            VatRateStore::write(m_db, m_rates);
            m_rates = VatRateStore::read(m_db); // with the days the rows were changed
        }
        // The whole m_values map goes to the store, compared field by field with the copy taken at
        // edit().
        result = ShopSettingsStore::writeIfUnchanged(m_db, m_values, m_readAtStart);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    // Set before the outcome checks: the rates written above are now the stored ones, so a later
    // save after a Changed or Gone outcome does not count them as a change again.
    m_ratesAtStart = m_rates;
    // m_readAtStart keeps the old copy here; the next edit() reads the store again and replaces
    // it.
    if (result.outcome == EditGuard::Outcome::Changed) {
        // Saved at another station meanwhile: its values are shown, to be edited again.
        m_values = result.stored;
        m_editing = false;
        m_prompter.information(EditGuard::changedOnSaveMessage());
        return false;
    }
    // Editing continues with the edits kept, so the user can cancel or try again.
    if (result.outcome == EditGuard::Outcome::Gone) {
        m_prompter.information(EditGuard::goneMessage());
        return false;
    }
    m_editing = false;
    m_refreshAllowed = false;
    // The skin is applied only when the window supplied an applier.
    if (m_applySkin)
        m_applySkin(m_values.value(QStringLiteral("SKIN_BUSINESS")).toString());
    // Shown only as a note after the record is stored; the save still returns true.
    if (const QString unusable = unusableReferences(); !unusable.isEmpty())
        m_prompter.information(unusable);
    // Everything else takes effect at once in the open windows (SettingsNotice); the till
    // holds its drawer's port open from when it opened.
    if (m_values.value(QStringLiteral("COM_PORT")).toString().trimmed() !=
        m_readAtStart.value(QStringLiteral("COM_PORT")).toString().trimmed())
        m_prompter.information(drawerPortMessage());
    return true;
}

QString ShopSettingsWorkflow::unusableReferences() const {
    // A blank PP_BILLER means no biller is set, so no customer code is checked and no note is
    // given.
    if (m_values.value(QStringLiteral("PP_BILLER")).toString().trimmed().isEmpty())
        return {};
    QStringList codes;
    try {
        codes = ShopSettingsStore::customerCodes(m_db);
    } catch (const StoreError& e) {
        // A failed read of the codes returns the engine's message in place of the note.
        return UserMessage(e);
    }
    // The billing key carries the customer code, and so may the second reference: a code the
    // banks do not take leaves that customer's notes without a code to pay by.
    QStringList unusable;
    for (const QString& code : std::as_const(codes))
        if (!PromptPay::referenceProblem(code.toUpper()).isEmpty())
            unusable << code;
    if (unusable.isEmpty())
        return {};
    // At most five codes are named: with eight unusable codes, the first five are listed and the
    // count of the other 3 is appended.
    constexpr int Named = 5;
    QString named = QStringList(unusable.mid(0, Named)).join(QStringLiteral(", "));
    if (unusable.size() > Named)
        named += QStringLiteral(" และอีก %1 ราย").arg(unusable.size() - Named);
    return QStringLiteral("รหัสลูกค้า %1 ใช้เป็นเลขอ้างอิงของการชำระแบบ Bill Payment ไม่ได้ "
                          "(ธนาคารรับเฉพาะตัวอักษร A-Z และตัวเลข) ใบวางบิลของลูกค้าเหล่านี้จะไม่มีรหัสพร้อมเพย์ "
                          "แก้รหัสลูกค้าในทะเบียนลูกค้า หรือไม่ใช้รหัสผู้รับชำระ")
        .arg(named);
}

void ShopSettingsWorkflow::set(const QString& field, const QVariant& value) {
    // Only fields present in the map read from the store can change: an unknown field name is
    // ignored, and so is any change while browsing.
    if (m_editing && m_values.contains(field))
        m_values.insert(field, value);
}

// Returns true once the text reads as a number, whether or not set() then keeps it; set() drops
// the value while browsing or for an unknown field.
bool ShopSettingsWorkflow::setNumber(const QString& field, const QString& text) {
    // The print offsets: plain figures, held to the bounds of a quantity.
    const NumberField::Reading r = NumberField::read(text, NumberRange::Quantity);
    if (!r.value) {
        m_prompter.information(r.refusal);
        return false;
    }
    set(field, *r.value);
    return true;
}

bool ShopSettingsWorkflow::setLogo(const QByteArray& imageFile) {
    // An empty byte array is refused and leaves the current logo. Unlike set(), OF_LOGO is
    // inserted even when the record as read had no such field.
    if (!m_editing || imageFile.isEmpty())
        return false;
    m_values.insert(QStringLiteral("OF_LOGO"), imageFile);
    return true;
}

// Runs against the database at once, whether or not editing is on; cancel() does nothing to
// reverse it.
QString ShopSettingsWorkflow::reseedFlatRateSales(const QString& prefixText) {
    try {
        return NumberQueue::reseedFlatRateSales(m_db, prefixText);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return QString();
    }
}

// The values are trimmed before checking. Tax ID comes first, then branch; the PromptPay receiver
// and biller are checked only when they are not blank. The first problem found is returned.
QString ShopSettingsWorkflow::problemOfValues() const {
    const auto text = [this](const char* field) {
        return m_values.value(QString::fromLatin1(field)).toString().trimmed();
    };
    if (const QString p = TaxIdProblem(text("OF_TAXID")); !p.isEmpty())
        return p;
    if (const QString p = BranchCodeProblem(text("OF_BRANCH")); !p.isEmpty())
        return p;
    if (!text("PP_ID").isEmpty())
        if (const QString p = PromptPay::receiverProblem(text("PP_ID")); !p.isEmpty())
            return p;
    if (!text("PP_BILLER").isEmpty())
        if (const QString p = PromptPay::billerProblem(text("PP_BILLER")); !p.isEmpty())
            return p;
    return {};
}

QString ShopSettingsWorkflow::vatRateNote() const {
    // The note is judged against today's date each time it is asked for.
    return VatRateExpiryNote(m_rates, QDate::currentDate());
}

bool ShopSettingsWorkflow::setVatRate(const QString& fromText, const QString& rateText,
                                      const QString& reference, const QString& untilText) {
    // While browsing the call is refused silently; while editing, any level other than 1 gets the
    // message.
    if (!ratesEditable()) {
        if (m_editing)
            m_prompter.information(ratesLevelMessage());
        return false;
    }
    // A day text without digits (the empty entry mask) is the rate since the beginning, or
    // a rate not limited to a period.
    const auto dayOf = [this](const QString& text, QDate& day) {
        if (!text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            return true;
        day = ThaiDateToDate(text, m_prompter);
        return day.isValid();
    };
    QDate from;
    if (!dayOf(fromText, from))
        return false;
    // A blank rate is caught here so that the example message is shown instead of the number
    // reader's refusal.
    if (rateText.trimmed().isEmpty()) {
        m_prompter.information(QStringLiteral("ใส่อัตราภาษีมูลค่าเพิ่ม เป็นร้อยละ เช่น 7"));
        return false;
    }
    const NumberField::Reading r = NumberField::read(rateText, NumberRange::Percent);
    if (!r.value) {
        m_prompter.information(r.refusal);
        return false;
    }
    QDate until;
    if (!dayOf(untilText, until))
        return false;
    // The order check applies only when both days are given; a rate that ends on its starting day
    // is allowed.
    if (until.isValid() && from.isValid() && until < from) {
        m_prompter.information(QStringLiteral("วันที่ใช้ถึง %1 อยู่ก่อนวันที่เริ่มใช้ %2")
                                   .arg(ThaiDateText(until), ThaiDateText(from)));
        return false;
    }
    const VatRate entered{from, r.value->toDouble(), reference.trimmed(), until, {}};
    // A row with the same start day is replaced rather than duplicated. Two invalid days compare
    // equal, so a blank day replaces the row since the beginning. An identical row is left
    // untouched and keeps its last member as read from the store.
    for (VatRate& rate : m_rates)
        if (rate.from == from) {
            if (!(rate == entered))
                rate = entered;
            return true;
        }
    m_rates << entered;
    // Rows with no start day sort first, then by ascending day; for example, a blank row, then
    // 1/10/2024, then 1/4/2025.
    std::sort(m_rates.begin(), m_rates.end(), [](const VatRate& a, const VatRate& b) {
        if (a.from.isValid() != b.from.isValid())
            return !a.from.isValid();
        return a.from < b.from;
    });
    return true;
}

bool ShopSettingsWorkflow::removeVatRate(int index) {
    if (!ratesEditable()) {
        if (m_editing)
            m_prompter.information(ratesLevelMessage());
        return false;
    }
    // An index out of range or the row with no start day is refused without a message.
    if (index < 0 || index >= m_rates.size() || !m_rates.at(index).from.isValid())
        return false;
    m_rates.removeAt(index);
    return true;
}
