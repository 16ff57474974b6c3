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

} // namespace ServiceSlipStore
