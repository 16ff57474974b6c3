/*
 * Runs the settings window without its widgets. It holds a values map read through
 * RentalSettingsStore, an editing flag and the snapshot taken when editing began. open() and
 * refresh() read in browse state, and edit() reads again and takes the snapshot. set, setChoice
 * and setLogo change the map only while editing. save() checks the tax ID and branch, writes
 * against the snapshot, reads back and applies the chosen skin. Store errors are caught and shown
 * through the Prompter, so the callers get false instead of an exception.
 */
#include "rentalsettingsworkflow.h"

#include "rentalsettingsstore.h"
#include "shopcore/foundation/taxinvoicerules.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

RentalSettingsWorkflow::RentalSettingsWorkflow(const QSqlDatabase& db, Prompter& prompter,
                                               SkinApplier applySkin)
    : m_db(db), m_prompter(prompter), m_applySkin(std::move(applySkin)) {}

// Each pair is a field and its number of choices; choice() uses the count of the matching pair,
// and a field not listed has no valid choice.
const QList<std::pair<QString, int>>& RentalSettingsWorkflow::choiceFields() {
    static const QList<std::pair<QString, int>> fields = {
        {QStringLiteral("BUSINESS"), 3},  {QStringLiteral("LINE2"), 2},
        {QStringLiteral("LINE9"), 2},     {QStringLiteral("LINE1"), 2},
        {QStringLiteral("VIEW1"), 2},     {QStringLiteral("VIEW2"), 2},
        {QStringLiteral("LINE3"), 2},     {QStringLiteral("LINE4"), 2},
        {QStringLiteral("SKIN_RENT"), 3}, {QStringLiteral("COM_PORT"), 3},
    };
    return fields;
}

QString RentalSettingsWorkflow::prefixMessage() {
    return QStringLiteral("รหัส ต้องมีจำนวน 4 หลัก เป็นตัวเลขหรือตัวอักษร รวมกันก็ได้");
}

// Enter from PREFIX4 goes to HEAD1, as it does from PREFIX3; FOOT2, the last in order, and any
// field not in the list give an empty string.
QString RentalSettingsWorkflow::nextOnEnter(const QString& field) {
    static const QStringList order = {
        QStringLiteral("OF_NAME"), QStringLiteral("OF_TAXID"), QStringLiteral("OF_BRANCH"),
        QStringLiteral("OF_ADD1"), QStringLiteral("OF_ADD2"),  QStringLiteral("OF_ADD4"),
        QStringLiteral("OF_ZIP"),  QStringLiteral("OF_TEL"),   QStringLiteral("OF_FAX"),
        QStringLiteral("PREFIX1"), QStringLiteral("PREFIX2"),  QStringLiteral("PREFIX3"),
        QStringLiteral("HEAD1"),   QStringLiteral("FOOT1"),    QStringLiteral("HEAD2"),
        QStringLiteral("FOOT2")};
    if (field == QLatin1String("PREFIX4"))
        return QStringLiteral("HEAD1");
    const int i = order.indexOf(field);
    return i >= 0 && i + 1 < order.size() ? order.at(i + 1) : QString();
}

// On a StoreError the message is shown and m_values keeps what it held before.
bool RentalSettingsWorkflow::read() {
    try {
        m_values = RentalSettingsStore::read(m_db);
        return true;
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
}

bool RentalSettingsWorkflow::open() {
    m_editing = false;
    return read();
}

// For SKIN_RENT, with 3 choices, a stored "2" gives 2, "5" gives -1, and "" or "A" both give 0.
int RentalSettingsWorkflow::choice(const QString& field) const {
    int count = 0;
    for (const auto& [f, n] : choiceFields())
        if (f == field)
            count = n;
    // Empty is the first choice; so is a text that is no number, as the conversion reads it.
    const int index = m_values.value(field).toString().trimmed().toInt();
    return index >= 0 && index < count ? index : -1;
}

RentalSettingsWorkflow::Buttons RentalSettingsWorkflow::buttons() const {
    // In the order of Buttons: browsing enables edit, refresh and close, and editing enables only
    // save and cancel.
    return {!m_editing, m_editing, m_editing, !m_editing, !m_editing};
}

// Refused while already editing; reading again first makes the snapshot the values stored now, not
// those shown since the last read.
bool RentalSettingsWorkflow::edit() {
    if (m_editing || !read())
        return false;
    m_readAtStart = m_values;
    m_editing = true;
    return true;
}

bool RentalSettingsWorkflow::save() {
    if (!m_editing)
        return false;
    // The slips print the shop's tax ID and place of business as a tax invoice must.
    const auto typed = [this](const char* field) {
        return m_values.value(QString::fromLatin1(field)).toString().trimmed();
    };
    // The first problem found is shown and saving stops with editing still on, so the entries can
    // be corrected.
    for (const QString& p :
         {TaxIdProblem(typed("OF_TAXID")), BranchCodeProblem(typed("OF_BRANCH"))})
        if (!p.isEmpty()) {
            m_prompter.information(p);
            return false;
        }
    EditGuard::Result result;
    try {
        result = RentalSettingsStore::writeIfUnchanged(m_db, m_values, m_readAtStart);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    // Editing ends and both records are read again whatever the outcome, before the outcome is
    // checked.
    m_editing = false;
    read();
    if (result.outcome != EditGuard::Outcome::Written) {
        // Saved at another station meanwhile: its values are shown, to be edited again.
        m_prompter.information(EditGuard::changedOnSaveMessage());
        return false;
    }
    // The skin goes out as the choice index in text, so "-1" when SKIN_RENT holds none of its
    // choices.
    if (m_applySkin)
        m_applySkin(QString::number(choice(QStringLiteral("SKIN_RENT"))));
    return true;
}

void RentalSettingsWorkflow::cancel() {
    if (!m_editing)
        return;
    m_editing = false;
    read();
}

// Ignored while editing, so a refresh never drops unsaved edits.
void RentalSettingsWorkflow::refresh() {
    if (!m_editing)
        read();
}

void RentalSettingsWorkflow::set(const QString& field, const QString& text) {
    if (m_editing)
        m_values.insert(field, text);
}

void RentalSettingsWorkflow::setChoice(const QString& field, int index) {
    if (m_editing)
        m_values.insert(field, QString::number(index));
}

void RentalSettingsWorkflow::setLogo(const QByteArray& imageFile) {
    if (m_editing)
        m_values.insert(QStringLiteral("OF_MENU"), imageFile);
}

// Only the length is checked; the text itself already went into the values through set().
void RentalSettingsWorkflow::leavePrefix(const QString& text) {
    if (text.length() != 4)
        m_prompter.information(prefixMessage());
}
