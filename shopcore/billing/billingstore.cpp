/*
 * Runs the billing SQL against Invoice, Order0 and PBILL through runSql and turns the rows into
 * KeyRow, KeyDocument and PaymentDetails through two shared row readers. Sale queries bound the
 * period by DueOrder, which reorders a dd/mm/yyyy due date into yyyymmdd text; purchase queries
 * bound it by characters of the key itself. saveState is the only writer: it checks the PBILL
 * values, then hands a locked re-read and a write to EditGuard::writeIfUnchanged, which compares
 * the re-read with the map keyState built when editing began. shownState turns such a map back
 * into label and value pairs for a refused save.
 */
#include "billingstore.h"

#include "shopcore/foundation/dialect.h"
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

// Column positions 0 to 4 must match the SELECT lists of both saleKeys and purchaseKeys; the
// engine's sum arrives as a double and is turned into Money here.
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

// Expects inv_no, inv_date, due_date, sum_total and fg_ok in that order, as both document queries
// select them.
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

// A note on a credit sale carries the sale's key, whose sixth character is the sale's kind: it
// nets what the key asks.
QList<KeyRow> BillingStore::saleKeys(const QString& from, const QString& to, int kind,
                                     int state) const {
    // The kind :G is bound once and used twice: a document matches either by the fifth character
    // of its inv_no or, when it carries ref_bill, by the sixth character of its key. DueOrder
    // turns a due date "15/02/2547" into "25470215", which lies between "25470201" and "25470229",
    // so the text comparison follows date order.
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT p_bill, cust_no, cust_name, COUNT(p_bill), "
                                        "SUM(sum_total) FROM invoice WHERE fg_ok = :S "
                                        "AND (substr(inv_no, 5, 1) = :G OR (ref_bill IS NOT NULL "
                                        "AND substr(p_bill, 6, 1) = :G)) "
                                        "AND %1 BETWEEN :B AND :E "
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
    // The supplier name comes from a MAX subquery, so grouping by key and supplier code gives one
    // row even when Supply holds several rows for the code, and a null name when it holds none.
    // Characters 2 to 5 of the key carry the period: key 04707200012 gives "4707" and its sixth
    // character "2" is the kind.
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

// Unlike saleDocuments there is no period bound: every document of the key except those with
// FG_BILL 1 is listed.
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
    // Only the first matching PBILL row is read; no row means nullopt, and keyState then leaves
    // out every payment field.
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

// Builds the same map from what the window showed and from the locked re-read, so the guard can
// compare them field by field; amounts go in as doubles on both occasions.
QVariantMap BillingStore::keyState(const QList<KeyDocument>& documents,
                                   const std::optional<PaymentDetails>& payment) {
    QVariantMap state;
    QList<QVariantMap> lines;
    for (const KeyDocument& d : documents)
        lines << QVariantMap{{QStringLiteral("INV_NO"), d.number},
                             {QStringLiteral("FG_OK"), d.state}};
    // The document lines are stored under the prefix DOC; shownState reads them back as DOC#count
    // and DOC#<i>.<field>.
    EditGuard::putLines(state, QStringLiteral("DOC"), lines);
    // Payment fields exist only when a PBILL record does, so a record that appeared or disappeared
    // alters the set of keys and counts as a change.
    if (payment) {
        state.insert(QStringLiteral("M_PRICE"), payment->cash.toDouble());
        state.insert(QStringLiteral("M_DATE"), payment->cashDate);
        state.insert(QStringLiteral("C_PRICE"), payment->cheque.toDouble());
        state.insert(QStringLiteral("C_DATE"), payment->chequeDate);
        state.insert(QStringLiteral("BANK"), payment->bank);
        state.insert(QStringLiteral("BRANCH"), payment->branch);
        state.insert(QStringLiteral("CHE_NO"), payment->chequeNumber);
    }
    return state;
}

QList<EditGuard::ShownValue> BillingStore::shownState(Side side, const QVariantMap& state) {
    QList<EditGuard::ShownValue> shown;
    const QStringList names = StateNames(side);
    const int count = state.value(QStringLiteral("DOC#count")).toInt();
    // Each document line becomes its number with the name of its state; an FG_OK outside 0 to 2
    // gets an empty name from QStringList::value.
    for (int i = 0; i < count; ++i) {
        const QString at = QStringLiteral("DOC#%1.").arg(i);
        shown << EditGuard::ShownValue{
            state.value(at + QStringLiteral("INV_NO")).toString(),
            names.value(state.value(at + QStringLiteral("FG_OK")).toInt())};
    }
    // M_PRICE is present only when keyState had a PBILL record, so cash and cheque lines are shown
    // only then, with amounts formatted to two decimals.
    if (state.contains(QStringLiteral("M_PRICE"))) {
        const auto amount = [&](const char* field) {
            return Money::fromDouble(state.value(QString::fromLatin1(field)).toDouble()).format(2);
        };
        shown << EditGuard::ShownValue{
            QStringLiteral("เงินสด"),
            QStringLiteral("%1 วันที่ %2")
                .arg(amount("M_PRICE"), state.value(QStringLiteral("M_DATE")).toString())};
        shown << EditGuard::ShownValue{QStringLiteral("เช็ค"),
                                       QStringLiteral("%1 วันที่ %2 %3 %4 เลขที่ %5")
                                           .arg(amount("C_PRICE"),
                                                state.value(QStringLiteral("C_DATE")).toString(),
                                                state.value(QStringLiteral("BANK")).toString(),
                                                state.value(QStringLiteral("BRANCH")).toString(),
                                                state.value(QStringLiteral("CHE_NO")).toString())};
    }
    return shown;
}

EditGuard::Result BillingStore::saveState(Side side, const KeyStateChange& change,
                                          const QVariantMap& readAtStart) const {
    // The side decides the table alone; both tables are read and updated with the same columns and
    // the same inv_no lookup.
    const QString table =
        side == Side::Collection ? QStringLiteral("invoice") : QStringLiteral("order0");
    const PaymentDetails& p = change.payment;
    // The flags follow the amounts: cash 500 and cheque 0 give F_MONEY 1 and F_CHEQUE 0.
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

    // The dialect's row-lock clause is appended to each SELECT of the re-read, so the values
    // compared are the ones held during the write.
    const QString lock = Dialect::of(m_db).lockRows();
    const auto readLocked = [&]() -> std::optional<QVariantMap> {
        QList<KeyDocument> documents;
        // Only the documents listed in the change are re-read, in the same order as when the
        // window showed them, so the lines line up with those in readAtStart.
        for (const QString& number : change.documents) {
            QSqlQuery q = runSql(
                m_db, QStringLiteral("SELECT fg_ok FROM %1 WHERE inv_no = :N").arg(table) + lock,
                {{QStringLiteral("N"), number}}, DocumentWrite);
            // A missing document returns nullopt instead of a map, which makes the guard refuse
            // the save without writing.
            if (!q.next())
                return std::nullopt; // removed at another station
            KeyDocument d;
            d.number = number;
            d.state = q.value(0).toInt();
            documents << d;
        }
        QSqlQuery q = runSql(m_db,
                             QStringLiteral("SELECT m_price, m_date, c_price, c_date, bank, "
                                            "branch, che_no FROM pbill WHERE p_bill = :K") +
                                 lock,
                             {{QStringLiteral("K"), change.key}}, RecordWrite);
        std::optional<PaymentDetails> stored;
        if (q.next()) {
            stored = PaymentDetails{Money::fromDouble(q.value(0).toDouble()),
                                    textOf(q.value(1)),
                                    Money::fromDouble(q.value(2).toDouble()),
                                    textOf(q.value(3)),
                                    textOf(q.value(4)),
                                    textOf(q.value(5)),
                                    textOf(q.value(6))};
        }
        // Goes through keyState exactly as the caller did for readAtStart; building the map any
        // other way would make every save look changed.
        return keyState(documents, stored);
    };
    const auto write = [&] {
        // Every listed document receives the same new FG_OK; documents of the key that were not
        // shown are left untouched.
        for (const QString& number : change.documents)
            runSql(m_db, QStringLiteral("UPDATE %1 SET fg_ok = :S WHERE inv_no = :N").arg(table),
                   {{QStringLiteral("S"), change.state}, {QStringLiteral("N"), number}},
                   DocumentWrite);
        const QVariantMap key = {{QStringLiteral("P_BILL"), change.key}};
        // An update count of 0 means the key has no PBILL record yet, so a full record is inserted
        // with the key's party, count, sum, today's date and due date, and CHE_OK 0.
        if (Records::update(m_db, QStringLiteral("PBILL"), payment, key, RecordWrite) == 0) {
            QVariantMap record = payment;
            record.insert(key);
            record.insert(QStringLiteral("P_DATE"), change.today);
            record.insert(QStringLiteral("P_COUNT"), change.count);
            record.insert(QStringLiteral("P_SUMTOTAL"), change.sum.toDouble());
            record.insert(QStringLiteral("CUST_NO"), change.partyCode);
            // The party name is cut to its first 80 characters before the insert.
            record.insert(QStringLiteral("CUST_NAME"), change.partyName.left(80));
            record.insert(QStringLiteral("DUE_DATE"), change.dueDate);
            record.insert(QStringLiteral("CHE_OK"), 0);
            Records::insert(m_db, QStringLiteral("PBILL"), record, RecordWrite);
        }
    };
    // Every field of either reading: a PBILL record that appeared or went is a change too.
    return EditGuard::writeIfUnchanged(m_db, EditGuard::EveryField, readAtStart, readLocked, write);
}
