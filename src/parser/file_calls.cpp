// The game-files routines the keys and commands open. Until the dialog, the help viewer and
// the boss key exist, these calls show nothing and return at once.
#include "parser/file_calls.h"

void Open_save_dialog(bool) {}

void Open_help_file() {}

void Run_boss_key() {}
