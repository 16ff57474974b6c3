/*
 * Turns a Report into pages of positioned items by walking its rows from top to bottom. The
 * Layouter works on its own copy of the report and keeps a running vertical position, the page
 * list, the detail-row counter and the page-count items still waiting for a total. run places
 * group footers, group headers and details for each row, then the final footers and the summary,
 * closes the last page, and only then writes the page count into the waiting items. Every band is
 * copied before its hook runs. placeHere places page furniture with no overflow check; place and
 * placeSummary break to a new page first when the band would run into the footer.
 */
#include "reportlayouter.h"

#include "shopcore/print/displaymask.h"

namespace {

constexpr double Tolerance = 0.01; // mm; rounding of heights must not push a band over

// Passed to bands printed outside the rows; their Field elements resolve against no values.
const QVariantMap NoRow;

class Layouter {
public:
    explicit Layouter(const Report& report) : m_report(report) {
        // The hook edits only the Layouter's copy. It runs before the paper, margins, bands or
        // rows are read.
        if (m_report.beforePrint)
            m_report.beforePrint(m_report);
        m_out.title = m_report.title;
        m_out.documentNumber = m_report.documentNumber;
        m_out.paper = m_report.paper;
        m_out.margins = m_report.margins;
    }

    LaidOutReport run() {
        startPage();
        QList<const ReportBand*> headers = bandsOf(BandKind::GroupHeader);
        QList<const ReportBand*> footers = bandsOf(BandKind::GroupFooter);
        const ReportBand* detail = m_report.band(BandKind::Detail);
        const QList<QVariantMap>& rows = m_report.rows;
        // Footers run in reverse list order for the groups whose field changed, and receive the
        // row that ended the group. Headers then run in list order with the new row. For example,
        // with groups A and B listed in that order, when only B's field changes between two rows,
        // only B's footer and then B's header print.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i > 0)
                for (auto f = footers.rbegin(); f != footers.rend(); ++f)
                    if (groupChanged(**f, rows[i - 1], rows[i]))
                        place(**f, rows[i - 1]);
            for (const ReportBand* h : headers)
                if (i == 0 || groupChanged(*h, rows[i - 1], rows[i]))
                    place(*h, rows[i]);
            // The counter advances even when there is no Detail band. Group headers of this row
            // were placed before the increment and saw the previous number; the detail sees its
            // own 1-based number.
            ++m_line;
            if (detail)
                place(*detail, rows[i]);
        }
        // After the last row, every group footer prints once with that row. With no rows, no group
        // footer prints.
        if (!rows.isEmpty())
            for (auto f = footers.rbegin(); f != footers.rend(); ++f)
                place(**f, rows.last());
        if (const ReportBand* summary = m_report.band(BandKind::Summary))
            placeSummary(*summary);
        finishPage();
        // This comes after finishPage, so the count includes the last page.
        resolvePageCounts();
        return m_out;
    }

private:
    struct PendingCount {
        qsizetype page;
        qsizetype item;
        QString pattern;
    };

    QList<const ReportBand*> bandsOf(BandKind kind) const {
        // These pointers point into m_report.bands, which stays unchanged during run.
        QList<const ReportBand*> out;
        for (const ReportBand& b : m_report.bands)
            if (b.kind == kind)
                out << &b;
        return out;
    }

    static bool groupChanged(const ReportBand& band, const QVariantMap& before,
                             const QVariantMap& now) {
        // A field missing from both rows yields two invalid QVariants, which compare equal, so the
        // group does not change.
        return before.value(band.groupField) != now.value(band.groupField);
    }

    double footerTop() const {
        const ReportBand* footer = m_report.band(BandKind::PageFooter);
        // For example, 297 mm paper with a 10 mm bottom margin and a 15 mm footer gives 272 mm.
        return m_report.paper.height() - m_report.margins.bottom - (footer ? footer->height : 0);
    }

    // A band that does not fit above the footer starts a new page, unless the page is empty
    // (a band taller than a page is printed anyway rather than looping for ever) or a roll.
    bool overflows(double height) const {
        // With footerTop at 272 mm and m_y at 260 mm, a 12.005 mm band still fits, while a 12.02
        // mm band starts a new page.
        return !m_report.paper.roll && m_pageHasBody && m_y + height > footerTop() + Tolerance;
    }

    // Page numbers are 1-based: the number of pages started so far.
    int pageNumber() const { return int(m_out.pages.size()); }

    void startPage() {
        // The page header, title and column header leave m_pageHasBody false. The first body band
        // on each page therefore never triggers a page break.
        m_out.pages.append(LaidOutPage{});
        m_y = m_report.margins.top;
        m_pageHasBody = false;
        if (const ReportBand* header = m_report.band(BandKind::PageHeader))
            placeHere(*header, NoRow);
        if (pageNumber() == 1)
            if (const ReportBand* title = m_report.band(BandKind::Title))
                placeHere(*title, NoRow);
        if (const ReportBand* columns = m_report.band(BandKind::ColumnHeader))
            placeHere(*columns, NoRow);
    }

    void finishPage() {
        if (const ReportBand* footer = m_report.band(BandKind::PageFooter)) {
            // A roll's footer follows the content.
            if (!m_report.paper.roll)
                m_y = footerTop();
            // The foot of a page counts the rows placed on it and before it, not the row
            // that did not fit.
            ReportBand copy = *footer;
            BandPrinting printing{copy, NoRow, m_placedLines, pageNumber()};
            if (copy.beforePrint)
                copy.beforePrint(printing);
            if (printing.print)
                put(copy, NoRow);
        }
        if (m_report.paper.roll)
            m_out.paper.size.setHeight(m_y + m_report.margins.bottom);
    }

    // Runs the hook on this printing's copy; false when the band is left out.
    bool prepare(ReportBand& copy, const QVariantMap& row) {
        // The hook sees the current page even when the band then overflows onto the next one. Any
        // height it sets is the height the overflow check uses.
        BandPrinting printing{copy, row, m_line, pageNumber()};
        if (copy.beforePrint)
            copy.beforePrint(printing);
        return printing.print;
    }

    void placeHere(const ReportBand& band, const QVariantMap& row) {
        ReportBand copy = band;
        if (prepare(copy, row))
            put(copy, row);
    }

    void place(const ReportBand& band, const QVariantMap& row) {
        ReportBand copy = band;
        if (!prepare(copy, row))
            return;
        if (overflows(copy.height)) {
            finishPage();
            startPage();
        }
        put(copy, row);
        m_pageHasBody = true;
        if (band.kind == BandKind::Detail)
            m_placedLines = m_line;
    }

    void placeSummary(const ReportBand& band) {
        ReportBand copy = band;
        if (!prepare(copy, NoRow))
            return;
        if (overflows(copy.height)) {
            finishPage();
            startPage();
        }
        if (copy.atPageBottom && !m_report.paper.roll)
            m_y = std::max(m_y, footerTop() - copy.height);
        put(copy, NoRow);
    }

    QString resolve(const ReportElement& e, const QVariantMap& row) const {
        QString value;
        switch (e.source) {
        case TextSource::Fixed:
            // Fixed text gets no substitution, so a "%1" in it prints as written.
            return e.text;
        case TextSource::Field:
            value = DisplayMask::format(row.value(e.field), e.mask);
            break;
        case TextSource::PageNumber:
            value = QString::number(pageNumber());
            break;
        case TextSource::LineNumber:
            // In group footers and the summary this is the number of the last row placed.
            value = QString::number(m_line);
            break;
        case TextSource::PageCount:
            return e.text; // filled in once the pages are counted
        }
        QString out = e.text;
        return out.replace(QLatin1String("%1"), value);
    }

    // Records the band at m_y. Each visible element becomes an item shifted by the left margin and
    // m_y. m_y advances by the band's height even when elements reach beyond it.
    void put(const ReportBand& band, const QVariantMap& row) {
        LaidOutPage& page = m_out.pages.last();
        page.bands.append(
            {band.kind, band.name, m_y, band.height, band.kind == BandKind::Detail ? m_line : 0});
        const QPointF origin(m_report.margins.left, m_y);
        for (const ReportElement& e : band.elements) {
            if (!e.visible)
                continue;
            PageItem item;
            item.kind = e.kind;
            item.name = e.name;
            item.rect = e.rect.translated(origin);
            item.font = e.font;
            item.align = e.align;
            item.wrap = e.wrap;
            item.penWidth = e.penWidth;
            item.picture = e.picture;
            if (e.kind == ElementKind::Text || e.kind == ElementKind::Barcode ||
                e.kind == ElementKind::QrCode)
                item.text = resolve(e, row);
            // A page-count text is not fitted because its final text is not yet known, so it keeps
            // its designed font.
            if (e.kind == ElementKind::Text && e.source != TextSource::PageCount) {
                // A text longer than its box wraps or shrinks inside it, never runs into the
                // next item.
                const FittedText fitted =
                    fitText(item.text, item.font, item.rect.size(), item.wrap);
                item.font = fitted.font;
                item.wrap = fitted.wrap;
            }
            if (e.source == TextSource::PageCount)
                m_pageCounts.append({m_out.pages.size() - 1, page.items.size(), e.text});
            page.items.append(item);
        }
        m_y += band.height;
    }

    void resolvePageCounts() {
        const QString count = QString::number(m_out.pages.size());
        for (const PendingCount& p : m_pageCounts) {
            QString text = p.pattern;
            // Every "%1" in the element's pattern becomes the total number of pages.
            m_out.pages[p.page].items[p.item].text = text.replace(QLatin1String("%1"), count);
        }
    }

    Report m_report;
    LaidOutReport m_out;
    double m_y = 0;
    // Running detail number, advanced once per row in run.
    int m_line = 0;
    int m_placedLines = 0; // detail rows placed so far
    bool m_pageHasBody = false;
    QList<PendingCount> m_pageCounts;
};

} // namespace

LaidOutReport layoutReport(const Report& report) {
    // The report is copied, so each call runs the hooks again on a fresh copy.
    return Layouter(report).run();
}
