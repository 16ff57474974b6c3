#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// The Z reports that closed the shifts of a day or of a month, every station's, in the order
// they were made.
namespace ZReports {
inline const QString Span = QStringLiteral("span"); // 0 the days chosen, 1 the month of "from"
// The money columns of the rows, each also a total of the same name.
const QStringList& amountFields();
// The first and last day the report covers.
std::pair<QString, QString> Period(const ReportParameters& parameters);
} // namespace ZReports

// Rows Z_NO, Z_DATE, Z_TIME ("HH:mm"), STATION, Z_USER, SALE_COUNT and the amounts (Money)
// SALE_CASH, SALE_TRANSFER, SALE_CARD, SALE_CREDIT, RETURNS, DISCOUNT, TAX, EXPECTED, COUNTED,
// DIFFERENCE, by date, time and number; a total of each amount; the shop texts.
class ZReportsRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

Report ZReportsReport(const ReportParameters& parameters, const ReportResult& result);
