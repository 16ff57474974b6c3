#include "costandsales.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

const QString AmountMask = QStringLiteral("##,###,##0.00");
const Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;

struct Sums {
    double quantity = 0;
    double value = 0; // with tax added for the VAT kind
};

// The open lines of a table per product code: quantities, and values of the flat-rate kind
// plus values of the VAT kind with 7 % added.
QHash<QString, Sums> openSums(const QSqlDatabase& db, const QString& table, int post,
                              const QString& flatKind, const QString& vatKind) {
    // Summed here in one pass over the table: a GROUP BY sorts every line first.
    QSqlQuery q =
        runSql(db,
               QStringLiteral("SELECT pro_no, substr(inv_no, 5, 1), pro_qty, price FROM %1"
                              " WHERE stk_post = :post")
                   .arg(table),
               {{QStringLiteral("post"), post}}, "CostAndSalesRules::openSums");
    QHash<QString, Sums> sums;
    while (q.next()) {
        Sums& s = sums[textOf(q.value(0))];
        s.quantity += q.value(2).toDouble();
        const QString kind = q.value(1).toString();
        if (kind == flatKind)
            s.value += q.value(3).toDouble();
        else if (kind == vatKind)
            s.value += q.value(3).toDouble() * 1.07;
    }
    return sums;
}

} // namespace

std::optional<ReportResult> CostAndSalesRules::compute(const QSqlDatabase& db,
                                                       const ReportParameters& parameters,
                                                       ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    const QHash<QString, Sums> in =
        openSums(db, QStringLiteral("order1"), 2, QStringLiteral("3"), QStringLiteral("4"));
    const QHash<QString, Sums> out =
        openSums(db, QStringLiteral("invoice1"), 1, QStringLiteral("1"), QStringLiteral("2"));
    if (!steps.report())
        return std::nullopt;
    QSqlQuery q =
        runSql(db,
               QStringLiteral("SELECT pro_no, pro_name FROM product ORDER BY %1")
                   .arg(parameters.choice(CostAndSales::SortBy) == 1 ? QStringLiteral("pro_no")
                                                                     : QStringLiteral("pro_name")),
               "CostAndSalesRules::compute");
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const QString code = textOf(q.value(0));
        const Sums bought = in.value(code);
        const Sums sold = out.value(code);
        const double cost = bought.value > 0 ? bought.value : 0;
        const double sales = sold.value > 0 ? sold.value : 0;
        result.rows.append({{QStringLiteral("PRO_NO"), code},
                            {QStringLiteral("PRO_NAME"), textOf(q.value(1))},
                            {QStringLiteral("IN"), bought.quantity},
                            {QStringLiteral("OUT"), sold.quantity},
                            {QStringLiteral("BALANCE"), bought.quantity - sold.quantity},
                            {QStringLiteral("COST"), cost},
                            {QStringLiteral("SALES"), sales},
                            {QStringLiteral("DIFF"), sales - cost}});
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
        {QStringLiteral("ส่วนต่าง"), QStringLiteral("DIFF"), {}, 22, RightMiddle},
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
