#include "billingstore.h"

#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"
#include "shopcore/reports/reportperiod.h"

namespace {

using namespace Billing;

// The due date in date order. Written exactly as the index on it (billingindexes.cpp), so
// that both engines use the index for the period.
const QString DueOrder =
    QStringLiteral("(substr(due_date, 7, 4) || substr(due_date, 4, 2) || substr(due_date, 1, 2))");

QList<KeyRow> keyRows(QSqlQuery& q) {
    QList<KeyRow> rows;
    while (q.next()) {
        KeyRow r;
        r.key = textOf(q.value(0));
        r.partyCode = textOf(q.value(1));
        r.partyName = textOf(q.value(2));
        r.count = q.value(3).toInt();
        r.sum = Money::fromDouble(q.value(4).toDouble());
        rows << r;
    }
    return rows;
}

QList<KeyDocument> documentRows(QSqlQuery& q) {
    QList<KeyDocument> rows;
    while (q.next()) {
        KeyDocument d;
        d.number = textOf(q.value(0));
        d.date = textOf(q.value(1));
        d.dueDate = textOf(q.value(2));
        d.sumTotal = Money::fromDouble(q.value(3).toDouble());
        d.state = q.value(4).toInt();
        rows << d;
    }
    return rows;
}

} // namespace

QList<KeyRow> BillingStore::saleKeys(const QString& from, const QString& to, int kind,
                                     int state) const {
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT p_bill, cust_no, cust_name, COUNT(p_bill), "
                                        "SUM(sum_total) FROM invoice WHERE fg_ok = :S "
                                        "AND substr(inv_no, 5, 1) = :G AND %1 BETWEEN :B AND :E "
                                        "GROUP BY p_bill, cust_no, cust_name "
                                        "ORDER BY cust_name DESC, p_bill DESC")
                             .arg(DueOrder),
                         {{QStringLiteral("S"), state},
                          {QStringLiteral("G"), QString::number(kind)},
                          {QStringLiteral("B"), from},
                          {QStringLiteral("E"), to}},
                         "BillingStore::saleKeys");
    return keyRows(q);
}

QList<KeyDocument> BillingStore::saleDocuments(const QString& key, const QString& from,
                                               const QString& to) const {
    // A document never marked (FG_BILL null) is listed like one marked 0.
    QSqlQuery q =
        runSql(m_db,
               QStringLiteral("SELECT inv_no, inv_date, due_date, sum_total, fg_ok "
                              "FROM invoice WHERE p_bill = :K AND %1 BETWEEN :B AND :E "
                              "AND coalesce(fg_bill, 0) <> 1 ORDER BY inv_no")
                   .arg(DueOrder),
               {{QStringLiteral("K"), key}, {QStringLiteral("B"), from}, {QStringLiteral("E"), to}},
               "BillingStore::saleDocuments");
    return documentRows(q);
}

QList<KeyRow> BillingStore::purchaseKeys(const QString& from, const QString& to, int kind) const {
    QSqlQuery q =
        runSql(m_db,
               QStringLiteral("SELECT o.p_bill, o.cust_no, (SELECT MAX(s.cust_name) FROM supply s "
                              "WHERE s.cust_no = o.cust_no), COUNT(o.p_bill), SUM(o.sum_total) "
                              "FROM order0 o WHERE substr(o.p_bill, 6, 1) = :G "
                              "AND substr(o.p_bill, 2, 4) BETWEEN :B AND :E "
                              "GROUP BY o.p_bill, o.cust_no ORDER BY o.p_bill DESC, o.cust_no"),
               {{QStringLiteral("G"), QString::number(kind)},
                {QStringLiteral("B"), from},
                {QStringLiteral("E"), to}},
               "BillingStore::purchaseKeys");
    return keyRows(q);
}

QList<KeyDocument> BillingStore::purchaseDocuments(const QString& key) const {
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT inv_no, inv_date, due_date, sum_total, fg_ok "
                                        "FROM order0 WHERE p_bill = :K "
                                        "AND coalesce(fg_bill, 0) <> 1 ORDER BY inv_no"),
                         {{QStringLiteral("K"), key}}, "BillingStore::purchaseDocuments");
    return documentRows(q);
}

std::optional<PaymentDetails> BillingStore::payment(const QString& key) const {
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT m_price, m_date, c_price, c_date, bank, branch, "
                                        "che_no FROM pbill WHERE p_bill = :K"),
                         {{QStringLiteral("K"), key}}, "BillingStore::payment");
    if (!q.next())
        return std::nullopt;
    PaymentDetails p;
    p.cash = Money::fromDouble(q.value(0).toDouble());
    p.cashDate = textOf(q.value(1));
    p.cheque = Money::fromDouble(q.value(2).toDouble());
    p.chequeDate = textOf(q.value(3));
    p.bank = textOf(q.value(4));
    p.branch = textOf(q.value(5));
    p.chequeNumber = textOf(q.value(6));
    return p;
}

void BillingStore::saveState(Side side, const KeyStateChange& change) const {
    const QString table =
        side == Side::Collection ? QStringLiteral("invoice") : QStringLiteral("order0");
    const PaymentDetails& p = change.payment;
    const QVariantMap payment = {
        {QStringLiteral("F_MONEY"), p.cash > Money() ? 1 : 0},
        {QStringLiteral("M_PRICE"), p.cash.toDouble()},
        {QStringLiteral("M_DATE"), p.cashDate},
        {QStringLiteral("F_CHEQUE"), p.cheque > Money() ? 1 : 0},
        {QStringLiteral("C_PRICE"), p.cheque.toDouble()},
        {QStringLiteral("C_DATE"), p.chequeDate},
        {QStringLiteral("BANK"), p.bank},
        {QStringLiteral("BRANCH"), p.branch},
        {QStringLiteral("CHE_NO"), p.chequeNumber},
    };
    // Checked before anything is written; the transaction undoes the rest of any failure.
    Records::checkValues(QStringLiteral("PBILL"), payment);

    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    for (const QString& number : change.documents) {
        QSqlQuery q = runSql(
            m_db, QStringLiteral("UPDATE %1 SET fg_ok = :S WHERE inv_no = :N").arg(table),
            {{QStringLiteral("S"), change.state}, {QStringLiteral("N"), number}}, DocumentWrite);
        if (q.numRowsAffected() != 1)
            throw StoreError(StoreError::Kind::Refused, QString::fromLatin1(DocumentWrite),
                             QStringLiteral("ไม่พบเอกสารเลขที่ %1 (อาจถูกลบจากเครื่องอื่น) "
                                            "ไม่ได้บันทึกสถานะ")
                                 .arg(number));
    }
    const QVariantMap key = {{QStringLiteral("P_BILL"), change.key}};
    if (Records::update(m_db, QStringLiteral("PBILL"), payment, key, RecordWrite) == 0) {
        QVariantMap record = payment;
        record.insert(key);
        record.insert(QStringLiteral("P_DATE"), change.today);
        record.insert(QStringLiteral("P_COUNT"), change.count);
        record.insert(QStringLiteral("P_SUMTOTAL"), change.sum.toDouble());
        record.insert(QStringLiteral("CUST_NO"), change.partyCode);
        record.insert(QStringLiteral("CUST_NAME"), change.partyName.left(80));
        record.insert(QStringLiteral("DUE_DATE"), change.dueDate);
        record.insert(QStringLiteral("CHE_OK"), 0);
        Records::insert(m_db, QStringLiteral("PBILL"), record, RecordWrite);
    }
    tx.commit();
}
