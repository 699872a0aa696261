// The boss key: the game steps aside for the system's command line and comes back.
#pragma once

// Silences the speaker, leaves for text mode, runs the user's shell in the directory the player
// started the game in, comes back to the current directory as it was, then graphics mode, the
// frozen display, the current screen's pictures and the prompt and status lines. The typed command
// line is kept but not written again. Called by F9.
void Boss_key();
