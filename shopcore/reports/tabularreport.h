#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

#include <functional>

// The printed form most reports share: heading lines, column heads, one line per computed
// row, group heads and footers, total lines, and the page number. A report is then a
// configuration of columns and lines over its ReportResult.
//
// Items are named for tests: "heading.N" (N from 0), "pageNumber", "col.FIELD" (a column
// head), "cell.FIELD" (a row's cell), "group" (a group head), "groupFooter.N.caption" and
// "groupFooter.N.FIELD", "summary.N.caption" and "summary.N.FIELD", "footer.N.caption" and
// "footer.N.FIELD" (page footer lines), "cell2.FIELD" (a row's second line).
struct TabularColumn {
    QString caption;
    QString field;     // key of the rows; empty: the running number of the row
    QString mask;      // display mask (displaymask.h)
    double width = 20; // mm
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool writeOn = false; // no value: a blank rule to write on ("rule.FIELD")
    // A field printed on a second line under the first ("cell2.FIELD"); a layout with one
    // makes every row two lines high.
    QString secondLine = {};
};

struct TabularHeading {
    QString text;
    double points = 10;
    bool bold = false;
    Qt::Alignment align = Qt::AlignHCenter | Qt::AlignVCenter;
};

// A text printed under a column.
struct TabularCell {
    QString underField;
    QString text;
};

// A line of totals: its caption right-aligned before the first cell (across the whole
// width when there are no cells), then the cells under their columns.
struct TabularLine {
    QString caption;
    QList<TabularCell> cells;
};

struct TabularLayout {
    QString title; // the print job's and the PDF's name
    QList<TabularHeading> headings;
    QList<TabularColumn> columns;
    // Group heads and footers, when the result has groups (ReportResult::groupField).
    std::function<QString(const ReportGroup&, const QVariantMap& firstRow)> groupHead;
    std::function<QList<TabularLine>(const ReportGroup&)> groupFooter;
    QList<TabularLine> summary;    // once, after the last row
    QList<TabularLine> pageFooter; // at the foot of every page, the same on each
    enum class PageNumberAt { Header, Footer } pageNumberAt = PageNumberAt::Header;
    QString pageNumberPattern = QStringLiteral("หน้า %1");
    PaperSize paper = PaperSize::letter();
    PageMargins margins = {10, 10, 10, 10};
    ReportFont font = ReportFont::sans(9);
};

// The report of those rows in that form; the columns run from the left margin.
Report TabularReport(const TabularLayout& layout, const ReportResult& result);
