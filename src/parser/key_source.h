// Where the keys of play come from: the recording while a game is played back or recorded,
// the keyboard otherwise.
#pragma once

// Is a key waiting? During playback: is the next recorded key due.
bool Game_key_ready();

// Reads one code of the key stream (waiting for one): through the recording while playing
// back or recording, else straight from the keyboard.
int Read_game_key();
