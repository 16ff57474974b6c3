/*
 * Builds the data for a customer's rental history: the captions of the five orders, the two-line
 * address memo, the customer lookup, and Lines, which reads one customer's v_rent rows rented in a
 * date range and turns each into a map of display values keyed by column name. Lines first picks
 * an ORDER BY clause from the chosen Order, then appends auto DESC so that rows sharing a sort
 * value keep a fixed order. Each row's dates become Thai date texts, its quantity becomes whole
 * copies, and its total becomes price times those copies as Money.
 */
#include "rentalhistory.h"
#include "rentalreports.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"

namespace RentalHistory {

QStringList OrderCaptions() {
    return {QStringLiteral("วันที่เช่า"), QStringLiteral("ครบกำหนด"), QStringLiteral("วันที่คืน"),
            QStringLiteral("เลขใบเช่า"), QStringLiteral("เลขใบคืน")};
}

// A missing (invalid) due date counts as 0 days. Otherwise the count is signed: due on the 10th
// with today the 13th gives 3, and due on the 15th gives -2.
qint64 DaysPastDue(const QDate& due, const QDate& today) {
    return due.isValid() ? due.daysTo(today) : 0;
}

QStringList Memo(const CustomerRecord& c) {
    return {QStringLiteral("ที่อยู่ : ") + c.address1 + QLatin1Char(' ') + c.address2 +
                QLatin1Char(' ') + c.address3,
            QStringLiteral("Tel. ") + c.tel + QStringLiteral(" Fax : ") + c.fax};
}

std::optional<CustomerRecord> FindCustomer(const QSqlDatabase& db, const QString& code) {
    // An empty code returns nullopt without asking the register.
    if (code.isEmpty())
        return std::nullopt;
    return CustomerStore::byCode(db, code);
}

QList<QVariantMap> Lines(const QSqlDatabase& db, const QString& customer, const QDate& from,
                         const QDate& to, Order order, const QDate& today) {
    // Newest first; a line not yet returned has no return date or number, and both engines
    // are told to put it last.
    const auto newest = [](const char* column) {
        // The 0/1 null flag is sorted first, so NULL rows come last on both engines. Without it,
        // PostgreSQL would put NULLs first under DESC while SQLite would put them last.
        return QStringLiteral("CASE WHEN %1 IS NULL THEN 1 ELSE 0 END, %1 DESC")
            .arg(QString::fromLatin1(column));
    };
    QString orderBy;
    // Only the return date and return number get the null flag. Rental dates, due dates and rental
    // numbers are sorted with a plain DESC.
    switch (order) {
    case Order::Borrowed:
        orderBy = QStringLiteral("d_borrow DESC");
        break;
    case Order::Due:
        orderBy = QStringLiteral("d_limit DESC");
        break;
    case Order::Returned:
        orderBy = newest("d_return");
        break;
    case Order::RentalNumber:
        orderBy = QStringLiteral("v_bill DESC");
        break;
    case Order::ReturnNumber:
        orderBy = newest("r_bill");
        break;
    }
    // BETWEEN includes both days. The column order in the SELECT fixes the value indexes read
    // below, so the two must change together.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT v_bill, r_bill, v_name, qty, d_borrow, d_limit, "
                                        "d_return, f_end, v_code, price FROM v_rent "
                                        "WHERE m_code = :mProcess1 AND d_borrow BETWEEN :mBegin "
                                        "AND :mEnd ORDER BY ") +
                             orderBy + QStringLiteral(", auto DESC"),
                         {{QStringLiteral("mProcess1"), customer},
                          {QStringLiteral("mBegin"), from},
                          {QStringLiteral("mEnd"), to}},
                         "RentalHistory::Lines");
    const auto dateText = [](const QDate& d) { return d.isValid() ? ThaiDateText(d) : QString(); };
    QList<QVariantMap> rows;
    while (q.next()) {
        // The same whole-copy count is shown as QTY and multiplies the price. This keeps SUM_TOTAL
        // consistent with the quantity on screen.
        const qint64 qty = RentalReport::WholeCopies(q.value(3).toDouble());
        const QDate due = dateOf(q.value(5));
        rows.append({{QStringLiteral("V_BILL"), textOf(q.value(0))},
                     {QStringLiteral("R_BILL"), textOf(q.value(1))},
                     {QStringLiteral("V_NAME"), textOf(q.value(2))},
                     {QStringLiteral("QTY"), qty},
                     {QStringLiteral("D_BORROW"), dateText(dateOf(q.value(4)))},
                     {QStringLiteral("D_LIMIT"), dateText(due)},
                     {QStringLiteral("D_RETURN"), dateText(dateOf(q.value(6)))},
                     {QStringLiteral("COUNT_DAY"), DaysPastDue(due, today)},
                     {QStringLiteral("F_END"), textOf(q.value(7))},
                     {QStringLiteral("V_CODE"), textOf(q.value(8))},
                     {QStringLiteral("SUM_TOTAL"),
                      QVariant::fromValue(Money::fromDouble(q.value(9).toDouble()) * qty)}});
    }
    return rows;
}

} // namespace RentalHistory
