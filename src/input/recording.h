// Keystroke recording and playback of "playback.dat": the recorded key sources of the input
// module. During playback keys come from the file at the game ticks they were recorded at, and
// the real keyboard is watched only for Esc; while recording every key read is appended.
#pragma once

#include <cstdint>

#include "files/game_folders.h"
#include "platform/platform.h"

constexpr int key_record_size = 6;

// One key as recorded: the code the keyboard read returned and the game tick it was read at.
struct Key_record {
    uint16_t key = 0;
    uint32_t time = 0;  // 0 = no record pending

    bool operator==(const Key_record&) const = default;
};

struct Recording_state {
    uint8_t playback_on = 0;
    uint8_t record_on = 0;  // set by the hidden --record option
    uint8_t fast = 0;       // --fast: during playback the clock's ticks pass without waiting
    platform::File file;    // open from start-up to exit when either flag is set
    Key_record pending;
    uint32_t last_time = 0;       // the tick of the last record read that was not 0
    bool zero_tick_read = false;  // the record read last was at tick 0

    bool operator==(const Recording_state&) const = default;
};

// The recording of the game in play (a part of `game`, core/game_state.h).
extern Recording_state& recording;

// What a playback shows of itself on the screen, which lies above the key sources: the status
// line once the playback has ended (the prompt mark is the player's again), and the quit
// question answered by the player's own key (Ask_player_to_quit) for an Esc typed during it.
// New_game (core/game_state.cpp) sets the game's own; with none set a playback shows nothing and
// its Esc asks nothing.
struct Playback_display {
    void (*show_status)() = nullptr;
    void (*ask_quit)() = nullptr;
};
void Set_playback_display(const Playback_display& display);

// Closes any open file and clears both flags (tests; a new run).
void Reset_recording();

// Opens the recording (Recording_file: the demo's "playback.dat", or the file the player named)
// as the flags require ("rb" for playback, "wb" for recording, after making the save folder)
// and clears the pending record; fatal error 1 naming the file when it cannot be opened. With
// `fast` the playback runs the clock without waiting. Called by Choose_key_source.
void Open_recording();

// Closes the file; a second call does nothing. Called by the exit routines.
void Close_recording();

// Stands in for the keyboard's key-ready test during playback: true when the pending recorded
// key is due by the game clock. A real Esc asks whether to quit; other real keys are dropped.
// When the recording runs out, playback ends and the keys are the player's again.
bool Recorded_key_ready();

// The key source of play (waiting for a key): during playback the pending recorded key, or the
// next record when it is not due yet; while recording the real key, appended to the file with
// the tick; otherwise the real key.
int Next_key();

// During playback: takes the pending recorded key when it is due and is `key`; false (nothing
// taken) otherwise.
bool Take_recorded_key(int key);

// Playback off for a moment, the clock at the player's pace, so that a question waits for the
// player's own key (the quit question during a playback); false, and nothing done, when no
// playback is on. Resume_playback turns it on again as it was.
bool Pause_playback();
void Resume_playback();

// Appends `key` with the tick now to the recording file.
void Record_key(int key);
