// A new game started headless on the built data directory, the way the program starts one:
// used by the world's integration tests and the pass benchmark.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/game_state.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "input/recording.h"
#include "parser/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "support/engine_test.h"
#include "text/lines.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

// Every subsystem back to program start, then start-up's steps in their order (no command-line
// arguments, no break handler) in the data directory.
inline void Start_world_run() {
    if (chdir(GLOMWICK_DATA_DIR) != 0) {
        std::perror(GLOMWICK_DATA_DIR);
        std::abort();
    }
    test_support::Start_fresh_game();
}
