/*
 * Builds the ReportWindow configurations for the product analyses and opens windows from them.
 * Each config function sets captions, radio choices, grid columns, totals, the rules object that
 * computes the rows, and a printed callback that turns the result into a Report. The create
 * functions pass a fresh configuration to open, which wraps it in a new window with the context's
 * alias and prompter. The top-products window takes its object name, captions and rules from a
 * kind, and the reorder point takes a counting. Product movement adds a date range, a cell filter
 * and two extra prints by product.
 */
#include "productreportwindows.h"

#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/costandsales.h"
#include "shopcore/reports/productmovement.h"
#include "shopcore/reports/reorderpoint.h"
#include "shopcore/ui/windowcontext.h"

namespace {

// The title ignores the parameters; title is captured by value, so the returned function outlives
// the argument.
std::function<QString(const ReportParameters&)> fixedTitle(const QString& title) {
    return [title](const ReportParameters&) { return title; };
}

// The configuration is moved into a new window without a parent; the caller owns the result.
ReportWindow* open(ReportWindowConfig config, const WindowContext& context) {
    return new ReportWindow(std::move(config), context.alias, *context.prompter);
}

} // namespace

ReportWindowConfig TopProductsWindowConfig(const TopProductsKind& kind) {
    ReportWindowConfig c;
    c.objectName = kind.objectName;
    c.title = fixedTitle(kind.windowTitle);
    // Option 0 sorts by quantity and option 1 by amount, the order the rules and the chart read
    // through the choice's value.
    c.choices = {{TopProducts::SortBy,
                  QStringLiteral("  จัดเรียงลำดับโดย  "),
                  {QStringLiteral("จำนวนสินค้า"), QStringLiteral("มูลค่าสินค้า")}}};
    // Every activation starts again from the quantity.
    c.activationResets = {{TopProducts::SortBy, 0}};
    c.columns = {
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO")},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME")},
        {QStringLiteral("รวมเงิน"), QStringLiteral("AMOUNT"), NumberMask},
        {kind.quantityHead, QStringLiteral("QTY"), NumberMask},
        {kind.countHead, QStringLiteral("LINES"), NumberMask},
    };
    c.totals = {{QStringLiteral("รวม"), QStringLiteral("amount"), NumberMask}};
    c.processCaption = QStringLiteral("ประมวลผล");
    c.printCaption = QStringLiteral("รายงาน");
    // Print is usable before any process. Because printRuns is set, print first calls process, so
    // every print recomputes the rows, and a failed run prints nothing.
    c.printBeforeRun = true;
    c.printRuns = true;
    c.rules = std::make_shared<TopProductsRules>(kind);
    // kind is copied into the callback, so the print keeps the kind the window was built with.
    c.printed = [kind](const ReportResult& result, const ReportParameters&, int) {
        return TopProductsReport(kind, result);
    };
    ReportChartConfig chart;
    chart.title = QStringLiteral("สินค้า 10 อันดับแรก");
    // Because categories is set, the chart takes its bars from TopProducts::Chart instead of
    // bucketing the rows by period.
    chart.categories = [](const QList<QVariantMap>& rows, const ReportParameters& p) {
        return TopProducts::Chart(rows, p);
    };
    c.chart = chart;
    return c;
}

ReportWindowConfig ReorderPointWindowConfig(ReorderPoint::Counting counting) {
    ReportWindowConfig c;
    c.objectName = QStringLiteral("reorderPoint");
    c.title = fixedTitle(QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"));
    c.choices = {{ReorderPoint::SortBy,
                  QStringLiteral("  จัดเรียงลำดับโดย  "),
                  {QStringLiteral("รหัสสินค้า / อะไหล่"), QStringLiteral("ชื่อสินค้า / อะไหล่")},
                  0,
                  false}};
    c.columns = {
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO")},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME")},
        {QStringLiteral("จำนวนต่ำสุด"), QStringLiteral("PRO_RORDER"), NumberMask},
        {QStringLiteral("จำนวนที่มี"), QStringLiteral("ON_HAND"), NumberMask},
    };
    // An empty process caption hides the process button, so the rows are computed only through the
    // print button, which runs a process first.
    c.processCaption.clear();
    c.printCaption = QStringLiteral("&รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.printBeforeRun = true;
    c.printRuns = true;
    c.rules = std::make_shared<ReorderPointRules>(counting);
    c.printed = [](const ReportResult& result, const ReportParameters&, int) {
        return ReorderPointReport(result);
    };
    return c;
}

ReportWindowConfig ProductMovementWindowConfig() {
    using namespace ProductMovement;
    ReportWindowConfig c;
    c.objectName = QStringLiteral("productMovement");
    c.title = WindowTitle;
    // This suffix is appended to the window title while a run is in progress.
    c.busySuffix = QStringLiteral(" ...กำลังประมวลผล...");
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("ช่วงเวลาเริ่มต้น");
    c.toCaption = QStringLiteral("สิ้นสุด");
    // Once a valid start date is entered, the end date becomes the last day of that start date's
    // month.
    c.fromSetsToMonthEnd = true;
    c.choices = {
        {Side,
         QStringLiteral(" สินค้าที่.....ในช่วงเวลาที่กำหนด "),
         {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")}},
        {Sort,
         QStringLiteral(" เรียงลำดับโดย "),
         {QStringLiteral("วันที่"), QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")}},
        {Filter,
         QStringLiteral(" กรองข้อมูล "),
         {QStringLiteral("กรอง"), QStringLiteral("ไม่กรอง")},
         1,
         false},
    };
    // Every process checks the Filter choice's option 1 again before the run.
    c.processResets = {{Filter, 1}};
    c.columns = {
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("PRO_NO")},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME")},
        {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("INV_NO")},
        {QStringLiteral("วันที่"), QStringLiteral("INV_DATE")},
        {QStringLiteral("จำนวน"), QStringLiteral("PRO_QTY"), AmountMask},
        {QStringLiteral("ราคา"), QStringLiteral("PRICE"), AmountMask},
    };
    c.totals = {
        {QStringLiteral("จำนวน / หน่วย :"), QStringLiteral("quantity")},
        {QStringLiteral("รวมเงิน"), QStringLiteral("amount")},
        {QStringLiteral("ภาษี :"), QStringLiteral("tax")},
    };
    // "PRO_NO" is the field whose value in the first row seeds the filter condition after a
    // process. Totals recomputes the totals from the narrowed rows whenever the filter is in
    // force.
    c.cellFilter = ReportCellFilter{QStringLiteral(" เงื่อนไขในการกรอง "),
                                    QStringLiteral("เงื่อนไข"),
                                    Filter,
                                    0,
                                    1,
                                    FilterLabel,
                                    Totals,
                                    QStringLiteral("PRO_NO")};
    c.printCaption = QStringLiteral(" รายงาน 1");
    // Print stays disabled until the first process enables it.
    c.printBeforeRun = false;
    c.rules = std::make_shared<ProductMovementRules>();
    c.printed = [](const ReportResult& result, const ReportParameters& p, int) {
        return ProductMovementReport(p, result);
    };
    // By product: enabled when sorted by code or name, or while a filter is in force.
    const auto byProduct = [](const ReportParameters& p, bool filtered) {
        return filtered || p.choice(Sort) != 0;
    };
    // Both extra prints use the same layout function; its last argument picks the detailed form
    // (false) or the summary (true).
    c.morePrints = {
        {QStringLiteral("รายงาน 2"), QStringLiteral("byProductButton"),
         [](const ReportResult& r, const ReportParameters& p) {
             return ProductMovementByProductReport(p, r, false);
         },
         byProduct},
        {QStringLiteral("สรุป"), QStringLiteral("summaryButton"),
         [](const ReportResult& r, const ReportParameters& p) {
             return ProductMovementByProductReport(p, r, true);
         },
         byProduct},
    };
    return c;
}

ReportWindowConfig CostAndSalesWindowConfig() {
    using namespace CostAndSales;
    ReportWindowConfig c;
    c.objectName = QStringLiteral("costAndSales");
    c.title = fixedTitle(QStringLiteral("วิเคราะห์ราคาทุน - ราคาขาย "));
    // SortBy option 0 sorts by name and option 1 by code. TaxSystem's two options pick the tax
    // system the rules compute with.
    c.choices = {
        {SortBy, QStringLiteral("  เรียงลำดับโดย  "), {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")}},
        {TaxSystem,
         QStringLiteral("  ระบบภาษี    "),
         {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}},
    };
    c.columns = {
        {QStringLiteral("รหัส"), QStringLiteral("PRO_NO")},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("PRO_NAME")},
        {QStringLiteral("นำเข้า"), QStringLiteral("IN"), AmountMask},
        {QStringLiteral("จำหน่าย"), QStringLiteral("OUT"), AmountMask},
        {QStringLiteral("คงเหลือ"), QStringLiteral("BALANCE"), AmountMask},
        {QStringLiteral("ทุนรวม"), QStringLiteral("COST"), AmountMask},
        {QStringLiteral("จำหน่ายรวม"), QStringLiteral("SALES"), AmountMask},
        {QStringLiteral("ส่วนต่าง"), QStringLiteral("DIFF"), AmountMask},
    };
    c.processCaption = QStringLiteral("&ประมวลผล");
    c.printCaption = QStringLiteral("&รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.rules = std::make_shared<CostAndSalesRules>();
    c.printed = [](const ReportResult& result, const ReportParameters&, int) {
        return CostAndSalesReport(result);
    };
    return c;
}

ReportWindow* createBestSellers(const WindowContext& context) {
    return open(TopProductsWindowConfig(TopProductsKind::sales()), context);
}

ReportWindow* createMostBought(const WindowContext& context) {
    return open(TopProductsWindowConfig(TopProductsKind::purchases()), context);
}

ReportWindow* createReorderPoint(const WindowContext& context) {
    // The counting used is the header's default, Counting::shop().
    return open(ReorderPointWindowConfig(), context);
}

ReportWindow* createProductMovement(const WindowContext& context) {
    return open(ProductMovementWindowConfig(), context);
}

ReportWindow* createCostAndSales(const WindowContext& context) {
    return open(CostAndSalesWindowConfig(), context);
}
