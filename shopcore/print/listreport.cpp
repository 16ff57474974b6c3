/*
 * Builds a generic letter-size table report from column definitions, rows and totals that are
 * already formatted. The columns sit side by side from x = 0, and the sum of their widths sets
 * where the title, date, rules, totals and page number go. Each column gives a heading label and a
 * detail cell. The cell is bound to the column's field, or to the running line number when the
 * field is empty. The summary band stacks one caption and value per total under the column named
 * by that total's underField.
 */
#include "listreport.h"

#include "shopcore/print/cellstyle.h"

#include <QDate>

namespace {

constexpr double Left = 0;
constexpr double Row = 6;

// Day and month are zero-padded to two digits and the year is shifted by 543. Day 5 of month 3
// prints 05/03/ followed by the year plus 543.
QString todayText() {
    const QDate d = QDate::currentDate();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year() + 543);
}

} // namespace

Report listReport(const QString& title, const QList<ListColumn>& columns,
                  const QList<QVariantMap>& rows, const QList<ListTotal>& totals) {
    Report r;
    r.title = title;
    r.paper = PaperSize::letter();
    r.margins = {10, 12, 10, 10};
    // The table width is the plain sum of the column widths. With no columns it is 0, and the date
    // label then starts at −50.
    double width = 0;
    for (const ListColumn& c : columns)
        width += c.width;
    const ReportFont font = ReportFont::sans(9);
    const ReportFont bold = ReportFont::sans(9, true);

    ReportBand titleBand(BandKind::Title, QStringLiteral("title"), 12);
    titleBand.elements << ReportElement::label(QStringLiteral("title"), QRectF(Left, 0, width, 9),
                                               title, ReportFont::sans(14, true),
                                               Qt::AlignHCenter | Qt::AlignVCenter)
                       << ReportElement::label(
                              QStringLiteral("date"), QRectF(Left + width - 50, 0, 50, 9),
                              QStringLiteral("วันที่ ") + todayText(), font, RightMiddle);

    ReportBand heading(BandKind::ColumnHeader, QStringLiteral("columns"), Row + 1);
    ReportBand detail(BandKind::Detail, QStringLiteral("row"), Row);
    double x = Left;
    int i = 0;
    for (const ListColumn& c : columns) {
        // Each cell is inset 0.5 mm on both sides: a 20 mm column gives a 19 mm cell starting 0.5
        // mm in.
        const QRectF cell(x + 0.5, 0, c.width - 1, Row);
        heading.elements << ReportElement::label(QStringLiteral("col.%1").arg(i), cell, c.caption,
                                                 bold, c.align);
        if (c.field.isEmpty()) {
            // A column without a field prints the row's running number, named by its index like
            // the headings.
            detail.elements << ReportElement::system(QStringLiteral("cell.%1").arg(i), cell,
                                                     TextSource::LineNumber, QStringLiteral("%1"),
                                                     font, c.align);
        } else {
            // Detail cells with a field are named by that field, so two columns on the same field
            // give cells of the same name.
            detail.elements << ReportElement::value(QStringLiteral("cell.") + c.field, cell,
                                                    c.field, c.mask, font, c.align);
        }
        x += c.width;
        ++i;
    }
    heading.elements << ReportElement::line(QStringLiteral("rule.top"), QPointF(Left, 0),
                                            QPointF(Left + width, 0))
                     << ReportElement::line(QStringLiteral("rule.bottom"), QPointF(Left, Row + 0.5),
                                            QPointF(Left + width, Row + 0.5));

    // The height is one row per total plus 2 mm for the rule: three totals give 20 mm. With no
    // totals the band is 2 mm and holds only the rule.
    ReportBand summary(BandKind::Summary, QStringLiteral("totals"), Row * totals.size() + 2);
    summary.elements << ReportElement::line(QStringLiteral("rule.totals"), QPointF(Left, 0.5),
                                            QPointF(Left + width, 0.5));
    double y = 1;
    for (const ListTotal& t : totals) {
        double left = Left;
        // A total whose underField matches no column keeps 30 mm and lands after the last column,
        // at x equal to the table width.
        double cellWidth = 30;
        for (const ListColumn& c : columns) {
            if (c.field == t.underField) {
                cellWidth = c.width;
                break;
            }
            left += c.width;
        }
        // The caption fills the 39 mm just left of its value's column, right-aligned against it.
        summary.elements << ReportElement::label(QStringLiteral("totalCaption"),
                                                 QRectF(left - 40, y, 39, Row), t.caption, bold,
                                                 RightMiddle)
                         << ReportElement::label(QStringLiteral("total"),
                                                 QRectF(left + 0.5, y, cellWidth - 1, Row), t.value,
                                                 bold, RightMiddle);
        // Each total takes the next 6 mm row, starting 1 mm below the band's top under the rule.
        y += Row;
    }

    ReportBand footer(BandKind::PageFooter, QStringLiteral("footer"), Row);
    footer.elements << ReportElement::system(
        QStringLiteral("pageNumber"), QRectF(Left + width - 40, 0, 40, Row), TextSource::PageNumber,
        QStringLiteral("หน้า %1"), font, RightMiddle);
    r.bands << titleBand << heading << detail << summary << footer;
    r.rows = rows;
    return r;
}
