/*
 * Builds the customer register's window configuration and opens a ReportWindow on it. One
 * sort-mode choice drives both the computed selection and a pick list of customers: the pick
 * bounds derive the pick list's columns, the field picked and whether a start entry exists from
 * the mode chosen. The computed selection fills the grid and feeds two prints, the list and the
 * address labels. createCustomerList hands the configuration, with the context's alias and
 * prompter, to a new window.
 */
#include "customerlistwindow.h"

#include "shopcore/reports/customerlist.h"
#include "shopcore/ui/windowcontext.h"

ReportWindowConfig CustomerListWindowConfig() {
    using namespace CustomerList;
    ReportWindowConfig c;
    c.objectName = QStringLiteral("TCustLBL");
    // Option indexes 0 to 4 are the mode values that ModeField, IsPrefixMode and the heads lookup
    // below receive, so reordering these options changes all three.
    c.choices = {{Mode,
                  QStringLiteral("เรียงลำดับโดย"),
                  {QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("จังหวัด"),
                   QStringLiteral("-----"), QStringLiteral("เกรด")},
                  0,
                  false}};
    ReportPickBounds b;
    b.modeChoice = Mode;
    b.pickRules = std::make_shared<CustomerPickListRules>();
    // Modes 0 and 1 show code and name; any other mode shows one column, the head at that index
    // with ModeField's field. For example, mode 2 gives "จังหวัด". heads has five entries, so the
    // mode must stay below 5.
    b.pickColumns = [](const ReportParameters& p) -> QList<ReportGridColumn> {
        static const QStringList heads{QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"),
                                       QStringLiteral("จังหวัด"), QStringLiteral("ภาค"),
                                       QStringLiteral("กลุ่ม")};
        const int mode = p.choice(Mode);
        if (mode <= 1)
            return {{heads[0], QStringLiteral("CUST_NO")}, {heads[1], QStringLiteral("CUST_NAME")}};
        return {{heads[mode], ModeField(mode)}};
    };
    b.pickField = [](const ReportParameters& p) { return ModeField(p.choice(Mode)); };
    // A start entry exists only for modes that IsPrefixMode rejects.
    b.hasStart = [](const ReportParameters& p) { return !IsPrefixMode(p.choice(Mode)); };
    b.startCaption = QStringLiteral("เริ่มต้น");
    b.endCaption = QStringLiteral("สิ้นสุด");
    b.searchCaption = QStringLiteral("ค้นหา");
    b.showPickCaption = QStringLiteral("แสดงข้อมูลทั้งหมด");
    b.showSelectedCaption = QStringLiteral("แสดงเฉพาะข้อมูลที่เลือก");
    b.pickTitle = QStringLiteral("รายงานลูกค้า  แสดงข้อมูลทั้งหมด");
    b.selectedTitle = QStringLiteral("รายงานลูกค้า  แสดงเฉพาะข้อมูลที่เลือก");
    c.pickBounds = b;
    c.columns = {
        {QStringLiteral("รหัสลูกค้า"), QStringLiteral("CUST_NO")},
        {QStringLiteral("ที่อยู่"), QStringLiteral("CUST_ADD1")},
        {QStringLiteral("ตำบล/แขวง"), QStringLiteral("CUST_ADD2")},
        {QStringLiteral("อำเภอ/เขต"), QStringLiteral("CUST_ADD3")},
        {QStringLiteral("จังหวัด"), QStringLiteral("CUST_ADD4")},
        {QStringLiteral("ภาค"), QStringLiteral("CUST_ADD5")},
        {QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("CUST_ZIP")},
        {QStringLiteral("โทรศัพท์"), QStringLiteral("CUST_TEL")},
        {QStringLiteral("แฟกซ์"), QStringLiteral("CUST_FAX")},
        {QStringLiteral("เครดิต"), QStringLiteral("CUST_CRE")},
        {QStringLiteral("ส่วนลด"), QStringLiteral("CUST_DISC")},
        {QStringLiteral("กลุ่ม"), QStringLiteral("CUST_GROUP")},
        {QStringLiteral("CUST_FLAG"), QStringLiteral("CUST_FLAG")},
        {QStringLiteral("CUST_HEAD"), QStringLiteral("CUST_HEAD")},
        {QStringLiteral("CUST_NAME"), QStringLiteral("CUST_NAME")},
        {QStringLiteral("CUST_ATTN"), QStringLiteral("CUST_ATTN")},
    };
    c.processCaption = QStringLiteral("สร้างรายงาน");
    c.printCaption = QStringLiteral("รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    // Before a selection is built both print an empty sheet.
    c.printBeforeRun = true;
    c.rules = std::make_shared<CustomerSelectionRules>();
    // The tab argument is ignored, so the list always prints the whole result.
    c.printed = [](const ReportResult& result, const ReportParameters&, int) {
        return CustomerListReport(result);
    };
    // The label print's enabling test returns true for any parameters and filter state.
    c.morePrints = {{QStringLiteral("พิมพ์ป้ายชื่อลูกค้า"), QStringLiteral("labelsButton"),
                     [](const ReportResult& result, const ReportParameters&) {
                         return CustomerLabelsReport(result);
                     },
                     [](const ReportParameters&, bool) { return true; }}};
    return c;
}

// The window is created without a parent, so the caller owns it.
ReportWindow* createCustomerList(const WindowContext& context) {
    return new ReportWindow(CustomerListWindowConfig(), context.alias, *context.prompter);
}
