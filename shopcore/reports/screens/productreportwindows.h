#pragma once

#include "shopcore/reports/reorderpoint.h"
#include "shopcore/reports/screens/reportwindow.h"
#include "shopcore/reports/topproducts.h"

struct WindowContext;

// The product analyses of the retail program's "รายงาน" menu, as configurations of the one
// ReportWindow. The repair program shows the reorder point with its own counting.
ReportWindowConfig TopProductsWindowConfig(const TopProductsKind& kind);
ReportWindowConfig
ReorderPointWindowConfig(ReorderPoint::Counting counting = ReorderPoint::Counting::shop());
ReportWindowConfig ProductMovementWindowConfig();
ReportWindowConfig CostAndSalesWindowConfig();

ReportWindow* createBestSellers(const WindowContext& context);
ReportWindow* createMostBought(const WindowContext& context);
ReportWindow* createReorderPoint(const WindowContext& context);
ReportWindow* createProductMovement(const WindowContext& context);
ReportWindow* createCostAndSales(const WindowContext& context);
