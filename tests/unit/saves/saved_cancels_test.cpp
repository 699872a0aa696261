// The whistle's cancel of the bats' loop as a saved game holds it: a game saved after the
// whistle comes back calm, in the same run and in a new one; a game saved before it comes back
// with the bats' loop alive, even in a run where the whistle has been blown since.
#include <cstdint>
#include <vector>

#include "content/scripts.h"
#include "content/tables.h"
#include "interpreter/interpreter.h"
#include "saves/save_game.h"
#include "support/files_fixture.h"
#include "support/world_dump.h"
#include "text/screen_change.h"
#include "world/screens.h"

namespace files_test {
namespace {

using Saved_cancels = Files_test;

std::vector<uint8_t> Saved_game() {
    uint8_t bytes[saved_game_size];
    Mark_frames();
    Encode_saved_game("", bytes);
    return {bytes, bytes + saved_game_size};
}

bool Loop_cancelled() { return Kind_in_play(bats_attack_again.records[8]) == ACT_NOTHING; }

// The bats' near trigger, which kills the hero: off while the scene is set up, on in every
// game that is saved.
void Bats_can_catch(bool can) {
    for (int bat = OBJ_BAT_1; bat <= OBJ_BAT_4; ++bat)
        world.objects[bat].near_actions = can ? initial_objects[bat].near_actions : nullptr;
}

bool Bat_chasing() {
    for (int bat = OBJ_BAT_1; bat <= OBJ_BAT_4; ++bat) {
        if (world.objects[bat].path == PATH_CHASE) return true;
    }
    return false;
}

TEST_F(Saved_cancels, ARestoredGameHasTheCancelsItWasSavedWith) {
    struct Case {
        const char* name;
        bool saved_after_whistle;
        bool new_run;  // restored in a new game, as a new run of the program restores it
    };
    const Case cases[] = {
        {"saved after the whistle, restored in a new run", true, true},
        {"saved after the whistle, restored in the same run", true, false},
        {"saved before the whistle, restored after it", false, false},
        {"saved before the whistle, restored in a new run", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::Start_fresh_game();
        Object& whistle = world.objects[OBJ_WHISTLE];
        whistle.carried = 1;
        whistle.anim_mode = ANIM_HIDDEN;
        hero().x = 8;  // where the way in from the basement puts him
        hero().y = 63;
        Change_screen(SCR_BAT_CAVE);
        Bats_can_catch(false);
        // The whistle blown on the way in; the game saved before it once the bats' first dash
        // is over and they flutter about, their loop pending.
        test_support::Idle_passes(c.saved_after_whistle ? 1 : 30);
        std::vector<uint8_t> saved;
        Bats_can_catch(true);
        if (!c.saved_after_whistle) saved = Saved_game();
        Bats_can_catch(false);
        // Blown, and waited for until its cancel has run: the bats' loop record is still
        // pending, cancelled.
        Queue_list(whistle_blown.list);  // what "blow whistle" queues
        for (int pass = 0; pass < 40 && !Loop_cancelled(); ++pass) test_support::Idle_passes(1);
        ASSERT_TRUE(Loop_cancelled());
        // The hero steps away from where their dash left them, to the middle of the cave.
        hero().x = 150;
        hero().y = 110;
        Bats_can_catch(true);
        if (c.saved_after_whistle) saved = Saved_game();

        if (c.new_run) test_support::Start_fresh_game();
        char description[description_size];
        ASSERT_EQ(Restore_saved_bytes(saved.data(), saved.size(), description), nullptr);
        Show_screen(current_screen());
        EXPECT_EQ(Loop_cancelled(), c.saved_after_whistle);

        // The hero stands in the cave for 60 ticks.
        bool chased = false;
        for (int tick = 0; tick < 60 && core.game_over == 0; ++tick) {
            test_support::Idle_passes(1);
            chased = chased || Bat_chasing();
        }
        if (c.saved_after_whistle) {
            EXPECT_FALSE(chased);
            EXPECT_EQ(core.game_over, 0) << "the bats caught the hero";
        } else {
            EXPECT_TRUE(chased) << "the bats' loop did not come round";
        }
    }
}

}  // namespace
}  // namespace files_test
