// Entry of the game on the headless machine (recordings, tools, end-to-end tests): no one can
// type, so a run whose keys run out ends instead of waiting for ever. With
// GLOMWICK_HEADLESS_SAVED_GAME naming a file, the game as it stood at the exit is written
// there as a saved game holds it, for a test to compare (the reference replay does).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "saves/save_game.h"

namespace {

// The game at the exit as slot file bytes; false when the file cannot be written whole.
bool Write_game_at_exit(const char* path) {
    uint8_t bytes[saved_game_size];
    Mark_frames();
    Encode_saved_game("at the exit", bytes);
    platform::File file;
    if (platform::Open_for_writing(path, file)) return false;
    const bool written = !platform::Write_bytes(file, bytes, sizeof bytes);
    return !platform::Close_file(file) && written;
}

}  // namespace

int main(int argc, char** argv) {
    platform::headless::End_run_when_keys_run_out();
    const int status = Game_main(argc, argv);
    if (const char* path = std::getenv("GLOMWICK_HEADLESS_SAVED_GAME")) {
        if (!Write_game_at_exit(path)) {
            std::fprintf(stderr, "glomwick-headless: cannot write the game to %s\n", path);
            return status == 0 ? 1 : status;
        }
    }
    return status;
}
