#pragma once

#include "shopcore/ui/windowregistry.h"

// Plugs the repair program's screens into its main window, one factory per screen. Screens
// not plugged in (histories, reports) say in Thai that they are not built yet.
void registerServiceScreens(WindowRegistry& registry);
