/*
 * Declares four rental report windows, each both as a ReportWindowConfig and as a create function
 * that builds a ReportWindow from a WindowContext; only the status list takes its data, a
 * RentalStatusList, from the caller.
 */
#pragma once

#include "shopcore/rentals/rentalreports.h"
#include "shopcore/reports/screens/reportwindow.h"

struct WindowContext;

// The rental program's report windows, as configurations of the one ReportWindow.
ReportWindowConfig RentalStatusListWindowConfig(const RentalStatusList& list);
ReportWindowConfig RentalPopularityWindowConfig();
ReportWindowConfig RentalMemberListWindowConfig();
ReportWindowConfig RentalIncomeWindowConfig();

ReportWindow* createRentalStatusList(const RentalStatusList& list, const WindowContext& context);
ReportWindow* createRentalPopularity(const WindowContext& context);
ReportWindow* createRentalMemberList(const WindowContext& context);
ReportWindow* createRentalIncome(const WindowContext& context);
