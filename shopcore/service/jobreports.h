#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// The reports over repair jobs: income, progress, jobs not handed back, by customer, by
// technician with commission and by item type. The captions, titles and the description of an
// item follow the kind of repair shop (CATAGORY: '0' vehicles, '1' call-outs, '2' others).
namespace JobReport {

enum class Kind { Income, Progress, NotHandedBack, ByCustomer, ByTechnician, ByItemType };

inline const QString DateBy = QStringLiteral("dateBy");     // income: 0 taken in, 1 handed back
inline const QString State = QStringLiteral("state");       // progress: 0, 1, 2, 3 every state
inline const QString Show = QStringLiteral("show");         // 0 every one, 1 one (pick)
inline const QString Names = QStringLiteral("names");       // result text: the names to pick from
inline const QString Total = QStringLiteral("total");       // Σ TOTAL
inline const QString ForMaker = QStringLiteral("forMaker"); // Σ FOR_MAKER (technicians)
inline const QString MustRunFirst =
    QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");
inline const QString Legend = QStringLiteral("สถานะ 0.ระหว่างซ่อม/รับแจ้ง  1.ซ่อมเสร็จ  2.ส่งมอบให้ลูกค้า");

// The report's title ("รายงานสรุปรายรับ", "รายงานลูกค้ายังไม่มารับ", ...).
QString Title(Kind kind, QChar category);
// "วันที่รับรถตั้งแต่", "วันที่รับแจ้งตั้งแต่" or "วันที่รับซ่อมตั้งแต่".
QString FromCaption(QChar category);
// "ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", ending "สถานที่" for '1' and "เลขทะเบียน" for '0'.
QString DescriptionCaption(QChar category);
// The printed date heads: taken in and handed back.
QString TakenInCaption(QChar category);
QString HandedBackCaption(QChar category);
// "หมายเลขใบรับเครื่อง = SERV1000001" for a grid row.
QString RowMessage(const QVariantMap& row);
// Whether the report narrows to one name and by which field (CUST_NAME, MAKER_NAME, TYPE).
bool HasNamePicker(Kind kind);
QString PickField(Kind kind);

} // namespace JobReport

// Rows SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, CUST_NAME, TYPE, DESCRIPTION, MAKER_NAME,
// MAKER_PERC (double), FOR_MAKER and TOTAL (Money), PROCESS (int), newest job number first;
// totals "total" and "forMaker". A run over every name of a report with a name list also gives
// the text "names". Date ranges compare the job's dates in calendar order, both ends included.
class JobReportRules : public ReportRules {
public:
    JobReportRules(JobReport::Kind kind, QChar category) : m_kind(kind), m_category(category) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;

private:
    JobReport::Kind m_kind;
    QChar m_category;
};

// The printed report: title and page number on every page, one line per job, and after the
// last the total "รวมเงิน" (and the technicians' share) with the legend of the states.
Report JobReportPrint(JobReport::Kind kind, QChar category, const ReportParameters& parameters,
                      const ReportResult& result);
