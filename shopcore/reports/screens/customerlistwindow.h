#pragma once

#include "shopcore/reports/screens/reportwindow.h"

struct WindowContext;

// "ทะเบียนลูกค้า": customers picked by code range, name, province, region or grade, printed as
// address labels or as a list; a configuration of the one ReportWindow.
ReportWindowConfig CustomerListWindowConfig();
ReportWindow* createCustomerList(const WindowContext& context);
