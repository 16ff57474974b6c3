/*
 * Describes the sales, purchase and rental purchase tax reports by their tables, kind digits and
 * captions, and computes and prints one of them. TaxReportRules::compute selects a month's
 * documents of the kind, together with any notes for kinds that have note digits, joins each to
 * its party's register, and builds rows, rounded totals and the shop texts. TaxReport lays the
 * result out with TabularReport, with the totals in a page footer repeated on each page.
 */
#include "taxreports.h"

#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/reportperiod.h"
#include "shopcore/reports/shoptexts.h"
#include "shopcore/reports/tabularreport.h"

namespace {

const QString SumPattern = QStringLiteral("##,###,#00.00");

} // namespace

TaxReportKind TaxReportKind::sales() {
    return {QStringLiteral("Invoice"),
            QStringLiteral("Customer"),
            QStringLiteral("2"),
            {QStringLiteral("7"), QStringLiteral("8")},
            QStringLiteral("ภาษีขายเดือน"),
            QStringLiteral(" รายงานภาษีขาย"),
            QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีขาย")};
}

TaxReportKind TaxReportKind::purchases() {
    return {QStringLiteral("Order0"),
            QStringLiteral("Supply"),
            QStringLiteral("4"),
            {},
            QStringLiteral("ภาษีซื้อเดือน"),
            QStringLiteral(" รายงานภาษีซื้อ"),
            QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ")};
}

// A copy of the purchase kind that differs only in reading Order_Rent, so the party table, the
// digit and the captions are the same.
TaxReportKind TaxReportKind::rentalPurchases() {
    TaxReportKind k = purchases();
    k.table = QStringLiteral("Order_Rent");
    return k;
}

std::optional<ReportResult> TaxReportRules::compute(const QSqlDatabase& db,
                                                    const ReportParameters& parameters,
                                                    ReportProgress* progress) const {
    // Whenever report() or next() returns false, compute returns nullopt and discards whatever it
    // had gathered.
    ReportSteps steps(progress);
    if (!steps.report())
        return std::nullopt;
    // Selected by the date's year and month and the kind digit of the number, as the
    // documents are stored: the month is one range of the date rearranged to year, month, day
    // (whatever the day's text, as every document of the month counts); the party's tax
    // number and branch come from its register, as the tax return's form asks for them.
    const QString month = parameters.year + parameters.month;
    // A note is listed in the month it was issued, whatever the month of its document; the
    // note's kind digits are names of the program, never of the user.
    QVariantMap binds{{QStringLiteral("mBegin"), month},
                      {QStringLiteral("mEnd"), month + QChar(0x7f)},
                      {QStringLiteral("mgroup"), m_kind.kindDigit}};
    // Each note digit gets its own placeholder: sales gives IN (:mgroup, :note0, :note1),
    // purchases just IN (:mgroup).
    QStringList kinds{QStringLiteral(":mgroup")};
    for (qsizetype i = 0; i < m_kind.noteDigits.size(); ++i) {
        kinds << QStringLiteral(":note%1").arg(i);
        binds.insert(QStringLiteral("note%1").arg(i), m_kind.noteDigits[i]);
    }
    // Kinds without note digits select NULL in place of ref_bill, so the reference text is empty
    // and names are left as they are.
    const QString reference =
        m_kind.noteDigits.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("d.ref_bill");
    // substr(d.inv_no, 5, 1) is the fifth character of the number, the same one that mid(4, 1)
    // tests below to tell the two notes apart. Rows come with the highest number first.
    QSqlQuery q = runSql(db,
                         QStringLiteral("SELECT d.inv_date, d.inv_no, d.cust_name, d.total, d.tax,"
                                        " p.cust_card, p.cust_branch, %4 FROM %1 d"
                                        " LEFT JOIN %2 p ON p.cust_no = d.cust_no"
                                        " WHERE %3 BETWEEN :mBegin AND :mEnd"
                                        " AND substr(d.inv_no, 5, 1) IN (%5)"
                                        " ORDER BY d.inv_no DESC")
                             .arg(m_kind.table.toLower(), m_kind.partyTable.toLower(),
                                  ReportPeriod::SortableDateSql(QStringLiteral("d.inv_date")),
                                  reference, kinds.join(QStringLiteral(", "))),
                         binds, "TaxReportRules::compute");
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
        const QString corrected = textOf(q.value(7)).trimmed();
        QString name = textOf(q.value(2));
        // A row with a reference becomes "name (note caption อ้างถึง reference)". The first note
        // digit gets the first caption and any other digit the second.
        if (!corrected.isEmpty())
            name = QStringLiteral("%1 (%2 อ้างถึง %3)")
                       .arg(name.trimmed(),
                            textOf(q.value(1)).mid(4, 1) == m_kind.noteDigits.value(0)
                                ? QStringLiteral("ใบลดหนี้")
                                : QStringLiteral("ใบเพิ่มหนี้"),
                            corrected);
        result.rows.append({{QStringLiteral("INV_DATE"), textOf(q.value(0))},
                            {QStringLiteral("INV_NO"), textOf(q.value(1))},
                            {QStringLiteral("CUST_NAME"), name},
                            {QStringLiteral("REF_BILL"), corrected},
                            {QStringLiteral("TOTAL"), QVariant::fromValue(total)},
                            {QStringLiteral("TAX"), QVariant::fromValue(tax)},
                            {QStringLiteral("CUST_CARD"), textOf(q.value(5)).trimmed()},
                            {QStringLiteral("BRANCH"), BranchText(textOf(q.value(6)))}});
    }
    result.setTotal(QStringLiteral("values"), values);
    result.setTotal(QStringLiteral("vat"), vat);
    // grand is the sum of the two rounded totals, not a new sum over the rows, so it always equals
    // values plus vat as printed.
    result.setTotal(QStringLiteral("grand"), values + vat);
    AddShopTexts(db, result);
    if (!steps.report())
        return std::nullopt;
    return result;
}

QString TaxSumText(Money value) {
    return ReportPeriod::FormatAmount(value, SumPattern);
}

// The headings read the shop texts of the result; the tax ID line is trimmed so that an empty
// branch leaves no trailing spaces.
Report TaxReport(const TaxReportKind& kind, const ReportResult& result) {
    TabularLayout layout;
    layout.title = kind.printedTitle;
    layout.headings = {
        {kind.printedTitle, 14, true},
        {QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)"), 9},
        {QStringLiteral("ชื่อสถานประกอบการ ") + result.text(QStringLiteral("shopName")), 10, false,
         Qt::AlignLeft | Qt::AlignVCenter},
        {(QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + result.text(QStringLiteral("shopTaxId")) +
          QStringLiteral("  ") + result.text(QStringLiteral("shopBranch")))
             .trimmed(),
         10, false, Qt::AlignLeft | Qt::AlignVCenter},
    };
    // These widths add up to 191 mm, which is the width that tableWidth gives and the span of
    // every rule.
    layout.columns = {
        {QStringLiteral("วัน/เดือน/ปี"), QStringLiteral("INV_DATE"), {}, 20},
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}, 24},
        {QStringLiteral("รายการ"), QStringLiteral("CUST_NAME"), {}, 46},
        {QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("CUST_CARD"), {}, 28},
        {QStringLiteral("สถานประกอบการ"), QStringLiteral("BRANCH"), {}, 22},
        {QStringLiteral("มูลค่าสินค้า/บริการ"), QStringLiteral("TOTAL"), AmountMask, 27, RightMiddle},
        {QStringLiteral("ภาษีมูลค่าเพิ่ม"), QStringLiteral("TAX"), AmountMask, 24, RightMiddle},
    };
    // The grand total sits inside a sentence, so the text formatted by the pattern is trimmed
    // before the currency word is added.
    const QString grand = TaxSumText(result.total(QStringLiteral("grand"))).trimmed();
    // The page footer is the same on every page, so each page shows the whole report's totals, not
    // that page's.
    layout.pageFooter = {
        {QStringLiteral("รวม"),
         {{QStringLiteral("TOTAL"), TaxSumText(result.total(QStringLiteral("values")))},
          {QStringLiteral("TAX"), TaxSumText(result.total(QStringLiteral("vat")))}}},
        {QStringLiteral("ยอดรวมทั้งสิ้น : ") + grand + QStringLiteral(" บาท"), {}},
    };
    layout.pageNumberAt = TabularLayout::PageNumberAt::Header;
    return TabularReport(layout, result);
}
