// Line input: echo, the length limit, Backspace, the keys that only beep, lowercasing.
#include <algorithm>
#include <cstring>

#include "display/graphics.h"
#include "support/game_exit.h"
#include "text/line_input.h"
#include "unit/parser/parser_fixture.h"

namespace parser_test {
namespace {

class Line_input_test : public Parser_test {
protected:
    void SetUp() override {
        Parser_test::SetUp();
        gfx::_settextcolor(14);
        gfx::_settextposition(25, 2);
    }
    char buffer[40] = {};
};

TEST_F(Line_input_test, KeysAndWhatTheyLeave) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int max_length;
        const char* text;
        int beeps;
    };
    const Case cases[] = {
        {"Enter at once", {13}, 38, "", 0},
        {"lowercased", {'Y', 'e', 'S', 13}, 38, "yes", 0},
        {"at the limit", {'a', 'b', 'c', 'd', 13}, 3, "abc", 1},
        {"Backspace after the limit", {'a', 'b', 'c', 8, 'x', 13}, 3, "abx", 0},
        {"Backspace at the start", {8, 127, 'o', 'k', 13}, 38, "ok", 0},
        {"extended keys beep", {0, SCAN_UP, 'a', 0, SCAN_F1, 13}, 38, "a", 2},
        {"Esc and control codes beep", {27, 9, 'b', 13}, 38, "b", 2},
        {"nothing allowed", {'a', 13}, 0, "", 1},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int k : c.keys) platform::headless::Feed_keys({k});
        EXPECT_EQ(Get_line(buffer, c.max_length, true), static_cast<int>(std::strlen(c.text)))
            << c.name;
        EXPECT_STREQ(buffer, c.text) << c.name;
        EXPECT_EQ(Beeps(), c.beeps) << c.name;
        EXPECT_EQ(platform::headless::Keys_waiting(), 0) << c.name;
    }
}

// A click made while the line is typed (an answer, a saved game's description) goes nowhere:
// left waiting, it would walk the hero once the line is done.
TEST_F(Line_input_test, ClicksMadeWhileTypingAreDropped) {
    platform::headless::Feed_text("ye");
    platform::headless::Feed_click(200, 150);
    platform::headless::Feed_text("s\n");
    Get_line(buffer, 38, true);
    EXPECT_STREQ(buffer, "yes");
    platform::Click click{};
    EXPECT_FALSE(platform::Next_click(click));
}

TEST_F(Line_input_test, EchoOnThePagesAsked) {
    const platform::Page& hidden = platform::video.pages[compositor.hidden_page];
    platform::headless::Feed_text("Ab%\n");
    Get_line(buffer, 26, false);
    EXPECT_EQ(Prompt_text(), "Ab%") << "echoed as typed";
    EXPECT_EQ(Cell_char(hidden, 8, 8 * 24, 14), ' ') << "page on view only";

    SetUp();
    platform::headless::Feed_text("xyz");
    platform::headless::Feed_keys({8, 13});
    Get_line(buffer, 26, true);
    EXPECT_EQ(Prompt_text(), "xy");
    EXPECT_EQ(Cell_char(hidden, 8, 8 * 24, 14), 'x');
    EXPECT_EQ(Cell_char(hidden, 24, 8 * 24, 14), ' ') << "erased on both pages";
}

// A question whose keys run out (a headless run, a test that fed too few): the empty keyboard's
// Esc only beeps, so the line would be asked for ever with a tone log that never stops
// growing. The run ends instead, with its own status and line.
TEST_F(Line_input_test, KeysRunningOutEndTheRun) {
    platform::headless::Feed_text("ab");
    const Exit_seen end = See_exit([this] { Get_line(buffer, 38, false); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, exit_status_no_keys);
    EXPECT_NE(end.err.find("the keys ran out"), std::string::npos) << end.err;
    EXPECT_LT(Beeps(), 1000);
}

}  // namespace
}  // namespace parser_test
