/*
 * Turns a TabularLayout and a ReportResult into a Report made of bands. The page header holds the
 * headings and perhaps the page number, the column header its captions and two rules, then come
 * the optional group head and footer, one detail band per row, the summary, and a page footer.
 * Every x position is a running sum of column widths in millimetres from the left margin. Total
 * lines are placed by lineElements with their captions right-aligned before the leftmost cell. The
 * group bands find their ReportGroup at print time from the current line number.
 */
#include "tabularreport.h"

#include "shopcore/print/cellstyle.h"

namespace {

constexpr double Row = 6; // mm, one printed line

// The sum of the column widths: for the tax report, 20+24+46+28+22+27+24 = 191 mm.
double tableWidth(const TabularLayout& layout) {
    double width = 0;
    for (const TabularColumn& c : layout.columns)
        width += c.width;
    return width;
}

// Left edge and width of the named column; nullopt when there is none.
std::optional<QPair<double, double>> columnOf(const TabularLayout& layout, const QString& field) {
    double x = 0;
    for (const TabularColumn& c : layout.columns) {
        if (c.field == field)
            return QPair<double, double>(x, c.width);
        x += c.width;
    }
    return std::nullopt;
}

// The elements of total lines, from `top`, named "PREFIX.N.caption" and "PREFIX.N.FIELD".
QList<ReportElement> lineElements(const TabularLayout& layout, const QList<TabularLine>& lines,
                                  const QString& prefix, double top) {
    QList<ReportElement> out;
    const ReportFont bold{layout.font.family, layout.font.pointSize, true, false};
    const double width = tableWidth(layout);
    double y = top;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const TabularLine& line = lines[n];
        const QString stem = QStringLiteral("%1.%2.").arg(prefix).arg(n);
        // The caption ends at the leftmost column any cell sits under. For the tax page footer's
        // first line, TOTAL at 140 and TAX at 167 give 140, so the caption runs from 0 to 138.
        // Cells naming no column are dropped, and if all of them miss, the caption stops 2 mm
        // short of the full width.
        double firstCell = width;
        for (const TabularCell& cell : line.cells)
            if (const auto column = columnOf(layout, cell.underField))
                firstCell = std::min(firstCell, column->first);
        if (!line.caption.isEmpty()) {
            const QRectF rect = line.cells.isEmpty() ? QRectF(0, y, width - 1, Row)
                                                     : QRectF(0, y, firstCell - 2, Row);
            out << ReportElement::label(stem + QStringLiteral("caption"), rect, line.caption, bold,
                                        RightMiddle);
        }
        // Cells are inset 0.5 mm on each side, like the detail cells, so the totals line up under
        // the row values.
        for (const TabularCell& cell : line.cells)
            if (const auto column = columnOf(layout, cell.underField))
                out << ReportElement::label(stem + cell.underField,
                                            QRectF(column->first + 0.5, y, column->second - 1, Row),
                                            cell.text, bold, RightMiddle);
        // Each line takes one Row, so n lines need n × 6 mm; the callers size their bands from
        // this.
        y += Row;
    }
    return out;
}

} // namespace

Report TabularReport(const TabularLayout& layout, const ReportResult& result) {
    Report r;
    r.title = layout.title;
    r.paper = layout.paper;
    r.margins = layout.margins;
    r.rows = result.rows;
    const double width = tableWidth(layout);
    const ReportFont& font = layout.font;
    const ReportFont bold{font.family, font.pointSize, true, false};
    const auto pageNumber = [&](double y) {
        return ReportElement::system(QStringLiteral("pageNumber"), QRectF(width - 40, y, 40, Row),
                                     TextSource::PageNumber, layout.pageNumberPattern, font,
                                     RightMiddle);
    };

    ReportBand header(BandKind::PageHeader, QStringLiteral("header"), 0);
    double y = 0;
    for (qsizetype n = 0; n < layout.headings.size(); ++n) {
        const TabularHeading& h = layout.headings[n];
        // A heading is at least one Row high, or else 0.55 mm per point: 14 pt gives 7.7 mm, while
        // 10 pt gives 5.5, which is raised to 6.
        const double height = std::max(Row, h.points * 0.55);
        header.elements << ReportElement::label(
            QStringLiteral("heading.%1").arg(n), QRectF(0, y, width, height), h.text,
            ReportFont{font.family, h.points, h.bold, false}, h.align);
        y += height;
    }
    // The page number sits right-aligned in the last 40 mm at the top of the header, sharing the
    // first heading's line. With no headings, y becomes one Row so that the header still has room
    // for it.
    if (layout.pageNumberAt == TabularLayout::PageNumberAt::Header) {
        if (layout.headings.isEmpty())
            y = Row;
        header.elements << pageNumber(0);
    }
    header.height = y + 2;
    r.bands << header;

    ReportBand heads(BandKind::ColumnHeader, QStringLiteral("columns"), Row + 1);
    bool twoLines = false;
    // A single column with a second line makes every detail row 12 mm high, not just the rows
    // where that field has a value.
    for (const TabularColumn& c : layout.columns)
        twoLines = twoLines || !c.secondLine.isEmpty();
    ReportBand detail(BandKind::Detail, QStringLiteral("row"), twoLines ? 2 * Row : Row);
    double x = 0;
    for (const TabularColumn& c : layout.columns) {
        const QRectF cell(x + 0.5, 0, c.width - 1, Row);
        // A column with no field is keyed "number", so its elements are named col.number and
        // cell.number and it prints the running line number.
        const QString key = c.field.isEmpty() ? QStringLiteral("number") : c.field;
        heads.elements << ReportElement::label(QStringLiteral("col.") + key, cell, c.caption, bold,
                                               c.align);
        // A writeOn column gets a thin line just above the bottom of the cell instead of a value,
        // but a second line set on it still prints.
        if (c.writeOn)
            detail.elements << ReportElement::line(QStringLiteral("rule.") + key,
                                                   QPointF(x + 1, Row - 0.5),
                                                   QPointF(x + c.width - 1, Row - 0.5), 0.1);
        else if (c.field.isEmpty())
            detail.elements << ReportElement::system(QStringLiteral("cell.number"), cell,
                                                     TextSource::LineNumber, QStringLiteral("%1"),
                                                     font, c.align);
        else
            detail.elements << ReportElement::value(QStringLiteral("cell.") + c.field, cell,
                                                    c.field, c.mask, font, c.align);
        if (!c.secondLine.isEmpty())
            detail.elements << ReportElement::value(QStringLiteral("cell2.") + c.secondLine,
                                                    cell.translated(0, Row), c.secondLine, c.mask,
                                                    font, c.align);
        x += c.width;
    }
    heads.elements << ReportElement::line(QStringLiteral("rule.top"), QPointF(0, 0),
                                          QPointF(width, 0))
                   << ReportElement::line(QStringLiteral("rule.bottom"), QPointF(0, Row + 0.5),
                                          QPointF(width, Row + 0.5));
    r.bands << heads;

    if (!result.groupField.isEmpty() && (layout.groupHead || layout.groupFooter)) {
        // A group is found by the index of a row in it: a head is placed before its first
        // row is counted, a footer after its last one.
        const QList<ReportGroup> groups = result.groups;
        const QString field = result.groupField;
        // groups is copied into the lambda so it outlives the result. The search is linear, and a
        // group covers indexes first through first+count−1: first 3 and count 2 cover rows 3 and
        // 4. When no group covers the line, the head keeps its empty text.
        const auto groupOf = [groups](qsizetype row) -> const ReportGroup* {
            for (const ReportGroup& g : groups)
                if (row >= g.first && row < g.first + g.count)
                    return &g;
            return nullptr;
        };
        if (layout.groupHead) {
            ReportBand head(BandKind::GroupHeader, QStringLiteral("groupHead"), Row);
            head.groupField = field;
            head.elements << ReportElement::label(QStringLiteral("group"), QRectF(0, 0, width, Row),
                                                  {}, bold, LeftMiddle);
            const auto text = layout.groupHead;
            head.beforePrint = [text, groupOf](BandPrinting& p) {
                if (const ReportGroup* g = groupOf(p.lineNumber))
                    p.band.setText(QStringLiteral("group"), text(*g, p.row));
            };
            r.bands << head;
        }
        if (layout.groupFooter) {
            ReportBand foot(BandKind::GroupFooter, QStringLiteral("groupFooter"), Row);
            foot.groupField = field;
            const auto lines = layout.groupFooter;
            // The footer's closure keeps a copy of the layout because it runs at print time, after
            // this call has returned.
            const TabularLayout copy = layout;
            foot.beforePrint = [lines, groupOf, copy](BandPrinting& p) {
                // lineNumber − 1 is the last row of the group that just ended. The band is resized
                // to its lines plus 1 mm, and it is not printed when the callback gives no lines
                // or no group is found.
                const ReportGroup* g = groupOf(p.lineNumber - 1);
                const QList<TabularLine> made = g ? lines(*g) : QList<TabularLine>();
                p.band.elements = lineElements(copy, made, QStringLiteral("groupFooter"), 0);
                p.band.height = Row * made.size() + 1;
                p.print = !made.isEmpty();
            };
            r.bands << foot;
        }
    }
    r.bands << detail;

    if (!layout.summary.isEmpty()) {
        // The height is one Row per line plus 2 mm, with the rule at 0.5 mm and the lines starting
        // at 1 mm.
        ReportBand summary(BandKind::Summary, QStringLiteral("summary"),
                           Row * layout.summary.size() + 2);
        summary.elements << ReportElement::line(QStringLiteral("rule.summary"), QPointF(0, 0.5),
                                                QPointF(width, 0.5))
                         << lineElements(layout, layout.summary, QStringLiteral("summary"), 1);
        r.bands << summary;
    }

    // The footer height is its lines, one more Row for the page number, and 2 mm; the number goes
    // just under the lines. The tax report's two lines, with the number in the header, give 14 mm.
    const bool numberBelow = layout.pageNumberAt == TabularLayout::PageNumberAt::Footer;
    if (!layout.pageFooter.isEmpty() || numberBelow) {
        const double lines = Row * layout.pageFooter.size();
        ReportBand footer(BandKind::PageFooter, QStringLiteral("footer"),
                          lines + (numberBelow ? Row : 0) + 2);
        if (!layout.pageFooter.isEmpty())
            footer.elements << ReportElement::line(QStringLiteral("rule.footer"), QPointF(0, 0.5),
                                                   QPointF(width, 0.5))
                            << lineElements(layout, layout.pageFooter, QStringLiteral("footer"), 1);
        if (numberBelow)
            footer.elements << pageNumber(lines + 1);
        r.bands << footer;
    }
    return r;
}
