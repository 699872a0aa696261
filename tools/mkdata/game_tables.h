// The game's own objects and hotspot tables, reduced to what the data tools need (read from
// the engine's tables by list-objects).
#pragma once

#include <vector>

#include "object_list.h"

// The objects that have a picture (sequence_count above 0), in table order.
std::vector<Listed_object> Game_objects();

// Every hotspot, in table order.
std::vector<Listed_hotspot> Game_hotspots();
