#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// Cost and sales per product from the lines not yet posted to stock: purchases (STK_POST 2)
// in, sales (STK_POST 1) out. The six figures are double-precision sums.
namespace CostAndSales {
inline const QString SortBy = QStringLiteral("sortBy");       // 0 name, 1 code
inline const QString TaxSystem = QStringLiteral("taxSystem"); // 0 flat-rate, 1 VAT: no effect
} // namespace CostAndSales

// Rows PRO_NO, PRO_NAME, IN, OUT, BALANCE (IN - OUT), COST, SALES and DIFF (SALES - COST),
// one per product in name or code order. COST and SALES are the lines' values with tax added
// for kinds 4 and 2, 0 unless above zero. The open lines are summed per code by the engine in
// the same statement as the products, not by queries per product.
class CostAndSalesRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// "ทะเบียนสินค้า - ราคาทุน" with the shop's name; each page's foot carries the sums of cost,
// sales and difference from the first row up to the last one of that page.
Report CostAndSalesReport(const ReportResult& result);
