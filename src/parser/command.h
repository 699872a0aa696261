// The command interpreter: a typed line's one reaction, found by searching the line for the
// vocabulary's words as plain substrings.
#pragma once

#include "world/words.h"

constexpr int refusal_size = 200;

// The scenery tables the interpreter answers from: the game's own (global_scenery and
// screen_scenery) unless a test puts small tables of its own here.
struct Scenery_source {
    const Background* global_table;          // ended by an entry with a null verb_list
    const Background* const* screen_tables;  // screen_count tables

    bool operator==(const Scenery_source&) const = default;
};

// The game's own scenery tables.
Scenery_source Game_scenery();

// The tables the game in play answers from (a part of `game`, core/game_state.h).
extern Scenery_source& scenery;

// Silences the speaker and opens the save dialog, or refuses while the game is over.
void Ask_save();

// Silences the speaker and opens the restore dialog, in any state.
void Ask_restore();

// Lowercases `line` in place and answers it: the quit question, the save or restore dialog,
// an object's own answer and script, a look, take or drop, a scenery answer, a refusal or the
// fallback message. Called by Do_key on Enter with the command line.
void Do_command(char* line);

// The canonical word of the first verb list, in table order, one of whose words occurs in
// `line`; null when none does.
const char* Find_verb(const char* line);

// The canonical word of the first noun list after the one whose canonical word is `previous`
// (from the first list when `previous` is null) one of whose words occurs in `line`; null when
// no further list matches.
const char* Next_noun(const char* previous, const char* line);

// True when an object whose canonical name equals `name` is carried; objects in table order.
bool Carrying(const char* name);
