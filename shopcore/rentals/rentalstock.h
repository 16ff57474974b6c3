#pragma once

#include <QSqlDatabase>
#include <QString>

// The rental stock rule, in one place for the counter and the items register: the copies of an
// item bought for renting (purchase lines of Order_Rent1 taken from the rental register,
// STK_POST 2) less the copies out (rental lines with STK_POST 1, lines still being entered
// included). A register adds PRO_TOTAL to it for the quantity on hand; the counter does not.
double RentalStock(const QSqlDatabase& db, const QString& itemCode);

// The copies of the item out with any customer.
double RentalCopiesOut(const QSqlDatabase& db, const QString& itemCode);

// The copies of one item a customer's grade allows (OTHER_UNIT of the customer's grade in
// v_grade); 0 for an unknown customer or a grade without a record.
double GradeQuota(const QSqlDatabase& db, const QString& customerCode);

// What the counter checks before renting copies of an item: the grade quota less the copies
// out must stay at zero or above, and the rental stock must cover the copies.
enum class RentalCheck { Passed, QuotaUsedUp, NotEnoughStock };
RentalCheck RentalQuotaCheck(const QSqlDatabase& db, const QString& customerCode,
                             const QString& itemCode, double copies);
