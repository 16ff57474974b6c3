/*
 * Keeps the scale-code rows as typed text and turns each into a ScaleLayout only when its digit
 * counts parse as whole numbers. open() replaces the rows with the stored layouts, the edit
 * methods change single rows and set the changed flag, and save() checks every row before writing
 * any of them. The flag is cleared only after a successful read or after the store accepted the
 * whole list. Store failures are shown through the Prompter rather than thrown to the caller.
 */
#include "scalecodesworkflow.h"

#include "shopcore/documents/scalecodestore.h"
#include "shopcore/foundation/ean13check.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

namespace {

// Surrounding spaces are ignored; empty or non-numeric text gives no value, which layoutOf() turns
// into no layout.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Rows are counted from zero in the code but named from one here, so index 2 is shown as row 3.
QString rowFault(int row, const QString& fault) {
    return QStringLiteral("แถวที่ %1 : ").arg(row + 1) + fault;
}

} // namespace

ScaleCodesWorkflow::ScaleCodesWorkflow(const QSqlDatabase& db, Prompter& prompter)
    : m_db(db), m_prompter(prompter) {}

bool ScaleCodesWorkflow::open() {
    try {
        m_rows.clear();
        for (const ScaleLayout& l : ScaleCodeStore::read(m_db))
            m_rows << Row{l.prefix, QString::number(l.itemDigits), l.value,
                          QString::number(l.decimals)};
        m_changed = false;
        return true;
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
}

// The prefix is only trimmed here; whether the numbers fit together is left to the layout's
// fault().
std::optional<ScaleLayout> ScaleCodesWorkflow::layoutOf(int row) const {
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    const Row& r = m_rows.at(row);
    const auto item = wholeNumber(r.itemDigits);
    const auto decimals = wholeNumber(r.decimals);
    if (!item || !decimals)
        return std::nullopt;
    return ScaleLayout{r.prefix.trimmed(), *item, r.value, *decimals};
}

QString ScaleCodesWorkflow::valueDigitsText(int row) const {
    const auto l = layoutOf(row);
    if (!l || !l->fault().isEmpty())
        return QStringLiteral("-");
    return QString::number(l->valueDigits());
}

QString ScaleCodesWorkflow::example(int row) const {
    const auto l = layoutOf(row);
    if (!l || !l->fault().isEmpty())
        return {};
    // Item and value are each "1" padded with zeros to their digit counts, so prefix "20" with
    // five and five digits gives the twelve digits "20" "00001" "00001" before the check digit is
    // appended.
    const QString twelve = l->prefix +
                           QStringLiteral("1").rightJustified(l->itemDigits, QLatin1Char('0')) +
                           QStringLiteral("1").rightJustified(l->valueDigits(), QLatin1Char('0'));
    return twelve + QString::number(Ean13CheckDigit(twelve));
}

int ScaleCodesWorkflow::add() {
    // Tries "20" through "29" in turn; if all ten are taken the row keeps just "2", which save()
    // then refuses because it begins the other prefixes.
    QString prefix = QStringLiteral("2");
    for (int flag = 0; flag <= 9; ++flag) {
        const QString candidate = QStringLiteral("2%1").arg(flag);
        bool used = false;
        for (const Row& r : m_rows)
            used = used || r.prefix.trimmed() == candidate;
        if (!used) {
            prefix = candidate;
            break;
        }
    }
    m_rows << Row{prefix, QStringLiteral("5"), ScaleLayout::Value::Price, QStringLiteral("2")};
    m_changed = true;
    return int(m_rows.size()) - 1;
}

void ScaleCodesWorkflow::remove(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    m_changed = true;
}

void ScaleCodesWorkflow::setText(int row, Column column, const QString& text) {
    if (row < 0 || row >= m_rows.size())
        return;
    Row& r = m_rows[row];
    switch (column) {
    case Prefix:
        r.prefix = text;
        break;
    case ItemDigits:
        r.itemDigits = text;
        break;
    case Decimals:
        r.decimals = text;
        break;
    // The kind has no text and changes through setValue(), so this leaves the changed flag alone.
    case Kind:
        return;
    }
    m_changed = true;
}

void ScaleCodesWorkflow::setValue(int row, ScaleLayout::Value value) {
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].value = value;
    m_changed = true;
}

bool ScaleCodesWorkflow::save() {
    QList<ScaleLayout> layouts;
    for (int i = 0; i < m_rows.size(); ++i) {
        const auto l = layoutOf(i);
        // A row whose digit counts are not whole numbers is reported with the length fault; past
        // this check l always holds a layout.
        const QString fault = l ? l->fault() : ScaleText::LengthFault;
        if (!fault.isEmpty()) {
            m_prompter.information(rowFault(i, fault));
            return false;
        }
        // Each row is compared only with the rows before it, so the message names the later of two
        // clashing rows, and the check stops at the first fault found.
        for (int j = 0; j < layouts.size(); ++j) {
            const QString& other = layouts.at(j).prefix;
            if (other == l->prefix) {
                m_prompter.information(rowFault(i, ScaleText::PrefixTwice));
                return false;
            }
            // A code beginning with both would be read by the longer one alone.
            if (other.startsWith(l->prefix) || l->prefix.startsWith(other)) {
                m_prompter.information(rowFault(i, ScaleText::PrefixShadowed));
                return false;
            }
        }
        layouts << *l;
    }
    // Nothing is written until every row has passed, and the flag stays set when the write fails,
    // so the edits still count as unsaved.
    try {
        ScaleCodeStore::write(m_db, layouts);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    m_changed = false;
    return true;
}
