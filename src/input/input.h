// Where the keys come from. Start-up chooses the source of the keys of play once: the keyboard,
// the keyboard with every key recorded, or a recording played back. Everything else in the
// game asks this module for keys; nothing else reads the machine's keyboard or knows how the
// source was chosen.
//
// Two kinds of keys:
// - keys of play (commands, function keys, steering, the answers typed into the game): from
//   the chosen source, recorded while recording;
// - the player's own keys (closing a box, the save dialog, the title's skip, the answer to the
//   quit question asked by the break key or by Esc during a playback): always the keyboard,
//   never recorded.
// Keys fed by another device (a pointer that steers the hero) join the keys of play ahead of
// the keyboard's and are recorded like typed keys; a playback replays them from its file.
#pragma once

#include <cstdint>
#include <deque>

#include "input/recording.h"
#include "platform/platform.h"

enum Key_source : uint8_t {
    KEYS_KEYBOARD = 0,  // the player types
    KEYS_RECORD = 1,    // the player types, and every key of play goes into playback.dat
    KEYS_PLAYBACK = 2,  // the keys of play come from playback.dat at their ticks
};

// The input state of one game (a part of `game`, core/game_state.h): the recording, and the
// keys of play fed by another device, waiting to be read.
struct Input_state {
    Recording_state recording;
    std::deque<int> fed_keys;
    bool last_key_fed = false;  // the code read last was a fed one

    bool operator==(const Input_state&) const = default;
};

// The input state of the game in play (a part of `game`, core/game_state.h).
extern Input_state& input_state;

// Chooses the source at start-up: opens "playback.dat" for recording or playback (fatal error
// 1 "playback.dat" when it cannot be opened). With `fast` a playback runs the clock without
// waiting.
void Choose_key_source(Key_source source, bool fast);

// The source now in use. A playback that runs out hands the keys back to the keyboard.
Key_source Current_key_source();
bool Playing_back();
bool Recording();
// A playback chosen with `fast` (also after it has run out): the title does not wait.
bool Fast_run();

// Closes the recording, if any (the exit routines).
void Close_key_source();

// Back to the keyboard with nothing fed or open (tests; a new run).
void Reset_input();

// Whether `code` is the first of a key's two codes (a cursor or function key): the scan code
// follows.
inline bool Announces_scan_code(int code) {
    return code == platform::KEY_EXTENDED || code == platform::KEY_EXTENDED_ALT;
}

// ---------------------------------------------------------------------------------------------
// Keys of play.

// Is a key of play waiting? During playback: is the next recorded key due.
bool Game_key_ready();
// Reads one code of the key stream of play, waiting for one.
int Read_game_key();

// Feeds one key of play from another device: `code`, or KEY_EXTENDED then `scan` when `scan`
// is not negative.
void Feed_game_key(int code, int scan = -1);
// Codes fed and not read yet.
int Fed_keys_waiting();
// Whether the code Read_game_key returned last was a fed one (not the keyboard's or the
// recording's).
bool Last_game_key_fed();

// Takes an Esc that the player pressed to leave a viewer early (the help), as a key of play:
// from the keyboard (recorded while recording) when it is the key waiting, any other key being
// left where it is; during playback the recording's Esc when it is due. False when there is
// none.
bool Take_escape_key();

// ---------------------------------------------------------------------------------------------
// The player's own keys: the keyboard itself, whatever the source.

bool Player_key_ready();
// The same for a caller that waits until a key comes (a box, the save dialog): a keyboard that
// has run out ends the run instead of leaving the caller waiting for ever.
bool Awaited_key_ready();
// Waits for a key when none is ready; returns one code. The clicks waiting are dropped.
int Read_player_key();
// Puts one code back: the next player's or game key read returns it first.
void Push_back_player_key(int key);
// Reads and drops every code waiting on the keyboard.
void Drop_player_keys();

// The player's clicks on the picture, oldest first: takes one (false when none is waiting),
// or drops them all. Never recorded: what a click does is fed or typed as keys.
bool Take_player_click(platform::Click& click);
void Drop_player_clicks();
