#pragma once

#include "shopcore/reports/journals.h"
#include "shopcore/reports/screens/reportwindow.h"
#include "shopcore/reports/taxreports.h"

struct WindowContext;

// The report windows of the retail program's "รายงาน" menu, as configurations of the one
// ReportWindow.
ReportWindowConfig TaxReportWindowConfig(const TaxReportKind& kind);
ReportWindowConfig JournalWindowConfig(const JournalKind& kind);
ReportWindowConfig SalesBySalespersonWindowConfig();
ReportWindowConfig IncomeExpensesWindowConfig();
// The Z reports of the days chosen, or of the month of the first of them.
ReportWindowConfig ZReportsWindowConfig();

ReportWindow* createSalesTaxReport(const WindowContext& context);
ReportWindow* createPurchaseTaxReport(const WindowContext& context);
ReportWindow* createSalesJournal(const WindowContext& context);
ReportWindow* createPurchaseJournal(const WindowContext& context);
// The rental program's purchases of copies: the same two windows on Order_Rent.
ReportWindow* createRentalPurchaseTaxReport(const WindowContext& context);
ReportWindow* createRentalPurchaseJournal(const WindowContext& context);
ReportWindow* createSalesBySalesperson(const WindowContext& context);
ReportWindow* createIncomeExpenses(const WindowContext& context);
ReportWindow* createZReports(const WindowContext& context);
// "ทะเบียนพนักงาน": the salesperson list goes straight to its preview; no window of its own
// (nullptr), a failure told through the prompter.
QWidget* previewSalespersonList(const WindowContext& context);
