/*
 * Writes, rereads and replaces a document's SalePay rows inside the caller's transaction. replace
 * reads the shift and document kind of the old rows and hands them to write, and readOrAssumed
 * falls back to PayKinds::assumed when nothing is stored.
 */
#include "paymentstore.h"

#include "records.h"
#include "sql.h"

namespace PaymentStore {

void write(const QSqlDatabase& db, const QString& number, const Payments& payments, qint64 shift,
           Document document) {
    // All old rows of the number go first, so repeated writes never leave a kind twice.
    runSql(db, QStringLiteral("DELETE FROM SalePay WHERE INV_NO = :N"),
           {{QStringLiteral("N"), number}}, Write);
    Payments rows;
    for (const PaymentPart& p : payments)
        PayKinds::add(rows, p.kind, p.amount);
    if (rows.isEmpty())
        rows << PaymentPart{PayKind::Cash, Money()};
    for (const PaymentPart& p : rows)
        Records::insert(db, QStringLiteral("SalePay"),
                        {{QStringLiteral("INV_NO"), number},
                         {QStringLiteral("PAY_DOC"), int(document)},
                         {QStringLiteral("PAY_KIND"), PayKinds::code(p.kind)},
                         {QStringLiteral("PAY_AMOUNT"), p.amount.toDouble()},
                         {QStringLiteral("SHIFT_ID"), shift}},
                        Write);
}

void replace(const QSqlDatabase& db, const QString& number, const Payments& payments) {
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT SHIFT_ID, PAY_DOC FROM SalePay WHERE INV_NO = :N "
                                        "ORDER BY PAY_KIND"),
                         {{QStringLiteral("N"), number}}, "PaymentStore::replace");
    qint64 shift = 0;
    Document document = Document::Sale;
    // Only the first row, the lowest kind code, supplies the shift and kind; with no rows the
    // document is written as a sale with shift 0.
    if (q.next()) {
        shift = q.value(0).toLongLong();
        document = q.value(1).toInt() == int(Document::Return) ? Document::Return : Document::Sale;
    }
    // Releases the select before write deletes and inserts on the same connection.
    q.finish();
    write(db, number, payments, shift, document);
}

Payments read(const QSqlDatabase& db, const QString& number) {
    QSqlQuery q =
        runSql(db,
               QStringLiteral("SELECT PAY_KIND, PAY_AMOUNT FROM SalePay WHERE INV_NO = :N "
                              "ORDER BY PAY_KIND"),
               {{QStringLiteral("N"), number}}, "PaymentStore::read");
    Payments out;
    while (q.next())
        if (const auto kind = PayKinds::fromCode(q.value(0).toInt()))
            out << PaymentPart{*kind, Money::fromDouble(q.value(1).toDouble())};
    return out;
}

Payments readOrAssumed(const QSqlDatabase& db, const QString& number, Money amountDue,
                       bool cashSale) {
    Payments stored = read(db, number);
    return stored.isEmpty() ? PayKinds::assumed(amountDue, cashSale) : stored;
}

} // namespace PaymentStore
