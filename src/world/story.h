// The story the engine plays: every table of content the engine reads, in one read-only
// record. The content (src/content/) defines it; no engine file includes a content header, and
// nothing the engine does writes into the story.
#pragma once

#include <cstdint>

#include "script/action.h"
#include "world/object.h"
#include "world/screens.h"
#include "world/words.h"

constexpr int answer_key_size = 44;

// Where a screen's picture paints a thing that has no sprite of its own (the hall's cupboard,
// the wardrobe, the shed): its painted box, whose bottom row is the base it stands on. Things
// kept inside another (the knife in the cupboard, the oil can in the shed) name where they lie.
struct Painted_thing {
    int16_t object;  // negative ends the table
    int16_t x1, y1, x2, y2;
};

// Where a screen's picture shows a way out (a doorway, a gap, a path off its edge) and which way
// it is walked into: the pointer shows and takes it there. For a way out walked into up or
// down, x1..x2 is the opening the hero walks through, his whole body in front of it.
struct Painted_exit {
    int16_t hotspot;    // negative ends the table
    uint8_t direction;  // the steering key's scan code that walks into it
    int16_t x1, y1, x2, y2;
};

struct Story {
    const Object* objects;                    // a new game's object_count objects
    const uint8_t* bonus_points;              // the bonus_count bonuses' points, by index
    const char* const* screen_names;          // screen_count base names: "House", "Hall", ...
    const Hotspot* hotspots;                  // in test order, ended by a screen of -1
    const Action_list* const* entry_lists;    // per screen, null-terminated lists
    const Word_list* const* verb_lists;       // in search order, null-terminated
    const Word_list* const* noun_lists;       // in search order, null-terminated
    const Word_list* const* unoffered_verbs;  // never suggested while typing; null-terminated
    const Word_list* look;                    // the verbs the parser answers itself
    const Word_list* take;
    const Word_list* drop;
    const Background* global_scenery;         // answers on every screen, ended by a null verb
    const Background* const* screen_scenery;  // per screen, ended like global_scenery
    const int8_t* answer_key;                 // answer_key_size bytes: the typed answers' key
    const Painted_thing* painted_things;      // ended by a negative object
    const Painted_exit* painted_exits;        // one for each hotspot that leads on, in order
};

extern const Story the_story;
