/*
 * Works out stock on hand as a stored balance plus open purchases, less open sales and, when
 * counted, less open repair withdrawals. StockOnHand asks the engine about one product in a single
 * statement. OpenMovements reads the grouped sums of all products once and answers each product
 * with a binary search of those sorted lists. The rental functions apply the same rule to the
 * rental tables, with the copies out taking the place of sales.
 */
#include "stockonhand.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/statement.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

bool byCode(const OpenMovements::Sum& a, const OpenMovements::Sum& b) {
    return a.code < b.code;
}

// Rows are (code, summed quantity); sumOf's binary search needs the list in QString order, which
// the engine's grouping may not give, so the list is sorted unless it already is.
QList<OpenMovements::Sum> grouped(const QSqlDatabase& db, const QString& sql) {
    QList<OpenMovements::Sum> out;
    QSqlQuery q = runSql(db, sql, "OpenMovements::read");
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toDouble()});
    // The engine groups in the order of its index, or in none: sorted here when it is not.
    if (!std::is_sorted(out.cbegin(), out.cend(), byCode))
        std::sort(out.begin(), out.end(), byCode);
    return out;
}

// A missing code gives 0: lower_bound lands on the next code or on the end. For sums A:2 and C:5,
// asking for B finds C and returns 0.
double sumOf(const QList<OpenMovements::Sum>& sums, const QString& code) {
    const auto it =
        std::lower_bound(sums.cbegin(), sums.cend(), OpenMovements::Sum{code, 0}, byCode);
    return it != sums.cend() && it->code == code ? it->quantity : 0.0;
}

} // namespace

double StockOnHand(const QSqlDatabase& db, const QString& code, RepairLines repairs) {
    // One statement, one indexed aggregate per table (lines are indexed on product and code),
    // prepared once per connection.
    static const QString withRepairs = QStringLiteral(
        "SELECT coalesce((SELECT sum(pro_total) FROM product WHERE pro_no = ?), 0)"
        " + coalesce((SELECT sum(pro_qty) FROM order1 WHERE pro_no = ? AND stk_post = 2), 0)"
        " - coalesce((SELECT sum(pro_qty) FROM invoice1 WHERE pro_no = ? AND stk_post = 1), 0)"
        " - coalesce((SELECT sum(qty) FROM service1 WHERE spr_no = ? AND stk_post = 1), 0)");
    // The same statement cut at its last " - ", which drops the repair term.
    static const QString withoutRepairs =
        withRepairs.left(withRepairs.lastIndexOf(QLatin1String(" - ")));
    const bool counted = repairs == RepairLines::Counted;
    Statement q(db, counted ? withRepairs : withoutRepairs, "StockOnHand");
    // Every mark takes the same code, so only their count matters: four with repairs, three
    // without.
    for (int i = counted ? 4 : 3; i > 0; --i)
        q.bind(code);
    q.exec();
    // Example: PRO_TOTAL 10, purchases 5, sales 3 and repairs 1 give 11 when repairs are counted
    // and 12 when they are ignored; an unknown code sums to 0.
    return q.next() ? q.value(0).toDouble() : 0.0;
}

double RentalCopiesBought(const QSqlDatabase& db, const QString& itemCode) {
    return scalar(db,
                  QStringLiteral("SELECT coalesce(sum(pro_qty), 0) FROM order_rent1 "
                                 "WHERE pro_no = :CODE AND stk_post = 2"),
                  {{QStringLiteral("CODE"), itemCode}}, "RentalCopiesBought")
        .toDouble();
}

double RentalCopiesOut(const QSqlDatabase& db, const QString& itemCode) {
    return scalar(db,
                  QStringLiteral("SELECT coalesce(sum(qty), 0) FROM v_rent "
                                 "WHERE v_code = :CODE AND stk_post = 1"),
                  {{QStringLiteral("CODE"), itemCode}}, "RentalCopiesOut")
        .toDouble();
}

double RentalStock(const QSqlDatabase& db, const QString& itemCode) {
    return RentalCopiesBought(db, itemCode) - RentalCopiesOut(db, itemCode);
}

// Adds Product_Rent's own stored total to the copies bought less the copies out.
double RentalOnHand(const QSqlDatabase& db, const QString& itemCode) {
    const double stored =
        scalar(
            db,
            QStringLiteral("SELECT coalesce(pro_total, 0) FROM product_rent WHERE pro_no = :CODE"),
            {{QStringLiteral("CODE"), itemCode}}, "RentalOnHand")
            .toDouble();
    return stored + RentalStock(db, itemCode);
}

OpenMovements OpenMovements::read(const QSqlDatabase& db) {
    OpenMovements m;
    m.purchases = grouped(db, QStringLiteral("SELECT pro_no, sum(pro_qty) FROM order1 "
                                             "WHERE stk_post = 2 GROUP BY pro_no"));
    m.sales = grouped(db, QStringLiteral("SELECT pro_no, sum(pro_qty) FROM invoice1 "
                                         "WHERE stk_post = 1 GROUP BY pro_no"));
    m.repairs = grouped(db, QStringLiteral("SELECT spr_no, sum(qty) FROM service1 "
                                           "WHERE stk_post = 1 GROUP BY spr_no"));
    return m;
}

// repairs stays empty, so onHand subtracts nothing for repairs whatever RepairLines says.
OpenMovements OpenMovements::readRental(const QSqlDatabase& db) {
    OpenMovements m;
    m.purchases = grouped(db, QStringLiteral("SELECT pro_no, sum(pro_qty) FROM order_rent1 "
                                             "WHERE stk_post = 2 GROUP BY pro_no"));
    m.sales = grouped(db, QStringLiteral("SELECT v_code, sum(qty) FROM v_rent "
                                         "WHERE stk_post = 1 GROUP BY v_code"));
    return m;
}

double OpenMovements::onHand(const QString& code, double storedBalance,
                             RepairLines repairLines) const {
    double total = storedBalance + sumOf(purchases, code) - sumOf(sales, code);
    if (repairLines == RepairLines::Counted)
        total -= sumOf(repairs, code);
    return total;
}
