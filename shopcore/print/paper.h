#pragma once

#include <QSizeF>
#include <QString>

// A sheet of paper in millimetres, as the report sees it (a sheet wider than high: landscape).
struct PaperSize {
    QString name;
    QSizeF size; // width x height, mm
    // A roll: the layout never breaks the page and the paper ends where the printing does,
    // so the height is that of the content once laid out.
    bool roll = false;

    static PaperSize letter();     // 8.5 x 11 in
    static PaperSize halfLetter(); // 8.5 x 5.5 in, the short document forms
    static PaperSize envelope();   // DL envelope, 220 x 110 mm, printed lying down
    // The till slip roll, 80 or 58 mm wide.
    static PaperSize slipRoll(double width);
    static constexpr double RollWide = 80;
    static constexpr double RollNarrow = 58;
    // What a roll printer prints of that roll, centred on it: 72 mm of 80, 48 mm of 58.
    static double rollPrintWidth(double rollWidth);

    double width() const { return size.width(); }
    double height() const { return size.height(); }
    bool landscape() const { return !roll && width() > height(); }
    bool operator==(const PaperSize&) const = default;
};

// Page margins in millimetres.
struct PageMargins {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const PageMargins&) const = default;
};

// Millimetres from inches and from the band-height unit of the layouts (1/96 inch).
constexpr double millimetresFromInches(double inches) {
    return inches * 25.4;
}
constexpr double millimetresFromBandUnits(double units) {
    return units * 25.4 / 96.0;
}
