/*
 * Computes and lays out two reports on salespeople: the invoices of a period with each one's
 * commission, and the register of salespeople. SalesBySalespersonRules reads invoices by delivery
 * or due date, optionally for one picked name. It totals sales and commission and, when every
 * salesperson is shown, hands the window the distinct names to pick from. The Report functions
 * turn a computed result into a printed table. The invoice report also takes the parameters for
 * its period heading and reads the "sales" and "commission" totals that compute sets.
 */
#include "salespeople.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

namespace SalesBySalesperson {

QString FromCaption(const ReportParameters& parameters) {
    // SelectBy 1 means the due date, and any other choice means the delivery date. compute and the
    // printed heading choose the same way.
    return parameters.choice(SelectBy) == 1 ? QStringLiteral("วันที่ครบชำระตั้งแต่")
                                            : QStringLiteral("วันที่ส่งของตั้งแต่");
}

QString RowMessage(const QVariantMap& row) {
    const QString number = row.value(QStringLiteral("INV_NO")).toString();
    // A blank or space-only number gives an empty message.
    return number.trimmed().isEmpty() ? QString() : QStringLiteral("หมายเลขใบส่งของ = ") + number;
}

} // namespace SalesBySalesperson

std::optional<ReportResult> SalesBySalespersonRules::compute(const QSqlDatabase& db,
                                                             const ReportParameters& parameters,
                                                             ReportProgress* progress) const {
    using namespace SalesBySalesperson;
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Show 1 limits the rows to the picked salesperson's name. Any other choice lists every
    // salesperson.
    const bool one = parameters.choice(Show) == 1;
    // The date column is turned in SQL into year-month-day text and compared with the period ends
    // converted the same way. The text order therefore follows the calendar, and both ends are
    // included: 01/03/2547 to 31/03/2547 becomes 25470301 to 25470331.
    const QString date = ReportPeriod::SortableDateSql(parameters.choice(SelectBy) == 1
                                                           ? QStringLiteral("i.due_date")
                                                           : QStringLiteral("i.inv_date"));
    // The name and number of the document's own salesperson; the rate of the register's.
    QString sql =
        QStringLiteral("SELECT i.inv_no, i.inv_date, i.due_date, i.sale_name, i.sum_total, i.total,"
                       " s.sale_com, i.cust_name, i.sale_no"
                       " FROM invoice i LEFT OUTER JOIN sale s ON i.sale_no = s.sale_no WHERE ");
    QVariantMap binds{{QStringLiteral("mBegin"), ReportPeriod::SortableDate(parameters.from)},
                      {QStringLiteral("mEnd"), ReportPeriod::SortableDate(parameters.to)}};
    if (one) {
        // The picked name is bound rather than written into the SQL, so its characters are
        // compared as they are.
        sql += QStringLiteral("i.sale_name = :mmCust_Name AND ");
        binds.insert(QStringLiteral("mmCust_Name"), parameters.pick);
    }
    // Rows come newest invoice number first.
    sql += QStringLiteral("(%1 BETWEEN :mBegin AND :mEnd) ORDER BY i.inv_no DESC").arg(date);
    QSqlQuery q = runSql(db, sql, binds, "SalesBySalespersonRules::compute");
    ReportResult result;
    Money sales;
    Money commission;
    QStringList names;
    while (q.next()) {
        // The read is counted through steps, so the progress hears of it every 2000 rows and can
        // stop it.
        if (!steps.next())
            return std::nullopt;
        const Money sumTotal = Money::fromDouble(q.value(4).toDouble());
        const Money total = Money::fromDouble(q.value(5).toDouble());
        // An invoice whose salesperson number has no register entry gets a null rate from the
        // outer join. It is still listed, with rate 0 and no commission.
        const double rate = q.value(6).isNull() ? 0 : q.value(6).toDouble();
        const Money due = total.percent(Money::fromDouble(rate));
        // The sales total adds SUM_TOTAL, while the commission is a percentage of TOTAL.
        sales += sumTotal;
        commission += due;
        const QString name = textOf(q.value(3));
        // An empty name stays out of the pick list, but its invoice is still listed.
        if (!name.isEmpty())
            names << name;
        result.rows.append({{QStringLiteral("INV_NO"), textOf(q.value(0))},
                            {QStringLiteral("INV_DATE"), textOf(q.value(1))},
                            {QStringLiteral("DUE_DATE"), textOf(q.value(2))},
                            {QStringLiteral("SALE_NAME"), name},
                            {QStringLiteral("SUM_TOTAL"), QVariant::fromValue(sumTotal)},
                            {QStringLiteral("TOTAL"), QVariant::fromValue(total)},
                            {QStringLiteral("SALE_COM"), rate},
                            {QStringLiteral("COMMISSION"), QVariant::fromValue(due)},
                            {QStringLiteral("CUST_NAME"), textOf(q.value(7))},
                            {QStringLiteral("SALE_NO"), textOf(q.value(8))}});
    }
    // The name list is added only when every salesperson is shown.
    if (!one) {
        result.texts.insert(Names, DistinctNamesDescending(names));
    }
    result.setTotal(QStringLiteral("sales"), sales);
    result.setTotal(QStringLiteral("commission"), commission);
    AddShopTexts(db, result);
    // This last report catches a stop asked for after the final 2000-row step, before the result
    // is returned.
    if (!steps.report())
        return std::nullopt;
    return result;
}

Report SalesBySalespersonReport(const ReportParameters& parameters, const ReportResult& result) {
    TabularLayout layout;
    layout.title = QStringLiteral("ผลงานพนักงานขาย");
    // This follows the same choice as FromCaption, worded for a heading.
    const QString by = parameters.choice(SalesBySalesperson::SelectBy) == 1
                           ? QStringLiteral("วันที่ครบชำระ ตั้งแต่วันที่ ")
                           : QStringLiteral("วันที่ส่งของ ตั้งแต่วันที่ ");
    layout.headings = {
        {QStringLiteral("ผลงานพนักงานขาย"), 14, true},
        {by + parameters.from + QStringLiteral(" ถึงวันที่  ") + parameters.to, 10},
    };
    layout.columns = {
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}, 27},
        {QStringLiteral("ชื่อพนักงานขาย"), QStringLiteral("SALE_NAME"), {}, 55},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL"), AmountMask, 30, RightMiddle},
        {QStringLiteral("อัตราคอมฯ"), QStringLiteral("SALE_COM"), {}, 18, RightMiddle},
        {QStringLiteral("เงินค่าคอมฯ"), QStringLiteral("COMMISSION"), AmountMask, 28, RightMiddle},
        {QStringLiteral("หมายเหตุ"), QStringLiteral("REMARK"), {}, 36, CentreMiddle, true},
    };
    // Each footer line places its total under the named column and formats it with that column's
    // AmountMask, so the figures line up with the rows.
    layout.pageFooter = {
        {QStringLiteral("รวมเงินที่ขายสินค้า"),
         {{QStringLiteral("TOTAL"),
           ReportPeriod::FormatAmount(result.total(QStringLiteral("sales")), AmountMask)}}},
        {QStringLiteral("รวมเงินค่าคอมมิสชั่น"),
         {{QStringLiteral("COMMISSION"),
           ReportPeriod::FormatAmount(result.total(QStringLiteral("commission")), AmountMask)}}},
    };
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}

std::optional<ReportResult> SalespersonListRules::compute(const QSqlDatabase& db,
                                                          const ReportParameters&,
                                                          ReportProgress* progress) const {
    ReportSteps steps(progress);
    // The parameters are not used: the whole register is listed, ordered by name.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT sale_no, sale_name, sale_tel, sale_com FROM sale"
                                        " ORDER BY sale_name"),
                         "SalespersonListRules::compute");
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        result.rows.append(
            {{QStringLiteral("SALE_NO"), textOf(q.value(0))},
             {QStringLiteral("SALE_NAME"), textOf(q.value(1))},
             {QStringLiteral("SALE_TEL"), textOf(q.value(2))},
             {QStringLiteral("SALE_COM"), q.value(3).isNull() ? 0.0 : q.value(3).toDouble()}});
    }
    return result;
}

Report SalespersonListReport(const ReportResult& result) {
    TabularLayout layout;
    layout.title = QStringLiteral("รายงานพนักงานขาย");
    layout.headings = {{QStringLiteral("รายงานพนักงานขาย"), 14, true}};
    layout.columns = {
        {QStringLiteral("ที่"), {}, {}, 12, CentreMiddle},
        {QStringLiteral("รหัส"), QStringLiteral("SALE_NO"), {}, 20},
        {QStringLiteral("ชื่อพนักงานขาย"), QStringLiteral("SALE_NAME"), {}, 80},
        {QStringLiteral("โทรศัพท์"), QStringLiteral("SALE_TEL"), {}, 45},
        {QStringLiteral("คอมมิสขั่น"), QStringLiteral("SALE_COM"), {}, 25, RightMiddle},
    };
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}
