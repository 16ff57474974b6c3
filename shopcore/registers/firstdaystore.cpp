/*
 * Writes a prepared first-day set-up under one write-locked transaction. It writes the shop record
 * first, then the prefix record (inserting it when the update finds none), then each series' first
 * number, and finally a walk-in customer and a salesperson, each only when its code is free. A
 * throw from any step skips the commit at the end.
 */
#include "firstdaystore.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

namespace FirstDayStore {

namespace {

// True when the count query, run with the code bound to :CODE, finds at least one row.
bool taken(const QSqlDatabase& db, const QString& sql, const QString& code) {
    return scalar(db, sql, {{QStringLiteral("CODE"), code}}, "FirstDayStore::save").toInt() > 0;
}

} // namespace

void save(const QSqlDatabase& db, const SetUp& s) {
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    Records::updateSingle(db, QStringLiteral("Kelmsys"), s.shop, "FirstDayStore::save");
    // A new store may have no prefix record yet, so an update that reports zero records falls
    // through to an insert of the same fields.
    if (!s.prefixes.isEmpty() &&
        Records::updateSingle(db, s.prefixTable, s.prefixes, "FirstDayStore::save") == 0)
        Records::insert(db, s.prefixTable, s.prefixes, "FirstDayStore::save");
    for (const QString& number : s.firstNumbers)
        FirstNumberStore::set(db, number);
    if (!s.customerNo.isEmpty() &&
        !taken(db, QStringLiteral("SELECT count(*) FROM customer WHERE cust_no = :CODE"),
               s.customerNo)) {
        QVariantMap customer{{QStringLiteral("CUST_NO"), s.customerNo},
                             {QStringLiteral("CUST_NAME"), s.customerName},
                             {QStringLiteral("CUST_CRE"), QStringLiteral("สด")}};
        if (!s.customerGrade.isEmpty())
            customer.insert(QStringLiteral("CUST_GROUP"), s.customerGrade);
        Records::insert(db, QStringLiteral("Customer"), customer, "FirstDayStore::save");
    }
    if (!s.saleNo.isEmpty() &&
        !taken(db, QStringLiteral("SELECT count(*) FROM sale WHERE sale_no = :CODE"), s.saleNo))
        Records::insert(
            db, QStringLiteral("Sale"),
            {{QStringLiteral("SALE_NO"), s.saleNo}, {QStringLiteral("SALE_NAME"), s.saleName}},
            "FirstDayStore::save");
    tx.commit();
}

} // namespace FirstDayStore
