#include "documentnumbering.h"
#include "documentkind.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"

namespace {

// The header tables and fields are names from the program, never from the user; they are
// checked against the schema before they go into SQL.
QString checkedName(const QString& table, const QString& field = QString()) {
    const TableDef* t = Schema::table(table);
    if (!t || (!field.isEmpty() && !t->field(field)))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("DocumentNumbering"),
                         QStringLiteral("ไม่มีแฟ้มข้อมูล %1 %2").arg(table, field));
    return field.isEmpty() ? Dialect::quote(t->name) : Dialect::quote(t->field(field)->name);
}

// The first sequence of a series, asked once: warned about when it is not six digits, used as
// typed all the same, but never longer than the number field.
std::optional<QString> firstNumber(const QString& head, Prompter& prompter) {
    const std::optional<QString> answer =
        prompter.input(NumberText::FirstCaption, NumberText::FirstPrompt, NumberText::FirstDefault);
    if (!answer)
        return std::nullopt;
    for (const QString& warning : FirstSequenceWarnings(*answer))
        prompter.information(warning);
    const QString number = head + *answer;
    if (number.size() > DocumentNumberWidth) {
        prompter.information(QStringLiteral("เลขที่ใบสำคัญ %1 ยาวเกิน %2 ตัวอักษร ใช้เป็นเลขที่ไม่ได้ ... "
                                            "ยกเลิกแล้วเริ่มต้นใหม่ นะ.")
                                 .arg(number)
                                 .arg(DocumentNumberWidth));
        return std::nullopt;
    }
    return number;
}

// The queue's last number, read with the Que record locked on PostgreSQL: every numbering
// takes that lock, even of a series without a queue field, so numbers are issued one at a
// time across stations. SQLite's write lock is already held by the save's transaction.
QString lockedQueue(const QSqlDatabase& db, const QString& queueField) {
    const QString field = queueField.isEmpty() ? QStringLiteral("NULL")
                                               : checkedName(QStringLiteral("Que"), queueField);
    const QString lock = Dialect::of(db).isPostgres() ? QStringLiteral(" FOR UPDATE") : QString();
    return textOf(scalar(db, QStringLiteral("SELECT %1 FROM que%2").arg(field, lock), {},
                         "DocumentNumbering::take"));
}

} // namespace

QueueSeries QueueSeries::ofKind(int kind, const SeriesPrefixes& prefixes) {
    const DocumentKind& k = DocumentKind::get(kind);
    return {SeriesHead(kind, prefixes), k.headerTable, k.queueField};
}

QString HighestDocumentNumber(const QSqlDatabase& db, const QString& headerTable,
                              const QString& head, const QString& numberField) {
    if (head.isEmpty())
        return {};
    // The range lets the look-up use the key; the series is still the first five characters.
    const QString number = checkedName(headerTable, numberField);
    const QString sql = QStringLiteral("SELECT %2 FROM %1 WHERE %2 >= :HEAD AND "
                                       "%2 < :UPPER AND substr(%2, 1, 5) = :HEAD "
                                       "ORDER BY %2 DESC LIMIT 1")
                            .arg(checkedName(headerTable), number);
    return textOf(
        scalar(db, sql,
               {{QStringLiteral("HEAD"), head}, {QStringLiteral("UPPER"), SeriesUpperBound(head)}},
               "HighestDocumentNumber"));
}

DocumentNumbering::DocumentNumbering(QueueSeries series) : m_series(std::move(series)) {}

bool DocumentNumbering::prepare(const QSqlDatabase& db, Prompter& prompter) {
    m_first.reset();
    m_refusal.clear();
    if (!HighestDocumentNumber(db, m_series.headerTable, m_series.head, m_series.numberField)
             .isEmpty())
        return true;
    if (!m_series.firstSequence.isEmpty()) {
        m_first = m_series.head + m_series.firstSequence;
        return true;
    }
    m_first = firstNumber(m_series.head, prompter);
    return m_first.has_value();
}

std::optional<QString> DocumentNumbering::take(const QSqlDatabase& db) {
    m_refusal.clear();
    const QString queued = lockedQueue(db, m_series.queueField);
    const QString highest =
        HighestDocumentNumber(db, m_series.headerTable, m_series.head, m_series.numberField);
    QString number;
    if (highest.isEmpty()) {
        if (!m_first) {
            // The series lost its documents since prepare(): ask again.
            m_refusal = NumberText::Failed;
            return std::nullopt;
        }
        number = *m_first;
    } else {
        // A queue number of another head (left from an earlier prefix) says nothing about
        // this series. Of the two, the higher goes on; one that is not six digits is refused.
        QString last = highest;
        if (queued.startsWith(m_series.head) && queued > last)
            last = queued;
        const NextNumber next = NumberAfter(m_series.head, last);
        if (!next.ok()) {
            m_refusal = next.refusal;
            return std::nullopt;
        }
        number = next.number;
    }
    if (!m_series.queueField.isEmpty())
        Records::updateSingle(db, QStringLiteral("Que"), {{m_series.queueField, number}},
                              "DocumentNumbering::take");
    return number;
}

std::function<std::optional<QString>(const QSqlDatabase&)> DocumentNumbering::provider() {
    return [this](const QSqlDatabase& db) { return take(db); };
}
