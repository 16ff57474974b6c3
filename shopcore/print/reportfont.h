#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// The font of a printed text. Reports always name a Thai font, so that no text falls back to
// a font without Thai glyphs (boxes on paper).
struct ReportFont {
    static constexpr const char* ThaiSans = "Garuda";
    static constexpr const char* ThaiSerif = "Norasi";

    QString family = QString::fromLatin1(ThaiSans);
    double pointSize = 10;
    bool bold = false;
    bool italic = false;

    static ReportFont sans(double points, bool bold = false) {
        return {QString::fromLatin1(ThaiSans), points, bold, false};
    }
    static ReportFont serif(double points, bool bold = false) {
        return {QString::fromLatin1(ThaiSerif), points, bold, false};
    }
    QFont toQFont() const;
    bool operator==(const ReportFont&) const = default;
};

// The printed width of a text in that font, in millimetres (for layouts that let a band grow
// when a text needs a second row).
double textWidthMm(const QString& text, const ReportFont& font);

// The height of one printed row of that font (its line spacing), in millimetres.
double lineHeightMm(const ReportFont& font);

// A text broken into rows as the painter breaks it in a box `widthMm` wide: between words,
// Thai words found as Qt's line breaking finds them.
struct WrappedText {
    int rows = 0;
    double widestRow = 0; // mm; wider than the box when one word alone does not fit
    double height = 0;    // mm, rows x line height
};
WrappedText wrapText(const QString& text, const ReportFont& font, double widthMm);

// How far a wrapped text's rows may reach beyond its box, above and below together: what a
// single row of the font already takes beyond the rows of the layouts (the room of its marks).
double wrapSlackMm(const ReportFont& font);

// Whether the text stays inside its box: on one row as wide as the box at most, or wrapped
// into rows that fit the box's width and height.
bool textFits(const QString& text, const ReportFont& font, const QSizeF& boxMm, bool wrap);

// The font that makes the text fit its box: the same font when it fits, else wrapped when the
// box is tall enough for more rows, else a smaller size (down to half the font, never below
// 5 points). `fits` is false when even that does not fit.
struct FittedText {
    ReportFont font;
    bool wrap = false;
    bool fits = true;
};
FittedText fitText(const QString& text, const ReportFont& font, const QSizeF& boxMm, bool wrap);
