// The boss key: the shell runs in text mode and the game comes back as it was: graphics, the
// frozen picture, the prompt, the typed line and the current directory, however long its path.
#include <unistd.h>

#include "files_fixture.h"
#include "process/boss_key.h"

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
    EXPECT_EQ(Cell_char(Page_on_view(), 1, 25, 14), '>');
    EXPECT_STREQ(keyboard.command_line, "look at");
    EXPECT_EQ(keyboard.line_length, 7);
}

}  // namespace
}  // namespace files_test
