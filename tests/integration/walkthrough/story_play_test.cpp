// Stretches of the story played on the built data as a player plays them, from the demo's own
// walkthrough up to a point, then off its way: going back over the lake, the store room's dog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clock/game_over.h"
#include "content/script.h"
#include "content/tables.h"
#include "game_run.h"
#include "linked_data_game.h"
#include "play_steps.h"
#include "walkthrough_script.h"
#include "world/world.h"

namespace {

// The demo's walkthrough up to and including its line `last`, then `more`: one script, whose
// answers are numbered on from the walkthrough's.
std::vector<Step> Walkthrough_then(const std::string& last, const std::string& more) {
    std::ifstream file(GLOMWICK_SOURCE_DIR "/assets/walkthrough.txt");
    std::string text, line;
    bool found = false;
    while (!found && std::getline(file, line)) {
        text += line + "\n";
        found = line == last;
    }
    EXPECT_TRUE(found) << "the walkthrough has no line " << last;
    std::istringstream in(text + more);
    return Parse_walkthrough(in);
}

class Story_play : public Linked_data_game {
protected:
    Story_play() : Linked_data_game("glomwick-story-play") {}

    // Plays the steps from `next` on up to the one on script line `until` (or to the end),
    // failing the test with the script line where one goes wrong.
    static bool Play(const std::vector<Step>& steps, size_t& next, int until = 1 << 30) {
        try {
            for (; next < steps.size() && steps[next].line <= until; ++next) {
                Give_answers_ahead(steps, next + 1);
                Play_step(steps[next]);
            }
            return true;
        } catch (const Step_failure& f) {
            ADD_FAILURE() << "line " << f.line << ": " << f.what() << " (tick " << Ticks_now()
                          << ", on " << screen_names[current_screen()] << ", hero at " << hero().x
                          << "," << hero().y << ")";
            return false;
        }
    }
};

// A hero who fails the old man's quiz pushes the boat back: it drifts to its mooring and he
// gets out beside it, walks off along the shore, and can make the crossing again.
TEST_F(Story_play, TheBoatPushedBackFromTheFarShoreLetsTheHeroOutAndOn) {
    const std::vector<Step> steps = Walkthrough_then("type push boat", R"(
wait 110
type talk to the old man
answer key
answer bone
wait 10
type push boat
wait 20
type get out of boat
walk to 150,170
walk to boat
type get in boat
type push boat
wait 110
)");
    size_t next = 0;
    ASSERT_TRUE(Play(steps, next, steps[steps.size() - 6].line));
    const Object& boat = world.objects[OBJ_BOAT];
    EXPECT_EQ(boat.x, 230);
    EXPECT_EQ(boat.y, 118);
    ASSERT_TRUE(Play(steps, next));
    EXPECT_EQ(boat.state, 1) << "across once more";
    EXPECT_EQ(hero().x, 142);
    EXPECT_EQ(hero().y, 25);
}

// Without the chop the store room's dog runs at the hero wherever he is: standing at the
// trapdoor, on the far side of the crates from where the dog comes in, he is bitten.
TEST_F(Story_play, TheDogBitesAHeroAtTheTrapdoorWithoutTheChop) {
    const std::vector<Step> steps = Walkthrough_then("walk into Storerm", "");
    size_t next = 0;
    ASSERT_TRUE(Play(steps, next));
    const Object& trapdoor = world.objects[OBJ_TRAPDOOR];
    hero().x = trapdoor.x;
    hero().y = static_cast<int16_t>(trapdoor.y + 12 - hero().frame->y2);
    hero().vx = hero().vy = 0;
    for (int pass = 0; pass < 80 && !core.game_over; ++pass) Pass();
    EXPECT_EQ(core.game_over, 1);
    EXPECT_GE(world.objects[OBJ_DEAD_HERO].anim_mode, ANIM_STILL) << "the dead hero shown";
}

// Once thrown the chop, the dog stays calm when the hero comes back, though the trapdoor's bolt
// is not drawn yet.
TEST_F(Story_play, TheDogThatHadTheChopStaysCalm) {
    const std::vector<Step> steps = Walkthrough_then("type throw chop", R"(
wait 40
walk into Kitchen
walk into Storerm
wait 80
walk to carpet
)");
    size_t next = 0;
    ASSERT_TRUE(Play(steps, next));
    EXPECT_EQ(core.game_over, 0);
    EXPECT_NE(world.objects[OBJ_BOLT].state, 2);
}

}  // namespace
