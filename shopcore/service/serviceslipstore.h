#pragma once

#include "serviceslips.h"

#include <QSqlDatabase>

// Reads what the repair program's slips print, at the moment of printing: the settings, the
// shop with its logo (OF_MENU) and a job with its customer, lines and charge. Errors of the
// engine raise StoreError; nothing here shows a message.
namespace ServiceSlipStore {

SlipSettings settings(const QSqlDatabase& db);
ShopRecord shop(const QSqlDatabase& db);
// A job number that is not stored gives the data without a job.
JobSlipData job(const QSqlDatabase& db, const QString& servNo);
// The job as its return slip prints it. A return slip printed with tax is the job's tax
// invoice: the first print keeps the shop's and the customer's particulars with the job, and
// every later print shows those kept, whatever the registers say by then.
JobSlipData handedBack(const QSqlDatabase& db, const QString& servNo);

} // namespace ServiceSlipStore
