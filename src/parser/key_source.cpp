// Where the keys of play come from. First version: the keyboard.
#include "parser/key_source.h"

#include "platform/platform.h"

bool Game_key_ready() { return platform::Key_ready(); }

int Read_game_key() { return platform::Read_key(); }
