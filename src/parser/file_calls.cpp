// The game-files routines the keys and commands open: the save and restore dialog, the help
// file viewer and the boss key.
#include "parser/file_calls.h"

#include "process/boss_key.h"
#include "saves/save_dialog.h"
#include "text/help_file.h"

void Open_save_dialog(bool saving) { Save_restore_dialog(saving); }

void Open_help_file() { Show_help_file(); }

void Run_boss_key() { Boss_key(); }
