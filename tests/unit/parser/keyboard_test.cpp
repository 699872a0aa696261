// The keys of play: steering, line editing and recall on the prompt row, the function keys,
// and the rules by which the previous key decides what F1 and Esc do.
#include <algorithm>
#include <string>

#include "parser_fixture.h"
#include "support/game_exit.h"
#include "support/temp_dir.h"
#include "text/box.h"
#include "text/lines.h"

namespace parser_test {
namespace {

using Texts = std::vector<std::string>;

constexpr char summary[] =
    "F1  - Press F1 again\n      for instructions\nF2  - Sound on/off\nF3  - Recall last line\n"
    "F4  - Save game\nF5  - Restore game\nF6  - Inventory\nF9  - Boss button\n\nESC - Return to "
    "game";
constexpr char quit_question[] = "Are you sure you want to QUIT?";
constexpr char fallback[] =
    "Apparently our hero either doesn't\nunderstand what you mean or doesn't\n"
    "think that would be very useful!";
constexpr char game_over_text[] =
    "I'm afraid all you can do\nat this point is restore\na saved game or quit!";
constexpr int escape = platform::KEY_ESCAPE;
constexpr int backspace = 8;

class Keyboard_test : public Parser_test {
protected:
    void SetUp() override {
        Parser_test::SetUp();
        for (int i = 0; i < 4; ++i) hero().sequences[i].first = &walk[i];
    }
    Frame walk[4];
};

TEST_F(Keyboard_test, SteeringKeysSetVelocityAndWalkingSequence) {
    struct Case {
        int scan;
        int vx, vy;
        int sequence;
    };
    const Case cases[] = {
        {SCAN_HOME, -5, -4, 1}, {SCAN_UP, 0, -4, 3},  {SCAN_PGUP, 5, -4, 0}, {SCAN_LEFT, -5, 0, 1},
        {SCAN_RIGHT, 5, 0, 0},  {SCAN_END, -5, 4, 1}, {SCAN_DOWN, 0, 4, 2},  {SCAN_PGDN, 5, 4, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        platform::headless::Feed_extended(c.scan);
        Keys();
        EXPECT_EQ(hero().vx, c.vx) << c.scan;
        EXPECT_EQ(hero().vy, c.vy) << c.scan;
        EXPECT_EQ(hero().frame, &walk[c.sequence]) << c.scan;
        EXPECT_EQ(hero().anim_mode, ANIM_FORWARD) << c.scan;
        EXPECT_EQ(motion.hero_direction, c.scan);
        EXPECT_EQ(keyboard.last_key, c.scan);
    }
}

TEST_F(Keyboard_test, TypingBackspaceAndTheLimit) {
    platform::headless::Feed_text("Look%");
    Keys();
    EXPECT_STREQ(keyboard.command_line, "Look%");
    EXPECT_EQ(keyboard.line_length, 5);
    EXPECT_EQ(Prompt_text(), "Look%");

    platform::headless::Feed_keys({backspace, 127});
    Keys();
    EXPECT_STREQ(keyboard.command_line, "Loo");
    EXPECT_EQ(Prompt_text(), "Loo");
    platform::headless::Feed_keys({backspace, backspace, backspace, backspace});
    Keys();
    EXPECT_EQ(keyboard.line_length, 0);
    EXPECT_EQ(Prompt_text(), "");

    // Other control codes are dropped silently.
    platform::headless::Feed_keys({1, 9, 200});
    Keys();
    EXPECT_EQ(keyboard.line_length, 0);
    EXPECT_EQ(Beeps(), 0);

    const std::string full(38, 'x');
    platform::headless::Feed_text(full + "y");
    Keys();
    EXPECT_EQ(keyboard.line_length, 38);
    EXPECT_EQ(std::string(keyboard.command_line), full);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Prompt_text(), full);

    platform::headless::Feed_keys({backspace, 13});
    EXPECT_EQ(Keys(), Texts{fallback});
    EXPECT_EQ(keyboard.line_length, 0);
    EXPECT_EQ(std::string(keyboard.command_line), std::string(37, 'x'));
}

TEST_F(Keyboard_test, EnterAndRecall) {
    platform::headless::Feed_keys({13});
    EXPECT_EQ(Keys(), Texts{}) << "Enter on an empty line does nothing";

    platform::headless::Feed_text("LOOK 100%\n");
    EXPECT_EQ(Keys().size(), 1u);
    platform::headless::Feed_keys({13});
    EXPECT_EQ(Keys(), Texts{});
    platform::headless::Feed_extended(SCAN_F3);
    Keys();
    EXPECT_EQ(Prompt_text(), "look 100%") << "recalled lowercased, '%' as typed";
    EXPECT_EQ(keyboard.line_length, 9);

    // A new line replaces the old one for good.
    platform::headless::Feed_keys({13});
    Keys();
    platform::headless::Feed_text("ab");
    Keys();
    platform::headless::Feed_extended(SCAN_F3);
    Keys();
    EXPECT_EQ(Prompt_text(), "ab");
    EXPECT_EQ(keyboard.line_length, 2);
}

TEST_F(Keyboard_test, ABoxClosedWhileALineIsHalfTypedShowsTheLineAgain) {
    // What the prompt row shows on `page`, from the prompt mark on.
    const auto row_on = [](int page) {
        std::string row;
        for (int col = 1; col <= 39; ++col)
            row += Cell_char(platform::video.pages[page], 8 * (col - 1), 8 * 24, 14);
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    };
    // Esc closes each of these boxes without asking to quit, the box having been opened by a
    // function key.
    for (int scan : {int{SCAN_F1}, int{SCAN_F6}}) {
        SetUp();
        Answer_boxes_with({{escape}});
        platform::headless::Feed_text("xyz");
        platform::headless::Feed_extended(scan);
        EXPECT_EQ(Keys().size(), 1u) << scan;
        EXPECT_EQ(row_on(Display_page_on_view()), ">xyz") << scan;
        EXPECT_EQ(row_on(compositor.hidden_page), ">xyz") << scan << ": on both pages";

        // Editing goes on where the line ends, and the prompt mark stays.
        platform::headless::Feed_keys({backspace});
        platform::headless::Feed_text("w");
        Keys();
        EXPECT_EQ(row_on(Display_page_on_view()), ">xyw") << scan;
        EXPECT_STREQ(keyboard.command_line, "xyw");
    }

    // A question that comes while a line is half typed is answered on an empty prompt; the
    // line comes back afterwards.
    SetUp();
    platform::headless::Feed_text("ab");
    Keys();
    Answer_boxes_with({{'n'}});
    Box(false, "Really?");
    EXPECT_EQ(row_on(Display_page_on_view()), ">ab");
}

TEST_F(Keyboard_test, FirstF1ShowsTheSummarySecondOpensHelpThirdTheSummaryAgain) {
    Temp_dir dir;
    Temp_dir::Write("help.dat", "The help.\n#\n");
    // The summary box is closed by the second F1, which then reaches Do_key and opens the
    // help; the F1 that closes the help's last page stays for Do_key: the summary again.
    Answer_boxes_with({{0, SCAN_F1}, {0, SCAN_F1}});
    platform::headless::Feed_extended(SCAN_F1);
    EXPECT_EQ(Keys(), (Texts{summary, "The help.", summary}));
}

TEST_F(Keyboard_test, EscAfterAFunctionKeyIsIgnored) {
    Answer_boxes_with({{escape}});
    platform::headless::Feed_extended(SCAN_F1);
    EXPECT_EQ(Keys(), Texts{summary}) << "no quit question after the summary";

    // The same after a character with the code of a function key.
    platform::headless::Feed_keys({';', escape});
    EXPECT_EQ(Keys(), Texts{});

    // A typed command's answer closed with Esc asks.
    platform::headless::Feed_keys({backspace});
    Keys();
    Answer_boxes_with({{escape}, {'n'}});
    platform::headless::Feed_text("hello\n");
    EXPECT_EQ(Keys(), (Texts{fallback, quit_question}));
}

// The sound switch, the recall and the function keys the game ignores show no box for Esc to
// close: the Esc after them asks.
TEST_F(Keyboard_test, EscAfterAFunctionKeyThatShowsNoBoxAsks) {
    for (int scan : {int{SCAN_F2}, int{SCAN_F3}, int{SCAN_F7}, int{SCAN_F8}}) {
        SetUp();
        Answer_boxes_with({{'n'}});
        platform::headless::Feed_extended(scan);
        platform::headless::Feed_keys({escape});
        EXPECT_EQ(Keys(), Texts{quit_question}) << scan;
    }
}

TEST_F(Keyboard_test, EscAsksAndOnlyYesQuits) {
    for (int answer : {int{'n'}, escape, 13, int{'q'}}) {
        SetUp();
        Answer_boxes_with({{answer}});
        platform::headless::Feed_keys({escape});
        EXPECT_EQ(Keys(), Texts{quit_question});
        EXPECT_EQ(platform::headless::Keys_waiting(), 0);
    }
    const Exit_seen quit = See_exit([this] {
        Prepare_quit();
        Answer_boxes_with({{'Y'}});
        platform::headless::Feed_keys({escape});
        Keys();
    });
    EXPECT_TRUE(quit.ended);
    EXPECT_EQ(quit.status, exit_status_quit);
}

// A cursor or function key answers no, and is dropped whole: nothing of it reaches the prompt,
// and the next Esc asks again.
TEST_F(Keyboard_test, AnExtendedKeyAnswersTheQuitQuestionWithNothingLeftOver) {
    for (int scan : {int{SCAN_UP}, int{SCAN_F1}, int{SCAN_F9}}) {
        SetUp();
        Answer_boxes_with({{KEY_EXTENDED, scan}, {'n'}});
        platform::headless::Feed_keys({escape});
        EXPECT_EQ(Keys(), Texts{quit_question}) << scan;
        EXPECT_EQ(keyboard.line_length, 0) << scan;
        EXPECT_EQ(Prompt_text(), "") << scan;
        platform::headless::Feed_keys({escape});
        EXPECT_EQ(Keys(), Texts{quit_question}) << "Esc after the answer " << scan;
    }
}

TEST_F(Keyboard_test, SoundKeyAndTheStatusLine) {
    platform::headless::Feed_extended(SCAN_F2);
    Keys();
    EXPECT_EQ(sound.sound_on, 0);
    EXPECT_EQ(Status_text(), "F1-Help    Score:   0 of   0   Sound off");
    platform::headless::Feed_extended(SCAN_F2);
    Keys();
    EXPECT_EQ(sound.sound_on, 1);
    EXPECT_EQ(Status_text(), "F1-Help    Score:   0 of   0   Sound  on");
}

TEST_F(Keyboard_test, SaveAndRestoreKeysWhileTheGameIsOver) {
    core.game_over = 1;
    platform::headless::Feed_extended(SCAN_F4);
    EXPECT_EQ(Keys(), Texts{game_over_text});
    platform::headless::Feed_extended(SCAN_F5);
    EXPECT_EQ(Keys(), Texts{"No games to restore!"});
}

TEST_F(Keyboard_test, OtherExtendedKeysAreIgnored) {
    for (int scan : {0x41, 0x42, 0x44, 0x52, 0x53}) {
        platform::headless::Feed_extended(scan);
        EXPECT_EQ(Keys(), Texts{});
        EXPECT_EQ(keyboard.last_key, 0) << scan << ": remembered as a key that leaves no box";
        EXPECT_EQ(keyboard.line_length, 0);
        EXPECT_EQ(hero().vx, 0);
    }
}

TEST_F(Keyboard_test, EraseCharBlanksTheCellOnThePagesAsked) {
    gfx::_settextcolor(14);
    gfx::_settextposition(25, 2);
    Text_plain(true, "ab");
    Erase_char(false);
    EXPECT_EQ(Prompt_text(), "a");
    EXPECT_EQ(gfx::_gettextposition().col, 3);
    const platform::Page& hidden = platform::video.pages[compositor.hidden_page];
    EXPECT_EQ(Cell_char(hidden, 8 * 2, 8 * 24, 14), 'b') << "the hidden page keeps it";
    Erase_char(true);
    EXPECT_EQ(Cell_char(hidden, 8 * 1, 8 * 24, 14), ' ');
    EXPECT_EQ(gfx::_gettextposition().col, 2);
}

}  // namespace
}  // namespace parser_test
