// The status and prompt lines and Text_out: what they write where, on which pages, and where
// they leave the text position.
#include <gtest/gtest.h>

#include "text/lines.h"
#include "text_fixture.h"

namespace {

using Lines_test = Text_test;

// Draws the status line, the prompt and formatted text, then compares what reached the screen cell
// by cell. Tests prepare the globals or the text position that a routine reads, call it, and look
// at the page on view, the hidden page or the position left behind. Shows_text draws the expected
// text itself but puts gfx::state back, so a position or colour read after it is still the one the
// tested routine left.
struct Status_case {
    uint8_t score;
    uint8_t max_score;
    uint8_t sound_on;
    const char* line;
};

TEST_F(Lines_test, TheStatusLineShowsScoreMaximumAndSoundOnBothPages) {
    // The score is right-aligned in three places and "on" is padded to the width of "off", so all
    // three lines are 40 characters, a full row, and cover whatever an earlier call left there.
    const Status_case cases[] = {
        {0, 190, 1, "F1-Help    Score:   0 of 190   Sound  on"},
        {5, 190, 0, "F1-Help    Score:   5 of 190   Sound off"},
        {255, 190, 1, "F1-Help    Score: 255 of 190   Sound  on"},
    };
    for (const Status_case& c : cases) {
        SCOPED_TRACE(c.line);
        world.score = c.score;
        world.max_score = c.max_score;
        sound.sound_on = c.sound_on;
        // Column 7 stands for a half-typed line. Show_status writes elsewhere and must come back
        // here, or the next typed letter would be echoed in the wrong place.
        gfx::_settextposition(25, 7);
        Show_status();
        for (const platform::Page* page : {&Page_on_view(), &Hidden_page()}) {
            EXPECT_TRUE(Shows_text(*page, 1, 1, c.line, 3));
            EXPECT_TRUE(Shows_text(*page, 25, 1, ">", 14));
        }
        EXPECT_EQ(gfx::_gettextposition().row, 25);
        EXPECT_EQ(gfx::_gettextposition().col, 7) << "a line being typed continues in place";
        EXPECT_EQ(gfx::_gettextcolor(), 14);
    }
}

struct Prompt_case {
    uint8_t playback_on;
    uint8_t record_on;
    const char* mark;
};

TEST_F(Lines_test, ThePromptMarkTellsPlaybackAndRecording) {
    const Prompt_case cases[] = {{0, 0, ">"}, {1, 0, "P"}, {0, 1, "R"}};
    for (const Prompt_case& c : cases) {
        SCOPED_TRACE(c.mark);
        recording.playback_on = c.playback_on;
        recording.record_on = c.record_on;
        Show_prompt();
        EXPECT_TRUE(Shows_text(Page_on_view(), 25, 1, c.mark, 14));
        EXPECT_TRUE(Shows_text(Hidden_page(), 25, 1, c.mark, 14));
        EXPECT_EQ(gfx::_gettextposition().col, 2);
    }
    // The last case leaves record_on at 1 in a global, so it is reset for whatever runs next.
    Reset_recording();
}

TEST_F(Lines_test, ClearingThePromptBlanksOnlyTheTypingArea) {
    // On blank pages a clear that did nothing, or cleared too much, would look right.
    for (platform::Page* page : {&Page_on_view(), &Hidden_page()}) Fill_pattern(*page, 1);
    const platform::Page before = Page_on_view();
    Clear_prompt();
    EXPECT_TRUE(Shows_text(Page_on_view(), 25, 2, std::string(38, ' '), 14));
    EXPECT_TRUE(Shows_text(Hidden_page(), 25, 2, std::string(38, ' '), 14));
    // Row 25 is pixel rows 192 to 199. The x values are the edges of cell 1 (0 to 7) and cell 40
    // (312 to 319), the neighbours of the 38 blanked cells.
    for (int y = 192; y < 200; ++y) {
        for (int x : {0, 7, 312, 319}) {
            EXPECT_EQ(Pixel_colour(Page_on_view(), x, y), Pixel_colour(before, x, y))
                << "columns 1 and 40 stay as they were";
        }
    }
    EXPECT_EQ(gfx::_gettextposition().row, 25);
    EXPECT_EQ(gfx::_gettextposition().col, 2);
}

TEST_F(Lines_test, TextOutWritesTheHiddenPageOnlyWhenAskedAndEndsBehindTheText) {
    gfx::_settextcolor(9);
    gfx::_settextposition(10, 5);
    Text_out(false, "%d apples", 12);
    EXPECT_TRUE(Shows_text(Page_on_view(), 10, 5, "12 apples", 9));
    EXPECT_FALSE(Shows_text(Hidden_page(), 10, 5, "12 apples", 9));
    // Nine characters from column 5 end at 5 + 9 = 14.
    EXPECT_EQ(gfx::_gettextposition().col, 14);

    Text_out(true, "%s", "pears");
    EXPECT_TRUE(Shows_text(Page_on_view(), 10, 14, "pears", 9));
    // The hidden page has the text at column 14 too, so both copies must start from the same
    // position.
    EXPECT_TRUE(Shows_text(Hidden_page(), 10, 14, "pears", 9));
    EXPECT_EQ(gfx::_gettextposition().col, 19);
    EXPECT_EQ(gfx::state.active_page, Display_page_on_view());
}

TEST_F(Lines_test, TextOutTakesAnyLengthOfFormattedText) {
    // Far more text than five times the format's length: nothing is cut or overrun.
    const std::string long_text(521, 'x');
    gfx::_settextposition(1, 1);
    Text_out(false, "%s", long_text.c_str());
    // From column 1, 520 characters fill 13 rows of 40, and the last one goes to row 14, column 1.
    EXPECT_EQ(gfx::_gettextposition().row, 14);
    EXPECT_EQ(gfx::_gettextposition().col, 2);
}

TEST_F(Lines_test, TypedTextIsShownAsItIs) {
    // The percent signs would be taken as conversions if the typed line were used as a format.
    std::strcpy(keyboard.command_line, "take 100%s %d%%");
    keyboard.line_length = static_cast<uint16_t>(std::strlen(keyboard.command_line));
    Redraw_line();
    EXPECT_TRUE(Shows_text(Page_on_view(), 25, 2, "take 100%s %d%%", 14));
    EXPECT_TRUE(Shows_text(Hidden_page(), 25, 2, "take 100%s %d%%", 14));

    // After Enter the old line stays in the buffer but is not written again.
    keyboard.line_length = 0;
    Redraw_line();
    EXPECT_TRUE(Shows_text(Page_on_view(), 25, 2, std::string(38, ' '), 14));
}

}  // namespace
