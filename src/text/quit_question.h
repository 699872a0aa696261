// The quit question, asked by Esc or "quit" in play and by the break key (Ctrl-C, Ctrl-Break,
// the window's close button). For the break key the signal handler only records the request;
// the main loop runs the quit dialogue at the start of its next pass.
#pragma once

#include <cstdint>

// Where the answer to the quit question comes from.
enum Quit_answer : uint8_t {
    ANSWER_PLAY_KEY,    // a key of play: Esc or "quit" typed in play (recorded, played back)
    ANSWER_PLAYER_KEY,  // the player's own key: the break key, Esc during a playback
};

// Asks "Are you sure you want to QUIT?" in a box and quits on y or Y; returns otherwise.
void Ask_quit(Quit_answer answer);

// Asks the quit question and quits on the player's own y or Y. During playback the playback
// pauses meanwhile, so that the question waits for the player instead of closing by itself.
// Used by Esc during playback (through the recording's display) and by the break's dialogue.
void Ask_player_to_quit();

// Lets the abort signal, then the interrupt signal raise the break request. Start-up step 6.
void Install_break_handler();

// The quit dialogue after a break: asks "Are you sure you want to QUIT?" and quits on y or Y,
// else redraws the screen, prompt and status. Called by the main loop when a break is pending.
void Quit_dialogue();
