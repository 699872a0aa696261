// A game that goes wrong and is put right: the hero saves in the hall, walks into the dining
// room without the mask and the butler takes his head (game over); F5 restores the saved game
// and play goes on from the hall. Played on the engine headless with the built data, its keys
// fed as a player's through the real keyboard handling, the saved game a real file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "clock/game_over.h"
#include "content/tables.h"
#include "game_run.h"
#include "linked_data_game.h"
#include "play_steps.h"
#include "support/temp_dir.h"
#include "walkthrough_script.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int game_over_passes = 20;
constexpr int saved_score = 23;  // the pumpkin, the bonus for breaking it, the key, the way in

constexpr const char* way_in = R"(
walk to pumpkin
type take pumpkin
type break pumpkin
type take key
walk to door 1
type unlock door
type open door
wait 30
walk into Hall
expect score 23
)";

constexpr const char* death = R"(
save in the hall
walk into Diningrm
answer yes
expect death
)";

constexpr const char* restore = R"(
restore
expect screen Hall
expect score 23
expect carried key
)";

constexpr const char* play_goes_on = R"(
walk into Kitchen
expect screen Kitchen
)";

std::vector<Step> Script(const char* text) {
    std::istringstream in(text);
    return Parse_walkthrough(in);
}

// The data files linked into a directory of the test's own, where the saved game is written.
class Death_and_restore : public Linked_data_game {
protected:
    Death_and_restore() : Linked_data_game("glomwick-restore") {}
};

TEST_F(Death_and_restore, TheButlerKillsAndTheSavedGameComesBack) {
    try {
        Play_steps(Script(way_in));
        const Point saved_at = Foot_point(hero());
        Play_steps(Script(death));
        ASSERT_TRUE(fs::exists(work_ / "QBX0.sav"));
        EXPECT_EQ(core.game_over, 1);
        EXPECT_EQ(current_screen(), 3) << "the dining room";
        EXPECT_GE(world.objects[25].anim_mode, ANIM_STILL) << "the headless hero shown";
        const uint32_t died_at = Ticks_now();
        for (int i = 0; i < game_over_passes; ++i) Pass();
        EXPECT_EQ(Ticks_now(), died_at) << "the world stands still while the game is over";
        EXPECT_EQ(core.game_over, 1);

        Play_steps(Script(restore));
        EXPECT_EQ(core.game_over, 0);
        EXPECT_EQ(world.score, saved_score);
        EXPECT_EQ(Foot_point(hero()).x, saved_at.x) << "where he stood when the game was saved";
        EXPECT_EQ(Foot_point(hero()).y, saved_at.y);
        EXPECT_LT(world.objects[25].anim_mode, ANIM_STILL) << "the headless hero gone";
        Play_steps(Script(play_goes_on));
    } catch (const Step_failure& f) {
        FAIL() << "script line " << f.line << ": " << f.what() << " (tick " << Ticks_now()
               << ", on " << screen_names[current_screen()] << ")";
    }
}

}  // namespace
