#pragma once

#include "shopcore/foundation/editguard.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// The single-record settings tables (the shop record Kelmsys, the rental settings v_rent_sys,
// the repair settings Sevrsys) as a settings form edits them: some fields of one or more of
// those records, held in one map keyed by field name (no field is taken from two records).
// Values as the engine gives them; a picture as its file's bytes.
namespace SettingsRecordStore {

struct Record {
    QString table;
    QStringList fields;
};
using Records = QList<Record>;

QVariantMap read(const QSqlDatabase& db, const Records& records);
// Writes the records in one transaction, each made when it is missing; StoreError (nothing
// written) when the engine refuses or a text is wider than its field.
void write(const QSqlDatabase& db, const Records& records, const QVariantMap& values);
// The same, only when the records still hold `readAtStart` (what read() gave when the editing
// began), read again under the write lock; otherwise nothing is written and the outcome says
// Changed with the values stored now.
EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const Records& records,
                                   const QVariantMap& values, const QVariantMap& readAtStart);

// One field of a single record as text, trimmed; empty when there is no record.
QString text(const QSqlDatabase& db, const QString& table, const QString& field);

} // namespace SettingsRecordStore
