// The key source and the recording file: timed key records read during playback, appended
// while recording.
#include "input/recording.h"

#include <string>

#include "base/game_exit.h"
#include "clock/clock.h"
#include "clock/game_over.h"
#include "files/game_folders.h"
#include "input/input.h"
#include "platform/platform.h"

namespace {

Playback_display display;

void Show_playback_ended() {
    if (display.show_status) display.show_status();
}

void Ask_to_quit() {
    if (display.ask_quit) display.ask_quit();
}

// Hardened: a recording that runs out (or ends in part of a record) hands the keys back to
// the player: playback ends and the prompt mark shows ">" again, instead of the last key being
// delivered again at every request.
void End_playback() {
    recording.playback_on = 0;
    recording.pending = Key_record{};
    Close_recording();
    Set_virtual_clock(false);
    Show_playback_ended();
}

// Hardened: a record whose tick lies before the one of the record before it, or more than a
// day of game time after it, or a second record at tick 0 in a row, is damaged (a recording's ticks
// never go back, and a fast playback would race for hours towards such a tick): the playback ends
// there.
constexpr uint32_t damaged_tick_gap = 24 * 60 * 60 * eighths_per_second;

// A record at tick 0 looks like no pending record and is passed over; one right after another
// is damage too (the game's clock has always moved on from 0 by the first key it reads): a
// file of them, such as an endless stream of zeros, kept the game busy with keys nobody typed,
// flat out in a fast playback.
bool Damaged_tick(uint32_t time) {
    if (time == 0) return recording.zero_tick_read;
    return time < recording.last_time || time - recording.last_time > damaged_tick_gap;
}

// Reads the next record over the pending one; false when the file has run out or the record
// is damaged (playback has then ended). A read that fails is a fatal error naming the file.
bool Read_record() {
    uint8_t bytes[key_record_size];
    std::size_t done = 0;
    if (const platform::File_error error =
            platform::Read_bytes(recording.file, bytes, key_record_size, done)) {
        if (error.fault == platform::FILE_SYSTEM)
            Fatal_error(FATAL_FILE, Recording_file(false).c_str(), platform::Describe(error));
        End_playback();
        return false;
    }
    const uint16_t key = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    const uint32_t time = static_cast<uint32_t>(bytes[2]) | static_cast<uint32_t>(bytes[3]) << 8 |
                          static_cast<uint32_t>(bytes[4]) << 16 |
                          static_cast<uint32_t>(bytes[5]) << 24;
    if (Damaged_tick(time)) {
        std::fprintf(stderr,
                     "glomwick: %s: a damaged record (tick %u after tick %u): the playback ends\n",
                     Recording_file(false).c_str(), time, recording.last_time);
        End_playback();
        return false;
    }
    if (time != 0) recording.last_time = time;
    recording.zero_tick_read = time == 0;
    recording.pending = Key_record{key, time};
    return true;
}

void Write_record(const Key_record& r) {
    const uint8_t bytes[key_record_size] = {
        static_cast<uint8_t>(r.key),        static_cast<uint8_t>(r.key >> 8),
        static_cast<uint8_t>(r.time),       static_cast<uint8_t>(r.time >> 8),
        static_cast<uint8_t>(r.time >> 16), static_cast<uint8_t>(r.time >> 24),
    };
    (void)platform::Write_bytes(recording.file, bytes, key_record_size);
}

// The real keyboard during playback: Esc asks whether to quit; other keys are dropped.
void Watch_keyboard() {
    if (!platform::Key_ready()) return;
    if (platform::Read_key() != platform::KEY_ESCAPE) return;
    Ask_to_quit();
}

bool Pending_due() { return recording.pending.time <= Get_ticks(false); }

// Hardened: while the game is over its clock stands still, so a recorded key of a later tick
// never comes due (a recording gone astray, a damaged picture file): playback ends and the keys
// are the player's, as when the recording runs out.
bool Pending_due_or_end() {
    if (Pending_due()) return true;
    if (core.game_over) End_playback();
    return false;
}

}  // namespace

void Set_playback_display(const Playback_display& shown) { display = shown; }

bool Pause_playback() {
    if (!recording.playback_on) return false;
    recording.playback_on = 0;
    Set_virtual_clock(false);
    return true;
}

void Resume_playback() {
    Set_virtual_clock(recording.fast != 0);
    recording.playback_on = 1;
}

void Reset_recording() {
    Close_recording();
    recording = Recording_state{};
}

void Open_recording() {
    if (recording.playback_on) {
        const std::string name = Recording_file(false);
        if (const platform::File_error error = platform::Open_for_reading(name, recording.file))
            Fatal_error(FATAL_FILE, name.c_str(), platform::Describe(error));
        if (recording.fast) Set_virtual_clock(true);
    } else if (recording.record_on) {
        const std::string name = Recording_file(true);
        if (!Make_save_folder()) Fatal_error(FATAL_FILE, name.c_str());
        if (const platform::File_error error = platform::Open_for_writing(name, recording.file))
            Fatal_error(FATAL_FILE, name.c_str(), platform::Describe(error));
    }
    recording.pending.time = 0;
}

void Close_recording() { (void)platform::Close_file(recording.file); }

bool Recorded_key_ready() {
    if (!recording.playback_on) return platform::Key_ready();
    Watch_keyboard();
    if (recording.pending.time == 0 && !Read_record()) return platform::Key_ready();
    if (Pending_due_or_end()) return true;
    return !recording.playback_on && platform::Key_ready();
}

int Next_key() {
    if (recording.playback_on) {
        if (!Recorded_key_ready() && recording.playback_on && !Read_record())
            return Read_player_key();
        if (!recording.playback_on) return Read_player_key();
        recording.pending.time = 0;
        return recording.pending.key;
    }
    const int key = Read_player_key();
    if (recording.record_on) Record_key(key);
    return key;
}

bool Take_recorded_key(int key) {
    if (!Recorded_key_ready() || !recording.playback_on || recording.pending.key != key)
        return false;
    recording.pending.time = 0;
    return true;
}

void Record_key(int key) {
    if (!recording.file) return;
    recording.pending = Key_record{static_cast<uint16_t>(key), Get_ticks(false)};
    Write_record(recording.pending);
}
