/*
 * Configures the shared ReportWindow for the repair job reports, the service charges report and
 * the parts reorder report. JobReportWindowConfig picks the period, choices, columns and totals by
 * report kind, with captions that vary by shop category. The factory functions hand these
 * configurations to new ReportWindow instances; the job report factory first reads the category
 * from the service settings on a connection of its own.
 */
#include "servicereportwindows.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/reports/screens/productreportwindows.h"
#include "shopcore/service/servicecharges.h"
#include "shopcore/service/servicesettings.h"
#include "shopcore/ui/windowcontext.h"

namespace {

using JobReport::Kind;

// Maps each kind to a distinct object name; the empty string is reached only for a value outside
// the enum.
QString objectNameOf(Kind kind) {
    switch (kind) {
    case Kind::Income:
        return QStringLiteral("incomeSummary");
    case Kind::Progress:
        return QStringLiteral("progressReport");
    case Kind::NotHandedBack:
        return QStringLiteral("notHandedBackReport");
    case Kind::ByCustomer:
        return QStringLiteral("customerReport");
    case Kind::ByTechnician:
        return QStringLiteral("technicianReport");
    case Kind::ByItemType:
        return QStringLiteral("itemTypeReport");
    }
    return {};
}

// The choice of every name or one, and the list of the names to pick one from.
void addNamePicker(ReportWindowConfig& c, Kind kind) {
    using namespace JobReport;
    // Item type reports word the single option as one type, while customer and technician reports
    // word it as one name.
    const bool type = kind == Kind::ByItemType;
    c.choices = {{Show,
                  QStringLiteral(" แสดง "),
                  {QStringLiteral("0. ทั้งหมด"),
                   type ? QStringLiteral("1. เฉพาะประเภท") : QStringLiteral("1. เฉพาะราย")}}};
    const QString caption = kind == Kind::ByCustomer ? QStringLiteral(" ชื่อลูกค้า ")
                            : kind == Kind::ByTechnician ? QStringLiteral(" ชื่อช่าง ")
                                                         : QStringLiteral(" ประเภทสินค้า ");
    // The picker is built from the Show key, 1 (the index of the single-name option), the Names
    // list and MustRunFirst.
    c.namePicker = ReportNamePicker{caption, Show, 1, Names, MustRunFirst};
    c.processResets = {{Show, 0}};
    c.rowMessage = RowMessage;
}

} // namespace

ReportWindowConfig JobReportWindowConfig(Kind kind, QChar category) {
    using namespace JobReport;
    ReportWindowConfig c;
    c.objectName = objectNameOf(kind);
    // The title is worked out once, with a leading space, and the lambda ignores its parameters,
    // so the title never changes while the window is open.
    const QString title = QStringLiteral(" ") + Title(kind, category);
    c.title = [title](const ReportParameters&) { return title; };
    c.busySuffix = QStringLiteral(" ...กำลังประมวลผล...");
    // Only the not-handed-back report has no date range; every other kind asks for from and to
    // dates.
    if (kind != Kind::NotHandedBack) {
        c.period = ReportWindowConfig::Period::DateRange;
        c.fromCaption = FromCaption(category);
        c.toCaption = QStringLiteral("ถึงวันที่");
        c.fromSetsToMonthEnd = true;
    }
    // Income chooses which date the range applies to, Progress filters by state, and the three
    // per-name kinds get the name picker; not-handed-back adds no choice.
    switch (kind) {
    case Kind::Income:
        c.choices = {
            {DateBy,
             QStringLiteral(" กำหนดเงื่อนไขโดย "),
             {QStringLiteral("วันรับซ่อม / รับแจ้งซ่อม"), QStringLiteral("วันที่ส่งคืน / ส่งงาน ให้ลูกค้า")}}};
        break;
    case Kind::Progress:
        c.choices = {{State,
                      QStringLiteral(" สถานะ "),
                      {QStringLiteral("0. ระหว่างซ่อม/รับแจ้ง"), QStringLiteral("1. ซ่อมเสร็จ"),
                       QStringLiteral("2. ส่งคืน/ส่งงาน "), QStringLiteral("ทุกประเภท")},
                      3}};
        break;
    case Kind::ByCustomer:
    case Kind::ByTechnician:
    case Kind::ByItemType:
        addNamePicker(c, kind);
        break;
    case Kind::NotHandedBack:
        break;
    }
    const ReportGridColumn number{QStringLiteral("เลขที่ใบรับ"), QStringLiteral("SERV_NO")};
    const ReportGridColumn takenIn{TakenInCaption(category), QStringLiteral("SERV_DATE")};
    const ReportGridColumn back{HandedBackCaption(category), QStringLiteral("RECV_DATE")};
    const ReportGridColumn description{DescriptionCaption(category), QStringLiteral("DESCRIPTION")};
    const ReportGridColumn amount{QStringLiteral("จำนวนเงิน"), QStringLiteral("TOTAL"), AmountMask};
    const ReportGridColumn state{QStringLiteral("สถานะ"), QStringLiteral("PROCESS")};
    // NotHandedBack shows the appointment date (EVAL_DATE) in place of the handed-back date;
    // customer and technician reports insert the name, and the technician report also adds the
    // rate and the technician's amount; Income and Progress use the six shared columns.
    switch (kind) {
    case Kind::NotHandedBack:
        c.columns = {number,      takenIn, {QStringLiteral("วันที่นัด"), QStringLiteral("EVAL_DATE")},
                     description, amount,  state};
        break;
    case Kind::ByCustomer:
        c.columns = {
            number,      takenIn, back, {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME")},
            description, amount,  state};
        break;
    case Kind::ByTechnician:
        c.columns = {number,
                     takenIn,
                     back,
                     {QStringLiteral("ชื่อช่าง"), QStringLiteral("MAKER_NAME")},
                     description,
                     amount,
                     {QStringLiteral("อัตรา % ช่าง"), QStringLiteral("MAKER_PERC")},
                     {QStringLiteral("เป็นเงิน"), QStringLiteral("FOR_MAKER"), AmountMask},
                     state};
        break;
    default:
        c.columns = {number, takenIn, back, description, amount, state};
        break;
    }
    // Total is always summed; the technician's share, ForMaker, is summed only in the technician
    // report.
    c.totals = {{QStringLiteral("รวมเงิน"), Total}};
    if (kind == Kind::ByTechnician)
        c.totals.append({QStringLiteral("รวมเงินช่าง"), ForMaker});
    c.processCaption = QStringLiteral("&ประมวลผล");
    c.printCaption = QStringLiteral("&รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.rules = std::make_shared<JobReportRules>(kind, category);
    // The print lambda copies kind and category and ignores its int argument.
    c.printed = [kind, category](const ReportResult& result, const ReportParameters& p, int) {
        return JobReportPrint(kind, category, p, result);
    };
    return c;
}

ReportWindowConfig ServiceChargesWindowConfig() {
    using namespace ServiceCharges;
    ReportWindowConfig c;
    c.objectName = QStringLiteral("serviceCharges");
    c.title = [](const ReportParameters&) { return QStringLiteral(" รายงานค่าตรวจ / บริการ"); };
    c.period = ReportWindowConfig::Period::DateRange;
    c.fromCaption = QStringLiteral("ตั้งแต่วันที่");
    c.toCaption = QStringLiteral("ถึงวันที่");
    c.fromSetsToMonthEnd = true;
    // The prefix choice offers PrefixOptions(); as its caption says, only entries whose code
    // starts with the chosen digits are listed.
    ReportChoice prefix{
        Prefix,
        QStringLiteral(
            "  เลือกรหัสนำหน้า  รายการตรวจซ่อม / บริการ  ( จะแสดงรายการที่นำหน้าด้วยตัวเลขที่กำหนด )  "),
        PrefixOptions(), 0, false};
    prefix.columns = 5;
    c.choices = {prefix};
    c.columns = {
        {QStringLiteral("รหัส"), QStringLiteral("SPR_NO")},
        {QStringLiteral("ค่าตรวจซ่อม /  บริการ"), QStringLiteral("DESCRIP")},
        {QStringLiteral("จำนวนเงิน"), QStringLiteral("SUM"), AmountMask},
        {QStringLiteral("เลขที่ใบรับ"), QStringLiteral("SERV_NO")},
        {QStringLiteral("วันที่"), QStringLiteral("SERV_DATE")},
    };
    c.totals = {{QStringLiteral("รวม"), Total}};
    c.processCaption.clear();
    c.printCaption = QStringLiteral("รายงาน");
    c.closeCaption = QStringLiteral("เ&ลิก");
    c.printBeforeRun = true;
    c.printRuns = true;
    c.rules = std::make_shared<ServiceChargesRules>();
    c.printed = [](const ReportResult& result, const ReportParameters& p, int) {
        return ServiceChargesReport(p, result);
    };
    return c;
}

// The connection lives only inside the try block to read the category and is closed before the
// window is built; the window gets the alias, not this connection.
QWidget* createJobReportWindow(Kind kind, const WindowContext& context) {
    QChar category;
    try {
        const Connection connection(context.alias, QStringLiteral("service_report"));
        category = ServiceSettings::read(connection.db()).category;
    } catch (const StoreError& e) {
        context.prompter->information(UserMessage(e));
        return nullptr;
    }
    return new ReportWindow(JobReportWindowConfig(kind, category), context.alias,
                            *context.prompter);
}

QWidget* createServiceChargesWindow(const WindowContext& context) {
    // Neither this window nor the reorder window reads settings when it opens.
    return new ReportWindow(ServiceChargesWindowConfig(), context.alias, *context.prompter);
}

QWidget* createPartsReorderWindow(const WindowContext& context) {
    // Reuses the product reorder configuration with the repair shop's counting.
    return new ReportWindow(ReorderPointWindowConfig(ReorderPoint::Counting::repairShop()),
                            context.alias, *context.prompter);
}
