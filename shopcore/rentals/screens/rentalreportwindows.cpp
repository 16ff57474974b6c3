/*
 * Builds the configurations of the four rental report windows and opens them. Each config starts
 * from a shared base and adds its choices, grid columns, totals and a rules object. Its printed
 * callback turns the window's result into the report to print. The create functions only pair a
 * config with the context's alias and prompter.
 */
#include "rentalreportwindows.h"

#include "shopcore/print/cellstyle.h"
#include "shopcore/ui/windowcontext.h"

namespace {

// Money format of the money totals; CountPattern and AmountMask come from the cell style header.
const QString MoneyPattern = QStringLiteral("##,###,###.##");
const QString Copies = QStringLiteral("รายการ");
const QString Baht = QStringLiteral("บาท");

// What every rental report window shares: its caption, the buttons and an empty start.
ReportWindowConfig base(const QString& objectName, const QString& caption) {
    ReportWindowConfig c;
    c.objectName = objectName;
    // The caption is captured by value, so the title outlives the caller's string; the parameters
    // are ignored, so the title never changes.
    c.title = [caption](const ReportParameters&) { return caption; };
    c.processCaption = QStringLiteral("&ประมวลผล");
    c.printCaption = QStringLiteral("&รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.printBeforeRun = false;
    return c;
}

// The rental dates of a period, from the first to the last of this month; a "from" date sets
// "to" to the end of its month.
void rentalPeriod(ReportWindowConfig& c) {
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("ตั้งแต่วันที่");
    c.toCaption = QStringLiteral("ถึงวันที่");
    c.fromSetsToMonthEnd = true;
}

// A choice group that runs the report as soon as it changes.
ReportChoice choice(const QString& name, const QString& caption, const QStringList& options) {
    ReportChoice c{name, caption, options};
    c.runsAtOnce = true;
    return c;
}

ReportWindow* open(ReportWindowConfig config, const WindowContext& context) {
    // The config is moved into the window; each create call builds a fresh one.
    return new ReportWindow(std::move(config), context.alias, *context.prompter);
}

} // namespace

ReportWindowConfig RentalStatusListWindowConfig(const RentalStatusList& list) {
    // Caption, kind choice and grid columns all come from the list passed in, so one function
    // serves every status list.
    ReportWindowConfig c = base(list.objectName, list.caption);
    rentalPeriod(c);
    c.choices = {choice(RentalReport::Kind, list.kindCaption, list.kindOptions()),
                 choice(RentalReport::Order, QStringLiteral("  เรียงลำดับโดย  "),
                        {QStringLiteral("ชื่อ"), QStringLiteral("เลขใบสำคัญ")})};
    // Each of the list's columns becomes one grid column, in the list's order.
    for (const RentalStatusList::Column& column : list.gridColumns)
        c.columns << ReportGridColumn{column.caption, column.field};
    // Two totals, a count in items and money in baht, with "0" and "0.00" as their zero texts.
    c.totals = {
        {QStringLiteral("รวม"), QStringLiteral("count"), CountPattern, QStringLiteral("0"), Copies},
        {QStringLiteral("รวมเงิน"), QStringLiteral("money"), MoneyPattern, QStringLiteral("0.00"),
         Baht}};
    // The rules get their own copy of the list.
    c.rules = std::make_shared<RentalStatusListRules>(list);
    // The list is captured by value, so the callback keeps its copy after the caller's list is
    // gone; the third argument is ignored.
    c.printed = [list](const ReportResult& result, const ReportParameters&, int) {
        return RentalStatusListReport(list, result);
    };
    return c;
}

ReportWindowConfig RentalPopularityWindowConfig() {
    // No rentalPeriod call here, so this window's period stays as base leaves it.
    ReportWindowConfig c = base(QStringLiteral("TRproduct2"), QStringLiteral(" สินค้าที่ได้รับความนิยม"));
    // One order choice of three: least popular, most popular, or item code.
    c.choices = {
        choice(RentalReport::Order, QStringLiteral("เรียงลำดับจาก"),
               {QStringLiteral("นิยมต่ำสุด"), QStringLiteral("นิยมสูงสุด"), QStringLiteral("รหัสสินค้า")})};
    c.columns = {{QStringLiteral("รหัสสินค้า"), QStringLiteral("V_CODE")},
                 {QStringLiteral("ชื่อสินค้า"), QStringLiteral("V_NAME")},
                 {QStringLiteral("ประเภทสื่อ"), QStringLiteral("MYMEDIA")},
                 {QStringLiteral("จำนวนที่เช่า"), QStringLiteral("MYCOUNT")}};
    c.rules = std::make_shared<RentalPopularityRules>();
    c.printed = [](const ReportResult& result, const ReportParameters&, int) {
        return RentalPopularityReport(result);
    };
    return c;
}

ReportWindowConfig RentalMemberListWindowConfig() {
    ReportWindowConfig c = base(QStringLiteral("TRmember1"), QStringLiteral(" รายงานทะเบียนลูกค้า"));
    // Grades A to D, with a last option for every grade.
    c.choices = {choice(RentalReport::Grade, QStringLiteral(" เกรด"),
                        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("D"), QStringLiteral("ทุกประเภท")}),
                 choice(RentalReport::Order, QStringLiteral(" เรียงลำดับโดย "),
                        {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")})};
    c.columns = {{QStringLiteral("รหัสสมาชิก"), QStringLiteral("CUST_NO")},
                 {QStringLiteral("เกรด"), QStringLiteral("CUST_GROUP")},
                 {QStringLiteral("ชื่อสมาชิก"), QStringLiteral("CUST_NAME")},
                 {QStringLiteral("ที่อยู่"), QStringLiteral("ADDRESS1")},
                 {QStringLiteral("จังหวัด"), QStringLiteral("CUST_ADD4")},
                 {QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("CUST_ZIP")},
                 {QStringLiteral("โทร."), QStringLiteral("CUST_TEL")},
                 {QStringLiteral("โทร./Fax"), QStringLiteral("CUST_FAX")}};
    // A single total: the count of members, in items.
    c.totals = {{QStringLiteral("รวม"), QStringLiteral("count"), CountPattern, QStringLiteral("0"),
                 Copies}};
    c.rules = std::make_shared<RentalMemberListRules>();
    c.printed = [](const ReportResult& result, const ReportParameters&, int) {
        return RentalMemberListReport(result);
    };
    return c;
}

ReportWindowConfig RentalIncomeWindowConfig() {
    ReportWindowConfig c = base(QStringLiteral("TRdebit1"), QStringLiteral(" รายรับ"));
    // The income window takes the same period rules as the status lists.
    rentalPeriod(c);
    // Only the fine and price columns carry AmountMask; the rest show their fields unformatted.
    c.columns = {{QStringLiteral("เลขใบสำคัญเช่า"), QStringLiteral("V_BILL")},
                 {QStringLiteral("ชื่อสินค้า"), QStringLiteral("V_NAME")},
                 {QStringLiteral("จำนวนเช่า"), QStringLiteral("QTY")},
                 {QStringLiteral("ค่าปรับ"), QStringLiteral("FINE_BATH"), AmountMask},
                 {QStringLiteral("ราคา"), QStringLiteral("SUM_TOTAL"), AmountMask},
                 {QStringLiteral("ว.ด.ป. เช่า"), QStringLiteral("D_BORROW")},
                 {QStringLiteral("ว.ด.ป. คืน"), QStringLiteral("D_RETURN")},
                 {QStringLiteral("เลขใบสำคัญคืน"), QStringLiteral("R_BILL")}};
    // Four totals: copies rented, fines, rent and their sum, each with its own zero text.
    c.totals = {{QStringLiteral("จำนวนเช่า"), QStringLiteral("copies"), CountPattern,
                 QStringLiteral("0"), Copies},
                {QStringLiteral("ค่าปรับ"), QStringLiteral("fines"), MoneyPattern,
                 QStringLiteral("0.00"), Baht},
                {QStringLiteral("ค่าเช่า"), QStringLiteral("rent"), MoneyPattern,
                 QStringLiteral("0.00"), Baht},
                {QStringLiteral("รวมเงิน"), QStringLiteral("total"), MoneyPattern,
                 QStringLiteral("0.00"), Baht}};
    c.rules = std::make_shared<RentalIncomeRules>();
    c.printed = [](const ReportResult& result, const ReportParameters&, int) {
        return RentalIncomeReport(result);
    };
    return c;
}

// Each create function builds a fresh config and opens a new window on it.
ReportWindow* createRentalStatusList(const RentalStatusList& list, const WindowContext& context) {
    return open(RentalStatusListWindowConfig(list), context);
}

ReportWindow* createRentalPopularity(const WindowContext& context) {
    return open(RentalPopularityWindowConfig(), context);
}

ReportWindow* createRentalMemberList(const WindowContext& context) {
    return open(RentalMemberListWindowConfig(), context);
}

ReportWindow* createRentalIncome(const WindowContext& context) {
    return open(RentalIncomeWindowConfig(), context);
}
