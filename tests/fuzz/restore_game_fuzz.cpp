// Fuzz target: Restore_game on arbitrary bytes. Run it with the data directory as the current
// directory (the restore loads the saved screen's pictures). Whatever the bytes, the restore
// either refuses them with a box, changing nothing, or puts a sound game in play, which is
// then drawn once; nothing may crash or touch memory it does not own.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/game_state.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "fuzz/fuzz_support.h"
#include "input/recording.h"
#include "parser/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "saves/save_dialog.h"
#include "saves/save_game.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "world/motion.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int key_enter = platform::KEY_ENTER;

// The file the bytes go through, outside the data directory.
std::string saved_file;

// With GLOMWICK_FUZZ_SEEDS naming a directory, two sound games are written there to start the
// corpus from: the new game, and the same game some passes later with other events pending.
void Write_seeds() {
    const char* seeds = std::getenv("GLOMWICK_FUZZ_SEEDS");
    if (seeds == nullptr) return;
    const std::string directory = seeds;
    Save_game((directory + "/new_game.sav").c_str(), "a new game");
    for (int pass = 0; pass < 40; ++pass) Main_pass();
    Save_game((directory + "/forty_passes.sav").c_str(), "forty passes on");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Require_data_directory();
    char pattern[] = "/tmp/glomwick-fuzz-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) std::exit(1);
    close(fd);
    saved_file = pattern;
    std::atexit([] { std::remove(saved_file.c_str()); });

    platform::headless::Reset();
    New_game();
    platform::Init(platform::Options{});
    Start_up(RUN_TOOL);
    // The box that refuses a file waits for a key: one is pressed whenever the game waits.
    platform::headless::Set_idle_hook([] {
        if (platform::headless::Keys_waiting() == 0) platform::headless::Feed_keys({key_enter});
    });
    Write_seeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(saved_file.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    char description[description_size];
    if (Restore_game(saved_file.c_str(), description)) Redraw();
    return 0;
}
