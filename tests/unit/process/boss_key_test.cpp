// The boss key: the shell runs in text mode and the game comes back as it was: graphics, the
// frozen picture, the prompt, the typed line and the current directory, however long its path.
// The break's quit dialogue, which also loads the screen again, gives back the typed line too.
// The files the game keeps open stay out of the shell.
#include <fcntl.h>
#include <unistd.h>

#include "platform/voice_capture.h"
#include "process/boss_key.h"
#include "support/files_fixture.h"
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

// The files the game keeps open while it runs (the recording, the sound's capture) are not
// inherited by the boss key's shell: they are closed on exec.
TEST_F(Boss_key_test, TheFilesKeptOpenAreNotInheritedByTheShell) {
    recording.record_on = 1;
    Open_recording();
    platform::voice::Voice_capture capture;
    ASSERT_TRUE(capture.Open((dir.path() / "voice.wav").string(), 0.5));
    std::vector<std::string> inherited, kept;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path target = fs::read_symlink(e.path(), error);
        const std::string name = target.filename().string();
        if (error || (name != recording_file_name && name != "voice.wav")) continue;
        const int flags = fcntl(std::stoi(e.path().filename().string()), F_GETFD);
        (flags >= 0 && (flags & FD_CLOEXEC) ? kept : inherited).push_back(name);
    }
    EXPECT_EQ(inherited, std::vector<std::string>{});
    EXPECT_EQ(kept.size(), 2u);
    Reset_recording();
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
