// A new player's first hour, played again: the first half of the house with the pointer, a click
// on each thing before its command and a click on the picture of each way out
// (first_hour.txt), counting the refusals of reach ("You're not close enough!", "I don't see it
// anywhere") and the clicks that did not do what was meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_run.h"
#include "linked_data_game.h"
#include "platform/headless/headless.h"
#include "play_steps.h"
#include "support/box_text.h"
#include "text/box.h"
#include "walkthrough_script.h"

namespace {

std::vector<std::string> boxes_shown;
bool box_was_up = false;

// Reads each box as it comes, then lets the stand-in player close it.
void Read_boxes_then_close_them() {
    const bool up = Box_held();
    if (up && !box_was_up) {
        std::string text;
        if (test_support::Box_text_on_view(text)) boxes_shown.push_back(text);
    }
    box_was_up = up;
    Stand_in_player();
}

int Count(const std::vector<std::string>& texts, const std::string& what) {
    int n = 0;
    for (const std::string& t : texts) n += t.find(what) != std::string::npos ? 1 : 0;
    return n;
}

class First_hour : public Linked_data_game {
protected:
    First_hour() : Linked_data_game("glomwick-first-hour") {}
};

TEST_F(First_hour, ThingsAreReachedAndWaysOutTakenFromClicks) {
    const std::vector<Step> steps =
        Read_walkthrough(GLOMWICK_SOURCE_DIR "/tests/integration/walkthrough/first_hour.txt");
    boxes_shown.clear();
    box_was_up = false;
    platform::headless::Set_idle_hook(Read_boxes_then_close_them);
    try {
        Play_steps(steps);
    } catch (const Step_failure& f) {
        ADD_FAILURE() << "first_hour.txt line " << f.line << ": " << f.what();
    }
    platform::headless::Set_idle_hook(nullptr);
    const int too_far = Count(boxes_shown, "You're not close enough!");
    const int not_seen = Count(boxes_shown, "I don't see it anywhere");
    std::printf(
        "the first hour: %d clicks, %d astray, %d \"You're not close enough!\", %d \"I "
        "don't see it anywhere\", %zu boxes read\n",
        run.clicks, static_cast<int>(run.clicks_astray.size()), too_far, not_seen,
        boxes_shown.size());
    for (const std::string& a : run.clicks_astray) std::printf("  %s\n", a.c_str());
    if (std::getenv("FIRST_HOUR_BOXES"))
        for (const std::string& b : boxes_shown) std::printf("box: %s\n", b.c_str());
    EXPECT_EQ(too_far, 0);
    EXPECT_EQ(not_seen, 0);
    EXPECT_TRUE(run.clicks_astray.empty());
}

}  // namespace
