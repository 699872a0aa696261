// The game's own objects and hotspot tables, reduced to what the data tools need. list-objects
// is built from the engine's tables when they are there and from a copy of their design
// figures until then.
#pragma once

#include <vector>

#include "object_list.h"

// The objects that have a picture (sequence_count above 0), in table order.
std::vector<Listed_object> Game_objects();

// Every hotspot, in table order.
std::vector<Listed_hotspot> Game_hotspots();
