// record-walkthrough: plays the walkthrough script on the real engine, headless on the virtual
// clock with recording on, and writes the recorded keys as the demo's playback.dat. The game
// is played in a child process in a scratch directory of links to the data files; the file is
// put in place only when that game ended by itself, with exit status 0, having been on every
// screen.
// Usage: record-walkthrough [--log] WALKTHROUGH DATA_DIR OUTPUT
// --log tells each step with its tick and where the hero stands, and what the scripts say.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "files/recording.h"
#include "game_run.h"
#include "play_steps.h"
#include "walkthrough_script.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr double ticks_per_minute = 8.0 * 60.0;

std::string script_path;

// A directory of links to the data files (not a recording or saved games of their own), where
// the game's recording lands.
fs::path Make_work_directory(const fs::path& data) {
    char name[] = "/tmp/glomwick-walkthrough-XXXXXX";
    if (mkdtemp(name) == nullptr) throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    const fs::path work = name;
    for (const fs::directory_entry& e : fs::directory_iterator(data)) {
        const fs::path file = e.path().filename();
        if (!e.is_regular_file() || file == recording_file_name || file.extension() == ".sav") continue;
        fs::create_symlink(fs::absolute(e.path()), work / file);
    }
    return work;
}

// The finished game, just before it quits: it must have been on every screen.
void Final_check() {
    const uint32_t ticks = Ticks_now();
    std::fprintf(stderr, "walkthrough: %u ticks (%.1f minutes of game time), score %d of %d\n", ticks,
                 ticks / ticks_per_minute, world.score, world.max_score);
    if (!All_screens_visited()) {
        std::fprintf(stderr, "%s: the game ends without having been on screen", script_path.c_str());
        for (int s = 0; s < screen_count; ++s) {
            if (!run.visited[s]) std::fprintf(stderr, " %s", screen_names[s]);
        }
        std::fprintf(stderr, "\n");
        std::_Exit(exit_failed);
    }
}

// The child: plays the whole script. The game's own quit ends the process.
[[noreturn]] void Play(const std::vector<Step>& steps, const fs::path& work, bool log) {
    const int null_out = open("/dev/null", O_WRONLY);
    if (null_out >= 0) dup2(null_out, STDOUT_FILENO);  // the game's exit text is not for the build log
    fs::current_path(work);
    Start_game(RUN_RECORD, log);
    try {
        for (size_t i = 0; i < steps.size(); ++i) {
            Give_answers_ahead(steps, i + 1);
            if (steps[i].kind == STEP_END) Play_ending(steps[i], Final_check);
            Play_step(steps[i]);
        }
        throw Step_failure(steps.empty() ? 0 : steps.back().line, "the script does not end with 'end'");
    } catch (const Step_failure& f) {
        std::fprintf(stderr, "%s:%d: %s (tick %u, hero at %d,%d on %s, score %d)\n", script_path.c_str(), f.line,
                     f.what(), Ticks_now(), hero().x, hero().y, screen_names[current_screen()], world.score);
        std::fflush(stderr);
        std::_Exit(exit_failed);
    }
}

int Record(const std::vector<Step>& steps, const fs::path& data, const fs::path& output, bool log) {
    const fs::path work = Make_work_directory(data);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("record-walkthrough: fork");
        return exit_failed;
    }
    if (child == 0) Play(steps, work, log);
    int status = 0;
    waitpid(child, &status, 0);
    const fs::path recorded = work / recording_file_name;
    int result = exit_failed;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != exit_ok) {
        std::fprintf(stderr, "record-walkthrough: the game did not end with exit status 0\n");
    } else if (!fs::exists(recorded) || fs::file_size(recorded) == 0) {
        std::fprintf(stderr, "record-walkthrough: nothing was recorded\n");
    } else {
        const fs::path temporary = output.string() + ".tmp";
        fs::copy_file(recorded, temporary, fs::copy_options::overwrite_existing);
        fs::rename(temporary, output);
        std::fprintf(stderr, "walkthrough: %ju key records in %s\n",
                     static_cast<uintmax_t>(fs::file_size(output) / key_record_size), output.c_str());
        result = exit_ok;
    }
    fs::remove_all(work);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const bool log = argc > 1 && std::string(argv[1]) == "--log";
    if (argc != 4 + (log ? 1 : 0)) {
        std::fprintf(stderr, "usage: record-walkthrough [--log] WALKTHROUGH DATA_DIR OUTPUT\n");
        return exit_failed;
    }
    char** args = argv + (log ? 2 : 1);
    script_path = args[0];
    try {
        const std::vector<Step> steps = Read_walkthrough(script_path);
        return Record(steps, args[1], fs::absolute(args[2]), log);
    } catch (const Script_error& e) {
        std::fprintf(stderr, "%s:%d: %s\n", script_path.c_str(), e.line, e.message.c_str());
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "record-walkthrough: %s\n", e.what());
    }
    return exit_failed;
}
