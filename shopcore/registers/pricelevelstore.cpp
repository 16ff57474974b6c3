/*
 * Reads and writes the five quantity levels kept as SCALE1..SCALE5 in the single record of the
 * scale table. A plain write updates that record. A guarded write goes through EditGuard, which
 * compares what the editor read at the start with a row-locked read taken just before writing.
 */
#include "pricelevelstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

namespace PriceLevelStore {

namespace {

// Maps a zero-based level to its field name: 0 gives SCALE1 and 4 gives SCALE5.
QString field(int i) {
    return QStringLiteral("SCALE%1").arg(i + 1);
}

// The record, or nullopt when there is none; lockRows for the read of a guarded write.
std::optional<QList<QVariant>> readRecord(const QSqlDatabase& db, const QString& lockRows) {
    QSqlQuery q = runSql(
        db, QStringLiteral("SELECT scale1, scale2, scale3, scale4, scale5 FROM scale") + lockRows,
        "PriceLevelStore::read");
    if (!q.next())
        return std::nullopt;
    QList<QVariant> out;
    // A null stays a null Double, so a level with nothing stored shows empty rather than as 0.
    for (int i = 0; i < Levels; ++i) {
        const QVariant v = q.value(i);
        out << (v.isNull() ? QVariant(QMetaType(QMetaType::Double)) : QVariant(v.toDouble()));
    }
    return out;
}

QVariantMap byField(const QList<QVariant>& levels) {
    QVariantMap out;
    for (int i = 0; i < Levels; ++i)
        out.insert(field(i), levels.value(i));
    return out;
}

QList<QVariant> byLevel(const QVariantMap& fields) {
    QList<QVariant> out;
    for (int i = 0; i < Levels; ++i)
        out << fields.value(field(i));
    return out;
}

} // namespace

QList<QVariant> read(const QSqlDatabase& db) {
    if (auto levels = readRecord(db, QString()))
        return *levels;
    // With no record, all five levels come back null, as if every field were empty.
    return QList<QVariant>(Levels, QVariant(QMetaType(QMetaType::Double)));
}

void write(const QSqlDatabase& db, const QList<double>& quantities) {
    QVariantMap values;
    // Writes only as many levels as are given, up to five; a shorter list leaves the later fields
    // out of the update.
    for (int i = 0; i < Levels && i < quantities.size(); ++i)
        values.insert(field(i), quantities[i]);
    Records::updateSingle(db, QStringLiteral("scale"), values, "PriceLevelStore::write");
}

GuardedWrite writeIfUnchanged(const QSqlDatabase& db, const QList<double>& quantities,
                              const QList<QVariant>& readAtStart) {
    QStringList fields;
    for (int i = 0; i < Levels; ++i)
        fields << field(i);
    const EditGuard::Result r = EditGuard::writeIfUnchanged(
        db, fields, byField(readAtStart),
        [&]() -> std::optional<QVariantMap> {
            if (auto levels = readRecord(db, Dialect::of(db).lockRows()))
                return byField(*levels);
            return std::nullopt;
        },
        [&] { write(db, quantities); });
    // The stored map comes back as a list in level order, so the caller can show it.
    return {r.outcome, byLevel(r.stored)};
}

} // namespace PriceLevelStore
