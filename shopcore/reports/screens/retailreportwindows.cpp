#include "retailreportwindows.h"

#include "shopcore/ui/windowcontext.h"

namespace {

const QString AmountMask = QStringLiteral("##,###,##0.00");

} // namespace

ReportWindowConfig TaxReportWindowConfig(const TaxReportKind& kind) {
    ReportWindowConfig c;
    c.objectName = kind.kindDigit == QLatin1String("2") ? QStringLiteral("salesTaxReport")
                                                        : QStringLiteral("purchaseTaxReport");
    const QString title = kind.windowTitle;
    c.title = [title](const ReportParameters&) { return title; };
    c.period = ReportWindowConfig::Period::MonthYear;
    c.monthCaption = kind.monthCaption;
    c.periodRerunsWhenProcessed = true;
    c.columns = {
        {QStringLiteral("วัน/เดือน/ปี"), QStringLiteral("INV_DATE"), {}},
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}},
        {QStringLiteral("ชื่อ"), QStringLiteral("CUST_NAME"), {}},
        {QStringLiteral("มูลค่าสินค้า/บริการ"), QStringLiteral("TOTAL"), AmountMask},
        {QStringLiteral("ภาษีมูลค่าเพิ่ม"), QStringLiteral("TAX"), AmountMask},
    };
    const QString sum = QStringLiteral("##,###,#00.00");
    c.totals = {
        {QStringLiteral("รวม"), QStringLiteral("values"), sum, QString()},
        {QString(), QStringLiteral("vat"), sum, QString()},
        {QStringLiteral("ยอดรวมทั้งหมด"), QStringLiteral("grand"), sum, QStringLiteral("0.00")},
    };
    c.printCaption = QStringLiteral("รายงาน");
    c.printBeforeRun = false;
    c.rules = std::make_shared<TaxReportRules>(kind);
    c.printed = [kind](const ReportResult& result, const ReportParameters&, int) {
        return TaxReport(kind, result);
    };
    return c;
}

ReportWindowConfig JournalWindowConfig(const JournalKind& kind) {
    ReportWindowConfig c;
    c.objectName = kind.firstKind == QLatin1String("1") ? QStringLiteral("salesJournal")
                                                        : QStringLiteral("purchaseJournal");
    c.title = [kind](const ReportParameters& p) { return Journal::WindowTitle(kind, p); };
    c.busySuffix = QStringLiteral(" ...กำลังประมวลผล...");
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("เริ่มต้น");
    c.toCaption = QStringLiteral("สิ้นสุด");
    c.fromSetsToMonthEnd = true;
    c.periodRerunsWhenProcessed = false;
    c.choices = {
        {Journal::GroupBy,
         QStringLiteral("จัดกลุ่มโดย"),
         {kind.documentDateCaption, QStringLiteral("ว.ด.ป. ที่ครบกำหนดชำระ")}},
        {Journal::Type,
         QStringLiteral("ประเภท"),
         {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบกำกับภาษี"), QStringLiteral("รวม 2 ประเภท")}},
    };
    const auto tab = [](int t) {
        return [t](const QVariantMap& row) { return Journal::InTab(row, t); };
    };
    c.tabs = {
        {QStringLiteral("&0 ยังไม่ได้ดำเนินการ"), tab(Journal::NotActedOn)},
        {QStringLiteral("&1 จ่ายเงินแล้ว"), tab(Journal::Paid)},
        {QStringLiteral("&2 รอจ่ายเงิน"), tab(Journal::AwaitingPayment)},
        {kind.allTab, tab(Journal::All)},
    };
    c.tabAfterRun = Journal::All;
    c.columns = {
        {QStringLiteral("เลขใบส่งของ"), QStringLiteral("INV_NO"), {}},
        {QStringLiteral("ว.ด.ป.ส่งของ"), QStringLiteral("INV_DATE"), {}},
        {QStringLiteral("ว.ด.ป.ครบชำระ"), QStringLiteral("DUE_DATE"), {}},
        {QStringLiteral("ลูกค้า"), QStringLiteral("CUST_NO"), {}},
        {kind.partyHead, QStringLiteral("CUST_NAME"), {}},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("SUM_TOTAL"), AmountMask},
        {QStringLiteral("สถานะ"), QStringLiteral("FG_OK"), {}},
    };
    c.totals = {
        {QStringLiteral("ยังไม่ดำเนินการ :"), QStringLiteral("state0")},
        {QStringLiteral("จ่ายเงินแล้ว "), QStringLiteral("state1")},
        {QStringLiteral("รอจ่ายเงิน"), QStringLiteral("state2")},
        {QStringLiteral("ทั้งหมด"), QStringLiteral("all")},
    };
    c.printCaption = QStringLiteral("พิมพ์");
    c.printBeforeRun = true;
    c.rules = std::make_shared<JournalRules>(kind);
    c.printed = [kind](const ReportResult& result, const ReportParameters& p, int tab) {
        return JournalReport(kind, p, result, tab);
    };
    c.chart = ReportChartConfig{kind.chartSeries + QStringLiteral("ตามช่วงเวลา"),
                                [](const ReportParameters& p) { return Journal::DateField(p); },
                                {{kind.chartSeries, QStringLiteral("SUM_TOTAL"), {}}}};
    return c;
}

namespace {

ReportWindow* open(ReportWindowConfig config, const WindowContext& context) {
    return new ReportWindow(std::move(config), context.alias, *context.prompter);
}

} // namespace

ReportWindow* createSalesTaxReport(const WindowContext& context) {
    return open(TaxReportWindowConfig(TaxReportKind::sales()), context);
}

ReportWindow* createPurchaseTaxReport(const WindowContext& context) {
    return open(TaxReportWindowConfig(TaxReportKind::purchases()), context);
}

ReportWindow* createSalesJournal(const WindowContext& context) {
    return open(JournalWindowConfig(JournalKind::sales()), context);
}

ReportWindow* createPurchaseJournal(const WindowContext& context) {
    return open(JournalWindowConfig(JournalKind::purchases()), context);
}
