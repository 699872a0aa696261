// The save and restore dialog: eight slots listed with their descriptions, a marker moved with
// the cursor keys, Enter to choose; saving asks for a description first.
#pragma once

constexpr int slot_count = 8;
constexpr int slot_name_size = 16;

// Forms the file name of slot `slot` (0..7), "QBX<slot>.sav", in `name`; the dialog finds it
// among the player's files (Player_file).
void Slot_file_name(int slot, char (&name)[slot_name_size]);

// Runs the whole dialog and then the save (`saving`) or the restore; Esc leaves without any
// change. Restoring with no slot present answers "No games to restore!". A restore that
// succeeds clears game_over. Reads its keys straight from the keyboard, in every mode; only the
// typed description comes through the key source. Called by F4, F5, "save" and "restore"
// with the speaker off (and, for saving, the game not over).
void Save_restore_dialog(bool saving);
