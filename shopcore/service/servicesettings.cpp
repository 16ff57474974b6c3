#include "servicesettings.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QSqlQuery>

ServiceSettings ServiceSettings::read(const QSqlDatabase& db) {
    ServiceSettings s;
    QSqlQuery q = runSql(db, QStringLiteral("SELECT * FROM sevrsys"), "ServiceSettings::read");
    if (!q.next())
        return s;
    const QVariantMap r = rowOf(q);
    s.prefix1 = textOf(r, "PREFIX1").trimmed();
    s.prefix3 = textOf(r, "PREFIX3").trimmed();
    s.prefix4 = textOf(r, "PREFIX4").trimmed();
    s.line1 = textOf(r, "LINE1");
    s.remark1 = textOf(r, "REMARK1");
    s.remark2 = textOf(r, "REMARK2");
    const QString category = textOf(r, "CATAGORY").trimmed();
    if (!category.isEmpty())
        s.category = category.at(0);
    s.valueAddedTax = textOf(r, "F_PER1").trimmed() == QLatin1String("1");
    s.paper = r.value(QStringLiteral("PAPER")).toInt();
    s.paper1 = r.value(QStringLiteral("PAPER1")).toInt();
    s.blank = r.value(QStringLiteral("BLANK")).toInt() == 1;
    s.logo = r.value(QStringLiteral("LOGO")).toInt() == 1;
    s.comPort = textOf(r, "COM_PORT").trimmed();
    s.skin = textOf(r, "SKIN_SERVICE").trimmed();
    return s;
}

namespace ServiceSettingsStore {

namespace {

// Only the two single records these windows edit.
void checkTable(const QString& table) {
    if (table != QLatin1String("Sevrsys") && table != QLatin1String("Kelmsys"))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("ServiceSettingsStore"),
                         QStringLiteral("ไม่มีแฟ้มข้อมูล %1").arg(table));
}

QVariantMap readRecord(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                       const QString& lockRows) {
    checkTable(table);
    QVariantMap out;
    QSqlQuery q = runSql(db, QStringLiteral("SELECT * FROM %1").arg(table.toLower()) + lockRows,
                         "ServiceSettingsStore::read");
    const QVariantMap r = q.next() ? rowOf(q) : QVariantMap();
    for (const QString& f : fields)
        out.insert(f, r.value(f));
    return out;
}

} // namespace

QVariantMap read(const QSqlDatabase& db, const QString& table, const QStringList& fields) {
    return readRecord(db, table, fields, {});
}

EditGuard::Result writeIfUnchanged(const QSqlDatabase& db, const QString& table,
                                   const QVariantMap& values, const QVariantMap& readAtStart) {
    checkTable(table);
    const QStringList fields = readAtStart.keys();
    return EditGuard::writeIfUnchanged(
        db, fields, readAtStart,
        [&]() -> std::optional<QVariantMap> {
            return readRecord(db, table, fields, Dialect::of(db).lockRows());
        },
        [&] { Records::updateSingle(db, table, values, "ServiceSettingsStore::write"); });
}

void write(const QSqlDatabase& db, const QString& table, const QVariantMap& values) {
    checkTable(table);
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    Records::updateSingle(db, table, values, "ServiceSettingsStore::write");
    tx.commit();
}

} // namespace ServiceSettingsStore
