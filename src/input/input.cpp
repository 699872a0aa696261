// Where the keys come from: the source chosen at start-up, the keys fed by another device, and
// the player's own keys straight from the keyboard.
#include "input/input.h"

#include <deque>

#include "input/recording.h"
#include "platform/platform.h"

namespace {

// Keys of play fed by another device, waiting to be read.
std::deque<int> fed_keys;

}  // namespace

void Choose_key_source(Key_source source, bool fast) {
    recording.playback_on = source == KEYS_PLAYBACK ? 1 : 0;
    recording.record_on = source == KEYS_RECORD ? 1 : 0;
    recording.fast = fast ? 1 : 0;
    if (source != KEYS_KEYBOARD) Open_recording();
}

Key_source Current_key_source() {
    if (recording.playback_on) return KEYS_PLAYBACK;
    if (recording.record_on) return KEYS_RECORD;
    return KEYS_KEYBOARD;
}

bool Playing_back() { return recording.playback_on != 0; }
bool Recording() { return recording.record_on != 0; }
bool Fast_run() { return recording.fast != 0; }

void Close_key_source() { Close_recording(); }

void Reset_input() {
    Reset_recording();
    fed_keys.clear();
}

bool Game_key_ready() {
    if (recording.playback_on) return Recorded_key_ready();
    return !fed_keys.empty() || platform::Key_ready();
}

int Read_game_key() {
    if (!fed_keys.empty() && !recording.playback_on) {
        const int key = fed_keys.front();
        fed_keys.pop_front();
        if (recording.record_on) Record_key(key);
        return key;
    }
    return (recording.playback_on || recording.record_on) ? Next_key() : platform::Read_key();
}

void Feed_game_key(int code, int scan) {
    // A playback replays the fed keys of its recording; the pointer does not steer it.
    if (recording.playback_on) return;
    fed_keys.push_back(code);
    if (scan >= 0) fed_keys.push_back(scan);
}

bool Player_key_ready() { return platform::Key_ready(); }
int Read_player_key() { return platform::Read_key(); }
void Push_back_player_key(int key) { platform::Push_back_key(key); }

void Drop_player_keys() {
    while (platform::Key_ready()) platform::Read_key();
}
