// The help viewer: pages as the file holds them, line ends of both kinds, the edge cases of a
// page without its "#" or with nothing before it, and the fatal ends.
#include <sys/stat.h>

#include "input/input.h"
#include "support/child_process.h"
#include "support/files_fixture.h"
#include "support/game_exit.h"
#include "text/help_file.h"

namespace files_test {
namespace {

using Help_file_test = Files_test;

TEST_F(Help_file_test, EveryPageInTurn) {
    struct Case {
        const char* name;
        std::string file;
        Texts pages;
    };
    const Case cases[] = {
        {"two pages", "First page\nline two\n#\nSecond\n#\n", {"First page\nline two", "Second"}},
        {"carriage returns", "One\r\nmore\r\n#\r\nTwo\r\n#\r\n", {"One\nmore", "Two"}},
        {"an empty file", "", {}},
        {"no line end after the last #", "Only\n#", {"Only"}},
        {"the end of the file before a #", "A\n#\nNo end\n", {"A", "No end"}},
        {"a # at the start of a page", "#\nAfter\n#\n", {"", "After"}},
        {"a % is text", "100% sure %s\n#\n", {"100% sure %s"}},
        {"the character after a # is dropped", "A\n#B\n#\n", {"A", ""}},
        // A NUL ends the text like the end of the file: a file of NULs (as a crash leaves one)
        // gave 1,024 empty pages to the MiB, each waiting for a key.
        {"a NUL ends the text", std::string("A\n#\nB\0C\n#\nD\n#\n", 13), {"A", "B"}},
        {"a file of NULs", std::string(1 << 20, '\0'), {}},
        {"NULs after the last page", "A\n#\n" + std::string(5000, '\0'), {"A"}},
    };
    for (const Case& c : cases) {
        Write_file(help_file_name, c.file);
        shown.clear();
        Show_help_file();
        EXPECT_EQ(shown, c.pages) << c.name;
    }
}

TEST_F(Help_file_test, AMissingFileOrAPageTooBigEndsTheProgram) {
    fs::remove(help_file_name);
    const Child_result missing = Run_in_child([] { Show_help_file(); });
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "Fatal error: help.dat: No such file or directory\n");

    // Longer than the page buffer: cut there, and too big for a box.
    Write_file(help_file_name, std::string(help_page_size + 100, 'x') + "\n#\n");
    const Child_result too_big = Run_in_child([] { Show_help_file(); });
    EXPECT_EQ(too_big.status, 1);
    EXPECT_EQ(too_big.out, "Fatal error: String too big.  Please inform Author!\n");
}

// Esc closing a page leaves the viewer, at every page alike: on the last one it asked to quit.
// A break is answered between the pages, and the help goes on after a no. The key that closes
// the last page, if not Esc, stays for the prompt.
TEST_F(Help_file_test, EscLeavesTheViewerAtEveryPageAndABreakIsAnsweredThere) {
    const std::string file = "One\n#\nTwo\n#\nThree\n#\n";
    struct Case {
        const char* name;
        std::vector<std::vector<int>> keys;
        bool raise_break;
        Texts pages;
        int left_for_the_prompt;
    };
    const Case cases[] = {
        {"Esc at the first page", {{27}}, false, {"One"}, 0},
        {"Esc at the second page", {{13}, {27}}, false, {"One", "Two"}, 0},
        {"Esc at the last page", {{13}, {13}, {27}}, false, {"One", "Two", "Three"}, 0},
        {"a letter at the last page stays", {{13}, {13}, {'k'}}, false, {"One", "Two", "Three"}, 1},
        {"a cursor key goes on", {{0, 0x48}, {27}}, false, {"One", "Two"}, 0},
        {"a break, answered no",
         {{13}, {'n'}},
         true,
         {"One", "Are you sure you want to QUIT?", "Two", "Three"},
         1},
    };
    for (const Case& c : cases) {
        Write_file(help_file_name, file);
        shown.clear();
        Answer_boxes_with(c.keys);
        if (c.raise_break) platform::Raise_break();
        Show_help_file();
        EXPECT_EQ(shown, c.pages) << c.name;
        EXPECT_EQ(platform::headless::Keys_waiting(), c.left_for_the_prompt) << c.name;
        EXPECT_FALSE(platform::Break_requested()) << c.name;
        Drop_player_keys();
    }
}

// The Esc that leaves the help is kept by a recording, and its playback leaves at the same page
// (it showed every page, and went on a page's time behind the recording).
TEST_F(Help_file_test, ARecordingThatLeftWithEscPlaysBackThePagesSeen) {
    Write_file(help_file_name, "One\n#\nTwo\n#\nThree\n#\n");
    const Clock_state start = game_clock;
    recording.record_on = 1;
    Open_recording();
    Answer_boxes_with({{27}});
    Show_help_file();
    EXPECT_EQ(shown, Texts{"One"});
    const uint32_t recorded_end = Get_ticks(false);
    Reset_recording();

    Delay_ms(1);  // a look at the screen without a box, for the box watch
    shown.clear();
    game_clock = start;
    recording.playback_on = 1;
    Open_recording();
    Show_help_file();
    EXPECT_EQ(shown, Texts{"One"});
    EXPECT_EQ(Get_ticks(false), recorded_end);
    EXPECT_EQ(recording.pending.time, 0u) << "the Esc was taken";
}

// A file that cannot be read is fatal error 1 with the reason, as a missing one is: a directory
// in its place showed nothing; a FIFO held the game in open() for ever.
TEST_F(Help_file_test, AFileThatCannotBeReadEndsTheProgram) {
    struct Case {
        const char* kind;
        void (*make)();
        const char* out;
    };
    const Case cases[] = {
        {"a directory", [] { fs::create_directory(help_file_name); },
         "Fatal error: help.dat: Is a directory\n"},
        {"a FIFO", [] { ASSERT_EQ(mkfifo(help_file_name, 0600), 0); },
         "Fatal error: help.dat: Not a regular file\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(help_file_name);
        c.make();
        const Exit_seen end = See_exit([] { Show_help_file(); });
        EXPECT_EQ(end.status, 1) << c.kind;
        EXPECT_EQ(end.out, c.out) << c.kind;
        EXPECT_TRUE(shown.empty()) << c.kind;
    }
}

TEST_F(Help_file_test, TheShippedHelpShowsEveryPageWithAMarginRound) {
    fs::remove(help_file_name);
    fs::create_symlink(fs::path(GLOMWICK_DATA_DIR) / help_file_name, help_file_name);
    // While each page is up, the screen's leftmost and rightmost text columns and its status
    // and prompt rows still show what they showed before the help.
    const platform::Page before = Page_on_view();
    int pages_checked = 0;
    int margin_pixels_covered = 0;
    on_idle = [&] {
        const platform::Page& now = Page_on_view();
        bool box_up = false;
        for (int y = 0; y < platform::screen_height; ++y) {
            for (int x = 0; x < platform::screen_width; ++x) {
                const bool margin = x < 8 || x >= platform::screen_width - 8 || y < 8 ||
                                    y >= platform::screen_height - 8;
                const bool changed =
                    platform::Pixel_index(now, x, y) != platform::Pixel_index(before, x, y);
                if (changed && margin) ++margin_pixels_covered;
                if (changed) box_up = true;
            }
        }
        if (box_up) ++pages_checked;
    };
    Show_help_file();
    on_idle = nullptr;
    EXPECT_GE(shown.size(), 2u);
    for (const std::string& page : shown) EXPECT_FALSE(page.empty());
    EXPECT_GT(pages_checked, 0);
    EXPECT_EQ(margin_pixels_covered, 0) << "a help page's box reaches the screen's edge";
}

}  // namespace
}  // namespace files_test
