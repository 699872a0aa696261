// The key source and the recording file. This first version passes keys through from the
// keyboard; playback and recording of timed keys come with the game-files work.
#include "files/recording.h"

#include "files/fatal.h"
#include "platform/platform.h"

Recording_state recording;

void Reset_recording() {
    Close_recording();
    recording = Recording_state{};
}

void Open_recording() {
    if (recording.playback_on) {
        recording.file = std::fopen(recording_file_name, "rb");
        if (!recording.file) Fatal_error(FATAL_FILE, recording_file_name);
    } else if (recording.record_on) {
        recording.file = std::fopen(recording_file_name, "wb");
        if (!recording.file) Fatal_error(FATAL_FILE, recording_file_name);
    }
    recording.pending.time = 0;
}

void Close_recording() {
    if (!recording.file) return;
    std::fclose(recording.file);
    recording.file = nullptr;
}

bool Recorded_key_ready() { return platform::Key_ready(); }

int Next_key() { return platform::Read_key(); }
