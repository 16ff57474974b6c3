#include "costandsales.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

#include <algorithm>
#include <array>

namespace {

// The open lines of a table summed per product code: the quantity, and the value of the
// flat-rate kind plus the value of the VAT kind with 7 % added. The engine sums them in code
// order from the index of the open lines (posting code first), which leaves the lines already
// posted unread, so that no line and no sum is read one by one here.
QString openSums(const QString& table, int post, char flatKind, char vatKind) {
    return QStringLiteral(
               "SELECT pro_no, SUM(pro_qty) AS qty_sum, SUM(CASE substr(inv_no, 5, 1)"
               " WHEN '%3' THEN price WHEN '%4' THEN price * 1.07 ELSE 0 END) AS value_sum"
               " FROM %1 WHERE stk_post = %2 GROUP BY pro_no")
        .arg(table)
        .arg(post)
        .arg(QLatin1Char(flatKind))
        .arg(QLatin1Char(vatKind));
}

} // namespace

std::optional<ReportResult> CostAndSalesRules::compute(const QSqlDatabase& db,
                                                       const ReportParameters& parameters,
                                                       ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Sorted by the engine after one pass over the products: an expression rather than the
    // column, as walking the name or code index would jump into the table for every product.
    QSqlQuery q = runSql(
        db,
        QStringLiteral("SELECT p.pro_no, p.pro_name, o.qty_sum, o.value_sum, i.qty_sum, i.value_sum"
                       " FROM product p"
                       " LEFT JOIN (%1) o ON o.pro_no = p.pro_no"
                       " LEFT JOIN (%2) i ON i.pro_no = p.pro_no ORDER BY %3")
            .arg(openSums(QStringLiteral("order1"), 2, '3', '4'),
                 openSums(QStringLiteral("invoice1"), 1, '1', '2'),
                 parameters.choice(CostAndSales::SortBy) == 1
                     ? QStringLiteral("p.pro_no || ''")
                     : QStringLiteral("p.pro_name || '', p.pro_no")),
        "CostAndSalesRules::compute");
    if (!steps.report())
        return std::nullopt;
    ReportResult result;
    const RowLayout layout({QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"),
                            QStringLiteral("IN"), QStringLiteral("OUT"), QStringLiteral("BALANCE"),
                            QStringLiteral("COST"), QStringLiteral("SALES"),
                            QStringLiteral("DIFF")});
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const double in = q.value(2).toDouble();
        const double out = q.value(4).toDouble();
        const double cost = std::max(q.value(3).toDouble(), 0.0);
        const double sales = std::max(q.value(5).toDouble(), 0.0);
        result.rows.append(layout.row({textOf(q.value(0)), textOf(q.value(1)), in, out, in - out,
                                       cost, sales, sales - cost}));
    }
    AddShopTexts(db, result);
    if (!steps.report())
        return std::nullopt;
    return result;
}

Report CostAndSalesReport(const ReportResult& result) {
    TabularLayout layout;
    layout.title = QStringLiteral("ทะเบียนสินค้า - ราคาทุน");
    layout.headings = {{QStringLiteral("ทะเบียนสินค้า - ราคาทุน"), 14, true},
                       {result.text(QStringLiteral("shopName")), 10}};
    layout.columns = {
        {QStringLiteral("รหัส"), QStringLiteral("PRO_NO"), {}, 25},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME"), {}, 50},
        {QStringLiteral("นำเข้า"), QStringLiteral("IN"), AmountMask, 20, RightMiddle},
        {QStringLiteral("จำหน่าย"), QStringLiteral("OUT"), AmountMask, 20, RightMiddle},
        {QStringLiteral("คงเหลือ"), QStringLiteral("BALANCE"), AmountMask, 20, RightMiddle},
        {QStringLiteral("ทุนรวม"), QStringLiteral("COST"), AmountMask, 22, RightMiddle},
        {QStringLiteral("ขายรวม"), QStringLiteral("SALES"), AmountMask, 22, RightMiddle},
        {QStringLiteral("ส่วนต่าง"), QStringLiteral("DIFF"), AmountMask, 22, RightMiddle},
    };
    const QStringList summed{QStringLiteral("COST"), QStringLiteral("SALES"),
                             QStringLiteral("DIFF")};
    TabularLine sums{QStringLiteral("รวม"), {}};
    for (const QString& field : summed)
        sums.cells.append({field, {}});
    layout.pageFooter = {sums};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    Report report = TabularReport(layout, result);
    // Running sums: element n of `running` holds the sums of the first n rows.
    QList<std::array<double, 3>> running{{0, 0, 0}};
    for (const QVariantMap& row : result.rows) {
        std::array<double, 3> next = running.last();
        for (int i = 0; i < 3; ++i)
            next[size_t(i)] += row.value(summed[i]).toDouble();
        running << next;
    }
    if (ReportBand* footer = report.band(BandKind::PageFooter))
        footer->beforePrint = [running, summed](BandPrinting& p) {
            const auto& at =
                running.value(std::clamp<qsizetype>(p.lineNumber, 0, running.size() - 1));
            for (int i = 0; i < 3; ++i)
                p.band.setText(QStringLiteral("footer.0.") + summed[i],
                               Money::fromDouble(at[size_t(i)]).format(2));
        };
    return report;
}
