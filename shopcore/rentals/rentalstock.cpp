#include "rentalstock.h"

#include "shopcore/foundation/sql.h"

namespace {

// The copies bought for renting: purchase lines taken from the rental register.
double copiesBought(const QSqlDatabase& db, const QString& itemCode) {
    return scalar(db,
                  QStringLiteral("SELECT coalesce(sum(pro_qty), 0) FROM order_rent1 "
                                 "WHERE pro_no = :CODE AND stk_post = 2"),
                  {{QStringLiteral("CODE"), itemCode}}, "RentalStock")
        .toDouble();
}

} // namespace

double RentalCopiesOut(const QSqlDatabase& db, const QString& itemCode) {
    return scalar(db,
                  QStringLiteral("SELECT coalesce(sum(qty), 0) FROM v_rent "
                                 "WHERE v_code = :CODE AND stk_post = 1"),
                  {{QStringLiteral("CODE"), itemCode}}, "RentalCopiesOut")
        .toDouble();
}

double RentalStock(const QSqlDatabase& db, const QString& itemCode) {
    return copiesBought(db, itemCode) - RentalCopiesOut(db, itemCode);
}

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
    const double out = RentalCopiesOut(db, itemCode);
    if (GradeQuota(db, customerCode) - out - copies < 0)
        return RentalCheck::QuotaUsedUp;
    if (copiesBought(db, itemCode) - out < copies)
        return RentalCheck::NotEnoughStock;
    return RentalCheck::Passed;
}
