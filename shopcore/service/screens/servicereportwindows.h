#pragma once

#include "shopcore/reports/screens/reportwindow.h"
#include "shopcore/service/jobreports.h"

struct WindowContext;
class QWidget;

// The repair program's "รายงาน" windows, as configurations of the one ReportWindow. The job
// reports' captions follow the kind of repair shop (CATAGORY).
ReportWindowConfig JobReportWindowConfig(JobReport::Kind kind, QChar category);
ReportWindowConfig ServiceChargesWindowConfig();

// A job report reads the kind of repair shop when it opens; when the data cannot be reached
// the engine's message goes through the prompter and there is no window (nullptr).
QWidget* createJobReportWindow(JobReport::Kind kind, const WindowContext& context);
QWidget* createServiceChargesWindow(const WindowContext& context);
QWidget* createPartsReorderWindow(const WindowContext& context);
