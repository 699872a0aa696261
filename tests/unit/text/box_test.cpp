// Message boxes: where they stand and what they draw, that the scene comes back exactly, the
// size limits, the waits of normal play, playback and recording, and which keys they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/headless/tone.h"
#include "support/game_exit.h"
#include "text/box.h"
#include "text/lines.h"
#include "text_fixture.h"

namespace {

// Runs `during` once, at the first wait of the box, while it is on view.
class Box_test : public Text_test {
protected:
    // The hook stays set after the box has closed, but once `done` is true it no longer calls
    // `during`, whose references to a test's locals may be dead by then.
    void At_first_wait(std::function<void()> during) {
        // Shared, since std::function may copy the lambda: the flag must be one and the same for
        // all copies.
        auto done = std::make_shared<bool>(false);
        platform::headless::Set_idle_hook([during, done] {
            if (*done) return;
            *done = true;
            // Called after the flag is set, so that a wait inside `during` cannot start it again.
            during();
        });
    }

    // Far beyond the longest wait expected here (a key at 3,000 ms, plus a step and the slack): a
    // box that never closes becomes a failed test instead of a hang.
    static constexpr uint64_t give_up_ms = 20000;

    // A schedule must list its entries in rising order of `at_ms`, because the hook looks just at
    // the front one.
    struct Timed_keys {
        int at_ms;  // after the call, in virtual milliseconds
        std::vector<int> keys;
    };

    // Presses keys at the first wait of the game after each time given.
    static void Press_during(const std::vector<Timed_keys>& schedule) {
        const uint64_t start = platform::headless::Now_ms();
        auto pending = std::make_shared<std::vector<Timed_keys>>(schedule);
        platform::headless::Set_idle_hook([start, pending] {
            const uint64_t now = platform::headless::Now_ms() - start;
            // A wait can move the clock past several times at once, so every entry that is due is
            // fed in this one call, in order.
            while (!pending->empty() && static_cast<uint64_t>(pending->front().at_ms) <= now) {
                for (int k : pending->front().keys) platform::headless::Feed_keys({k});
                pending->erase(pending->begin());
            }
            // Esc is offered just when no key is waiting, so a key not yet read is not buried
            // under more of them. The failure is already recorded; the Esc is there to let the box
            // return.
            if (pending->empty() && now > give_up_ms && !platform::Key_ready()) {
                ADD_FAILURE() << "the box was still waiting after " << now << " ms";
                platform::headless::Feed_keys({27});
            }
        });
    }

    // Counts over the whole tone log, so a test that compares the number has to begin with a fresh
    // log. A beep is known by its divisor, 6000.
    static int Beeps() {
        const auto& log = platform::headless::Tone_log();
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [](const platform::headless::Tone_call& c) {
                return c.kind == platform::headless::TONE_DIVISOR && c.divisor == 6000;
            }));
    }

    // A scene on every page so that what a box changes or fails to put back shows.
    static void Fill_scene() {
        for (int page = 0; page < platform::page_count; ++page)
            Fill_pattern(platform::video.pages[page], page);
    }
};

// Rows and columns count from 1 in cells of 8 x 8 pixels, and the frame lies 8 pixels outside the
// text. "Ok." has 3 characters: column (40 - 3) / 2 = 18, so its text covers x 136 to 160 and the
// frame runs from 128 to 168. One line gives row (25 - 1) / 2 = 12, text from y 88 to 96, frame
// from 80 to 104. A newline at the end counts as one more, empty line.
struct Geometry_case {
    const char* name;
    std::string text;
    int x1, y1, x2, y2;  // the frame's corners in pixels
    int text_row, text_col;
};

TEST_F(Box_test, IsCentredWithItsFrameAndTextWhereTheCellsSay) {
    const Geometry_case cases[] = {
        {"Ok.", "Ok.", 128, 80, 168, 104, 12, 18},
        {"empty", "", 144, 80, 160, 104, 12, 20},
        {"ending in a newline", "ab\n", 136, 72, 168, 104, 11, 19},
        {"two lines", "Hello\nthere, you", 104, 72, 200, 104, 11, 15},
    };
    for (const Geometry_case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_scene();
        platform::Page seen{};
        At_first_wait([&] {
            // Copied while the box waits: by the time Box returns the scene is back and there is
            // nothing left to measure.
            seen = Page_on_view();
            platform::headless::Feed_keys({'x'});
        });
        Box(false, c.text.c_str());
        // With the loop below, this looks at eight points of the frame: the four corners and the
        // middle of each side.
        for (int x : {c.x1, c.x2}) {
            for (int y : {c.y1, (c.y1 + c.y2) / 2, c.y2})
                EXPECT_EQ(Pixel_colour(seen, x, y), 12) << x << "," << y;
        }
        for (int y : {c.y1, c.y2}) EXPECT_EQ(Pixel_colour(seen, (c.x1 + c.x2) / 2, y), 12);
        EXPECT_EQ(Pixel_colour(seen, c.x1 + 1, c.y1 + 1), 0) << "black inside";
        EXPECT_EQ(Pixel_colour(seen, c.x2 - 1, c.y2 - 1), 0);
        // Without a newline find() gives npos, and substr() then takes the whole text.
        const std::string first_line = c.text.substr(0, c.text.find('\n'));
        EXPECT_TRUE(Shows_text(seen, c.text_row, c.text_col, first_line, 11));
    }
}

TEST_F(Box_test, PutsBackExactlyWhatItCoveredAlsoAtTheLimits) {
    const std::string line38(38, 'W');
    std::string lines22;
    for (int i = 0; i < 22; ++i) lines22 += (i ? "\n" : "") + std::string(i % 5 + 1, 'L');
    std::string wide_and_tall = lines22;
    // The first of the 22 lines is a single character, so replacing it gives one line of 38 and
    // keeps the count at 22: both limits in one box.
    wide_and_tall.replace(0, 1, line38);
    // Widths 35 to 38 straddle the screen's left edge: 35 and 36 start in column 2, with the frame
    // at x = 0, while 37 and 38 start in column 1, with the frame at x = -8, off the screen.
    const std::string texts[] = {"Ok.",
                                 std::string(35, 'a'),
                                 std::string(36, 'a'),
                                 std::string(37, 'a'),
                                 line38,
                                 lines22,
                                 wide_and_tall,
                                 "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\nq\nr\ns\nt"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Fits_a_box(text.c_str()));
        Fill_scene();
        const platform::Page before = Page_on_view();
        const platform::Page hidden_before = Hidden_page();
        // Without this a box that drew nothing would pass, as the scene would be unchanged then
        // too.
        bool drawn = false;
        At_first_wait([&] {
            drawn = !Same_page(Page_on_view(), before);
            platform::headless::Feed_keys({'x'});
        });
        Box(false, text.c_str());
        EXPECT_TRUE(drawn);
        // The prompt row is cleared at the end of every box; everything above it is as it was.
        for (int p = 0; p < platform::plane_count; ++p) {
            // 24 text rows of 8 pixel lines, 192 in all; the prompt row below them is left out of
            // the comparison.
            const int above_prompt = 24 * 8 * platform::bytes_per_line;
            EXPECT_EQ(std::memcmp(Page_on_view().planes[p], before.planes[p], above_prompt), 0);
            EXPECT_EQ(std::memcmp(Hidden_page().planes[p], hidden_before.planes[p], above_prompt),
                      0)
                << "the hidden page is never drawn on";
        }
    }
}

TEST_F(Box_test, TheWidestTallestBoxStillShowsAllItsText) {
    std::string text;
    for (int i = 0; i < 22; ++i)
        text += (i ? "\n" : "") + std::string(38, static_cast<char>('A' + i % 26));
    platform::Page seen{};
    At_first_wait([&] {
        seen = Page_on_view();
        platform::headless::Feed_keys({'x'});
    });
    Box(false, text.c_str());
    // Centred on the 40 x 25 grid, its text starts in the first cell; the left and top edges of
    // the frame fall just outside the screen.
    EXPECT_TRUE(Shows_text(seen, 1, 1, std::string(38, 'A'), 11));
    // The last line has i = 21, and 'A' + 21 is 'V'.
    EXPECT_TRUE(Shows_text(seen, 22, 1, std::string(38, 'V'), 11));
    // 38 columns of 8 pixels plus the margin of 8 make 312; below, 22 rows give 22 * 8 + 8 = 184.
    EXPECT_EQ(Pixel_colour(seen, 312, 100), 12) << "the right edge of the frame";
    EXPECT_EQ(Pixel_colour(seen, 100, 184), 12) << "the bottom edge of the frame";
}

TEST_F(Box_test, TextsBeyond38CharactersOr22LinesEndTheProgram) {
    std::string lines23;
    // Each line is one character wide, so the line count alone breaks the limit, as the width
    // alone does in the text of 39.
    for (int i = 0; i < 23; ++i) lines23 += i ? "\nx" : "x";
    for (const std::string& text : {std::string(39, 'a'), lines23}) {
        EXPECT_FALSE(Fits_a_box(text.c_str()));
        // Box does not return for such a text, so it runs under See_exit, which hands back the
        // exit status and the output.
        const Exit_seen outcome = See_exit([&] { Box(false, text.c_str()); });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "Fatal error: String too big.  Please inform Author!\n");
    }
}

TEST_F(Box_test, ANullTextShowsNothingAndDoesNotWait) {
    Fill_scene();
    const platform::Page before = Page_on_view();
    const uint64_t start = platform::headless::Now_ms();
    Box(true, nullptr);
    EXPECT_TRUE(Same_page(Page_on_view(), before));
    // The time is virtual: a single step of a box's wait, 108 ms, would already exceed this.
    EXPECT_LT(platform::headless::Now_ms() - start, 5u);
}

TEST_F(Box_test, AFormatDirectiveInATextIsShownAsItIs) {
    platform::Page seen{};
    At_first_wait([&] {
        seen = Page_on_view();
        platform::headless::Feed_keys({'x'});
    });
    // Box gets no further arguments, so a text used as a format would make %s read one that does
    // not exist.
    Box(false, "100% %s");
    EXPECT_TRUE(Shows_text(seen, 12, 16, "100% %s", 11));
}

struct Wait_case {
    const char* name;
    bool timed;
    uint8_t playback_on, record_on;
    // Fed before Box is called, unlike `pressed`, which the idle hook feeds while the box is up.
    std::vector<int> typed_before;                          // waiting when the box opens
    std::vector<std::pair<int, std::vector<int>>> pressed;  // at these times after it opens
    int min_ms, max_ms;                                     // how long the box stays up
    int beeps;
    std::vector<int> left;  // keys still waiting afterwards
};

TEST_F(Box_test, WaitsAsTheModeSaysAndLeavesTheClosingKey) {
    // The times below are chosen around 24 steps, 24 * 108 = 2,592 ms: keys at 2,900 and 3,000
    // come after them, and the cursor key at 22 * 108 = 2,376 within them. The playback and
    // recording cases use integer division, 19 / 4 = 4 steps, or 432 ms.
    const int step = 108;
    const int slack = 250;  // the tick wait at the end, and the beeps
    const int grace = box_grace_steps * step;
    const Wait_case cases[] = {
        // A key that comes in the box's first moment (the rest of a line typed ahead) waits
        // for the end of it: the box is seen.
        {"untimed: earlier keys are dropped, the closing key stays and waits out the grace",
         false,
         0,
         0,
         {'a', 'b'},
         {{0, {'x'}}},
         grace,
         grace + step + slack,
         0,
         {'x'}},
        {"untimed: a key after the grace closes at once",
         false,
         0,
         0,
         {},
         {{1000, {'x'}}},
         1000,
         1000 + step + slack,
         0,
         {'x'}},
        {"timed: other keys beep for 24 steps, then any key closes",
         true,
         0,
         0,
         {},
         {{0, {'q', 'z'}}, {3000, {'w'}}},
         3000,
         3000 + step + slack,
         2,
         {'w'}},
        {"timed: a key after the 24 steps closes at once",
         true,
         0,
         0,
         {},
         {{0, {'q'}}, {2900, {'w'}}},
         24 * step,
         2900 + step + slack,
         1,
         {'w'}},
        // Read on the last of the 24 steps, a cursor key's second code was left to close the
        // box and reach the prompt as "H".
        {"timed: a cursor key read on its last step is dropped whole",
         true,
         0,
         0,
         {},
         {{22 * step, {0, 0x48}}, {3000, {'w'}}},
         3000,
         3000 + step + slack,
         1,
         {'w'}},
        {"timed: Enter ends it at once after the grace",
         true,
         0,
         0,
         {},
         {{0, {13, 'k'}}},
         grace,
         grace + 2 * step + slack,
         0,
         {'k'}},
        {"timed: Esc ends it at once after the grace",
         true,
         0,
         0,
         {},
         {{0, {27}}},
         grace,
         grace + 2 * step + slack,
         0,
         {}},
        {"playback: closes by itself after (3 + 16) / 4 steps",
         false,
         1,
         0,
         {'a'},
         {},
         4 * step,
         4 * step + slack,
         0,
         {'a'}},
        {"recording: its steps, a beep, then the waiting key",
         true,
         0,
         1,
         {},
         {{0, {'y'}}},
         4 * step,
         4 * step + slack,
         1,
         {'y'}},
    };
    for (const Wait_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own fresh start, since Beeps and the keys left over are compared as
        // totals. The resets come before the flags, keys and hook are set up.
        platform::headless::Reset();
        Reset_clock();
        recording.playback_on = c.playback_on;
        recording.record_on = c.record_on;
        for (int k : c.typed_before) platform::headless::Feed_keys({k});
        std::vector<Timed_keys> schedule;
        for (const auto& [at, keys] : c.pressed) schedule.push_back({at, keys});
        Press_during(schedule);
        // Read right after Press_during took its own start, so the key times and the measured
        // duration count from the same moment.
        const uint64_t start = platform::headless::Now_ms();
        Box(c.timed, "Ok.");
        const auto took = static_cast<int>(platform::headless::Now_ms() - start);
        EXPECT_GE(took, c.min_ms);
        EXPECT_LE(took, c.max_ms);
        EXPECT_EQ(Beeps(), c.beeps);
        // Emptying the queue shows the order of the keys as well as their codes, and half a cursor
        // key left behind would show up here as a stray 0 or 0x48.
        std::vector<int> left;
        while (platform::Key_ready()) left.push_back(platform::Read_key());
        EXPECT_EQ(left, c.left);
        // `recording` outlives the test, so a flag left set would put later tests into playback or
        // recording.
        recording.playback_on = recording.record_on = 0;
    }
}

TEST_F(Box_test, DialogBoxesDrawAnEmptyBoxAndWriteInsideIt) {
    Fill_scene();
    const platform::Page before = Page_on_view();
    // Column 5, row 4, 30 cells wide and 12 high: the frame's corner is at (5 - 1) * 8 = 32 and (4
    // - 1) * 8 = 24, the opposite one at 32 + 240 = 272 and 24 + 96 = 120. The text position is
    // then the first cell inside, row 5, column 6.
    Open_box(5, 4, 30, 12);
    EXPECT_EQ(Pixel_colour(Page_on_view(), 32, 24), 12);
    EXPECT_EQ(Pixel_colour(Page_on_view(), 272, 120), 12);
    EXPECT_EQ(gfx::_gettextposition().row, 5);
    EXPECT_EQ(gfx::_gettextposition().col, 6);
    EXPECT_EQ(gfx::_gettextcolor(), 11);

    // Nine characters start in column (40 - 9) / 2 = 15, the same rule as for a message box.
    Text_centred(6, "SAVE GAME");
    EXPECT_TRUE(Shows_text(Page_on_view(), 6, 15, "SAVE GAME", 11));
    // Text_at and Put_char take the column first, then the row; Shows_text takes the row first.
    Text_at(7, 8, "1. %s");
    EXPECT_TRUE(Shows_text(Page_on_view(), 8, 7, "1. %s", 11));
    Put_char(9, 10, '>');
    EXPECT_TRUE(Shows_text(Page_on_view(), 10, 9, ">", 11));
    // Put_char moves the text position on by one column, from 9 to 10.
    EXPECT_EQ(gfx::_gettextposition().col, 10);

    // Takes the same four numbers as Open_box, and must also remove what was written inside the
    // box since.
    Close_box(5, 4, 30, 12);
    for (int p = 0; p < platform::plane_count; ++p) {
        EXPECT_EQ(std::memcmp(Page_on_view().planes[p], before.planes[p],
                              24 * 8 * platform::bytes_per_line),
                  0);
    }
}

}  // namespace
