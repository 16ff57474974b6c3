/*
 * Lists the products whose quantity on hand has reached their reorder minimum. compute first sums
 * the unposted purchase lines, sale lines and, when withdrawals are counted, service lines into
 * hashes keyed by upper-cased code. It then walks the products once and adjusts each stored
 * balance by those sums. The Counting given at construction decides whether withdrawals are taken
 * off and whether a product exactly at its minimum is listed. ReorderPointReport only lays out the
 * rows that compute produced.
 */
#include "reorderpoint.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/tabularreport.h"

#include <QHash>

namespace {

// The open quantities of a line table by upper-cased product code.
QHash<QString, double> openQuantities(const QSqlDatabase& db, const QString& table, int post,
                                      const QString& code = QStringLiteral("pro_no"),
                                      const QString& quantity = QStringLiteral("pro_qty")) {
    // Table and column names go into the text through arg, since SQL cannot bind names. Only the
    // posting state is a bound value. The sums are grouped by the code exactly as stored.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT %2, SUM(%3) FROM %1 WHERE stk_post = :post"
                                        " GROUP BY %2")
                             .arg(table, code, quantity),
                         {{QStringLiteral("post"), post}}, "ReorderPointRules::openQuantities");
    QHash<QString, double> sums;
    // Codes that differ only in case fall into one entry: "ab1" with 3 open units and "AB1" with 2
    // give AB1 → 5.
    while (q.next())
        sums[textOf(q.value(0)).toUpper()] += q.value(1).toDouble();
    return sums;
}

} // namespace

std::optional<ReportResult> ReorderPointRules::compute(const QSqlDatabase& db,
                                                       const ReportParameters& parameters,
                                                       ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Purchase lines count as open at STK_POST 2, while sale and withdrawal lines count as open at
    // 1.
    const QHash<QString, double> bought = openQuantities(db, QStringLiteral("order1"), 2);
    const QHash<QString, double> sold = openQuantities(db, QStringLiteral("invoice1"), 1);
    // Without withdrawals this hash stays empty, so value() gives 0 for every code and that term
    // drops out of the sum.
    const QHash<QString, double> withdrawn =
        m_counting.withdrawals ? openQuantities(db, QStringLiteral("service1"), 1,
                                                QStringLiteral("spr_no"), QStringLiteral("qty"))
                               : QHash<QString, double>();
    if (!steps.report())
        return std::nullopt;
    // SortBy 1 orders by name. Any other choice, including one not set, orders by code.
    QSqlQuery q =
        runSql(db,
               QStringLiteral("SELECT pro_no, pro_name, pro_total, pro_rorder FROM product"
                              " ORDER BY %1")
                   .arg(parameters.choice(ReorderPoint::SortBy) == 1 ? QStringLiteral("pro_name")
                                                                     : QStringLiteral("pro_no")),
               "ReorderPointRules::compute");
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const QString code = textOf(q.value(0));
        const double minimum = q.value(3).toDouble();
        const QString key = code.toUpper();
        // Example: a balance of 10 with 4 bought, 6 sold and 3 withdrawn gives 10 + 4 − (6 + 3) =
        // 5. A code missing from a hash counts as 0 there.
        const double onHand =
            q.value(2).toDouble() + bought.value(key) - (sold.value(key) + withdrawn.value(key));
        // With belowOnly, a product at 5 with minimum 5 is skipped. Otherwise it is listed, and so
        // is anything below its minimum.
        if (m_counting.belowOnly ? onHand >= minimum : onHand > minimum)
            continue;
        result.rows.append({{QStringLiteral("PRO_NO"), code},
                            {QStringLiteral("PRO_NAME"), textOf(q.value(1))},
                            {QStringLiteral("PRO_RORDER"), minimum},
                            {QStringLiteral("ON_HAND"), onHand}});
    }
    return result;
}

// Lays out the rows as computed, in their order, with both quantities right-aligned through
// NumberMask.
Report ReorderPointReport(const ReportResult& result) {
    TabularLayout layout;
    layout.title = QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ");
    layout.headings = {{QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ"), 14, true}};
    layout.columns = {
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO"), {}, 35},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME"), {}, 80},
        {QStringLiteral("จำนวนต่ำสุด"), QStringLiteral("PRO_RORDER"), NumberMask, 30, RightMiddle},
        {QStringLiteral("จำนวนที่มี"), QStringLiteral("ON_HAND"), NumberMask, 30, RightMiddle},
    };
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
