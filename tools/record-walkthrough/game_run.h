// A game run headless on the real engine, started the way the program starts one, with the
// keys of a stand-in player: it closes each message box with a key that does nothing and types
// the answers it was given to the questions the scripts ask.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/startup.h"
#include "script/event_queue.h"
#include "world/object.h"

struct Run_state {
    Run_mode mode = RUN_RECORD;
    int passes = 0;
    bool visited[screen_count] = {};
    // Answers for the next questions, in order; the stand-in player types them.
    std::deque<std::string> answers;
    int answers_given = 0;  // answers handed to the stand-in player so far
    int answers_typed = 0;
    // The question last answered, so that it is answered once.
    const Action* answered_action = nullptr;
    uint32_t answered_due = 0;
    // A question came that had no answer waiting: its text.
    std::string unexpected_question;
    int page_at_pass_start = 0;  // the display page on view when the pass began
    // The pointer's steps: clicks made, and those that did not do what was meant (a thing not
    // reached, a way out not walked through, another way taken), said in words.
    int clicks = 0;
    std::vector<std::string> clicks_astray;
    // Telling what the scripts say as the game goes (for the log).
    bool log = false;
    const Event* logged_event = nullptr;
    uint32_t logged_due = 0;
};

extern Run_state run;

// The scan code of F10, which the game ignores: the stand-in player closes boxes with it.
constexpr uint8_t scan_ignored_key = 0x44;

// A fresh game state, then start-up's steps in their order in the current directory (which
// holds the data files) in `mode`: RUN_RECORD (keys fed by the stand-in player, who answers
// boxes, recorded in "playback.dat"), RUN_PLAYBACK (keys played back from it) or RUN_TOOL
// (keys fed by the caller, nothing recorded or played back).
void Start_game(Run_mode mode, bool log = false);

// The stand-in player's look at a wait of the game (the idle hook Start_game sets when
// recording): answers a question due, or closes the box on view.
void Stand_in_player();

// One main-loop pass; notes the screen on view.
void Pass();

// True when every screen has been on view at the end of a pass.
bool All_screens_visited();

// The game clock now.
uint32_t Ticks_now();

// The game's own quit (the end screen's last action) is due in the coming pass.
bool Quit_due();
