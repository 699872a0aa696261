// The walkthrough script: a readable list of what the player does in a winning game, one step
// a line (walk to a point, an object or through a way out; type a command; answer a question;
// wait; check the game's state; let the ending play out).
#pragma once

#include <istream>
#include <string>
#include <vector>

enum Step_kind : unsigned char {
    STEP_WALK_POINT,      // walk to X,Y           the hero's foot point to (X, Y)
    STEP_WALK_OBJECT,     // walk to NOUN [N]      until object NOUN (number N) is within reach
    STEP_WALK_EXIT,       // walk into SCREEN      through the way to that screen
    STEP_WALK_HOTSPOT,    // walk into hotspot N   into hotspot N of the table
    STEP_CLICK_OBJECT,    // click on NOUN [N]     a click on the object's picture, as a player
    STEP_CLICK_EXIT,      // click into SCREEN     a click on the picture of the way there
    STEP_CLICK_HOTSPOT,   // click into hotspot N  a click on the picture of hotspot N
    STEP_TYPE,            // type TEXT             the command and Enter
    STEP_ANSWER,          // answer TEXT           the answer to the next question, when it comes
    STEP_WAIT,            // wait N                N ticks of the game clock
    STEP_WAIT_SCREEN,     // wait for SCREEN       until a script has taken the hero there
    STEP_EXPECT_SCORE,    // expect score N
    STEP_EXPECT_SCREEN,   // expect screen SCREEN
    STEP_EXPECT_CARRIED,  // expect carried NOUN
    STEP_EXPECT_DEATH,    // expect death          the game is over before long (and that is fine)
    STEP_SAVE,            // save TEXT             F4, the first slot, TEXT as its description
    STEP_RESTORE,         // restore               F5 and the first slot that holds a game
    STEP_END,             // end                   the ending plays and the game quits by itself
};

struct Step {
    Step_kind kind;
    int line;          // in the script, for messages
    std::string text;  // noun, screen name, command or answer
    int a = -1;        // x, object number, hotspot number, ticks, score, or the answer's number
                       // (1 for the script's first answer)
    int b = -1;        // y
};

struct Script_error {
    int line;
    std::string message;
};

// Reads the script; blank lines and text after '#' are skipped. Throws Script_error for a line
// it cannot read, or when the file cannot be opened (line 0).
std::vector<Step> Read_walkthrough(const std::string& path);

// The same for a script given as text.
std::vector<Step> Parse_walkthrough(std::istream& in);
