#pragma once

#include "shopcore/registers/registerconfig.h"

// The rental program's own registers, as configurations of the register pattern: the rental
// items (TRef_Part_Rent), the media kinds (TfMedia) and the customer grades (Tfmgrade).
RegisterConfig rentalItemsRegister();
RegisterConfig mediaKindsRegister();
RegisterConfig gradesRegister();

// The figure "จำนวนที่มี" of a rental item: the stored opening quantity plus its rental stock.
double RentalItemOnHand(const QSqlDatabase& db, const QVariantMap& item);
