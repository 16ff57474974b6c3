// The rental store's part for finishing a customer's work: numbering rentals and returns,
// giving up a rental, and the reprint page's list.
#include "rentalstore.h"

#include "shopcore/foundation/exclusiveuse.h"
#include "shopcore/foundation/saveoutcomeunknown.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/foundation/vatrate.h"

namespace {

QVariantMap binds(std::initializer_list<std::pair<const char*, QVariant>> values) {
    QVariantMap b;
    for (const auto& [name, value] : values)
        b.insert(QString::fromLatin1(name), value);
    return b;
}

// A COMMIT without an answer may have stored the number or not: isNumbered() tells.
void commitNumbered(Transaction& tx, const QString& number) {
    try {
        tx.commit();
    } catch (const StoreError& e) {
        throw SaveOutcomeUnknown(e, number, number);
    }
}

} // namespace

NumberedKind RentalStore::numbered(bool isReturn) {
    // The lines carry the number; there is no header of its own to clash on.
    return {QString(), [isReturn](const QSqlDatabase& db, const SaveOutcomeUnknown& lost) {
                return RentalStore(db).isNumbered(lost.number(), isReturn);
            }};
}

RentalStore::Finish RentalStore::finishRental(const QString& customer, const QList<qint64>& lineIds,
                                              const NumberProvider& provider) {
    if (lineIds.isEmpty())
        return {FinishOutcome::NothingToFinish, {}};
    // The write lock from the start (SQLite) and the queue record's lock taken by the provider
    // (PostgreSQL) keep a second counter out until this one has committed.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    // The rental stock adjustment counts the copies out from these lines.
    ExclusiveUse::refuseWhileProcessing(m_db);
    const std::optional<QString> number = provider(m_db);
    if (!number)
        return {FinishOutcome::NoNumber, {}};
    // Each line keeps the rate of its rental day as the table says now, whatever the counter
    // read when it opened; its slips and copies are worked out at that rate from then on.
    const VatRateTable rates = VatRateStore::read(m_db);
    for (const qint64 id : lineIds) {
        const QVariant rented =
            scalar(m_db, QStringLiteral("SELECT d_borrow FROM v_rent WHERE auto = :ID"),
                   binds({{"ID", id}}), "RentalStore::finishRental");
        const QSqlQuery q = runSql(
            m_db,
            QStringLiteral("UPDATE v_rent SET v_bill = :NUMBER, f_end = '1', vat_rate = :RATE "
                           "WHERE auto = :ID AND m_code = :CUSTOMER AND f_end = '0'"),
            binds({{"NUMBER", *number},
                   {"RATE", VatRateOn(rates, rented.isNull() ? QDate() : rented.toDate())},
                   {"ID", id},
                   {"CUSTOMER", customer}}),
            "RentalStore::finishRental");
        // Deleted or finished at another station meanwhile: the transaction rolls back and
        // the queue keeps its number.
        if (q.numRowsAffected() != 1)
            return {FinishOutcome::LinesChanged, {}};
    }
    commitNumbered(tx, *number);
    return {FinishOutcome::Finished, *number};
}

RentalStore::Finish RentalStore::finishReturn(const QString& customer,
                                              const NumberProvider& provider) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    // The rental stock adjustment counts the copies out from these lines.
    ExclusiveUse::refuseWhileProcessing(m_db);
    const std::optional<QString> number = provider(m_db);
    if (!number)
        return {FinishOutcome::NoNumber, {}};
    const QSqlQuery q =
        runSql(m_db,
               QStringLiteral("UPDATE v_rent SET r_bill = :NUMBER, "
                              "f_end = CASE WHEN f_end = '1' THEN '2' ELSE f_end END, "
                              "stk_ret = 0, f_ok = '1' WHERE stk_ret = 2 AND m_code = :CUSTOMER"),
               binds({{"NUMBER", *number}, {"CUSTOMER", customer}}), "RentalStore::finishReturn");
    // Finished at another station meanwhile: no return document without lines.
    if (q.numRowsAffected() < 1)
        return {FinishOutcome::NothingToFinish, {}};
    commitNumbered(tx, *number);
    return {FinishOutcome::Finished, *number};
}

int RentalStore::unfinishedReturns(const QString& customer) const {
    return scalar(m_db,
                  QStringLiteral("SELECT count(*) FROM v_rent WHERE stk_ret = 2 AND "
                                 "m_code = :CUSTOMER"),
                  binds({{"CUSTOMER", customer}}), "RentalStore::unfinishedReturns")
        .toInt();
}

bool RentalStore::isNumbered(const QString& number, bool isReturn) const {
    const QString sql = isReturn ? QStringLiteral("SELECT count(*) FROM v_rent WHERE r_bill = :N")
                                 : QStringLiteral("SELECT count(*) FROM v_rent WHERE v_bill = :N");
    return scalar(m_db, sql, binds({{"N", number}}), "RentalStore::isNumbered").toInt() > 0;
}

void RentalStore::removeEntered(const QString& customer) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(m_db);
    runSql(m_db, QStringLiteral("DELETE FROM v_rent WHERE f_end = '0' AND m_code = :CUSTOMER"),
           binds({{"CUSTOMER", customer}}), "RentalStore::removeEntered");
    tx.commit();
}

QList<ReprintRow> RentalStore::reprintRows(ReprintOrder order, int offset, int count) const {
    QString by;
    switch (order) {
    case ReprintOrder::RentNumber:
        by = QStringLiteral("v_bill");
        break;
    case ReprintOrder::ReturnNumber:
        by = QStringLiteral("r_bill");
        break;
    case ReprintOrder::RentDate:
        by = QStringLiteral("d_borrow");
        break;
    case ReprintOrder::ReturnDate:
        by = QStringLiteral("d_return");
        break;
    }
    // Missing numbers and dates first on both engines (PostgreSQL puts them last unless
    // told); the line's own number keeps pages of the list from overlapping.
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT v_bill, r_bill, d_borrow, d_return FROM v_rent "
                                        "ORDER BY %1 NULLS FIRST, auto LIMIT :COUNT OFFSET "
                                        ":OFFSET")
                             .arg(by),
                         binds({{"COUNT", count}, {"OFFSET", offset}}), "RentalStore::reprintRows");
    QList<ReprintRow> rows;
    while (q.next())
        rows << ReprintRow{textOf(q.value(0)), textOf(q.value(1)), dateOf(q.value(2)),
                           dateOf(q.value(3))};
    return rows;
}
