// The PC speaker and the tune player: the tone generator's calls, the error beep, and one step
// at a time of the current note string.
#pragma once

#include <cstdint>

#include "sound/tunes.h"

// Start values of the player.
constexpr int8_t start_octave = 3;
constexpr uint8_t start_note_length = 2;  // length less one: 2 means 3 steps

// The player's state. `octave` and `note_length` belong to the player, not to a tune: a tune
// that does not set them inherits what the tune before it left.
struct Sound_state {
    uint8_t sound_on = 1;            // sound allowed; cleared by "-s", toggled by F2
    const char* tune = silent_tune;  // next character to read; null behaves like an ended tune
    int8_t note_countdown = 0;       // steps left in the current note or rest; wraps at -128
    int8_t octave = start_octave;    // current octave
    uint8_t note_length = start_note_length;  // current length less one

    bool operator==(const Sound_state&) const = default;
};

// The player of the game in play (a part of `game`, core/game_state.h).
extern Sound_state& sound;

// Back to the start values (a new run; tests). Does not touch the speaker.
void Reset_sound();

// Puts the speaker's timer channel into its square-wave mode. Called once by start-up before
// any tone.
void Init_speaker();

// Sets the tone to 1,193,180 / divisor Hz (a divisor of 0 counts as 65,536). Takes effect at
// once, also while the speaker sounds.
void Set_tone(uint16_t divisor);

// Switches the speaker on and off. The tone goes on sounding until Speaker_off, whatever the
// program does in between.
void Speaker_on();
void Speaker_off();

// The error beep: 55 ms (one step of the PC's clock) of divisor 6000, starting on a clock
// change. Does nothing while sound is off. Waits up to about 60 ms.
void Beep();

// One step of the current tune. Called by the main loop once per pass while sound is on, and by
// a message box once per wait step. Never waits. A bad octave digit or length character ends
// the program with fatal error 7.
void Play_tune();

// The F2 key: flips `sound_on`, drops the current tune (nothing plays until a script makes a
// tune current) and switches the speaker off. The caller redraws the status line.
void Toggle_sound();
