#pragma once

#include "shopcore/ui/windowregistry.h"

// Plugs the repair program's screens into its main window, one factory per screen. A screen
// not plugged in (the quotation) says in Thai that it is not built yet.
void registerServiceScreens(WindowRegistry& registry);
