/*
 * Lists and deletes v_rent lines whose rental number (v_bill) or return number (r_bill) still
 * begins with TEMP. TemporaryLines selects on one of the two columns and orders by it, then by
 * auto; Remove deletes by auto but repeats the TEMP test, so a line that has since been numbered
 * stays.
 */
#include "rentalcleanup.h"

#include "shopcore/foundation/sql.h"

namespace RentalCleanup {

QList<QVariantMap> TemporaryLines(const QSqlDatabase& db, bool returns) {
    const QString sql = returns ? QStringLiteral("SELECT auto, v_bill, r_bill FROM v_rent "
                                                 "WHERE substr(r_bill, 1, 4) = 'TEMP' "
                                                 "ORDER BY r_bill, auto")
                                : QStringLiteral("SELECT auto, v_bill, r_bill FROM v_rent "
                                                 "WHERE substr(v_bill, 1, 4) = 'TEMP' "
                                                 "ORDER BY v_bill, auto");
    QSqlQuery q = runSql(db, sql, "RentalCleanup::TemporaryLines");
    QList<QVariantMap> rows;
    // AUTO is read as a 64-bit number to match the id that Remove takes; the two numbers go
    // through textOf.
    while (q.next())
        rows.append({{QStringLiteral("AUTO"), q.value(0).toLongLong()},
                     {QStringLiteral("V_BILL"), textOf(q.value(1))},
                     {QStringLiteral("R_BILL"), textOf(q.value(2))}});
    return rows;
}

bool Remove(const QSqlDatabase& db, qint64 id) {
    QSqlQuery q = runSql(db,
                         QStringLiteral("DELETE FROM v_rent WHERE auto = :ID AND "
                                        "(substr(v_bill, 1, 4) = 'TEMP' OR "
                                        "substr(r_bill, 1, 4) = 'TEMP')"),
                         {{QStringLiteral("ID"), id}}, "RentalCleanup::Remove");
    // Zero rows affected means the line is gone or no longer temporary; an engine that cannot
    // report a count gives -1, which also returns false.
    return q.numRowsAffected() > 0;
}

} // namespace RentalCleanup
