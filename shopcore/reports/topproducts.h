#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportchart.h"
#include "shopcore/reports/reportrules.h"

#include <QDate>

// The best-selling products (sale lines) or the most-bought ones (purchase lines): every line
// of every date, free-text lines under their typed code and name.
struct TopProductsKind {
    QString lineTable;    // "invoice1" or "order1"
    QString objectName;   // "bestSellers", "mostBought"
    QString windowTitle;  // " สินค้าขายดี"
    QString reportTitle;  // "รายงานขายสินค้า"
    QString quantityHead; // "จำนวนขาย"
    QString countHead;    // "จำนวนครั้งที่ขาย"

    static TopProductsKind sales();
    static TopProductsKind purchases();
};

namespace TopProducts {
inline const QString SortBy = QStringLiteral("sortBy"); // 0 quantity, 1 value
// The bars of the chart: the first `count` rows, by quantity or value as sorted.
ReportChartData Chart(const QList<QVariantMap>& rows, const ReportParameters& parameters,
                      int count = 10);
} // namespace TopProducts

// Rows PRO_NO, PRO_NAME, LINES (the number of lines, double), AMOUNT (Money, the sum of
// PRICE) and QTY (double, the sum of PRO_QTY), one per code and name, highest quantity (or
// value) first; the total "amount".
class TopProductsRules : public ReportRules {
public:
    explicit TopProductsRules(TopProductsKind kind) : m_kind(std::move(kind)) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;

private:
    TopProductsKind m_kind;
};

// "รายงานขายสินค้า" (or "รายงานซื้อสินค้า") of `today`: number, code, name, amount, quantity
// and line count, then "รวม"; the page number below.
Report TopProductsReport(const TopProductsKind& kind, const ReportResult& result,
                         const QDate& today = QDate::currentDate());
