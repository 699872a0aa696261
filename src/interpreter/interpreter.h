// The action interpreter: carries out one queued Action of any of the 31 kinds, and scrambles
// typed answers the way the stored answers of the quiz were scrambled.
#pragma once

#include <bitset>
#include <cstdint>

#include "script/action.h"
#include "script/event_queue.h"

// Room for every script record of the content, by its number in the story's index
// (world/story_index.h); a test holds the content to it.
constexpr int script_record_limit = 1024;

// What the scripts of one game have changed about themselves: the records a cancel action
// (kind 20) has switched off. The records stay as built; the game carries them out as
// ACT_NOTHING from then on, for the rest of the game.
struct Script_state {
    std::bitset<script_record_limit> cancelled;

    bool operator==(const Script_state&) const = default;
};

// The scripts' state in the game in play (a part of `game`, core/game_state.h).
extern Script_state& script_state;

// A new game's scripts: nothing cancelled.
void Reset_scripts();

// The kind `a` has in this game: its own, or ACT_NOTHING once it has been cancelled.
int16_t Kind_in_play(const Action& a);

// Carries out the action of `e`, the first pending event. Returns the event to consider next:
// null after a screen change (which has already discarded `e` with every other pending event),
// otherwise e's `next` read after the action ran (so events it queued with delay 0 are found),
// with `e` back on the free list. Fatal error 6 "Do_action" for a kind of no known meaning or an
// operand outside its table. Called by Run_due_events.
Event* Do_action(Event* e);

// Who watches the story run (a tool's log, the random player's checks): called with false just
// before each action is carried out and with true just after; null for none. Belongs to no game
// and changes nothing in one.
using Action_watcher = void (*)(const Action& action, bool carried_out);
void Watch_actions(Action_watcher watcher);

// Scrambles a typed answer in place with the story's answer key, position by position, and
// returns its length. Characters beyond the key's 44 positions are left as they are.
int Scramble_answer(char* text);

// The name of an action kind for traces and dumps ("run_list", "say", ...); "unknown" for a
// kind of no known meaning.
const char* Action_name(int kind);

// Carries out, in order, every event due by the clock now, including events queued with delay
// 0 by the actions run. Stops early at a screen change. Called by the main loop once per pass.
void Run_due_events();
