#include "taxreports.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

namespace {

const QString SumPattern = QStringLiteral("##,###,#00.00");
const QString AmountMask = QStringLiteral("##,###,##0.00");
const Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

TaxReportKind TaxReportKind::sales() {
    return {QStringLiteral("Invoice"), QStringLiteral("2"), QStringLiteral("ภาษีขายเดือน"),
            QStringLiteral(" รายงานภาษีขาย"), QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย")};
}

TaxReportKind TaxReportKind::purchases() {
    return {QStringLiteral("Order0"), QStringLiteral("4"), QStringLiteral("ภาษีซื้อเดือน"),
            QStringLiteral(" รายงานภาษีซื้อ"), QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ")};
}

std::optional<ReportResult> TaxReportRules::compute(const QSqlDatabase& db,
                                                    const ReportParameters& parameters,
                                                    ReportProgress* progress) const {
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Selected by the text of the date and the kind digit of the number, as the documents
    // are stored.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT inv_date, inv_no, cust_name, total, tax FROM %1"
                                        " WHERE substr(inv_date, 7, 4) = :mBegin"
                                        " AND substr(inv_date, 4, 2) = :mEnd"
                                        " AND substr(inv_no, 5, 1) = :mgroup"
                                        " ORDER BY inv_no DESC")
                             .arg(m_kind.table.toLower()),
                         {{QStringLiteral("mBegin"), parameters.year},
                          {QStringLiteral("mEnd"), parameters.month},
                          {QStringLiteral("mgroup"), m_kind.kindDigit}},
                         "TaxReportRules::compute");
    ReportResult result;
    Money values;
    Money vat;
    while (q.next()) {
        if (!steps.next())
            return std::nullopt;
        const Money total = Money::fromDouble(q.value(3).toDouble());
        const Money tax = Money::fromDouble(q.value(4).toDouble());
        // Each figure as shown, two decimals, before it is added.
        values += total.shown(2);
        vat += tax.shown(2);
        result.rows.append({{QStringLiteral("INV_DATE"), textOf(q.value(0))},
                            {QStringLiteral("INV_NO"), textOf(q.value(1))},
                            {QStringLiteral("CUST_NAME"), textOf(q.value(2))},
                            {QStringLiteral("TOTAL"), QVariant::fromValue(total)},
                            {QStringLiteral("TAX"), QVariant::fromValue(tax)}});
    }
    result.setTotal(QStringLiteral("values"), values);
    result.setTotal(QStringLiteral("vat"), vat);
    result.setTotal(QStringLiteral("grand"), values + vat);
    AddShopTexts(db, result);
    if (!steps.report())
        return std::nullopt;
    return result;
}

QString TaxSumText(Money value) {
    return ReportPeriod::FormatAmount(value, SumPattern);
}

Report TaxReport(const TaxReportKind& kind, const ReportResult& result) {
    TabularLayout layout;
    layout.title = kind.printedTitle;
    layout.headings = {
        {kind.printedTitle, 14, true},
        {QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"), 9},
        {QStringLiteral("ชื่อสถานประกอบการ ") + result.text(QStringLiteral("shopName")), 10, false,
         Qt::AlignLeft | Qt::AlignVCenter},
        {QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + result.text(QStringLiteral("shopTaxId")), 10, false,
         Qt::AlignLeft | Qt::AlignVCenter},
    };
    layout.columns = {
        {QStringLiteral("วัน/เดือน/ปี"), QStringLiteral("INV_DATE"), {}, 22},
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}, 26},
        {QStringLiteral("รายการ"), QStringLiteral("CUST_NAME"), {}, 80},
        {QStringLiteral("มูลค่าสินค้า/บริการ"), QStringLiteral("TOTAL"), AmountMask, 33, RightMiddle},
        {QStringLiteral("ภาษีมูลค่าเพิ่ม"), QStringLiteral("TAX"), AmountMask, 30, RightMiddle},
    };
    const QString grand = TaxSumText(result.total(QStringLiteral("grand"))).trimmed();
    layout.pageFooter = {
        {QStringLiteral("รวม"),
         {{QStringLiteral("TOTAL"), TaxSumText(result.total(QStringLiteral("values")))},
          {QStringLiteral("TAX"), TaxSumText(result.total(QStringLiteral("vat")))}}},
        {QStringLiteral("ยอดรวมทั้งสิ้น : ") + grand + QStringLiteral(" บาท"), {}},
    };
    layout.pageNumberAt = TabularLayout::PageNumberAt::Header;
    return TabularReport(layout, result);
}
