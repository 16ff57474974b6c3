#pragma once

#include "shopcore/reports/reportrules.h"

// Puts the shop's name and tax identification number (the shop record) into the result's
// texts "shopName" and "shopTaxId", for the printed headings.
void AddShopTexts(const QSqlDatabase& db, ReportResult& result);
