#pragma once

#include "shopcore/reports/journals.h"
#include "shopcore/reports/screens/reportwindow.h"
#include "shopcore/reports/taxreports.h"

struct WindowContext;

// The report windows of the retail program's "รายงาน" menu, as configurations of the one
// ReportWindow.
ReportWindowConfig TaxReportWindowConfig(const TaxReportKind& kind);
ReportWindowConfig JournalWindowConfig(const JournalKind& kind);

ReportWindow* createSalesTaxReport(const WindowContext& context);
ReportWindow* createPurchaseTaxReport(const WindowContext& context);
ReportWindow* createSalesJournal(const WindowContext& context);
ReportWindow* createPurchaseJournal(const WindowContext& context);
