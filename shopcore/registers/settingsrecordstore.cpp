/*
 * Reads and writes fields of the single-record settings tables for SettingsForm. Each Record names
 * a table and its fields, and all values go into one map keyed by field name. Table names are
 * checked against a fixed list before they are put into SQL. A guarded write rereads the records
 * under the engine's row lock and writes them only when the values still match the snapshot taken
 * at the start of editing.
 */
#include "settingsrecordstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QSqlQuery>

namespace SettingsRecordStore {

namespace {

// Only the single records of settings: a table name never comes from anywhere else.
void checkTable(const QString& table) {
    // The table name is placed into SQL text, so any name outside these three is refused with a
    // StoreError before a query runs.
    static const QStringList single = {QStringLiteral("Kelmsys"), QStringLiteral("Sevrsys"),
                                       QStringLiteral("v_rent_sys")};
    if (!single.contains(table))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("SettingsRecordStore"),
                         QStringLiteral("ไม่มีแฟ้มข้อมูล %1").arg(table));
}

QVariantMap readRecords(const QSqlDatabase& db, const Records& records, const QString& lockRows) {
    QVariantMap out;
    for (const Record& r : records) {
        checkTable(r.table);
        // lockRows is empty for a plain read, and holds the dialect's locking clause for the read
        // inside a guarded write.
        QSqlQuery q =
            runSql(db, QStringLiteral("SELECT * FROM %1").arg(r.table.toLower()) + lockRows,
                   "SettingsRecordStore::read");
        // Only the first row is used. With no row every field still gets a key, holding an invalid
        // QVariant.
        const QVariantMap row = q.next() ? rowOf(q) : QVariantMap();
        for (const QString& f : r.fields)
            out.insert(f, row.value(f));
    }
    return out;
}

void writeRecords(const QSqlDatabase& db, const Records& records, const QVariantMap& values) {
    for (const Record& r : records) {
        checkTable(r.table);
        QVariantMap own;
        for (const QString& f : r.fields)
            if (values.contains(f))
                own.insert(f, values.value(f));
        // A record with none of its fields in the map is not touched.
        if (own.isEmpty())
            continue;
        // When the update reports 0 rows changed, the record is missing and is inserted with these
        // fields.
        if (::Records::updateSingle(db, r.table, own, "SettingsRecordStore::write") == 0)
            ::Records::insert(db, r.table, own, "SettingsRecordStore::write");
    }
}

QStringList fieldsOf(const Records& records) {
    QStringList out;
    for (const Record& r : records)
        out << r.fields;
    return out;
}

} // namespace

QVariantMap read(const QSqlDatabase& db, const Records& records) {
    return readRecords(db, records, {});
}

void write(const QSqlDatabase& db, const Records& records, const QVariantMap& values) {
    // Takes the write lock at once, so the write of all records commits together or not at all.
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    writeRecords(db, records, values);
    tx.commit();
}

EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const Records& records,
                                   const QVariantMap& values, const QVariantMap& readAtStart) {
    // The fields compared are every field of every record; the write runs only when they still
    // hold what readAtStart held.
    return EditGuard::writeIfUnchanged(
        db, fieldsOf(records), readAtStart,
        [&]() -> std::optional<QVariantMap> {
            return readRecords(db, records, Dialect::of(db).lockRows());
        },
        [&] { writeRecords(db, records, values); });
}

QString text(const QSqlDatabase& db, const QString& table, const QString& field) {
    // The field must be declared in the schema as well, since both names are put into the SQL
    // text.
    checkTable(table);
    const Field* f = nullptr;
    if (const TableDef* t = Schema::table(table))
        f = t->field(field);
    if (!f)
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("SettingsRecordStore"),
                         QStringLiteral("ไม่มีข้อมูล %1 ใน %2").arg(field, table));
    return textOf(scalar(db,
                         QStringLiteral("select %1 from %2").arg(field.toLower(), table.toLower()),
                         {}, "SettingsRecordStore::text"))
        .trimmed();
}

} // namespace SettingsRecordStore
