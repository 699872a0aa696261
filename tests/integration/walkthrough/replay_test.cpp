// The demo's recording played back on the engine headless, the way `glomwick demo` plays it:
// the walkthrough it holds wins the game. Every screen is on view at some point, the score
// reaches the most the content allows, and the end screen's own quit ends the game, with the
// recording lasting to that very pass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "clock/game_over.h"
#include "content/tables.h"
#include "game_run.h"
#include "input/recording.h"
#include "platform/headless/headless.h"
#include "support/box_text.h"
#include "support/game_exit.h"
#include "world/world.h"

namespace {

// A whole game takes some 2,000 passes; this is far beyond it.
constexpr int pass_limit = 20000;

class Demo_replay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(chdir(GLOMWICK_DATA_DIR), 0);
        std::FILE* f = std::fopen(recording_file_name, "rb");
        ASSERT_NE(f, nullptr) << "no " << recording_file_name << " in " << GLOMWICK_DATA_DIR;
        std::fclose(f);
        Start_game(RUN_PLAYBACK);
    }

    // Plays until the game's quit is due (the pass that would end the process), the game is
    // over or the recording has run out.
    static void Play_to_the_end() {
        for (int i = 0; i < pass_limit && !Quit_due() && !core.game_over && recording.playback_on;
             ++i) {
            Pass();
        }
    }
};

TEST_F(Demo_replay, WinsTheGameOnEveryScreenWithTheBestScore) {
    Play_to_the_end();
    ASSERT_TRUE(Quit_due()) << "the game did not reach its end; on screen "
                            << screen_names[current_screen()] << " at tick " << Ticks_now();
    EXPECT_EQ(core.game_over, 0);
    EXPECT_EQ(world.max_score, 190);
    EXPECT_EQ(world.score, world.max_score);
    for (int s = 0; s < screen_count; ++s)
        EXPECT_TRUE(run.visited[s]) << screen_names[s] << " never on view";
    EXPECT_EQ(current_screen(), 14) << "the end screen";
    EXPECT_TRUE(recording.playback_on)
        << "the recording ran out before the end: the keys went back to the player";

    // The quit pass itself: the closing box closes by itself and the game ends well.
    const Exit_seen end = See_exit([] { Pass(); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, exit_status_quit);
}

TEST_F(Demo_replay, ShowsNoRefusalAndNoLineTheGameDoesNotUnderstand) {
    // Every box the demo puts on view, read off the screen at each of the game's waits.
    std::vector<std::string> shown;
    bool box_up = false;
    platform::headless::Set_idle_hook([&] {
        std::string text;
        const bool up = test_support::Box_text_on_view(text);
        if (up && (!box_up || shown.empty() || shown.back() != text)) shown.push_back(text);
        box_up = up;
    });
    Play_to_the_end();
    platform::headless::Set_idle_hook(nullptr);
    ASSERT_TRUE(Quit_due());
    EXPECT_GT(shown.size(), 40u) << "the demo's boxes were not seen";
    const char* const refusals[] = {
        "You're not close enough!",
        "You don't have it!",
        "I don't see it anywhere",
        "Apparently our hero either doesn't\nunderstand what you mean or doesn't\n"
        "think that would be very useful!",
    };
    for (const std::string& text : shown) {
        for (const char* refusal : refusals) EXPECT_NE(text, refusal);
    }
}

}  // namespace
