/*
 * Builds one ReportWindowConfig per report of the menu and opens a ReportWindow on it. Each config
 * holds the captions, the period controls, the choices, the grid columns and total fields, a rules
 * object that computes the ReportResult, and a printed callback that turns that result into a
 * Report. The tax report and journal builders serve sales, purchases and rental purchases alike,
 * taking their tables and captions from the kind. The create functions pass a config, with the
 * context's alias and prompter, through open. previewSalespersonList is the exception: it computes
 * and previews its report directly, with no window.
 */
#include "retailreportwindows.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/incomeexpenses.h"
#include "shopcore/reports/salespeople.h"
#include "shopcore/reports/zreports.h"
#include "shopcore/ui/windowcontext.h"

// The object name follows the kind digit: sales() carries "2" and gets salesTaxReport, while
// purchases() and rentalPurchases() both carry "4" and so share purchaseTaxReport. The title
// ignores the parameters and is always the kind's windowTitle.
ReportWindowConfig TaxReportWindowConfig(const TaxReportKind& kind) {
    ReportWindowConfig c;
    c.objectName = kind.kindDigit == QLatin1String("2") ? QStringLiteral("salesTaxReport")
                                                        : QStringLiteral("purchaseTaxReport");
    // The title is copied out before it is captured, so the lambda holds its own QString rather
    // than depending on the kind reference outliving this call.
    const QString title = kind.windowTitle;
    c.title = [title](const ReportParameters&) { return title; };
    c.period = ReportWindowConfig::Period::MonthYear;
    c.monthCaption = kind.monthCaption;
    c.periodRerunsWhenProcessed = true;
    // These field names are the row keys written by TaxReportRules::compute; its REF_BILL key is
    // not shown as a column, because it only feeds the name text built there.
    c.columns = {
        {QStringLiteral("วัน/เดือน/ปี"), QStringLiteral("INV_DATE"), {}},
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}},
        {QStringLiteral("ชื่อ"), QStringLiteral("CUST_NAME"), {}},
        {QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("CUST_CARD"), {}},
        {QStringLiteral("สถานประกอบการ"), QStringLiteral("BRANCH"), {}},
        {QStringLiteral("มูลค่าสินค้า/บริการ"), QStringLiteral("TOTAL"), AmountMask},
        {QStringLiteral("ภาษีมูลค่าเพิ่ม"), QStringLiteral("TAX"), AmountMask},
    };
    const QString sum = QStringLiteral("##,###,#00.00");
    // The names values, vat and grand are the totals set by TaxReportRules::compute, so renaming
    // either side empties the window's sums.
    c.totals = {
        {QStringLiteral("รวม"), QStringLiteral("values"), sum, QString()},
        {QString(), QStringLiteral("vat"), sum, QString()},
        {QStringLiteral("ยอดรวมทั้งหมด"), QStringLiteral("grand"), sum, QStringLiteral("0.00")},
    };
    c.printCaption = QStringLiteral("รายงาน");
    c.printBeforeRun = false;
    // The rules and the printed callback each keep their own copy of the kind, so the printout
    // always uses the same tables and captions as the computation; the parameters and tab
    // arguments are ignored when printing.
    c.rules = std::make_shared<TaxReportRules>(kind);
    c.printed = [kind](const ReportResult& result, const ReportParameters&, int) {
        return TaxReport(kind, result);
    };
    return c;
}

// A firstKind of "1" gives salesJournal and any other value gives purchaseJournal, so the purchase
// and rental purchase journals share one object name. The title is recomputed from the current
// parameters by Journal::WindowTitle.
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
    // Makes one row filter per tab: t is captured by value, so each lambda keeps its own tab
    // number when it is called later through Journal::InTab.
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
    // The totals carry no mask and are named one per tab (state0 to state2 and all), in the same
    // order as the tabs above.
    c.totals = {
        {QStringLiteral("ยังไม่ดำเนินการ :"), QStringLiteral("state0")},
        {QStringLiteral("จ่ายเงินแล้ว "), QStringLiteral("state1")},
        {QStringLiteral("รอจ่ายเงิน"), QStringLiteral("state2")},
        {QStringLiteral("ทั้งหมด"), QStringLiteral("all")},
    };
    // How each sale was paid; the sums by kind are the Z reports' (the window has no room for
    // four more sums on a small screen).
    if (kind.payments)
        c.columns << ReportGridColumn{QStringLiteral("ชำระโดย"), QStringLiteral("PAY_BY"), {}};
    c.printCaption = QStringLiteral("พิมพ์");
    c.printBeforeRun = true;
    c.rules = std::make_shared<JournalRules>(kind);
    // This is the only report here that passes its tab argument on, so the journal printout
    // depends on the tab it is given; the others drop that argument.
    c.printed = [kind](const ReportResult& result, const ReportParameters& p, int tab) {
        return JournalReport(kind, p, result, tab);
    };
    // The chart's title is the kind's series name with a suffix. Its date field is asked of
    // Journal::DateField for the current parameters, and its single SUM_TOTAL series has no row
    // filter, so every row counts.
    c.chart = ReportChartConfig{kind.chartSeries + QStringLiteral("ตามช่วงเวลา"),
                                [](const ReportParameters& p) { return Journal::DateField(p); },
                                {{kind.chartSeries, QStringLiteral("SUM_TOTAL"), {}}}};
    return c;
}

// The name picker is tied to the Show choice at index 1, and both reset lists put Show back to
// index 0. The columns match the row keys of the salesperson rules, including the commission rate
// and the amount.
ReportWindowConfig SalesBySalespersonWindowConfig() {
    using namespace SalesBySalesperson;
    ReportWindowConfig c;
    c.objectName = QStringLiteral("salesBySalesperson");
    c.title = [](const ReportParameters&) { return QStringLiteral(" ผลงานพนักงานขาย"); };
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("วันที่ส่งของตั้งแต่");
    c.toCaption = QStringLiteral("ถึงวันที่");
    c.fromCaptionOf = FromCaption;
    c.fromSetsToMonthEnd = true;
    c.choices = {
        {SelectBy,
         QStringLiteral(" เลือกตาม"),
         {QStringLiteral("ว.ด.ป.ที่ส่งของ"), QStringLiteral("ว.ด.ป.ที่ครบชำระ")},
         0,
         true,
         {{Show, 0}}},
        {Show,
         QStringLiteral(" แสดง "),
         {QStringLiteral("0. ทั้งหมด"), QStringLiteral("1. เฉพาะราย")}},
    };
    c.namePicker =
        ReportNamePicker{QStringLiteral(" ชื่อพนักงานต้องการให้แสดง "), Show, 1, Names, MustRunFirst};
    // Processing lists only Show for reset, while activation lists both SelectBy and Show, with
    // activationResetsBeforeRun set.
    c.processResets = {{Show, 0}};
    c.activationResets = {{SelectBy, 0}, {Show, 0}};
    c.activationResetsBeforeRun = true;
    c.columns = {
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("INV_NO"), {}},
        {QStringLiteral("วันที่ส่งของ"), QStringLiteral("INV_DATE"), {}},
        {QStringLiteral("วันครบชำระ"), QStringLiteral("DUE_DATE"), {}},
        {QStringLiteral(" ชื่อพนักงานขาย"), QStringLiteral("SALE_NAME"), {}},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("SUM_TOTAL"), AmountMask},
        {QStringLiteral("อัตราคอมฯ"), QStringLiteral("SALE_COM"), {}},
        {QStringLiteral("เงินค่าคอมฯ"), QStringLiteral("COMMISSION"), AmountMask},
        {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), {}},
        {QStringLiteral("รหัสพนักงานขาย"), QStringLiteral("SALE_NO"), {}},
    };
    c.totals = {
        {QStringLiteral("รวมเงินที่ขายสินค้า"), QStringLiteral("sales")},
        {QStringLiteral("รวมเงินค่าคอมมิสชั่น"), QStringLiteral("commission")},
    };
    c.rowMessage = RowMessage;
    c.processCaption = QStringLiteral("&ประมวลผล");
    c.printCaption = QStringLiteral("&รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.printBeforeRun = true;
    c.rules = std::make_shared<SalesBySalespersonRules>();
    c.printed = [](const ReportResult& result, const ReportParameters& p, int) {
        return SalesBySalespersonReport(p, result);
    };
    return c;
}

// Both dates start at the day the window opens. The config has no columns, only three masked
// totals, and no print caption, so the window is driven by its sums and its chart.
ReportWindowConfig IncomeExpensesWindowConfig() {
    ReportWindowConfig c;
    c.objectName = QStringLiteral("incomeExpenses");
    c.title = [](const ReportParameters&) { return QStringLiteral(" กำไร - ขาดทุน"); };
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("ตั้งแต่วันที่");
    c.toCaption = QStringLiteral("ถึงวันที่");
    c.initialFrom = [](const QDate& today) { return today; };
    c.initialTo = [](const QDate& today) { return today; };
    c.fromSetsToSameDay = true;
    // This binds a reference to the shared NumberMask, so all three totals use the one pattern.
    const QString& pattern = NumberMask;
    c.totals = {
        {QStringLiteral("รายการขายสินค้า"), QStringLiteral("sales"), pattern},
        {QStringLiteral("รายการซื้อสินค้า"), QStringLiteral("purchases"), pattern},
        {QStringLiteral("กำไร - ขาดทุน"), QStringLiteral("profit"), pattern},
    };
    c.processCaption = QStringLiteral("&ประมวลผล");
    c.printCaption.clear(); // the window prints nothing
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.rules = std::make_shared<IncomeExpensesRules>();
    // A single computed row set feeds both chart series. Each series keeps only the rows whose
    // SIDE text equals its name, so a row whose SIDE is neither name is in no series. The chart's
    // date field is left empty.
    const auto side = [](const QString& name) {
        return [name](const QVariantMap& row) {
            return row.value(QStringLiteral("SIDE")).toString() == name;
        };
    };
    c.chart = ReportChartConfig{
        QStringLiteral("ยอดขายและยอดซื้อตามช่วงเวลา"),
        {},
        {{QStringLiteral("ยอดขาย"), QStringLiteral("SUM_TOTAL"), side(IncomeExpenses::Sale)},
         {QStringLiteral("ยอดซื้อ"), QStringLiteral("SUM_TOTAL"), side(IncomeExpenses::Purchase)}}};
    return c;
}

// The totals reuse the column field names as keys, so each sum is named like the grid column it
// adds up.
ReportWindowConfig ZReportsWindowConfig() {
    ReportWindowConfig c;
    c.objectName = QStringLiteral("zReports");
    c.title = [](const ReportParameters&) { return QStringLiteral("รายงานปิดกะ (รายงาน Z)"); };
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("ตั้งแต่วันที่");
    c.toCaption = QStringLiteral("ถึงวันที่");
    c.initialFrom = [](const QDate& today) { return today; };
    c.initialTo = [](const QDate& today) { return today; };
    // This is set to false explicitly, with only fromSetsToSameDay on, unlike the journal and
    // salesperson windows.
    c.fromSetsToMonthEnd = false;
    c.fromSetsToSameDay = true;
    c.periodRerunsWhenProcessed = true;
    c.choices = {{ZReports::Span,
                  QStringLiteral("แสดง"),
                  {QStringLiteral("ตามวันที่เลือก"), QStringLiteral("ทั้งเดือนของวันที่เริ่มต้น")}}};
    c.columns = {
        {QStringLiteral("เลขที่"), QStringLiteral("Z_NO"), {}},
        {QStringLiteral("วันที่"), QStringLiteral("Z_DATE"), {}},
        {QStringLiteral("เวลา"), QStringLiteral("Z_TIME"), {}},
        {QStringLiteral("เครื่อง"), QStringLiteral("STATION"), {}},
        {QStringLiteral("ผู้ปิดกะ"), QStringLiteral("Z_USER"), {}},
        {QStringLiteral("จำนวนบิล"), QStringLiteral("SALE_COUNT"), {}},
        {QStringLiteral("เงินสด"), QStringLiteral("SALE_CASH"), AmountMask},
        {QStringLiteral("พร้อมเพย์"), QStringLiteral("SALE_TRANSFER"), AmountMask},
        {QStringLiteral("บัตรเครดิต"), QStringLiteral("SALE_CARD"), AmountMask},
        {QStringLiteral("เงินเชื่อ"), QStringLiteral("SALE_CREDIT"), AmountMask},
        {QStringLiteral("รับคืน"), QStringLiteral("RETURNS"), AmountMask},
        {QStringLiteral("ส่วนลด"), QStringLiteral("DISCOUNT"), AmountMask},
        {QStringLiteral("ภาษี"), QStringLiteral("TAX"), AmountMask},
        {QStringLiteral("เงินสดที่ควรมี"), QStringLiteral("EXPECTED"), AmountMask},
        {QStringLiteral("นับได้"), QStringLiteral("COUNTED"), AmountMask},
        {QStringLiteral("ขาด/เกิน"), QStringLiteral("DIFFERENCE"), AmountMask},
    };
    c.totals = {
        {QStringLiteral("เงินสด"), QStringLiteral("SALE_CASH")},
        {QStringLiteral("พร้อมเพย์"), QStringLiteral("SALE_TRANSFER")},
        {QStringLiteral("บัตรเครดิต"), QStringLiteral("SALE_CARD")},
        {QStringLiteral("เงินเชื่อ"), QStringLiteral("SALE_CREDIT")},
        {QStringLiteral("ขาด/เกิน"), QStringLiteral("DIFFERENCE")},
    };
    c.printCaption = QStringLiteral("พิมพ์");
    c.rules = std::make_shared<ZReportsRules>();
    c.printed = [](const ReportResult& result, const ReportParameters& p, int) {
        return ZReportsReport(p, result);
    };
    return c;
}

namespace {

// The config is moved into the window. The context's prompter is dereferenced, so it must not be
// null. The window is created with new, and nothing here gives it a parent.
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

ReportWindow* createZReports(const WindowContext& context) {
    return open(ZReportsWindowConfig(), context);
}

ReportWindow* createSalesJournal(const WindowContext& context) {
    return open(JournalWindowConfig(JournalKind::sales()), context);
}

ReportWindow* createPurchaseJournal(const WindowContext& context) {
    return open(JournalWindowConfig(JournalKind::purchases()), context);
}

// rentalPurchases() differs from purchases() only in its table, so this window keeps the purchase
// captions, the kind digit "4" and the purchaseTaxReport object name.
ReportWindow* createRentalPurchaseTaxReport(const WindowContext& context) {
    return open(TaxReportWindowConfig(TaxReportKind::rentalPurchases()), context);
}

ReportWindow* createRentalPurchaseJournal(const WindowContext& context) {
    return open(JournalWindowConfig(JournalKind::rentalPurchases()), context);
}

ReportWindow* createSalesBySalesperson(const WindowContext& context) {
    return open(SalesBySalespersonWindowConfig(), context);
}

ReportWindow* createIncomeExpenses(const WindowContext& context) {
    return open(IncomeExpensesWindowConfig(), context);
}

// The connection lives for the whole try block, so it stays open through compute and preview. The
// rules run with empty parameters and no progress. A nullopt result shows nothing, and a
// StoreError thrown while connecting, computing or previewing is shown through the prompter.
// Either way the function returns nullptr.
QWidget* previewSalespersonList(const WindowContext& context) {
    try {
        const Connection connection(context.alias, QStringLiteral("salesperson_list"));
        if (const auto result = SalespersonListRules().compute(connection.db(), {}, nullptr))
            previewReport(nullptr, *context.prompter, layoutReport(SalespersonListReport(*result)));
    } catch (const StoreError& e) {
        context.prompter->information(UserMessage(e));
    }
    return nullptr;
}
