#pragma once

#include "shopcore/ui/windowregistry.h"

// Plugs the rental program's screens into its main window, one factory per screen. Screens
// not plugged in say in Thai that they are not built yet.
void registerRentalScreens(WindowRegistry& registry);
