// The boss key: the shell runs in text mode and the game comes back as it was: graphics, the
// frozen picture, the prompt, the typed line and the current directory, however long its path.
// The break's quit dialogue, which also loads the screen again, gives back the typed line too.
#include <unistd.h>

#include "files_fixture.h"
#include "process/boss_key.h"
#include "text/quit_question.h"

namespace files_test {
namespace {

using Boss_key_test = Files_test;

TEST_F(Boss_key_test, TheGameComesBackAsItWas) {
    const fs::path deep =
        dir.path() / "a directory whose name alone is longer than thirty-eight characters";
    fs::create_directory(deep);
    for (const fs::directory_entry& e : fs::directory_iterator(GLOMWICK_DATA_DIR))
        fs::create_symlink(e.path(), deep / e.path().filename());
    fs::current_path(deep);
    std::snprintf(keyboard.command_line, sizeof keyboard.command_line, "look at");
    keyboard.line_length = 7;

    Boss_key();
    EXPECT_EQ(platform::headless::Shell_runs(), 1);
    EXPECT_TRUE(platform::headless::Graphics_on());
    EXPECT_EQ(fs::current_path(), deep);
    EXPECT_EQ(platform::video.visual_page, save_page) << "frozen until the next redraw";
    EXPECT_EQ(Row_text(1, 25, 8, 14), ">look at") << "the half-typed line is shown again";
    EXPECT_STREQ(keyboard.command_line, "look at");
    EXPECT_EQ(keyboard.line_length, 7);
}

// "loo", the boss key or a break answered no, then "k": the prompt shows what Enter runs.
TEST_F(Boss_key_test, AHalfTypedLineComesBackAfterTheShellAndAfterABreak) {
    struct Case {
        const char* name;
        void (*interrupt)();
    };
    const Case cases[] = {
        {"the boss key", [] { platform::headless::Feed_extended(platform::SCAN_F9); }},
        {"a break answered no", [] { platform::Raise_break(); }},
    };
    for (const Case& c : cases) {
        keyboard = Keyboard_state{};
        Answer_boxes_with({{'n'}});
        platform::headless::Feed_text("loo");
        while (platform::headless::Keys_waiting() > 0) Do_key();
        c.interrupt();
        while (platform::headless::Keys_waiting() > 0) Do_key();
        if (platform::Break_requested()) Quit_dialogue();
        platform::headless::Feed_text("k");
        Do_key();
        EXPECT_EQ(Row_text(1, 25, 6, 14), ">look ") << c.name;
        EXPECT_STREQ(keyboard.command_line, "look") << c.name;
    }
}

// Back from the shell, the first Esc is the player's: it asks to quit (it was ignored, as if it
// had closed a box of the boss key's).
TEST_F(Boss_key_test, TheFirstEscAfterTheShellAsksToQuit) {
    Answer_boxes_with({{'n'}});
    platform::headless::Feed_extended(platform::SCAN_F9);
    platform::headless::Feed_keys({key_esc});
    while (platform::headless::Keys_waiting() > 0) Do_key();
    EXPECT_EQ(shown, Texts{"Are you sure you want to QUIT?"});
}

}  // namespace
}  // namespace files_test
