#pragma once

#include "shopcore/foundation/shiftfigures.h"
#include "shopcore/print/printdocument.h"
#include "shopcore/print/reportdefinition.h"

// The X and Z reports of a shift on the shop's roll: the sales by payment kind, the returns,
// the discounts and VAT, the cash in and out, the cash the drawer should hold and, on the Z
// report, the cash counted by denomination and the difference.
Report ShiftSlipReport(const ShiftReport& shift, const ShopRecord& shop);
