/*
 * Reads shop-wide settings, each with one query on the first row of its table. An empty table
 * gives a default: empty prefixes, zero price levels, prices without VAT, registered for VAT, no
 * walk-in customer.
 */
#include "documentsettings.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"

SeriesPrefixes ReadSeriesPrefixes(const QSqlDatabase& db, const QString& settingsTable) {
    const TableDef* t = Schema::table(settingsTable);
    // The table name goes into SQL only when the schema knows it and it has PREFIX4; otherwise
    // StoreError Refused is thrown.
    if (!t || !t->field(QStringLiteral("PREFIX4")))
        throw StoreError(StoreError::Kind::Refused, QStringLiteral("ReadSeriesPrefixes"),
                         QStringLiteral("ไม่มีแฟ้มข้อมูล %1").arg(settingsTable));
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT prefix1, prefix2, prefix3, prefix4 FROM %1")
                             .arg(Dialect::quote(t->name)),
                         "ReadSeriesPrefixes");
    SeriesPrefixes p;
    // With no row the prefixes stay empty, which gives short series heads.
    if (q.next())
        for (int i = 0; i < 4; ++i)
            p.prefix[i] = textOf(q.value(i));
    return p;
}

PriceLevels ReadPriceLevels(const QSqlDatabase& db) {
    QSqlQuery q =
        runSql(db, QStringLiteral("SELECT scale1, scale2, scale3, scale4, scale5 FROM scale"),
               "ReadPriceLevels");
    PriceLevels levels;
    // Only the first row's five levels are read; with no row they stay at their defaults.
    if (q.next())
        for (int i = 0; i < 5; ++i)
            levels.scale[i] = q.value(i).toDouble();
    return levels;
}

bool ReadPricesIncludeVat(const QSqlDatabase& db) {
    QSqlQuery q =
        runSql(db, QStringLiteral("SELECT vat_incl FROM kelmsys"), "ReadPricesIncludeVat");
    // Only "1" after trimming means prices include VAT; no row means they do not.
    return q.next() && textOf(q.value(0)).trimmed() == QLatin1String("1");
}

bool ReadVatRegistered(const QSqlDatabase& db) {
    QSqlQuery q = runSql(db, QStringLiteral("SELECT vat_reg FROM kelmsys"), "ReadVatRegistered");
    // No row counts as registered; only "0" after trimming means not registered.
    return !q.next() || textOf(q.value(0)).trimmed() != QLatin1String("0");
}

QString ReadWalkInCustomer(const QSqlDatabase& db) {
    QSqlQuery q = runSql(db, QStringLiteral("SELECT cash_cust FROM kelmsys"), "ReadWalkInCustomer");
    // No row gives an empty customer number.
    return q.next() ? textOf(q.value(0)).trimmed() : QString();
}
