#pragma once

#include "shopcore/ui/windowregistry.h"

// Plugs the repair program's screens into its main window, one factory per screen.
void registerServiceScreens(WindowRegistry& registry);
