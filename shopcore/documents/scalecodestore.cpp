/*
 * Reads and replaces the shop's scale layouts in the ScaleCode table. read turns each row into a
 * ScaleLayout, trimming the prefix and converting the stored kind. write deletes every row and
 * inserts the given layouts inside one write-locked transaction, which is committed only after the
 * last insert.
 */
#include "scalecodestore.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/transaction.h"

namespace ScaleCodeStore {

QList<ScaleLayout> read(const QSqlDatabase& db) {
    QSqlQuery q =
        runSql(db,
               QStringLiteral(
                   "SELECT sc_prefix, sc_item, sc_kind, sc_dec FROM scalecode ORDER BY sc_prefix"),
               "ScaleCodeStore::read");
    QList<ScaleLayout> out;
    // The prefix is trimmed of surrounding spaces because ReadScaleCode compares codes against it
    // with startsWith.
    while (q.next())
        out << ScaleLayout{textOf(q.value(0)).trimmed(), q.value(1).toInt(),
                           ScaleValueOf(textOf(q.value(2))), q.value(3).toInt()};
    return out;
}

void write(const QSqlDatabase& db, const QList<ScaleLayout>& layouts) {
    // The write lock is taken before the DELETE, so the delete and every insert belong to the same
    // transaction.
    Transaction tx(db, Transaction::Lock::WriteLockNow);
    runSql(db, QStringLiteral("DELETE FROM scalecode"), "ScaleCodeStore::write");
    // Layouts are written as given; nothing here checks their fault.
    for (const ScaleLayout& l : layouts)
        Records::insert(db, QStringLiteral("ScaleCode"),
                        {{QStringLiteral("SC_PREFIX"), l.prefix},
                         {QStringLiteral("SC_ITEM"), l.itemDigits},
                         {QStringLiteral("SC_KIND"), ScaleValueText(l.value)},
                         {QStringLiteral("SC_DEC"), l.decimals}},
                        "ScaleCodeStore::write");
    tx.commit();
}

} // namespace ScaleCodeStore
