/*
 * Serves a document's party chooser in three ways: a typed code is checked and looked up, the
 * search page shows register rows around a current record, and the quick-add page collects field
 * values and inserts a new register record at once. The search page keeps its rows, the index of
 * the current row, the sort order and the typed text. openSearch, setBy and type all rebuild the
 * rows through showAround, which also sets the current index. Every refusal or failure is shown
 * through the Prompter, and the method then returns nullopt.
 */
#include "partylookup.h"

#include "shopcore/documents/settlement.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/usermessage.h"

PartyLookup::PartyLookup(EntryStore& store, Prompter& prompter, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_prompter(prompter) {}

// The names follow Field's declaration order, so int(field) indexes the list; a value outside it
// gives an empty QString.
QString PartyLookup::fieldName(Field field) {
    static const QStringList names = {
        QStringLiteral("CUST_NO"),    QStringLiteral("CUST_NAME"),  QStringLiteral("CUST_CARD"),
        QStringLiteral("CUST_BIRTH"), QStringLiteral("CUST_GROUP"), QStringLiteral("CUST_CRE"),
        QStringLiteral("CUST_ADD1"),  QStringLiteral("CUST_ADD2"),  QStringLiteral("CUST_ADD4"),
        QStringLiteral("CUST_ZIP"),   QStringLiteral("CUST_TEL"),   QStringLiteral("CUST_FAX")};
    return names.value(int(field));
}

// Walks the enum's integer range from Code to Fax, so it depends on Fax staying the last Field.
QList<PartyLookup::Field> PartyLookup::fields() {
    QList<Field> out;
    for (int f = int(Field::Code); f <= int(Field::Fax); ++f)
        out << Field(f);
    return out;
}

// The length is checked before the store is asked. A code the store does not know still returns
// the empty optional from the store, but only after the message.
std::optional<EntryParty> PartyLookup::find(const QString& code) {
    const EntryKindTexts texts = EntryKindTexts::of(m_store.series().kind.digit);
    if (code.size() > PartyText::CodeWidth) {
        m_prompter.information(texts.partyCodeTooLong);
        return std::nullopt;
    }
    const auto party = m_store.party(code);
    if (!party)
        m_prompter.information(texts.partyNotFound);
    return party;
}

// Always starts in name order with no typed text; an empty register resets the model to no rows
// and no current row.
void PartyLookup::openSearch() {
    m_by = By::Name;
    m_text.clear();
    if (const auto first = m_store.parties().first(order())) {
        showAround(*first);
    } else {
        beginResetModel();
        m_rows.clear();
        m_current = -1;
        endResetModel();
    }
}

// Keeps the same party current by fetching it again by code in the new order. With no current row,
// or when the code is no longer found, the old rows stay shown.
void PartyLookup::setBy(By by) {
    m_by = by;
    m_text.clear();
    if (const auto record = current(); record) {
        if (const auto row = m_store.parties().find(record->code))
            showAround(*row);
    }
}

// Moves to the nearest record in the current order; when there is none the rows and current row
// stay, though the text is still replaced.
void PartyLookup::type(const QString& text) {
    m_text = text;
    if (const auto record = m_store.parties().nearest(order(), text))
        showAround(*record);
}

// Out-of-range clicks are ignored. The text takes the code or the name of the clicked row,
// matching the sort key, and the model is not reset because the rows do not change.
void PartyLookup::clickRow(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    m_current = row;
    m_text = textOf(m_rows.at(row), m_by == By::Code ? "CUST_NO" : "CUST_NAME");
}

std::optional<EntryParty> PartyLookup::current() const {
    if (m_current < 0 || m_current >= m_rows.size())
        return std::nullopt;
    return EntryParty::fromRow(m_rows.at(m_current));
}

// Builds the window: the records from preceding() are appended in reverse of the order it returns
// them, then the record, then the records that follow. With 3 records before, the record lands at
// index 3, which becomes m_current.
void PartyLookup::showAround(const QVariantMap& record) {
    const QList<QVariantMap> before = m_store.parties().preceding(order(), record, RowsBefore);
    QList<QVariantMap> rows;
    for (auto it = before.crbegin(); it != before.crend(); ++it)
        rows << *it;
    const int current = int(rows.size());
    rows << record;
    rows += m_store.parties().following(order(), record, RowsAfter);
    beginResetModel();
    m_rows = std::move(rows);
    m_current = current;
    endResetModel();
}

// Clears every field to an empty string, so value() finds an entry for each Field.
void PartyLookup::openQuickAdd() {
    // The highest code by the code key, not the one added last.
    m_lastCode = m_store.lastPartyCode();
    m_values.clear();
    for (Field f : fields())
        m_values.insert(fieldName(f), QString());
}

// Only non-empty typed values are sent, so blank fields are left to the store. The code is
// trimmed, and an empty code is refused before the tax ID check.
std::optional<QString> PartyLookup::saveQuickAdd() {
    QVariantMap values;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const QString text = it.value().toString();
        if (!text.isEmpty())
            values.insert(it.key(), text);
    }
    // A blank or whitespace-only term is stored as CashTerm.
    if (value(Field::Term).trimmed().isEmpty())
        values.insert(fieldName(Field::Term), CashTerm);
    const QString code = value(Field::Code).trimmed();
    if (code.isEmpty()) {
        m_prompter.information(QStringLiteral("ต้องใส่รหัสก่อน จึงจะบันทึกได้ ..."));
        return std::nullopt;
    }
    values.insert(fieldName(Field::Code), code);
    // The 13-digit number is the buyer's tax ID on tax invoices: a typing slip is caught here.
    if (const QString problem = TaxIdProblem(value(Field::Card)); !problem.isEmpty()) {
        m_prompter.information(problem);
        return std::nullopt;
    }
    try {
        m_store.insertParty(values);
    } catch (const StoreError& e) {
        // A duplicate code gets its own message naming the code; any other store error shows the
        // general user message. m_values is left as typed in both cases.
        if (e.kind() == StoreError::Kind::DuplicateKey)
            m_prompter.information(QStringLiteral("รหัส %1 มีอยู่แล้วในระบบ ใช้รหัสอื่น ...").arg(code));
        else
            m_prompter.information(UserMessage(e));
        return std::nullopt;
    }
    // Only after a successful insert does the page's term show CashTerm, which may have been
    // filled in by default.
    if (values.value(fieldName(Field::Term)).toString() == CashTerm)
        m_values.insert(fieldName(Field::Term), CashTerm);
    return code;
}

// A flat table: only the invisible root has rows or columns.
int PartyLookup::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PartyLookup::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Only the display role is served; each Column maps to one register field.
QVariant PartyLookup::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    const QVariantMap& r = m_rows.at(index.row());
    switch (index.column()) {
    case Code:
        return textOf(r, "CUST_NO");
    case Name:
        return textOf(r, "CUST_NAME");
    case Address:
        return textOf(r, "CUST_ADD1");
    case Card:
        return textOf(r, "CUST_CARD");
    default:
        return {};
    }
}

// Vertical headers and other roles are left to the base class; a section beyond the four captions
// gets an empty value.
QVariant PartyLookup::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions = {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"),
                                         QStringLiteral("ที่อยู่"), QStringLiteral("เลขบัตรประชาชน")};
    return captions.value(section);
}
