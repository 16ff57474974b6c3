#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// The lines of the jobs of a period whose code begins with a chosen two-character prefix
// ("00" .. "09": the service charges and checks), in code order.
namespace ServiceCharges {
inline const QString Prefix = QStringLiteral("prefix"); // option N: the prefix "0N"
inline const QString Total = QStringLiteral("total");
QStringList PrefixOptions(); // "00" .. "09"
} // namespace ServiceCharges

// Rows SPR_NO, DESCRIP, SUM (Money), SERV_NO and SERV_DATE; the total "total" of SUM. A line
// without a code never matches a prefix.
class ServiceChargesRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// "รายงานค่าตรวจซ่อม / บริการ": running number, code, description, amount, date; "รวม".
Report ServiceChargesReport(const ReportParameters& parameters, const ReportResult& result);
