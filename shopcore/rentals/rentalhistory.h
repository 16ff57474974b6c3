#pragma once

#include "shopcore/registers/customerrecord.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// A customer's rental history: every rental line of the customer rented in a period, in the
// order chosen. It only reads.
namespace RentalHistory {

// "วันที่เช่า", "ครบกำหนด", "วันที่คืน", "เลขใบเช่า", "เลขใบคืน": each newest (greatest) first.
enum class Order { Borrowed, Due, Returned, RentalNumber, ReturnNumber };
QStringList OrderCaptions();

// The two lines of the address memo the history shows under the customer's name.
QStringList Memo(const CustomerRecord& customer);

// The days from the due day to today: negative before it, counted to today also for a line
// already returned.
qint64 DaysPastDue(const QDate& due, const QDate& today);

// The customer of the code; nullopt for a code not in the register (an empty one included).
std::optional<CustomerRecord> FindCustomer(const QSqlDatabase& db, const QString& code);

// The customer's lines rented from `from` to `to` (both days included): rows V_BILL, R_BILL,
// V_NAME, QTY (whole copies), D_BORROW, D_LIMIT, D_RETURN (date texts), COUNT_DAY, F_END,
// V_CODE and SUM_TOTAL (QTY x PRICE, Money). Lines without a return date or number come after
// the others in those orders.
QList<QVariantMap> Lines(const QSqlDatabase& db, const QString& customer, const QDate& from,
                         const QDate& to, Order order, const QDate& today);

} // namespace RentalHistory
