// The spine: the program options that end at once, the break request and its quit dialogue
// (on the built data), and the pace of a main-loop pass with and without the game over.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "text/quit_question.h"
#include "world/world.h"

namespace {

// Drives the entry point, the quit dialogue and the main-loop pass on the headless platform. Cases
// that end the process run in a child, whose exit status and output are checked afterwards. The
// others run in the test process itself, so they put back what they changed there, such as the
// signal handler, the current directory or the core state.
TEST(Spine, HelpAndVersionNeedNoStartupFile) {
    Temp_dir dir;
    for (const char* option : {"--help", "--version"}) {
        Child_result result = Run_in_child([&] {
            const char* argv[] = {"glomwick", "-s", option, nullptr};
            // Exiting with the returned value makes status 0 cover both a plain return from
            // Game_main and an exit inside it.
            std::exit(Game_main(3, const_cast<char**>(argv)));
        });
        EXPECT_EQ(result.status, 0) << option;
        EXPECT_TRUE(result.out.starts_with(std::string(option) == "--help" ? "Usage: glomwick"
                                                                           : "Quib's Glomwick "))
            << result.out;
    }
}

TEST(Spine, InterruptSignalOnlyRecordsTheRequest) {
    platform::headless::Reset();
    Install_break_handler();
    // raise returns only after the handler has run, so the request can be checked on the next
    // line. With the default action in place it would end the test process.
    std::raise(SIGINT);
    EXPECT_TRUE(platform::Break_requested());
    platform::Clear_break();
    std::signal(SIGINT, SIG_DFL);
}

TEST(Spine, BreakDialogueQuitsOnYOfEitherCase) {
    Temp_dir dir;
    Temp_dir::Write(startup_file_name, Encode_startup_file(Startup_header{}, "See you."));
    for (int answer : {'y', 'Y'}) {
        Child_result result = Run_in_child([&] {
            platform::headless::Reset();
            Read_startup_file();
            Install_break_handler();
            platform::Raise_break();
            // The answer is typed once the box is up (keys typed before it do not answer it).
            platform::headless::Set_idle_hook([&] {
                // The hook can run many times during one wait; feeding only an empty queue keeps a
                // single answer pending.
                if (platform::headless::Keys_waiting() == 0)
                    platform::headless::Feed_keys({answer});
            });
            Main_pass();
        });
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.out.ends_with("See you.\n")) << result.out;
    }
}

TEST(Spine, AnyOtherAnswerReturnsToTheGameWithTheScreenLoadedAgain) {
    const std::filesystem::path previous = std::filesystem::current_path();
    // The dialogue works on the built data here, so the old directory is saved first and restored
    // at the end.
    std::filesystem::current_path(GLOMWICK_DATA_DIR);
    platform::headless::Reset();
    Reset_world();
    Install_break_handler();
    // 27 is Escape and 13 is Enter. Writing int{'n'} gives the list a single element type, which
    // the loop needs to deduce it.
    for (int answer : {int{'n'}, 27, 13}) {
        platform::Raise_break();
        bool interrupted_meanwhile = false;
        platform::headless::Set_idle_hook([&] {
            // While the question is up the interrupt signal does nothing.
            std::raise(SIGINT);
            // Accumulated over all idle calls, so a request seen once still fails the test if it
            // is cleared later.
            interrupted_meanwhile = interrupted_meanwhile || platform::Break_requested();
            if (platform::headless::Keys_waiting() == 0) platform::headless::Feed_keys({answer});
        });
        Quit_dialogue();
        EXPECT_FALSE(interrupted_meanwhile);
        // The hook refers to locals of this iteration and raises SIGINT itself, so it must be gone
        // before the checks below.
        platform::headless::Set_idle_hook(nullptr);
        EXPECT_FALSE(platform::Break_requested());
        EXPECT_EQ(platform::video.visual_page, save_page) << "frozen while the screen loads again";
        std::raise(SIGINT);
        EXPECT_TRUE(platform::Break_requested()) << "the interrupt is accepted again";
        platform::Clear_break();
    }
    std::signal(SIGINT, SIG_DFL);
    std::filesystem::current_path(previous);
}

TEST(Spine, PassesArePacedByTheClockAndRestWithoutTicksOnceTheGameIsOver) {
    platform::headless::Reset();
    Reset_clock();
    Reset_core();
    platform::Idle_until({10, 0});
    Main_pass();  // the first wait returns at once
    uint32_t ticks = Get_ticks(false);
    uint64_t before = platform::headless::Now_ms();
    Main_pass();
    EXPECT_EQ(Get_ticks(false), ticks + 1);
    EXPECT_GE(platform::headless::Now_ms() - before, 120u);

    core.game_over = 1;
    before = platform::headless::Now_ms();
    Main_pass();
    // ticks still dates from before the previous pass, so ticks + 1 means that this pass added
    // none.
    EXPECT_EQ(Get_ticks(false), ticks + 1) << "a pass of a game that is over adds no tick";
    const uint64_t rest = platform::headless::Now_ms() - before;
    EXPECT_GE(rest, 120u) << "it rests instead of keeping the processor busy";
    // With the check above, a rest of 120 to 139 ms passes.
    EXPECT_LT(rest, 140u);
    Reset_core();
}

}  // namespace
