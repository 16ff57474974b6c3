#pragma once

#include "shopcore/registers/registerconfig.h"

// The repair program's two registers as configurations of the register pattern.
RegisterConfig brandRegister();
RegisterConfig technicianRegister();
