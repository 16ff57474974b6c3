#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"
#include "shopcore/reports/rowfilter.h"

// Products bought (purchase kinds 3 and 4) or sold (sale kinds 1 and 2) in a period: one row
// per document line whose code is a product's, with its document's number and date.
namespace ProductMovement {
inline const QString Side = QStringLiteral("side");     // 0 bought, 1 sold
inline const QString Sort = QStringLiteral("sort");     // 0 date, 1 code, 2 name
inline const QString Filter = QStringLiteral("filter"); // 0 filter on, 1 off
// "สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด" or "สินค้าที่ ขาย ในช่วงเวลาที่กำหนด".
QString SelectionText(const ReportParameters& parameters);
QString WindowTitle(const ReportParameters& parameters);
// The totals "quantity" (of PRO_QTY), "amount" (the lines' values with tax added for kinds 2
// and 4, at each row's VAT_RATE) and "tax" over these rows.
QList<ReportTotal> Totals(const QList<QVariantMap>& rows);
// The condition label of a clicked column's field ("รหัสสินค้า =").
QString FilterLabel(const QString& field);
} // namespace ProductMovement

// Rows PRO_NO, PRO_NAME, INV_NO, INV_DATE, PRO_QTY (double), PRICE (Money) and VAT_RATE (the
// document's own rate, or for a purchase the rate of its date), latest date,
// highest code or last name first; the totals of ProductMovement::Totals.
class ProductMovementRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// " รายงาน 1": the lines with their documents, then the amount and tax totals.
Report ProductMovementReport(const ReportParameters& parameters, const ReportResult& result);
// "รายงาน 2" grouped by product (its code when sorted by code, else its name); with
// `summaryOnly` ("สรุป") the group heads and the totals only.
Report ProductMovementByProductReport(const ReportParameters& parameters,
                                      const ReportResult& result, bool summaryOnly);
