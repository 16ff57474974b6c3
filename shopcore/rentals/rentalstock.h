#pragma once

#include "shopcore/documents/stockonhand.h"

#include <QSqlDatabase>
#include <QString>

// The copies of one item a customer's grade allows (OTHER_UNIT of the customer's grade in
// v_grade); 0 for an unknown customer or a grade without a record.
double GradeQuota(const QSqlDatabase& db, const QString& customerCode);

// What the counter checks before renting copies of an item: the grade quota less the copies
// out must stay at zero or above, and the rental stock must cover the copies.
enum class RentalCheck { Passed, QuotaUsedUp, NotEnoughStock };
RentalCheck RentalQuotaCheck(const QSqlDatabase& db, const QString& customerCode,
                             const QString& itemCode, double copies);
