#include "topproducts.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/tabularreport.h"

namespace {

const QString NumberMask = QStringLiteral("###,###,##0.00");
const Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment CentreMiddle = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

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
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Ties in code order, so that a run gives the same list every time.
    const QString order = parameters.choice(TopProducts::SortBy) == 1
                              ? QStringLiteral("4 DESC, 1, 2")
                              : QStringLiteral("5 DESC, 1, 2");
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT pro_no, pro_name, COUNT(*), SUM(price),"
                                        " SUM(pro_qty) FROM %1 GROUP BY pro_no, pro_name"
                                        " ORDER BY %2")
                             .arg(m_kind.lineTable, order),
                         "TopProductsRules::compute");
    ReportResult result;
    Money amount;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const Money sum = Money::fromDouble(q.value(3).toDouble());
        amount += sum;
        result.rows.append({{QStringLiteral("PRO_NO"), textOf(q.value(0))},
                            {QStringLiteral("PRO_NAME"), textOf(q.value(1))},
                            {QStringLiteral("LINES"), q.value(2).toDouble()},
                            {QStringLiteral("AMOUNT"), QVariant::fromValue(sum)},
                            {QStringLiteral("QTY"), q.value(4).toDouble()}});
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
    for (qsizetype i = 0; i < rows.size() && i < count; ++i) {
        const QVariantMap& row = rows[i];
        const QString name = row.value(QStringLiteral("PRO_NAME")).toString().trimmed();
        data.categories << (name.isEmpty() ? row.value(QStringLiteral("PRO_NO")).toString() : name);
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
    layout.summary = {
        {QStringLiteral("รวม"),
         {{QStringLiteral("AMOUNT"),
           ReportPeriod::FormatAmount(result.total(QStringLiteral("amount")), NumberMask)}}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
