#pragma once

#include "registerconfig.h"

// The registers of the shared master tables, as configurations of the register pattern.
// The rental and service programs carry the customer register with the supplier register's
// search panel; the service program's panel also chooses code or name.
enum class ProgramKind { Retail, Rental, Service };

RegisterConfig productRegister();
// What every register of products shares (the retail products, the rental items): the missing
// code message, prices and quantities stored as 0 when empty, the search panel choosing code or
// name, and the copy and barcode commands.
void ProductRegisterCommon(RegisterConfig& c);
RegisterConfig customerRegister(ProgramKind program = ProgramKind::Retail);
RegisterConfig supplierRegister();
RegisterConfig salespersonRegister();
