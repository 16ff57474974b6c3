#pragma once

#include "retailmenu.h"

#include "shopcore/ui/leveltable.h"

// Which retail commands each access level may use after a login.
namespace RetailLevels {

// The table for the edition whose sales menu is `salesMenu` (the table's sales row switches
// that menu).
LevelTable table(RetailCommand salesMenu);

} // namespace RetailLevels
