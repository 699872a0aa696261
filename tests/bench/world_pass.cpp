// One whole main-loop pass without its tick wait (motion, due events, redraw) on the screen
// with the most objects, headless on the built data. `make bench` runs it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "clock/clock.h"
#include "content/tables.h"
#include "display/compositor.h"
#include "integration/world/world_run.h"
#include "interpreter/interpreter.h"
#include "script/event_queue.h"
#include "text/screen_change.h"
#include "world/animation.h"
#include "world/motion.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

// The screen that holds the most objects with a picture besides the hero, in a new game: the
// objects that motion and the redraw work on.
int Busiest_screen() {
    int counts[screen_count] = {};
    for (int i = 1; i < object_count; ++i) {
        const Object& o = world.objects[i];
        if (Valid_screen(o.screen) && o.sequence_count > 0) ++counts[o.screen];
    }
    return static_cast<int>(std::max_element(counts, counts + screen_count) - counts);
}

// Steps 4 to 6 of a pass; the tick the redraw would wait for is counted on instead, so that
// the scripts' events fall due as in play.
void Pass() {
    ++game_clock.ticks;
    Move_objects();
    Run_due_events();
    Count_down_frame_delays();
    Draw_visible();
    Show_hidden_page();
    Erase_visible();
    Step_animations();
}

void Start_on_busiest_screen(benchmark::State& state) {
    Start_world_run();
    const int screen = Busiest_screen();
    Change_screen(screen);
    state.SetLabel(std::string("screen ") + screen_names[screen]);
}

// The screen as the game has it: its entry scripts running, its objects as they start.
void BM_world_pass(benchmark::State& state) {
    Start_on_busiest_screen(state);
    for (auto _ : state) Pass();
}
BENCHMARK(BM_world_pass)->Unit(benchmark::kMicrosecond);

// The worst case of that screen: every one of its objects with a picture drawn, the hero
// walking to and fro.
void BM_world_pass_all_shown(benchmark::State& state) {
    Start_on_busiest_screen(state);
    for (Object& o : world.objects) {
        if (o.screen == current_screen() && o.frame && o.anim_mode < ANIM_STILL) {
            o.anim_mode = ANIM_STILL;
        }
    }
    int pass = 0;
    for (auto _ : state) {
        constexpr int turn_every = 16;
        if (pass++ % turn_every == 0)
            hero().vx = static_cast<int8_t>(pass / turn_every % 2 ? 3 : -3);
        Pass();
    }
}
BENCHMARK(BM_world_pass_all_shown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
