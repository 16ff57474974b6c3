#include "reorderpoint.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/groupingmemory.h"
#include "shopcore/reports/tabularreport.h"

#include <QHash>

namespace {

const QString NumberMask = QStringLiteral("###,###,##0.00");
const Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;

// The open quantities of a line table by upper-cased product code.
QHash<QString, double> openQuantities(const QSqlDatabase& db, const QString& table, int post) {
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT pro_no, SUM(pro_qty) FROM %1 WHERE stk_post = :post"
                                        " GROUP BY pro_no")
                             .arg(table),
                         {{QStringLiteral("post"), post}}, "ReorderPointRules::openQuantities");
    QHash<QString, double> sums;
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
    const GroupingMemory memory(db);
    const QHash<QString, double> bought = openQuantities(db, QStringLiteral("order1"), 2);
    const QHash<QString, double> sold = openQuantities(db, QStringLiteral("invoice1"), 1);
    if (!steps.report())
        return std::nullopt;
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
        const double onHand =
            q.value(2).toDouble() + bought.value(code.toUpper()) - sold.value(code.toUpper());
        if (onHand > minimum)
            continue;
        result.rows.append({{QStringLiteral("PRO_NO"), code},
                            {QStringLiteral("PRO_NAME"), textOf(q.value(1))},
                            {QStringLiteral("PRO_RORDER"), minimum},
                            {QStringLiteral("ON_HAND"), onHand}});
    }
    return result;
}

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
