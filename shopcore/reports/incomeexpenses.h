#pragma once

#include "shopcore/reports/reportrules.h"

// Income and expenses: every sale (Invoice) and every purchase (Order0) of a period by
// document date, whatever its kind and state.
namespace IncomeExpenses {
inline const QString Sale = QStringLiteral("sale");
inline const QString Purchase = QStringLiteral("purchase");
} // namespace IncomeExpenses

// Rows INV_NO, INV_DATE, SUM_TOTAL (Money) and SIDE ("sale" or "purchase"), the sales first,
// each side highest number first; totals "sales", "purchases" and "profit" (sales less
// purchases).
class IncomeExpensesRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};
