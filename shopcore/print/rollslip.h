#pragma once

#include "shopcore/print/reportdefinition.h"

// The pieces every slip on a receipt roll is made of: the printed column of the roll and rows
// added down it, each as tall as its text needs (Thai broken between words), so that a long
// name never runs into the next row on either roll width.
namespace RollSlip {

constexpr double Row = 5; // mm, one row of the slip's font

ReportFont font(bool bold = false);

// The printed column: centred where the printer reaches, narrowed by a left offset (which moves
// the whole slip right).
struct Column {
    double left = 0;
    double width = 0;
};
Column columnOf(double rollWidth, double leftOffset = 0);

// The roll width a printer head of that many dots a line prints on: 80 mm from 512 dots up.
double rollWidthForDots(int dotsPerLine);

// The height a text takes in a box of that width: one row, or as many rows of the font as its
// words need.
double heightOf(const QString& text, const ReportFont& font, double width, double row = Row);

// Adds rows down the column of a band.
class Rows {
public:
    Rows(ReportBand& band, const Column& column, double y) : m_band(band), m_c(column), m_y(y) {}

    double y() const { return m_y; }
    void skip(double mm) { m_y += mm; }

    // A text across the column.
    void text(const QString& name, const QString& text, const ReportFont& font,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double row = Row);
    // Two texts on one row when they fit side by side, else each on its own row.
    void pair(const QString& leftName, const QString& leftText, const QString& rightName,
              const QString& rightText, bool sideBySide);
    // A caption at the left and its value at the right; a long caption takes more rows.
    // The caption is named "cap." + name.
    void amount(const QString& name, const QString& caption, const QString& value, bool bold);
    // The same with names of their own: a slip's line, its item at the left, its amount at the
    // right.
    void entry(const QString& captionName, const QString& caption, const QString& valueName,
               const QString& value, bool bold = false);
    // A picture of that height, centred.
    void picture(const QString& name, const QImage& picture, double height);
    // A caption and its text below each other when the text is long, else on one row.
    void field(const QString& name, const QString& caption, const QString& value);
    void rule(const QString& name);
    // A line to sign on, its caption under it, centred.
    void signature(const QString& name, const QString& caption);

private:
    ReportBand& m_band;
    Column m_c;
    double m_y;
};

} // namespace RollSlip
