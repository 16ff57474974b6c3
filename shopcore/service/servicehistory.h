#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// What was done before: the repairs of one item by its serial or registration number, the
// repairs of one customer by name, and the uses of one spare part by its code. A search
// matches the whole text as typed (letter case and trailing characters included).
namespace ServiceHistory {

enum class Kind { Serial, Customer, Part };

// The field of a found or listed row that a search looks for: SER_NO1, CUST_NAME or SPR_NO.
QString SearchField(Kind kind);

// A page of the list of every entry, in the order of the store (jobs by number, lines as
// withdrawn), from the entry after `after` (null: from the first).
struct ListPage {
    QList<QVariantMap> rows;
    QVariant last; // the key to read the next page after
    bool more = false;
};
ListPage List(const QSqlDatabase& db, Kind kind, const QVariant& after, int count);

} // namespace ServiceHistory

// The entries whose field is exactly ReportParameters::pick (none for an empty text). Job rows:
// SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, SER_NO1, RECV_DATE, STATUS, DAMAGE, REM, in job order.
// Part rows: SPR_NO, DESCRIP, QTY (double), U_NAME, P_PERU (Money), SERV_NO and SERV_DATE (the
// job's date), in job order.
class ServiceHistoryRules : public ReportRules {
public:
    explicit ServiceHistoryRules(ServiceHistory::Kind kind) : m_kind(kind) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;

private:
    ServiceHistory::Kind m_kind;
};

// The printed history of the rows found for `searched`: "ประวัติการซ่อม ของ : " + the serial
// number or the customer, or "ประวัติการใช้อะไหล่ : " + the code and the part's name.
Report ServiceHistoryReport(ServiceHistory::Kind kind, const QString& searched,
                            const ReportResult& result);
