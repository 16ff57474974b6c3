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
    QVariantMap stored; // the record as stored when the save looked (empty when gone)
};

// readLocked reads the record as stored now, with Dialect::lockRows() on its SELECT, or
// nullopt when there is none; write writes it. Store errors propagate as StoreError and
// leave nothing written.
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

// What the user is told when a save or a delete is refused this way.
QString changedOnSaveMessage();
QString changedOnDeleteMessage();
QString goneMessage();

} // namespace EditGuard
