/*
 * Lists the product lines bought or sold in a period, one row per line with its document, and
 * prints them either flat or grouped by product. ProductMovementRules::compute reads the VAT rate
 * table, then streams the lines of the chosen side, giving each row its effective rate. It derives
 * the quantity, amount and tax totals from the finished rows through Totals. The two report
 * functions only rearrange and print that result, and the printed totals come from it, not from
 * the printed columns.
 */
#include "productmovement.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/tabularreport.h"

namespace {

// Printed as the page footer of both reports, except when only the product heads are printed.
const QString Legend = QStringLiteral("สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ");

// Side 1 means sales; any other value means purchases.
bool sold(const ReportParameters& p) {
    return p.choice(ProductMovement::Side) == 1;
}

// An amount printed only when above zero.
QString aboveZero(Money value) {
    // Zero and negative values print empty: a tax total of 0 leaves its cell blank rather than
    // showing 0.00.
    return value > Money() ? ReportPeriod::FormatAmount(value, AmountMask) : QString();
}

// Two summary lines in the given column: the amount total under the caption, and the tax total
// under the tax caption.
QList<TabularLine> totalLines(const ReportResult& result, const QString& caption,
                              const QString& field) {
    return {{caption, {{field, aboveZero(result.total(QStringLiteral("amount")))}}},
            {QStringLiteral("ภาษี"), {{field, aboveZero(result.total(QStringLiteral("tax")))}}}};
}

} // namespace

namespace ProductMovement {

QString SelectionText(const ReportParameters& parameters) {
    return sold(parameters) ? QStringLiteral("สินค้าที่ ขาย ในช่วงเวลาที่กำหนด")
                            : QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด");
}

QString WindowTitle(const ReportParameters& parameters) {
    return QStringLiteral("รายงาน  ") + SelectionText(parameters) + QStringLiteral("  ");
}

// Quantities are summed over every row, but amounts depend on the kind digit, the fifth character
// of INV_NO. Delivery notes "1" and "3" add their price as is. Tax invoices "2" and "4" add price
// plus VAT at the row's VAT_RATE and count that VAT as tax. Any other digit adds nothing. A
// tax-invoice line of 100.00 at rate 7 adds 107.00 to amount and 7.00 to tax.
QList<ReportTotal> Totals(const QList<QVariantMap>& rows) {
    Money quantity;
    Money amount;
    Money tax;
    for (const QVariantMap& row : rows) {
        quantity += Money::fromDouble(row.value(QStringLiteral("PRO_QTY")).toDouble());
        const Money price = row.value(QStringLiteral("PRICE")).value<Money>();
        const QString kind = row.value(QStringLiteral("INV_NO")).toString().mid(4, 1);
        if (kind == QLatin1String("1") || kind == QLatin1String("3")) {
            amount += price;
        } else if (kind == QLatin1String("2") || kind == QLatin1String("4")) {
            const Money rate = Money::fromDouble(
                row.value(QStringLiteral("VAT_RATE"), InitialVatPercent).toDouble());
            const Money vat = price.percent(rate);
            amount += price + vat;
            tax += vat;
        }
    }
    return {{QStringLiteral("quantity"), quantity},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("tax"), tax}};
}

// A field with no label gives an empty string.
QString FilterLabel(const QString& field) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("PRO_NO"), QStringLiteral("รหัสสินค้า =")},
        {QStringLiteral("PRO_NAME"), QStringLiteral("ชื่อสินค้า =")},
        {QStringLiteral("INV_NO"), QStringLiteral("เลขใบสำคัญ =")},
        {QStringLiteral("INV_DATE"), QStringLiteral("วันที่ขาย =")},
        {QStringLiteral("PRO_QTY"), QStringLiteral("จำนวน =")},
        {QStringLiteral("PRICE"), QStringLiteral("ราคา =")},
    };
    return labels.value(field);
}

} // namespace ProductMovement

std::optional<ReportResult> ProductMovementRules::compute(const QSqlDatabase& db,
                                                          const ReportParameters& parameters,
                                                          ReportProgress* progress) const {
    using namespace ProductMovement;
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // The side picks both the line table and its header table.
    const bool sale = sold(parameters);
    const QString lines = sale ? QStringLiteral("invoice1") : QStringLiteral("order1");
    const QString headers = sale ? QStringLiteral("invoice") : QStringLiteral("order0");
    const int sort = parameters.choice(Sort);
    const QString date = ReportPeriod::SortableDateSql(QStringLiteral("h.inv_date"));
    // Sort 1 orders by product code, 2 by product name, and any other value by document date, each
    // descending. Ties are then broken by l.auto ascending.
    const QString order = sort == 1   ? QStringLiteral("p.pro_no DESC")
                          : sort == 2 ? QStringLiteral("p.pro_name DESC")
                                      : date + QStringLiteral(" DESC");
    // A sale keeps the rate it was saved with; a purchase is stored without one and takes
    // the rate in force on its date. Read before the lines: a server streams them row by row
    // and no other statement may run on the connection meanwhile.
    const VatRateTable rates = VatRateStore::read(db);
    // Only the two kinds of the side are selected, "1" and "2" for sales or "3" and "4" for
    // purchases, so documents with any other fifth digit never appear.
    QSqlQuery q = runSql(
        db,
        QStringLiteral("SELECT p.pro_no, p.pro_name, l.pro_qty, l.price, h.inv_no, h.inv_date,"
                       " h.tax_rate"
                       // From the documents of the period to their lines and products: the
                       // join order the date condition makes cheapest (SQLite keeps it).
                       " FROM %2 h CROSS JOIN %1 l CROSS JOIN product p"
                       " WHERE p.pro_no = l.pro_no AND l.inv_no = h.inv_no"
                       " AND (substr(h.inv_no, 5, 1) = :mType1 OR substr(h.inv_no, 5, 1) = :mType2)"
                       " AND (%3 BETWEEN :mBegin AND :mEnd) ORDER BY %4, l.auto")
            .arg(lines, headers, date, order),
        {{QStringLiteral("mType1"), sale ? QStringLiteral("1") : QStringLiteral("3")},
         {QStringLiteral("mType2"), sale ? QStringLiteral("2") : QStringLiteral("4")},
         {QStringLiteral("mBegin"), ReportPeriod::SortableDate(parameters.from)},
         {QStringLiteral("mEnd"), ReportPeriod::SortableDate(parameters.to)}},
        "ProductMovementRules::compute");
    ReportResult result;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        // A null or zero stored rate reads as 0 and falls back to the rate table at the document's
        // date text.
        const double storedRate = q.value(6).toDouble();
        const double rate =
            storedRate > 0 ? storedRate : VatRateOnDateText(rates, textOf(q.value(5)));
        result.rows.append({{QStringLiteral("PRO_NO"), textOf(q.value(0))},
                            {QStringLiteral("PRO_NAME"), textOf(q.value(1))},
                            {QStringLiteral("PRO_QTY"), q.value(2).toDouble()},
                            {QStringLiteral("PRICE"),
                             QVariant::fromValue(Money::fromDouble(q.value(3).toDouble()))},
                            {QStringLiteral("INV_NO"), textOf(q.value(4))},
                            {QStringLiteral("INV_DATE"), textOf(q.value(5))},
                            {QStringLiteral("VAT_RATE"), rate}});
    }
    // Computed from the rows just built, so the totals always match them, each row's VAT_RATE
    // included.
    result.totals = Totals(result.rows);
    if (!steps.report())
        return std::nullopt;
    return result;
}

// Prints the rows flat in compute's order, with the period's totals below.
Report ProductMovementReport(const ReportParameters& parameters, const ReportResult& result) {
    TabularLayout layout;
    layout.title = QStringLiteral("รายงานสินค้า");
    layout.headings = {
        {QStringLiteral("รายงาน "), 14, true},
        {ProductMovement::SelectionText(parameters) + QStringLiteral(" ระหว่างวันที่ ") +
             parameters.from + QStringLiteral(" ถึงวันที่ ") + parameters.to,
         10},
    };
    layout.columns = {
        {QStringLiteral("เลขใบส่งของ"), QStringLiteral("INV_NO"), {}, 27},
        {QStringLiteral("ว.ด.ป.ส่งของ"), QStringLiteral("INV_DATE"), {}, 22},
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO"), {}, 30},
        {QStringLiteral("สินค้า"), QStringLiteral("PRO_NAME"), {}, 60},
        {QStringLiteral("จำนวน"), QStringLiteral("PRO_QTY"), NumberMask, 25, RightMiddle},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("PRICE"), NumberMask, 30, RightMiddle},
    };
    // The totals are read from result, so they cover every row, whatever the printout shows.
    layout.summary = totalLines(result, QStringLiteral("รวมเงิน"), QStringLiteral("PRICE"));
    layout.pageFooter = {{Legend, {}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    return TabularReport(layout, result);
}

Report ProductMovementByProductReport(const ReportParameters& parameters,
                                      const ReportResult& result, bool summaryOnly) {
    // Groups a copy, leaving the caller's result ungrouped. Sort 1 groups by product code, and any
    // other value, the date order included, groups by product name.
    ReportResult grouped = result;
    grouped.groupField = parameters.choice(ProductMovement::Sort) == 1 ? QStringLiteral("PRO_NO")
                                                                       : QStringLiteral("PRO_NAME");
    grouped.groups = GroupRows(grouped.rows, grouped.groupField, {});
    TabularLayout layout;
    layout.title = QStringLiteral("รายงานสินค้า");
    layout.headings = {
        {QStringLiteral("รายงาน"), 14, true},
        {(sold(parameters) ? QStringLiteral("สินค้าที่ขาย") : QStringLiteral("สินค้าที่ซื้อ")) +
             QStringLiteral(" ระหว่างวันที่ ") + parameters.from + QStringLiteral(" ถึงวันที่ ") +
             parameters.to,
         10},
    };
    layout.columns = {
        {QStringLiteral("เลขใบส่งของ"), QStringLiteral("INV_NO"), {}, 30},
        {QStringLiteral("ว.ด.ป.ส่งของ"), QStringLiteral("INV_DATE"), {}, 25},
        {QStringLiteral("จำนวน"), QStringLiteral("PRO_QTY"), NumberMask, 30, RightMiddle},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("PRICE"), NumberMask, 35, RightMiddle},
    };
    // Each head is built from the first row of its group, showing name and code even when the
    // grouping is by name alone.
    layout.groupHead = [](const ReportGroup&, const QVariantMap& first) {
        return QStringLiteral("** ชื่อสินค้า  ") + first.value(QStringLiteral("PRO_NAME")).toString() +
               QStringLiteral("   รหัสสินค้า  ") + first.value(QStringLiteral("PRO_NO")).toString();
    };
    layout.summary = totalLines(result, QStringLiteral("รวมเป็นเงินทั้งสิ้น"), QStringLiteral("PRICE"));
    // A heads-only printout gets no legend footer.
    if (!summaryOnly)
        layout.pageFooter = {{Legend, {}}};
    layout.pageNumberAt = TabularLayout::PageNumberAt::Footer;
    Report report = TabularReport(layout, grouped);
    if (summaryOnly) {
        // One head per product and the totals: no lines and no column heads.
        report.bands.removeIf([](const ReportBand& b) { return b.kind == BandKind::ColumnHeader; });
        // The detail band stays in the report but never prints, because beforePrint clears print
        // for every row.
        if (ReportBand* detail = report.band(BandKind::Detail))
            detail->beforePrint = [](BandPrinting& p) { p.print = false; };
    }
    return report;
}
