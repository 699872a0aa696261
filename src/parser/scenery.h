// The scenery tables: answers of things painted into the pictures (content tables).
#pragma once

#include "parser/words.h"
#include "world/object.h"

// Entries that hold on every screen; ended by an entry whose verb_list is null.
extern const Background global_scenery[];

// One table per screen, each ended like global_scenery.
extern const Background* const screen_scenery[screen_count];
