#pragma once

#include "shopcore/print/laidoutreport.h"

#include <functional>

// A slip as its page layout lays it out, and how to lay it out again for a receipt roll of a
// given width (mm), for a station that prints it on its receipt printer: a page cut down to a
// roll would print its text at a third of its size.
struct SlipPrintout {
    LaidOutReport page;
    std::function<LaidOutReport(double rollWidth)> roll; // none: the page is cut down and fitted
};
