#pragma once

#include "shopcore/rentals/rentalcounter.h"

class Prompter;
class QWidget;

// The counter's slips previewed over the counter window or sent to the default printer;
// failures are told through the prompter.
RentalCounter::SlipOutput RentalSlipPrinting(QWidget* parent, Prompter& prompter);
