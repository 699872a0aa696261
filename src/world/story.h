// The story the engine plays: every table of content the engine reads, in one read-only
// record. The content (src/content/) defines it; no engine file includes a content header, and
// nothing the engine does writes into the story.
#pragma once

#include <cstdint>

#include "parser/words.h"
#include "script/action.h"
#include "world/object.h"
#include "world/screens.h"

constexpr int answer_key_size = 44;

struct Story {
    const Object* objects;                  // a new game's object_count objects
    const uint8_t* bonus_points;            // the bonus_count bonuses' points, by index
    const char* const* screen_names;        // screen_count base names: "House", "Hall", ...
    const Hotspot* hotspots;                // in test order, ended by a screen of -1
    const Action_list* const* entry_lists;  // per screen, null-terminated lists
    const Word_list* const* verb_lists;     // in search order, null-terminated
    const Word_list* const* noun_lists;     // in search order, null-terminated
    const Word_list* look;                  // the verbs the parser answers itself
    const Word_list* take;
    const Word_list* drop;
    const Background* global_scenery;         // answers on every screen, ended by a null verb
    const Background* const* screen_scenery;  // per screen, ended like global_scenery
    const int8_t* answer_key;                 // answer_key_size bytes: the typed answers' key
};

extern const Story the_story;
