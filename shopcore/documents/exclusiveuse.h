#pragma once

// Exclusive use of the store belongs to the foundation: the maintenance tools take it too.
#include "shopcore/foundation/exclusiveuse.h"
