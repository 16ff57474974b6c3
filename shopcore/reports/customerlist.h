#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

#include <QDate>

// Customers selected by code range, name, province, region or grade, for address labels and
// the customer list. The start and end values travel in ReportParameters::from and ::to.
namespace CustomerList {
inline const QString Mode = QStringLiteral("mode"); // 0 code, 1 name, 2 province, 3 region, 4 grade
// The field a mode selects on and picks values from ("CUST_NO", "CUST_NAME", "CUST_ADD4", ...).
QString ModeField(int mode);
// Name and province select the values beginning with the end value; the others select from
// the start to the end value, whichever is the smaller first.
bool IsPrefixMode(int mode);
// The bounds of a start-and-end selection: the smaller text first (equal: start first).
QPair<QString, QString> Bounds(const QString& start, const QString& end);
// The five lines of a customer's address label.
QStringList LabelLines(const QVariantMap& customer);
} // namespace CustomerList

// The values to pick from: CUST_NO and CUST_NAME in code or name order, or the distinct values
// of the province, region or grade.
class CustomerPickListRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// The selected customers, every field, in the order of the mode's field. A prefix is matched
// as typed: "%" and "_" in it are plain characters.
class CustomerSelectionRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// Address labels two across on Letter paper, one per customer in the selection's order; the
// page number at the top. Items "label.C.L": column C (0, 1), line L (0 to 4).
Report CustomerLabelsReport(const ReportResult& selection);
// "รายงานข้อมูลลูกค้า": number, name, address, province and postcode; the page number below.
Report CustomerListReport(const ReportResult& selection, const QDate& today = QDate::currentDate());
