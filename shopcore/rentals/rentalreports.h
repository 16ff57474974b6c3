#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"
#include "shopcore/reports/tabularreport.h"

#include <QDate>

// The rental program's reports over the rental lines (v_rent) and the customer register: five
// lists of lines by their status, the popularity of the items, the customers by grade and the
// rental income of a period. Each computes its rows and totals here; its printed form is a
// TabularLayout.
namespace RentalReport {

// Choice names in ReportParameters::choices.
inline const QString Kind = QStringLiteral("kind");   // 0 VDO .. 4 others, 5 every kind
inline const QString Order = QStringLiteral("order"); // the order offered by each report
inline const QString Grade = QStringLiteral("grade"); // 0 A .. 3 D, 4 every grade
constexpr int EveryKind = 5;
constexpr int EveryGrade = 4;

// The period of ReportParameters (date texts) as dates; invalid when a text is not a date.
QDate PeriodStart(const ReportParameters& parameters);
QDate PeriodEnd(const ReportParameters& parameters);

// A quantity of copies as the reports count it: a whole number.
qint64 WholeCopies(double quantity);

} // namespace RentalReport

// One of the lists of rental lines by status (F_END): what the window shows and prints.
struct RentalStatusList {
    struct Column {
        QString caption;
        QString field;
    };
    QString objectName; // "TRflag1"
    QString caption;    // the window's caption
    QString status;     // F_END of the lines listed
    QString kindCaption; // "ประเภทรายการ", "ประเภทสินค้า"
    QString otherKinds; // "อื่นๆ", "อื่น ๆ"
    QList<Column> gridColumns;
    QString reportTitle;
    QList<Column> reportColumns;

    QStringList kindOptions() const;

    static RentalStatusList itemsOut();       // TRflag1, lines out
    static RentalStatusList returnedOnTime(); // TRflag2
    static RentalStatusList returnedLate();   // TRflag3
    static RentalStatusList lostPaid();       // TRflag5
    static RentalStatusList lostUnpaid();     // TRflag6: the lines out, as TRflag1
};

// The lines of the list's status rented in the period (both days included), of kind "5" (every
// line carries it) or of every kind up to "5", by name or by number, last first. Rows V_BILL,
// V_NAME, M_CODE, D_BORROW, D_LIMIT, D_RETURN (date texts), QTY (whole copies) and PRICE
// (Money); totals "count" (the copies) and "money" (PRICE of one copy per line, not
// multiplied by QTY).
class RentalStatusListRules : public ReportRules {
public:
    explicit RentalStatusListRules(RentalStatusList list) : m_list(std::move(list)) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;

private:
    RentalStatusList m_list;
};

// Every item ever rented (all lines, whatever their status) with the copies rented: rows
// V_CODE, V_NAME (the greatest name among its lines), MYMEDIA and MYCOUNT, least popular first,
// most popular first or by code.
class RentalPopularityRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// The customers of a grade (or all), by name or by code, last first: rows CUST_NO, CUST_GROUP,
// CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP, CUST_TEL, CUST_FAX and ADDRESS1 and
// ADDRESS2, the two printed address lines; total "count".
class RentalMemberListRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// Every line rented in the period whatever its status, in the order the lines were entered:
// rows V_BILL, V_NAME, QTY, FINE_BATH, SUM_TOTAL (QTY x PRICE), D_BORROW, D_RETURN, R_BILL;
// totals "copies", "rent", "fines" and "total" (rent and fines).
class RentalIncomeRules : public ReportRules {
public:
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
};

// The printed reports: a page header with the title and the page number, one row per record,
// the totals at the end.
Report RentalStatusListReport(const RentalStatusList& list, const ReportResult& result);
Report RentalPopularityReport(const ReportResult& result);
Report RentalMemberListReport(const ReportResult& result);
Report RentalIncomeReport(const ReportResult& result);
