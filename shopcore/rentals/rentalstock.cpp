/*
 * Checks a rental against the database: the grade quota comes from the customer's grade row, and
 * the check weighs it and the bought copies against the copies already out.
 */
#include "rentalstock.h"

#include "shopcore/foundation/sql.h"

double GradeQuota(const QSqlDatabase& db, const QString& customerCode) {
    return scalar(db,
                  QStringLiteral("SELECT g.other_unit FROM customer c "
                                 "JOIN v_grade g ON g.grade = c.cust_group "
                                 "WHERE c.cust_no = :CODE"),
                  {{QStringLiteral("CODE"), customerCode}}, "GradeQuota")
        .toDouble();
}

RentalCheck RentalQuotaCheck(const QSqlDatabase& db, const QString& customerCode,
                             const QString& itemCode, double copies) {
    // The copies out are read once and used by both tests; the quota test comes first. Example:
    // quota 3, out 2, copies 2 gives -1, so QuotaUsedUp.
    const double out = RentalCopiesOut(db, itemCode);
    if (GradeQuota(db, customerCode) - out - copies < 0)
        return RentalCheck::QuotaUsedUp;
    if (RentalCopiesBought(db, itemCode) - out < copies)
        return RentalCheck::NotEnoughStock;
    return RentalCheck::Passed;
}
