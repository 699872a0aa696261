// The save and restore dialog: eight slots listed with their descriptions, a marker moved with
// the cursor keys, Enter to choose; saving asks for a description first.
#pragma once

constexpr int slot_count = 8;
constexpr int slot_name_size = 16;

// Forms the file name of slot `slot` (0..7), "QBX<slot>.sav", in `name`; the dialog finds it
// among the player's files (Player_file).
void Slot_file_name(int slot, char (&name)[slot_name_size]);

// Saves the game now in play as slot file `file_name` with `description` (the frames marked
// first), making the save folder first when it is not there yet. The platform replaces the
// slot's old game only once the new one is completely stored; on any failure the old game
// stays, a box names the file and the system's reason, and the result is false.
bool Save_game(const char* file_name, const char* description);

// Restores slot file `file_name` into the game (Restore_saved_bytes) and shows the current
// screen. `description` (27 bytes) receives the stored description. A file that cannot be
// read or is damaged changes nothing: a box says why and the result is false. Does not touch
// game_over (the dialog clears it).
bool Restore_game(const char* file_name, char* description);

// Runs the whole dialog and then the save (`saving`) or the restore; Esc leaves without any
// change. Restoring with no slot present answers "No games to restore!". A restore that
// succeeds clears game_over. Reads its keys straight from the keyboard, in every mode; only the
// typed description comes through the key source. Called by F4, F5, "save" and "restore"
// with the speaker off (and, for saving, the game not over).
void Save_restore_dialog(bool saving);
