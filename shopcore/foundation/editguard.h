#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

// A record edited at one station is written only if no other station changed it meanwhile:
// the fields the save would overwrite must still hold what was read when the editing began.
// The record is read again inside the save's own transaction under the write lock (SQLite
// takes it at BEGIN IMMEDIATE, PostgreSQL locks the row with Dialect::lockRows()), so two
// stations saving the same record at once cannot both pass the check.
namespace EditGuard {

enum class Outcome {
    Written, // unchanged since the editing began: written and committed
    Changed, // another station changed one of the fields: nothing written
    Gone,    // no such record any more: nothing written
};

struct Result {
    Outcome outcome = Outcome::Written;
    QVariantMap stored;  // the record as stored when the save looked (empty when gone)
    QStringList changed; // the fields another station changed (Changed only)
};

// The fields compared when the record's shape may change (lines added or removed, a record
// that appeared): every field of either reading.
inline const QStringList EveryField{};

// readLocked reads the record as stored now, with Dialect::lockRows() on its SELECT, or
// nullopt when there is none; write writes it. Store errors propagate as StoreError and
// leave nothing written. `fields` empty (EveryField) compares every field of either reading.
Result writeIfUnchanged(const QSqlDatabase& db, const QStringList& fields,
                        const QVariantMap& readAtStart,
                        const std::function<std::optional<QVariantMap>()>& readLocked,
                        const std::function<void()>& write);

// Whether two values read from the store are the same stored value (null, number, text,
// bytes), whatever type the engine's driver gave each.
bool sameValue(const QVariant& a, const QVariant& b);
// The fields whose stored value differs between the two readings.
QStringList changedFields(const QStringList& fields, const QVariantMap& before,
                          const QVariantMap& after);

// A record the guard compares as one map: a record with lines (a document, a repair job)
// puts each line under a key of its own, so that a line added, changed or removed at another
// station counts as a change of the record.
void putLines(QVariantMap& record, const QString& prefix, const QList<QVariantMap>& lines);
// Every field of either reading: what a record with lines is compared on.
QStringList allFields(const QVariantMap& a, const QVariantMap& b);

// One stored value as the refusal shows it: what the field is, and what it holds now.
struct ShownValue {
    QString label;
    QString value;
};

// What the user is told when a save or a delete is refused this way.
QString changedOnSaveMessage();
// The same refusal naming what is stored now, one "label: value" line each.
QString changedOnSaveMessage(const QList<ShownValue>& storedNow);
QString changedOnDeleteMessage();
QString goneMessage();

} // namespace EditGuard
