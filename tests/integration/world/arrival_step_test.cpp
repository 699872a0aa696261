// The first steps from every way in: a player who has just come through a doorway and walks on
// goes out again only when he steps back towards the doorway he came through (at most three
// neighbouring cursor keys), never when he walks into the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/script.h"
#include "content/tables.h"
#include "core/main_loop.h"
#include "script/action.h"
#include "text/screen_change.h"
#include "world/screens.h"
#include "world/steering.h"
#include "world/world.h"
#include "world_run.h"

namespace {

// Two passes of walking: the first step, and the one that follows it before a player lets go.
constexpr int first_steps = 2;

// The steering keys (1..8: Home, Up, PgUp, Left, Right, End, Down, PgDn) round the compass.
constexpr int compass[steering_key_count] = {1, 2, 3, 5, 8, 7, 6, 4};

const Action* Find_action(Action_list list, int kind) {
    for (; list && *list; ++list) {
        if ((*list)->kind == kind) return *list;
    }
    return nullptr;
}

// Does walking in `direction` from the way in that hotspot `way` places the hero at take him
// off the screen within the first steps?
bool First_steps_lead_out(const Hotspot& way, int direction) {
    Start_world_run();
    const Action* place = Find_action(way.list, ACT_PLACE);
    const int screen = Find_action(way.list, ACT_SCREEN)->n[0];
    hero().x = place->n[1];
    hero().y = place->n[2];
    Change_screen(screen);
    Main_pass();  // the entry lists' first actions
    uint8_t last = 0;
    Steer_hero(hero(), last, Steering_scan(direction));
    for (int pass = 0; pass < first_steps; ++pass) Main_pass();
    Main_pass();  // a hotspot's list runs in the pass after the step that touched it
    return current_screen() != screen;
}

TEST(Arrival_step, OnlyStepsBackTowardsTheDoorwayLeadOutAgain) {
    for (const Hotspot* h = hotspots; h->screen >= 0; ++h) {
        const Action* place = Find_action(h->list, ACT_PLACE);
        const Action* change = Find_action(h->list, ACT_SCREEN);
        if (!place || !change || place->n[0] != OBJ_HERO) continue;
        bool out[steering_key_count] = {};
        std::string keys;
        int count = 0;
        for (int i = 0; i < steering_key_count; ++i) {
            out[i] = First_steps_lead_out(*h, compass[i]);
            if (out[i]) {
                ++count;
                keys += " " + std::to_string(compass[i]);
            }
        }
        // The keys that lead out lie side by side round the compass: one run of them.
        int runs = 0;
        for (int i = 0; i < steering_key_count; ++i) {
            if (out[i] && !out[(i + steering_key_count - 1) % steering_key_count]) ++runs;
        }
        SCOPED_TRACE("the way in of hotspot " + std::to_string(h - hotspots) + " (" +
                     screen_names[h->screen] + " to " + screen_names[change->n[0]] + " at " +
                     std::to_string(place->n[1]) + "," + std::to_string(place->n[2]) +
                     "), keys that lead out:" + keys);
        EXPECT_LE(count, 3);
        EXPECT_LE(runs, 1);
    }
}

}  // namespace
