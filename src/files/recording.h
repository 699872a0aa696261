// Keystroke recording and playback of "playback.dat": the key source of the game. During
// playback keys come from the file at the ticks they were recorded at; otherwise from the
// keyboard.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr const char* recording_file_name = "playback.dat";

// One key as recorded: the code the keyboard read returned and the game tick it was read at.
struct Key_record {
    uint16_t key = 0;
    uint32_t time = 0;  // 0 = no record pending
};

struct Recording_state {
    uint8_t playback_on = 0;
    uint8_t record_on = 0;
    std::FILE* file = nullptr;  // open from start-up to exit when either flag is set
    Key_record pending;
};

extern Recording_state recording;

// Closes any open file and clears both flags (tests; a new run).
void Reset_recording();

// Opens "playback.dat" as the flags require and clears the pending record; fatal error 1 when
// it cannot be opened. Called by Parse_command_line when either flag is set.
void Open_recording();

// Closes the file; a second call does nothing. Called by the exit routines.
void Close_recording();

// Stands in for the keyboard's key-ready test during playback.
bool Recorded_key_ready();

// The key source: the recording during playback, else the keyboard (waiting for a key).
int Next_key();
