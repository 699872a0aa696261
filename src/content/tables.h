// The content's tables that the story record (world/story.h) hands to the engine, by name, for
// the content's own files, its tests and the tools.
#pragma once

#include <cstdint>

#include "world/words.h"
#include "world/story.h"

// A new game's 53 objects.
extern const Object initial_objects[object_count];

// Points of the 10 bonuses in index order.
extern const uint8_t bonus_points[bonus_count];

// Screen base names: "House", "Hall", ...
extern const char* const screen_names[screen_count];

// The 27 hotspots in test order, then a record with screen -1.
extern const Hotspot hotspots[hotspot_count + 1];

// For each screen, a null-terminated array of the lists queued on entering it.
extern const Action_list* const entry_lists[screen_count];

// Scenery entries that hold on every screen; ended by an entry whose verb_list is null.
extern const Background global_scenery[];

// One scenery table per screen, each ended like global_scenery.
extern const Background* const screen_scenery[screen_count];

// The stored tunes, note strings that the scripts make current. Screen 0's entry list plays the
// first at once; screen 10's the second, 8 ticks after entering; screen 7's the third at once,
// and again 32 ticks after the whistle is blown.
extern const char opening_tune[];
extern const char mummy_tune[];
extern const char whistle_tune[];

// Where the pictures paint the things without a sprite, ended by a negative object.
extern const Painted_thing painted_things[];

// Where the pictures paint the ways out, hotspot by hotspot, ended by a negative hotspot.
extern const Painted_exit painted_exits[];

// One signed byte per character position of a typed answer.
extern const int8_t answer_key[answer_key_size];
