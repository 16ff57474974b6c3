#pragma once

#include "scalecode.h"

#include <QSqlDatabase>

// The scales' code layouts of the shop (ScaleCode), in prefix order.
namespace ScaleCodeStore {

QList<ScaleLayout> read(const QSqlDatabase& db);
// Replaces every layout with these, in one transaction.
void write(const QSqlDatabase& db, const QList<ScaleLayout>& layouts);

} // namespace ScaleCodeStore
