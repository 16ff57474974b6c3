#pragma once

#include "shopcore/print/laidoutreport.h"

#include <QByteArray>
#include <QImage>

// A laid-out slip as a receipt printer's head prints it: one bit a dot, at the head's
// 203 dpi (8 dots a millimetre), the width of the head. Text, lines and codes are drawn
// sharp; pictures (the shop's logo) are dithered. A roll is printed as it is laid out, its
// printed column on the head; a page (the rental and repair slips) is cut down to what is
// printed on it and scaled, when wider, to the head. Pages follow each other on the roll.
namespace SlipRaster {

constexpr double DotsPerMm = 8;

// Format_Mono, colour 0 white and 1 black, `dotsPerLine` wide.
QImage render(const LaidOutReport& report, int dotsPerLine);
// The rows of a rendered slip, each dotsPerLine / 8 bytes, the leftmost dot the top bit.
QByteArray rows(const QImage& slip);
// The picture from such rows, the inverse of rows() (the tests read what a printer got).
QImage fromRows(const QByteArray& rows, int bytesPerRow);

} // namespace SlipRaster
