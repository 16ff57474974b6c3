#pragma once

#include "shopcore/documents/pos/possale.h"

class Prompter;
class QWidget;

// The till's printing: the saved sale in the layout of LINE5, previewed over the till or sent
// to the default printer; failures are told through the prompter.
PosSlipPrinter PosSlipPrinting(QWidget* parent, Prompter& prompter);

// The till's X and Z reports on the roll: to the station's receipt printer when it has one,
// otherwise previewed over the till.
TillShift::Printer ShiftSlipPrinting(QWidget* parent, Prompter& prompter, PosSale& sale);
