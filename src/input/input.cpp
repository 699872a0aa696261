// Where the keys come from: the source chosen at start-up, the keys fed by another device, and
// the player's own keys straight from the keyboard.
#include "input/input.h"

#include "base/game_exit.h"
#include "input/recording.h"
#include "platform/platform.h"

namespace {

// A keyboard that has run out of keys (a headless run whose keys are spent while the game
// goes on asking for more) ends the run with its own status and line.
[[noreturn]] void End_of_keys() {
    End_game(Game_exit{
        true, "glomwick: the keys ran out: the game waits for keys that nobody will type\n", true,
        exit_status_no_keys});
}

int Read_keyboard() {
    const int key = platform::Read_key();
    if (platform::Keys_ran_out()) End_of_keys();
    return key;
}

// Whether a key is waiting, for a caller that waits for one.
bool Keyboard_ready() {
    if (platform::Key_ready()) return true;
    if (platform::Keys_ran_out()) End_of_keys();
    return false;
}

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
    input_state.fed_keys.clear();
    input_state.last_key_fed = false;
}

bool Game_key_ready() {
    if (recording.playback_on) return Recorded_key_ready();
    return !input_state.fed_keys.empty() || Keyboard_ready();
}

int Read_game_key() {
    input_state.last_key_fed = !input_state.fed_keys.empty() && !recording.playback_on;
    if (input_state.last_key_fed) {
        const int key = input_state.fed_keys.front();
        input_state.fed_keys.pop_front();
        if (recording.record_on) Record_key(key);
        return key;
    }
    return (recording.playback_on || recording.record_on) ? Next_key() : Read_keyboard();
}

void Feed_game_key(int code, int scan) {
    // A playback replays the fed keys of its recording; the pointer does not steer it.
    if (recording.playback_on) return;
    input_state.fed_keys.push_back(code);
    if (scan >= 0) input_state.fed_keys.push_back(scan);
}

int Fed_keys_waiting() { return static_cast<int>(input_state.fed_keys.size()); }
bool Last_game_key_fed() { return input_state.last_key_fed; }

bool Take_escape_key() {
    if (recording.playback_on) {
        if (Take_recorded_key(platform::KEY_ESCAPE)) return true;
        if (recording.playback_on) return false;  // the keyboard is not the replay's
    }
    if (!platform::Key_ready()) return false;
    const int key = Read_player_key();
    if (key != platform::KEY_ESCAPE) {
        Push_back_player_key(key);
        return false;
    }
    if (recording.record_on) Record_key(key);
    return true;
}

bool Player_key_ready() { return platform::Key_ready(); }
bool Awaited_key_ready() { return Keyboard_ready(); }
int Read_player_key() {
    const int key = Read_keyboard();
    // The clicks made while a dialog reads the player's keys (the save dialog, the help, the
    // quit question, the title) go nowhere: they would walk the hero once it closes.
    platform::Drop_clicks();
    return key;
}
void Push_back_player_key(int key) { platform::Push_back_key(key); }

void Drop_player_keys() {
    while (platform::Key_ready()) platform::Read_key();
}

bool Take_player_click(platform::Click& click) { return platform::Next_click(click); }
void Drop_player_clicks() { platform::Drop_clicks(); }
