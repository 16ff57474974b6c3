#pragma once

#include "documentnumber.h"
#include "lineamount.h"

#include <QSqlDatabase>

// What the document screens read once on their first activation.

// PREFIX1 .. PREFIX4 of a settings table: Kelmsys, or Sevrsys in the repair program.
SeriesPrefixes ReadSeriesPrefixes(const QSqlDatabase& db,
                                  const QString& settingsTable = QStringLiteral("Kelmsys"));
// VAT_INCL of the shop record: whether the register's selling prices include the tax.
bool ReadPricesIncludeVat(const QSqlDatabase& db);
// VAT_REG of the shop record: false only for a shop that said it is not registered for VAT.
bool ReadVatRegistered(const QSqlDatabase& db);
// CASH_CUST of the shop record, trimmed: the walk-in customer a new sale starts with.
QString ReadWalkInCustomer(const QSqlDatabase& db);
// SCALE1 .. SCALE5 of the price levels.
PriceLevels ReadPriceLevels(const QSqlDatabase& db);
