#pragma once

#include "shopcore/reports/reportrules.h"

// Puts the shop's name, tax identification number and place of business (the shop record)
// into the result's texts "shopName", "shopTaxId" and "shopBranch" ("สำนักงานใหญ่",
// "สาขาที่ 00001", empty when not set), for the printed headings.
void AddShopTexts(const QSqlDatabase& db, ReportResult& result);
