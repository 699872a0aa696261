// Where the keys of play come from: the recording while a game is played back or recorded,
// the keyboard otherwise.
#include "parser/key_source.h"

#include "files/recording.h"
#include "platform/platform.h"

bool Game_key_ready() {
    return recording.playback_on ? Recorded_key_ready() : platform::Key_ready();
}

int Read_game_key() {
    return (recording.playback_on || recording.record_on) ? Next_key() : platform::Read_key();
}
