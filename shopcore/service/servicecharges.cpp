/*
 * Builds the service charge report for one period and one two-character line code prefix. compute
 * joins each job line to its job, keeps the jobs whose date falls in the period and the lines
 * whose code starts with the prefix, and sums the amounts into a Money total stored under
 * ServiceCharges::Total. ServiceChargesReport lays those rows out and reads that total back for
 * the summary line. Both use prefixOf, so the heading shows the same prefix the query used.
 */
#include "servicecharges.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/tabularreport.h"

#include <algorithm>

namespace {

QString prefixOf(const ReportParameters& parameters) {
    // The choice is clamped to 0..9, so the prefix is always two characters: choice 12 gives "09"
    // and choice -1 gives "00".
    return QStringLiteral("0%1").arg(std::clamp(parameters.choice(ServiceCharges::Prefix), 0, 9));
}

} // namespace

namespace ServiceCharges {

QStringList PrefixOptions() {
    QStringList out;
    // Option i is the prefix "0i", the same value prefixOf builds from choice i.
    for (int i = 0; i <= 9; ++i)
        out << QStringLiteral("0%1").arg(i);
    return out;
}

} // namespace ServiceCharges

std::optional<ReportResult> ServiceChargesRules::compute(const QSqlDatabase& db,
                                                         const ReportParameters& parameters,
                                                         ReportProgress* progress) const {
    ReportSteps steps(progress);
    // The progress object can stop the report before the query and after any row; a stop returns
    // no result, and the rows gathered so far are dropped.
    if (!steps.report())
        return std::nullopt;
    const QString sql =
        QStringLiteral("SELECT l.spr_no, l.descrip, l.sum, s.serv_no, s.serv_date"
                       " FROM service1 l, service s WHERE s.serv_no = l.serv_no"
                       " AND (%1 BETWEEN :mBegin AND :mEnd)"
                       " AND substr(l.spr_no, 1, 2) = :mTitle ORDER BY l.spr_no, l.auto")
            .arg(ReportPeriod::SortableDateSql(QStringLiteral("s.serv_date")));
    QSqlQuery q = runSql(db, sql,
                         {{QStringLiteral("mBegin"), ReportPeriod::SortableDate(parameters.from)},
                          {QStringLiteral("mEnd"), ReportPeriod::SortableDate(parameters.to)},
                          {QStringLiteral("mTitle"), prefixOf(parameters)}},
                         "ServiceChargesRules::compute");
    ReportResult result;
    Money total;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        // Each amount goes through a double into Money, and the total adds up the same Money
        // values shown in the rows.
        const Money amount = Money::fromDouble(q.value(2).toDouble());
        total += amount;
        result.rows.append({{QStringLiteral("SPR_NO"), textOf(q.value(0))},
                            {QStringLiteral("DESCRIP"), textOf(q.value(1))},
                            {QStringLiteral("SUM"), QVariant::fromValue(amount)},
                            {QStringLiteral("SERV_NO"), textOf(q.value(3))},
                            {QStringLiteral("SERV_DATE"), textOf(q.value(4))}});
    }
    result.setTotal(ServiceCharges::Total, total);
    return result;
}

Report ServiceChargesReport(const ReportParameters& parameters, const ReportResult& result) {
    TabularLayout layout;
    layout.title = QStringLiteral("รายงานค่าตรวจซ่อม / บริการ");
    // The second heading repeats the prefix and the from and to dates of the parameters.
    layout.headings = {
        {layout.title, 14, true},
        {QStringLiteral("รหัสนำหน้า ") + prefixOf(parameters) + QStringLiteral("  ตั้งแต่วันที่ ") +
             parameters.from + QStringLiteral("  ถึงวันที่ ") + parameters.to,
         10},
    };
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 12, centre},
        {QStringLiteral("รหัส"), QStringLiteral("SPR_NO"), {}, 30},
        {QStringLiteral("ค่าตรวจซ่อม /  บริการ"), QStringLiteral("DESCRIP"), {}, 85},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("SUM"), AmountMask, 30, RightMiddle},
        {QStringLiteral("วันที่"), QStringLiteral("SERV_DATE"), {}, 25, centre},
    };
    layout.summary = {
        {QStringLiteral("รวม"),
         {{QStringLiteral("SUM"),
           ReportPeriod::FormatAmount(result.total(ServiceCharges::Total), AmountMask)}}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
