/*
 * Builds the rows of a receipt-roll slip in millimetres: columnOf places the printed column on the
 * roll, and Rows appends labels, lines and pictures to a band at a running y that each call moves
 * down by what it added. Heights come from heightOf, which wraps the text at the column's width,
 * so a row is one Row tall or as tall as its wrapped lines. Callers create a Rows over a band, add
 * rows in order from top to bottom, then read y() to set the band's height.
 */
#include "rollslip.h"

#include "paper.h"

#include "shopcore/print/cellstyle.h"

#include <algorithm>

namespace RollSlip {

namespace {
// Lower bound on the column width once the left offset is taken off.
constexpr double MinimumWidth = 30; // mm, whatever the left offset takes
} // namespace

ReportFont font(bool bold) {
    return ReportFont::sans(9, bold);
}

// Left centres the printable width on the roll; only a positive offset narrows the width, never
// below MinimumWidth. Were the print width 72 on an 80 mm roll with an offset of 5, the column
// would be left 4, width 67.
Column columnOf(double rollWidth, double leftOffset) {
    const double print = PaperSize::rollPrintWidth(rollWidth);
    return {(rollWidth - print) / 2, std::max(MinimumWidth, print - std::max(0.0, leftOffset))};
}

// 511 dots gives the narrow roll, 512 or more the wide one.
double rollWidthForDots(int dotsPerLine) {
    return dotsPerLine < 512 ? PaperSize::RollNarrow : PaperSize::RollWide;
}

// A text of zero or one wrapped row keeps the caller's `row` (Row + 1 for a shop name); only two
// or more rows switch to the font's line height.
double heightOf(const QString& text, const ReportFont& font, double width, double row) {
    const WrappedText w = wrapText(text, font, width);
    return w.rows <= 1 ? row : w.rows * lineHeightMm(font);
}

// Wrap is set so the painter breaks the text inside the box that heightOf measured.
void Rows::text(const QString& name, const QString& text, const ReportFont& font,
                Qt::Alignment align, double row) {
    const double height = heightOf(text, font, m_c.width, row);
    ReportElement e =
        ReportElement::label(name, QRectF(m_c.left, m_y, m_c.width, height), text, font, align);
    e.wrap = true;
    m_band.elements << e;
    m_y += height;
}

void Rows::pair(const QString& leftName, const QString& leftText, const QString& rightName,
                const QString& rightText, bool sideBySide) {
    const ReportFont f = font();
    const double leftWidth = textWidthMm(leftText, f);
    // The 3 mm slack keeps the two texts from touching; the left box gets 1 mm more than its text,
    // and the right text is right-aligned in what remains.
    if (sideBySide && leftWidth + textWidthMm(rightText, f) + 3 <= m_c.width) {
        m_band.elements << ReportElement::label(leftName, QRectF(m_c.left, m_y, leftWidth + 1, Row),
                                                leftText, f);
        m_band.elements << ReportElement::label(
            rightName, QRectF(m_c.left + leftWidth + 1, m_y, m_c.width - leftWidth - 1, Row),
            rightText, f, RightMiddle);
        m_y += Row;
        return;
    }
    text(leftName, leftText, f);
    text(rightName, rightText, f, RightMiddle);
}

void Rows::amount(const QString& name, const QString& caption, const QString& value, bool bold) {
    entry(QStringLiteral("cap.") + name, caption, name, value, bold);
}

void Rows::entry(const QString& captionName, const QString& caption, const QString& valueName,
                 const QString& value, bool bold) {
    const ReportFont valueFont = font(bold);
    // The value takes at most 45% of the column, so a wide amount cannot squeeze its caption to
    // nothing.
    const double valueWidth = std::min(m_c.width * 0.45, textWidthMm(value, valueFont) + 2);
    const double captionWidth = m_c.width - valueWidth;
    const double height = heightOf(caption, font(), captionWidth);
    ReportElement cap = ReportElement::label(
        captionName, QRectF(m_c.left, m_y, captionWidth, height), caption, font());
    cap.wrap = true;
    m_band.elements << cap;
    // The value sits on the caption's last row (m_y + height - Row), so a caption that wraps has
    // its amount level with where it ends.
    m_band.elements << ReportElement::label(
        valueName, QRectF(m_c.left + captionWidth, m_y + height - Row, valueWidth, Row), value,
        valueFont, RightMiddle);
    m_y += height;
}

void Rows::picture(const QString& name, const QImage& picture, double height) {
    // A null picture adds nothing and leaves y where it was.
    if (picture.isNull())
        return;
    // The width follows the picture's aspect ratio, capped at the column: a 100×50 picture at
    // height 20 is 40 mm wide, centred. The max(1, …) guards against a height of zero.
    const double width =
        std::min(m_c.width, height * picture.width() / std::max(1, picture.height()));
    m_band.elements << ReportElement::image(
        name, QRectF(m_c.left + (m_c.width - width) / 2, m_y, width, height), picture);
    // 1 mm of space after the picture.
    m_y += height + 1;
}

void Rows::field(const QString& name, const QString& caption, const QString& value) {
    const ReportFont f = font();
    const double captionWidth = textWidthMm(caption, f) + 2;
    const double valueWidth = m_c.width - captionWidth;
    // The caption and value are stacked when the value would get less than half the column or
    // would wrap onto a second row.
    if (valueWidth < m_c.width / 2 || heightOf(value, f, valueWidth) > Row) {
        text(QStringLiteral("cap.") + name, caption, f);
        text(name, value, f);
        return;
    }
    m_band.elements << ReportElement::label(QStringLiteral("cap.") + name,
                                            QRectF(m_c.left, m_y, captionWidth, Row), caption, f);
    m_band.elements << ReportElement::label(
        name, QRectF(m_c.left + captionWidth, m_y, valueWidth, Row), value, f);
    m_y += Row;
}

void Rows::rule(const QString& name) {
    // The line runs through the middle of a 1 mm strip.
    m_band.elements << ReportElement::line(name, QPointF(m_c.left, m_y + 0.5),
                                           QPointF(m_c.left + m_c.width, m_y + 0.5));
    m_y += 1;
}

void Rows::signature(const QString& name, const QString& caption) {
    const double width = std::min(m_c.width, 50.0);
    const double left = m_c.left + (m_c.width - width) / 2;
    // Two empty rows are left above the line for the signature itself.
    m_y += 2 * Row;
    m_band.elements << ReportElement::line(QStringLiteral("rule.") + name, QPointF(left, m_y),
                                           QPointF(left + width, m_y));
    m_y += 0.5;
    text(QStringLiteral("cap.") + name, caption, font(), CentreMiddle);
}

} // namespace RollSlip
