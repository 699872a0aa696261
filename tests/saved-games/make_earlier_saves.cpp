// make-earlier-saves: plays the demo of an earlier build on its own engine and, at three points
// of it, writes the game as its save dialog would (the same encoder, frames marked first) with
// what that build shows there: the world and pending events at the save, and after the file
// is restored by the build's own restore, into that same game and into a new one, then played
// on for an idle stretch. Built and run in a worktree of that build by
// make-earlier-saves.sh; the files it writes are the fixtures beside it.
// Usage: make-earlier-saves DATA_DIR OUTPUT_DIR
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/script.h"
#include "core/game_state.h"
#include "game_run.h"
#include "input/recording.h"
#include "platform/headless/headless.h"
#include "saves/save_dialog.h"
#include "saves/save_game.h"
#include "support/world_dump.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int pass_limit = 20000;
constexpr int bats_calmed_bonus = 6;

struct Save_point {
    const char* name;
    const char* description;
    std::function<bool()> reached;  // the moment the point's wait begins
    int passes_after;               // passes from then to the save
    int idle_passes;                // the idle stretch played after the restore
    int waited = -1;
    bool taken = false;
};

std::string output_dir;

// The machine's third run (the second that Igor starts), whose records that build numbered
// after the place where today's build has two more: the hero is held still in the lab for the
// third time.
bool Third_run_of_the_machine() {
    static bool held = false;
    static int runs = 0;
    const bool now_held = current_screen() == SCR_LAB && hero().path == PATH_SCRIPTED;
    if (now_held && !held) ++runs;
    held = now_held;
    return runs == 3;
}

bool Write(const std::string& name, const void* bytes, std::size_t size) {
    std::FILE* f = std::fopen((output_dir + "/" + name).c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

bool Write(const std::string& name, const std::string& text) {
    return Write(name, text.data(), text.size());
}

// The file of `p` restored by the build's own restore into the game now in play, then played
// on for p's idle stretch with nobody at the keys: `run` names the files of what it shows.
bool Restore_and_play_on(const Save_point& p, const std::string& run) {
    char description[description_size];
    if (!Restore_game((output_dir + "/" + p.name + ".sav").c_str(), description)) return false;
    bool ok = Write(std::string(p.name) + ".restored-" + run + ".txt", test_support::Dump_world());
    test_support::Idle_passes(p.idle_passes);
    const std::string idle = "idle passes " + std::to_string(p.idle_passes) + "\n";
    return Write(std::string(p.name) + ".after-idle-" + run + ".txt",
                 idle + test_support::Dump_world()) &&
           ok;
}

// Saves the game at `p`, then restores it into this same game (the demo's game is put back
// afterwards, for the demo to go on).
bool Take(Save_point& p) {
    uint8_t bytes[saved_game_size];
    Mark_frames();
    Encode_saved_game(p.description, bytes);
    bool ok = Write(std::string(p.name) + ".sav", bytes, sizeof bytes);
    ok = Write(std::string(p.name) + ".at-save.txt", test_support::Dump_world()) && ok;
    const Game_state kept = game;
    const auto machine = platform::headless::Copy_machine();
    recording.playback_on = false;
    ok = Restore_and_play_on(p, "same-run") && ok;
    game = kept;
    platform::headless::Restore_machine(*machine);
    std::fprintf(stderr, "make-earlier-saves: %s at tick %u\n", p.name, Ticks_now());
    p.taken = true;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-earlier-saves DATA_DIR OUTPUT_DIR\n");
        return 2;
    }
    output_dir = argv[2];
    if (chdir(argv[1]) != 0) return 1;
    std::vector<Save_point> points = {
        {"lab-machine-running", "lab machine running", Third_run_of_the_machine, 12, 80},
        {"lake-crossing", "lake crossing",
         [] { return current_screen() == SCR_LAKE && world.objects[OBJ_BOAT].vx != 0; }, 30, 100},
        {"bat-cave-whistled", "bat cave whistled",
         [] {
             return current_screen() == SCR_BAT_CAVE && world.bonuses[bats_calmed_bonus].awarded;
         },
         8, 80},
    };
    Start_game(RUN_PLAYBACK);
    for (int i = 0; i < pass_limit && !Quit_due() && recording.playback_on; ++i) {
        Pass();
        for (Save_point& p : points) {
            if (p.taken) continue;
            if (p.waited < 0 && p.reached()) p.waited = 0;
            if (p.waited >= 0 && p.waited++ == p.passes_after && !Take(p)) return 1;
        }
    }
    // Each file restored again into a new game, as a new run of the program restores it.
    for (const Save_point& p : points) {
        if (!p.taken) {
            std::fprintf(stderr, "make-earlier-saves: the demo never reached %s\n", p.name);
            return 1;
        }
        Start_game(RUN_TOOL);
        if (!Restore_and_play_on(p, "new-run")) return 1;
    }
    return 0;
}
