#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QVariantMap>

// The rental lines left with a temporary number: a rental entered and never finished (V_BILL
// "TEMP...") or a return saved and never finished (R_BILL "TEMP...").
namespace RentalCleanup {

// Rows AUTO, V_BILL and R_BILL of the lines whose rental number (or, with `returns`, whose
// return number) is temporary, in the order of that number.
QList<QVariantMap> TemporaryLines(const QSqlDatabase& db, bool returns);

// Deletes the whole rental line, also when it was listed for its return. A line that no longer
// carries a temporary number (finished meanwhile at a counter) or is gone is left alone: false.
bool Remove(const QSqlDatabase& db, qint64 id);

} // namespace RentalCleanup
