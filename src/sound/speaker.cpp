// The tune player and the speaker: note strings read one step at a time, with the tone itself
// produced by the platform's tone generator between steps.
#include "sound/speaker.h"

#include <algorithm>

#include "base/game_exit.h"
#include "clock/clock.h"
#include "platform/platform.h"

const char silent_tune[] = ".";

namespace {

// Timer divisors of octave 3, indexed by note letter A to G.
constexpr int letter_count = 7;
constexpr uint16_t natural_divisors[letter_count] = {1352, 1205, 2274, 2026, 1805, 1704, 1518};
constexpr uint16_t sharp_divisors[letter_count] = {1279, 1171, 2150, 1916, 1755, 1611, 1435};
constexpr uint16_t flat_divisors[letter_count] = {1435, 1279, 2342, 2150, 1916, 1755, 1611};
constexpr int8_t table_octave = 3;

// Octaves that "<" and ">" may reach: beyond them 2^(octave - 3) or 2^(3 - octave) no longer
// fits 16 bits.
constexpr int8_t lowest_octave = -12;
constexpr int8_t highest_octave = 18;
constexpr int highest_octave_digit = 7;

constexpr uint16_t beep_divisor = 6000;  // about 199 Hz
// One step of the PC's own clock, which the beep lasts.
constexpr int16_t pc_clock_step_ms = 55;

[[noreturn]] void Bad_music_notes() { Fatal_error(FATAL_BAD_NOTES, "Play_tune"); }

// The divisor of a note: the table's value for octave 3, halved for every octave above it
// (truncating) and doubled for every octave below it (keeping the low 16 bits).
uint16_t Note_divisor(uint16_t table_divisor, int8_t octave) {
    if (octave > table_octave)
        return static_cast<uint16_t>(table_divisor >> (octave - table_octave));
    if (octave < table_octave)
        return static_cast<uint16_t>(table_divisor << (table_octave - octave));
    return table_divisor;
}

// Applies the settings "<", ">", "L" and "O" at `sound.tune` and moves past them.
void Read_settings() {
    for (;;) {
        const char setting = sound.tune[0];
        // The digit after "L" or "O"; at the end of the tune there is nothing after the zero.
        const bool takes_digit = setting == 'L' || setting == 'O';
        const int code = takes_digit ? static_cast<unsigned char>(sound.tune[1]) - '0' : 0;
        if (setting == '<') {
            // Hardened: the octave stops where the divisor arithmetic can still express it.
            sound.octave = std::min<int8_t>(static_cast<int8_t>(sound.octave + 1), highest_octave);
            sound.tune += 1;
        } else if (setting == '>') {
            sound.octave = std::max<int8_t>(static_cast<int8_t>(sound.octave - 1), lowest_octave);
            sound.tune += 1;
        } else if (setting == 'L') {
            if (code < 0) Bad_music_notes();
            // Quirk: L0 gives length 255, which counts down like -1 and so plays like L1;
            // characters above "9" give lengths above 9 by the same arithmetic.
            sound.note_length = static_cast<uint8_t>(code - 1);
            sound.tune += 2;
        } else if (setting == 'O') {
            if (code < 0 || code > highest_octave_digit) Bad_music_notes();
            sound.octave = static_cast<int8_t>(code);
            sound.tune += 2;
        } else {
            return;
        }
    }
}

bool Tune_ended() { return sound.tune == nullptr || *sound.tune == '\0'; }

}  // namespace

void Reset_sound() { sound = Sound_state{}; }

// The platform's tone generator is always a square-wave generator: there is no mode to set.
void Init_speaker() {}

void Set_tone(uint16_t divisor) { platform::Tone_divisor(divisor); }

void Speaker_on() { platform::Tone_on(); }

void Speaker_off() { platform::Tone_off(); }

void Beep() {
    if (!sound.sound_on) return;
    Wait_clock_change();
    Set_tone(beep_divisor);
    Speaker_on();
    // Hardened: the PC's clock changed every 55 ms, so waiting for its next change held the
    // tone that long; a millisecond clock would leave a beep too short to hear.
    Delay_ms(pc_clock_step_ms);
    Speaker_off();
}

void Play_tune() {
    if (!sound.sound_on) return;
    // An ended tune holds the player still, so that a new tune starts on the very next step.
    if (Tune_ended() && sound.note_countdown < -1) return;

    sound.note_countdown = static_cast<int8_t>(sound.note_countdown - 1);
    if (sound.note_countdown == 0) {
        Speaker_off();  // the sounding part of the note is over; its last step is silent
        return;
    }
    if (sound.note_countdown > 0) return;
    if (sound.tune == nullptr) return;

    Read_settings();
    const char item = *sound.tune;
    if (item == '.') {
        Speaker_off();
        sound.note_countdown = static_cast<int8_t>(sound.note_length);
        sound.tune += 1;
    } else if (item >= 'A' && item <= 'G') {
        const int letter = item - 'A';
        const uint16_t* table = natural_divisors;
        if (sound.tune[1] == '#') {
            table = sharp_divisors;
            sound.tune += 1;
        } else if (sound.tune[1] == 'b') {
            table = flat_divisors;
            sound.tune += 1;
        }
        Set_tone(Note_divisor(table[letter], sound.octave));
        Speaker_on();
        sound.note_countdown = static_cast<int8_t>(sound.note_length);
        sound.tune += 1;
    }
    // Quirk: any other character stops the player on it for good, while the countdown wraps.
}

void Toggle_sound() {
    sound.sound_on = !sound.sound_on;
    sound.tune = nullptr;
    Speaker_off();
}
