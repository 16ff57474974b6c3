#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// Sales and commission by salesperson: every sale document (kinds 1 and 2, any state) of a
// period by delivery or due date, with its salesperson's commission rate.
namespace SalesBySalesperson {
inline const QString SelectBy = QStringLiteral("selectBy"); // 0 INV_DATE, 1 DUE_DATE
inline const QString Show = QStringLiteral("show");   // 0 everyone, 1 one (ReportParameters::pick)
inline const QString Names = QStringLiteral("names"); // result text: the names to pick from
inline const QString MustRunFirst =
    QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");
// "วันที่ส่งของตั้งแต่" or "วันที่ครบชำระตั้งแต่".
QString FromCaption(const ReportParameters& parameters);
// "หมายเลขใบส่งของ = VATS2000001" for a grid row with a number; empty otherwise.
QString RowMessage(const QVariantMap& row);
} // namespace SalesBySalesperson

// Rows INV_NO, INV_DATE, DUE_DATE, SALE_NAME, SUM_TOTAL and TOTAL (Money), SALE_COM (the
// rate, 0 without a salesperson of that code), COMMISSION (TOTAL x rate / 100), CUST_NAME and
// SALE_NO, highest number first; totals "sales" (of SUM_TOTAL) and "commission". A run for
// everyone also gives the text "names": the salespeople's names of the rows, each once, from
// the last in text order to the first.
class SalesBySalespersonRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// "ผลงานพนักงานขาย": each document's amount before tax, rate and commission, a rule for
// remarks; the sales and commission totals on every page's foot.
Report SalesBySalespersonReport(const ReportParameters& parameters, const ReportResult& result);

// The salesperson register in name order: SALE_NO, SALE_NAME, SALE_TEL, SALE_COM.
class SalespersonListRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// "รายงานพนักงานขาย": running number, code, name, telephone, commission; the page number.
Report SalespersonListReport(const ReportResult& result);
