/*
 * Implements the settings window behaviour on top of SettingsFormDesign and SettingsRecordStore.
 * The design tells the form which records and fields to read, and in what Enter order to move. The
 * form holds the current values in one map and a snapshot taken when editing starts. Editing must
 * begin with edit(): set, setChoice and setLogo are ignored until then. save() runs the design's
 * checks, converts numbers and fills unset choices before a guarded write against the snapshot. It
 * then rereads the record and, on success, applies the skin.
 */
#include "settingsform.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

SettingsRecordStore::Records SettingsFormDesign::records() const {
    SettingsRecordStore::Records out;
    // Groups fields by table: the first field of a table opens its Record, and later fields of
    // that table are appended to it. An empty table name means the design's own table.
    const auto add = [&out, this](const QString& table, const QString& field) {
        const QString t = table.isEmpty() ? this->table : table;
        for (SettingsRecordStore::Record& r : out)
            if (r.table == t) {
                r.fields << field;
                return;
            }
        out.append({t, {field}});
    };
    // Entries go first, then choices, then the logo, so each record's field order follows the
    // design.
    for (const Entry& e : entries)
        add(e.table, e.field);
    for (const Choice& c : choices)
        add(c.table, c.field);
    if (!logoField.isEmpty())
        add(logoTable, logoField);
    return out;
}

// For example, with entries A, B, C: from A Enter goes to B, unless A names its own next entry.
// From C it goes to A when enterWraps is set, and otherwise stays. An unknown field also stays.
QString SettingsFormDesign::nextOnEnter(const QString& field) const {
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].field != field)
            continue;
        if (!entries[i].next.isEmpty())
            return entries[i].next;
        if (i + 1 < entries.size())
            return entries[i + 1].field;
        return enterWraps && !entries.isEmpty() ? entries.first().field : QString();
    }
    return {};
}

const SettingsFormDesign::Choice* SettingsFormDesign::choice(const QString& field) const {
    for (const Choice& c : choices)
        if (c.field == field)
            return &c;
    return nullptr;
}

int SettingsFormDesign::width(const Entry& entry) const {
    // A positive width wins. Number entries keep their width, so 0 stays 0 for them.
    if (entry.width > 0 || entry.number)
        return entry.width;
    // Otherwise the width comes from the schema's declaration of the field; an unknown table or
    // field gives 0.
    const TableDef* t = Schema::table(entry.table.isEmpty() ? table : entry.table);
    const Field* f = t ? t->field(entry.field) : nullptr;
    return f ? f->width : 0;
}

SettingsForm::SettingsForm(SettingsFormDesign design, const QSqlDatabase& db, Prompter& prompter,
                           SkinApplier applySkin)
    : m_design(std::move(design)), m_db(db), m_prompter(prompter),
      m_applySkin(std::move(applySkin)) {}

bool SettingsForm::read() {
    try {
        // The whole map is replaced on each read, so edits not yet saved are lost.
        m_values = SettingsRecordStore::read(m_db, m_design.records());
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

QString SettingsForm::text(const QString& field) const {
    const QVariant v = m_values.value(field);
    // A null value reads as empty text, not as a string of the null variant.
    return v.isNull() ? QString() : v.toString();
}

int SettingsForm::choice(const QString& field) const {
    const SettingsFormDesign::Choice* c = m_design.choice(field);
    if (!c)
        return -1;
    // With firstValue 1, a stored "2" gives index 1. An empty value gives 0. A value that is not a
    // number, or that falls outside the labels, gives -1.
    const QString t = text(field).trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int index = t.toInt(&ok) - c->firstValue;
    return ok && index >= 0 && index < c->labels.size() ? index : -1;
}

QByteArray SettingsForm::logo() const {
    return m_design.logoField.isEmpty() ? QByteArray()
                                        : m_values.value(m_design.logoField).toByteArray();
}

SettingsForm::Buttons SettingsForm::buttons() const {
    // The order follows the Buttons struct: edit, save, cancel, refresh, close. While editing only
    // save and cancel are enabled.
    return m_editing ? Buttons{false, true, true, false, false}
                     : Buttons{true, false, false, true, true};
}

bool SettingsForm::edit() {
    if (m_editing)
        return false;
    // Editing starts from the record as stored now, and is saved only over that.
    if (!read())
        return false;
    // The snapshot the guarded write compares against at save.
    m_readAtStart = m_values;
    m_editing = true;
    return true;
}

void SettingsForm::set(const QString& field, const QString& text) {
    if (m_editing)
        m_values.insert(field, text);
}

void SettingsForm::setChoice(const QString& field, int index) {
    if (!m_editing)
        return;
    if (const SettingsFormDesign::Choice* c = m_design.choice(field)) {
        // Index 0 with firstValue 1 stores 1, as text "1" or as the number, per storedAsText.
        const int value = index + c->firstValue;
        m_values.insert(field,
                        c->storedAsText ? QVariant(QString::number(value)) : QVariant(value));
    }
}

void SettingsForm::setLogo(const QByteArray& imageFile) {
    if (m_editing && !m_design.logoField.isEmpty())
        m_values.insert(m_design.logoField, imageFile);
}

void SettingsForm::leave(const QString& field, const QString& text) {
    if (!m_design.leaveProblem)
        return;
    // The problem is only shown; the text already entered is not changed.
    if (const QString p = m_design.leaveProblem(field, text); !p.isEmpty())
        m_prompter.information(p);
}

bool SettingsForm::save() {
    if (!m_editing)
        return false;
    // The checks and conversions work on a copy, so a refused save leaves the entered values in
    // place for more editing.
    QVariantMap values = m_values;
    for (const SettingsFormDesign::Check& check : m_design.checks)
        if (const QString p = check(values); !p.isEmpty()) {
            m_prompter.information(p);
            return false;
        }
    for (const auto& e : m_design.entries) {
        if (!e.number)
            continue;
        // Read from the edited values; an empty entry counts as 0.
        const QString t = text(e.field).trimmed();
        const NumberReading n =
            ReadNumberText(t.isEmpty() ? QStringLiteral("0") : t, NumberRange::Amount);
        // Text that is not a number, a negative value or a value above numberMax (20 by default)
        // stops the save. For example, "25" is refused and "7.5" is kept as 7.5.
        if (!n.value || n.value->toDouble() < 0 || n.value->toDouble() > m_design.numberMax) {
            m_prompter.information(SettingsTexts::Offset);
            return false;
        }
        values.insert(e.field, n.value->toDouble());
    }
    // A choice never set is stored as its first.
    for (const auto& c : m_design.choices)
        if (values.value(c.field).toString().trimmed().isEmpty())
            values.insert(c.field, c.storedAsText ? QVariant(QString::number(c.firstValue))
                                                  : QVariant(c.firstValue));
    // An empty logo is written as a null of byte-array type rather than as empty bytes.
    if (!m_design.logoField.isEmpty() && values.value(m_design.logoField).toByteArray().isEmpty())
        values.insert(m_design.logoField, QVariant(QMetaType(QMetaType::QByteArray)));
    EditGuard::Result result;
    try {
        result =
            SettingsRecordStore::writeIfUnchanged(m_db, m_design.records(), values, m_readAtStart);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    // Editing ends and the record is read again whether or not the write happened, so the window
    // shows what is stored now.
    m_editing = false;
    read();
    if (result.outcome != EditGuard::Outcome::Written) {
        // Saved at another station meanwhile: its values are shown, to be edited again.
        m_prompter.information(EditGuard::changedOnSaveMessage());
        return false;
    }
    // The skin is applied only after a successful write, from the value just read back.
    if (!m_design.skinField.isEmpty() && m_applySkin)
        m_applySkin(text(m_design.skinField).trimmed());
    return true;
}

void SettingsForm::cancel() {
    if (!m_editing)
        return;
    m_editing = false;
    read();
}

void SettingsForm::refresh() {
    if (!m_editing)
        read();
}
