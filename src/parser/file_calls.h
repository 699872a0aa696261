// The game-files routines the keys and commands open: the save and restore dialog, the help
// file viewer and the boss key. Each is reached through one call here.
#pragma once

// Runs the whole save (`saving`) or restore dialog. The caller has silenced the speaker and,
// for saving, checked that the game is not over.
void Open_save_dialog(bool saving);

// Pages through the help file.
void Open_help_file();

// Suspends the game for the system's command line and comes back with the display restored.
void Run_boss_key();
