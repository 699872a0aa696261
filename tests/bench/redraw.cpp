// The redraw alone, without its tick wait: the visible list, depth sort, frame drawing against
// the overlay maps, the page flip, the erase and the animation steps, headless on the built
// data. `make bench` runs it.
#include <benchmark/benchmark.h>

#include <string>

#include "content/tables.h"
#include "display/compositor.h"
#include "integration/world/world_run.h"
#include "text/screen_change.h"
#include "world/animation.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

void Redraw_without_waits() {
    Count_down_frame_delays();
    Draw_visible();
    Show_hidden_page();
    Erase_visible();
    Step_animations();
}

// Every screen in turn, each with all of its objects that have a picture drawn.
void BM_redraw_all_shown(benchmark::State& state) {
    Start_world_run();
    const int screen = static_cast<int>(state.range(0));
    Change_screen(screen);
    int shown = 0;
    for (Object& o : world.objects) {
        if (o.screen == current_screen() && o.frame) {
            if (o.anim_mode < ANIM_STILL) o.anim_mode = ANIM_STILL;
            ++shown;
        }
    }
    state.SetLabel(std::string(screen_names[screen]) + ", " + std::to_string(shown) + " objects");
    for (auto _ : state) Redraw_without_waits();
}
BENCHMARK(BM_redraw_all_shown)->DenseRange(0, screen_count - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
