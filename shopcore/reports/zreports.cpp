/*
 * Lists the shift-closing Z reports of chosen days or of one whole month and prints them. Period
 * turns the Span choice into a first and last day; compute reads the zreport rows between them in
 * calendar order, reads each money column as Money in the order amountFields gives, and adds it to
 * a total of the same name. ZReportsReport calls Period again for its heading and prints part of
 * those amounts with their totals. amountFields must stay in step with the SQL columns from
 * sale_cash on, since compute reads them by position.
 */
#include "zreports.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

namespace ZReports {

// Order matters: compute reads query column 6 + i for field i, so field 0 is sale_cash and field
// 4, RETURNS, is the return_cash + return_other column.
const QStringList& amountFields() {
    static const QStringList fields{QStringLiteral("SALE_CASH"), QStringLiteral("SALE_TRANSFER"),
                                    QStringLiteral("SALE_CARD"), QStringLiteral("SALE_CREDIT"),
                                    QStringLiteral("RETURNS"),   QStringLiteral("DISCOUNT"),
                                    QStringLiteral("TAX"),       QStringLiteral("EXPECTED"),
                                    QStringLiteral("COUNTED"),   QStringLiteral("DIFFERENCE")};
    return fields;
}

std::pair<QString, QString> Period(const ReportParameters& p) {
    if (p.choice(Span) != 1)
        return {p.from, p.to};
    // mid(3, 2) and mid(6, 4) take the month and year from a text laid out as dd/mm/yyyy; the day
    // is ignored, and the range becomes the whole month.
    const int month = p.from.mid(3, 2).toInt();
    const int year = p.from.mid(6, 4).toInt();
    return {MonthStartText(month, year), MonthEndText(month, year)};
}

} // namespace ZReports

std::optional<ReportResult> ZReportsRules::compute(const QSqlDatabase& db,
                                                   const ReportParameters& parameters,
                                                   ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    const auto [from, to] = ZReports::Period(parameters);
    // Both the column and the bounds are compared in a sortable form, so BETWEEN follows calendar
    // order and includes both ends; the same expression, as zday, orders the rows.
    const QString day = ReportPeriod::SortableDateSql(QStringLiteral("z_date"));
    QSqlQuery q = runSql(
        db,
        QStringLiteral("SELECT z_no, z_date, z_time, station, z_user, sale_count, sale_cash,"
                       " sale_transfer, sale_card, sale_credit, return_cash + return_other,"
                       " discount, tax, expected, counted, difference, %1 AS zday FROM zreport"
                       " WHERE %1 BETWEEN :FROM AND :TO ORDER BY zday, z_time, z_no")
            .arg(day),
        {{QStringLiteral("FROM"), ReportPeriod::SortableDate(from)},
         {QStringLiteral("TO"), ReportPeriod::SortableDate(to)}},
        "ZReportsRules::compute");
    const QStringList& amounts = ZReports::amountFields();
    // One running sum per amount field, index-aligned with amounts.
    QList<Money> sums(amounts.size());
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        // A null or invalid time shows as an empty text instead of an hour.
        const QTime time = q.value(2).toTime();
        QVariantMap row{{QStringLiteral("Z_NO"), textOf(q.value(0))},
                        {QStringLiteral("Z_DATE"), textOf(q.value(1))},
                        {QStringLiteral("Z_TIME"),
                         time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString()},
                        {QStringLiteral("STATION"), textOf(q.value(3))},
                        {QStringLiteral("Z_USER"), textOf(q.value(4))},
                        {QStringLiteral("SALE_COUNT"), q.value(5).toInt()}};
        for (int i = 0; i < amounts.size(); ++i) {
            // The money columns start after the six text and count columns at indexes 0 to 5.
            const Money value = Money::fromDouble(q.value(6 + i).toDouble());
            sums[i] += value;
            row.insert(amounts[i], QVariant::fromValue(value));
        }
        result.rows.append(row);
    }
    // Totals are set even when no row came back, so every amount field has a total to print.
    for (int i = 0; i < amounts.size(); ++i)
        result.setTotal(amounts[i], sums[i]);
    // The shop texts supply shopName, which ZReportsReport puts in its first heading.
    AddShopTexts(db, result);
    if (!steps.report())
        return std::nullopt;
    return result;
}

Report ZReportsReport(const ReportParameters& parameters, const ReportResult& result) {
    // Same parameters, same Period, so the printed range is the one compute selected.
    const auto [from, to] = ZReports::Period(parameters);
    const QString& mask = NumberMask;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    TabularLayout layout;
    layout.title = QStringLiteral("รายงาน Z");
    layout.headings = {
        {result.text(QStringLiteral("shopName")), 14, true},
        {QStringLiteral("รายงานปิดกะ (รายงาน Z)"), 12, true},
        {QStringLiteral("ระหว่างวันที่ ") + from + QStringLiteral(" ถึงวันที่ ") + to, 10},
    };
    layout.columns = {
        {QStringLiteral("เลขที่"), QStringLiteral("Z_NO"), {}, 22},
        {QStringLiteral("วันที่"), QStringLiteral("Z_DATE"), {}, 17},
        {QStringLiteral("เวลา"), QStringLiteral("Z_TIME"), {}, 9},
        {QStringLiteral("เครื่อง"), QStringLiteral("STATION"), {}, 9},
        {QStringLiteral("บิล"), QStringLiteral("SALE_COUNT"), {}, 8, right},
        {QStringLiteral("เงินสด"), QStringLiteral("SALE_CASH"), mask, 18, right},
        {QStringLiteral("พร้อมเพย์"), QStringLiteral("SALE_TRANSFER"), mask, 18, right},
        {QStringLiteral("บัตรเครดิต"), QStringLiteral("SALE_CARD"), mask, 18, right},
        {QStringLiteral("เงินเชื่อ"), QStringLiteral("SALE_CREDIT"), mask, 18, right},
        {QStringLiteral("รับคืน"), QStringLiteral("RETURNS"), mask, 16, right},
        {QStringLiteral("นับได้"), QStringLiteral("COUNTED"), mask, 18, right},
        {QStringLiteral("ขาด/เกิน"), QStringLiteral("DIFFERENCE"), mask, 16, right},
    };
    TabularLine sums{QStringLiteral("รวม"), {}};
    // Seven of the ten amounts are printed; DISCOUNT, TAX and EXPECTED stay in the rows and totals
    // but have no column or sum on paper.
    for (const char* field : {"SALE_CASH", "SALE_TRANSFER", "SALE_CARD", "SALE_CREDIT", "RETURNS",
                              "COUNTED", "DIFFERENCE"})
        sums.cells << TabularCell{
            QString::fromLatin1(field),
            ReportPeriod::FormatAmount(result.total(QString::fromLatin1(field)), mask)};
    layout.summary = {sums};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
