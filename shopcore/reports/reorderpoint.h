#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// Products at the reorder point: the quantity on hand is the stored balance PRO_TOTAL plus
// the purchase lines not yet posted (STK_POST 2) less the sale lines not yet posted
// (STK_POST 1); a product is listed when it is at or below its minimum PRO_RORDER.
namespace ReorderPoint {
inline const QString SortBy = QStringLiteral("sortBy"); // 0 code, 1 name

// How a shop counts what it has: the repair shop also takes off the parts withdrawn for jobs
// and not yet posted (Service1, STK_POST 1), and lists only what is below the minimum.
struct Counting {
    bool withdrawals = false;
    bool belowOnly = false;
    static Counting shop() { return {}; }
    static Counting repairShop() { return {true, true}; }
};
} // namespace ReorderPoint

// Rows PRO_NO, PRO_NAME, PRO_RORDER and ON_HAND (doubles) in code or name order. The open
// lines are summed in two grouped queries, matched to the products by code regardless of case.
class ReorderPointRules : public ReportRules {
public:
    explicit ReorderPointRules(ReorderPoint::Counting counting = ReorderPoint::Counting::shop())
        : m_counting(counting) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;

private:
    ReorderPoint::Counting m_counting;
};

// "รายงานสินค้าถึงจุดสั่งซื้อ": code, name, minimum and quantity on hand.
Report ReorderPointReport(const ReportResult& result);
