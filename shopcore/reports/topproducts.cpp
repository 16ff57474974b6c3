/*
 * Builds the best-seller and most-bought product lists. compute groups every line of the kind's
 * line table by code and name in SQL, merges groups whose texts match once read, sorts them by
 * quantity or value from the SortBy choice, and turns them into rows with one money total. Chart
 * takes the leading rows of such a result as bars without sorting again, so it follows the order
 * compute produced. TopProductsReport prints the same rows, with the total under the amount
 * column.
 */
#include "topproducts.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/tabularreport.h"

#include <QHash>

#include <algorithm>

TopProductsKind TopProductsKind::sales() {
    return {QStringLiteral("invoice1"),  QStringLiteral("bestSellers"),
            QStringLiteral(" สินค้าขายดี"), QStringLiteral("รายงานขายสินค้า"),
            QStringLiteral("จำนวนขาย"),  QStringLiteral("จำนวนครั้งที่ขาย")};
}

TopProductsKind TopProductsKind::purchases() {
    return {QStringLiteral("order1"),        QStringLiteral("mostBought"),
            QStringLiteral(" สินค้าที่สั่งซื้อมาก"), QStringLiteral("รายงานซื้อสินค้า"),
            QStringLiteral("จำนวนซื้อ"),       QStringLiteral("จำนวนครั้งที่ซื้อ")};
}

std::optional<ReportResult> TopProductsRules::compute(const QSqlDatabase& db,
                                                      const ReportParameters& parameters,
                                                      ReportProgress* progress) const {
    // Each report() or next() that returns false ends the run with no result: once before any
    // work, once per row, and once after the rows are built.
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // The engine sums the lines per code and name from the lines' covering index, in index
    // order (no sort); a null code or name joins the empty one here, as a typed line shows it.
    // Goods taken back (negative lines) lower the quantity and amount but are no sale.
    struct Sums {
        QString code;
        QString name;
        qint64 lines = 0;
        double amount = 0;
        double quantity = 0;
    };
    QList<Sums> sums;
    // Maps a code and name pair to its index in sums, so groups that read back as the same texts
    // share one entry while sums keeps first-seen order.
    QHash<QPair<QString, QString>, qsizetype> at;
    QSqlQuery q =
        runSql(db,
               QStringLiteral("SELECT pro_no, pro_name, COUNT(CASE WHEN pro_qty >= 0 THEN 1 END),"
                              " SUM(price), SUM(pro_qty)"
                              " FROM %1 GROUP BY pro_no, pro_name")
                   .arg(m_kind.lineTable),
               "TopProductsRules::compute");
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        // Example: groups (3 lines, 60.0) and (2 lines, 40.0) that differ only in a null versus an
        // empty code get the same key here and become one entry of 5 lines and 100.0.
        QPair<QString, QString> key(textOf(q.value(0)), textOf(q.value(1)));
        auto it = at.constFind(key);
        if (it == at.cend()) {
            // The stored index is sums.size() before the append, which is exactly the position the
            // append fills.
            it = at.insert(key, sums.size());
            sums.append({key.first, key.second});
        }
        Sums& s = sums[*it];
        s.lines += q.value(2).toLongLong();
        s.amount += q.value(3).toDouble();
        s.quantity += q.value(4).toDouble();
    }
    // Highest first; ties in code and name order, so that a run gives the same list each time.
    const bool byValue = parameters.choice(TopProducts::SortBy) == 1;
    std::sort(sums.begin(), sums.end(), [byValue](const Sums& a, const Sums& b) {
        const double x = byValue ? a.amount : a.quantity;
        const double y = byValue ? b.amount : b.quantity;
        if (x != y)
            return x > y;
        // Example: two products both at quantity 5 fall back to code order, so code A001 precedes
        // B002; equal codes then compare by name.
        return a.code != b.code ? a.code < b.code : a.name < b.name;
    });
    ReportResult result;
    const RowLayout layout({QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"),
                            QStringLiteral("LINES"), QStringLiteral("AMOUNT"),
                            QStringLiteral("QTY")});
    Money amount;
    for (const Sums& s : sums) {
        // Each entry becomes Money before it is added, so the "amount" total is the sum of the
        // Money values placed in the rows.
        const Money sum = Money::fromDouble(s.amount);
        amount += sum;
        result.rows.append(
            layout.row({s.code, s.name, double(s.lines), QVariant::fromValue(sum), s.quantity}));
    }
    result.setTotal(QStringLiteral("amount"), amount);
    if (!steps.report())
        return std::nullopt;
    return result;
}

namespace TopProducts {

ReportChartData Chart(const QList<QVariantMap>& rows, const ReportParameters& parameters,
                      int count) {
    const bool byValue = parameters.choice(SortBy) == 1;
    ReportChartData data;
    ChartSeries series{byValue ? QStringLiteral("มูลค่าสินค้า") : QStringLiteral("จำนวนสินค้า"), {}};
    // Stops at count or at the end of rows, whichever comes first: 3 rows with count 10 give 3
    // bars.
    for (qsizetype i = 0; i < rows.size() && i < count; ++i) {
        const QVariantMap& row = rows[i];
        const QString name = row.value(QStringLiteral("PRO_NAME")).toString().trimmed();
        // A name that is blank after trimming is replaced by the product code as the bar's label.
        data.categories << (name.isEmpty() ? row.value(QStringLiteral("PRO_NO")).toString() : name);
        // Quantities also go through Money, so the series holds one value type whichever sort was
        // chosen.
        series.values << (byValue ? row.value(QStringLiteral("AMOUNT")).value<Money>()
                                  : Money::fromDouble(row.value(QStringLiteral("QTY")).toDouble()));
    }
    data.series << series;
    return data;
}

} // namespace TopProducts

Report TopProductsReport(const TopProductsKind& kind, const ReportResult& result,
                         const QDate& today) {
    TabularLayout layout;
    layout.title = kind.reportTitle;
    layout.headings = {{kind.reportTitle, 14, true},
                       {QStringLiteral("วันที่ ") + ThaiDateText(today), 10}};
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 12, CentreMiddle},
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO"), QStringLiteral("#-######-######"),
         34},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME"), {}, 62},
        {QStringLiteral("รวมเงิน"), QStringLiteral("AMOUNT"), NumberMask, 28, RightMiddle},
        {kind.quantityHead, QStringLiteral("QTY"), NumberMask, 25, RightMiddle},
        {kind.countHead, QStringLiteral("LINES"), NumberMask, 28, RightMiddle},
    };
    // Only AMOUNT gets a printed sum; the quantity and line-count columns have none.
    layout.summary = {
        {QStringLiteral("รวม"),
         {{QStringLiteral("AMOUNT"),
           ReportPeriod::FormatAmount(result.total(QStringLiteral("amount")), NumberMask)}}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
