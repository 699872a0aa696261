// record-walkthrough: plays the walkthrough script on the real engine, headless on the virtual
// clock with recording on, and writes the recorded keys as the demo's playback.dat. The game is
// played in a scratch directory of links to the data files, each step from a copy of the game
// kept aside so that a step can be tried again (step_trials.h); the recording is kept in memory
// and put in place only when the game ended by itself, with exit status 0, having been on every
// screen.
// Usage: record-walkthrough [--log] WALKTHROUGH DATA_DIR OUTPUT
// --log tells each step with its tick and where the hero stands, and what the scripts say.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "content/tables.h"
#include "core/run_to_exit.h"
#include "game_run.h"
#include "input/recording.h"
#include "platform/posix/c_stream.h"
#include "play_steps.h"
#include "step_trials.h"
#include "walkthrough_script.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr double ticks_per_minute = 8.0 * 60.0;

// The recording as the game writes it: into memory, complete once the game has closed it. A step
// tried again writes over the keys of the try before, and the memory stream ends where the
// last key was written.
struct Recording_capture {
    char* bytes = nullptr;
    size_t size = 0;
    bool finished = false;  // the game reached its end with every check passed
};

Recording_capture capture;

// A directory of links to the data files (not a recording or saved games of their own), where
// the game runs.
fs::path Make_work_directory(const fs::path& data) {
    char name[] = "/tmp/glomwick-walkthrough-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
    }
    const fs::path work = name;
    for (const fs::directory_entry& e : fs::directory_iterator(data)) {
        const fs::path file = e.path().filename();
        if (!e.is_regular_file() || file == recording_file_name || file.extension() == ".sav")
            continue;
        fs::create_symlink(fs::absolute(e.path()), work / file);
    }
    return work;
}

// The finished game, just before it quits: it must have been on every screen.
void Final_check() {
    const uint32_t ticks = Ticks_now();
    std::fprintf(stderr, "walkthrough: %u ticks (%.1f minutes of game time), score %d of %d\n",
                 ticks, ticks / ticks_per_minute, world.score, world.max_score);
    if (!All_screens_visited()) {
        std::fprintf(stderr, "walkthrough: the game ends without having been on screen");
        for (int s = 0; s < screen_count; ++s) {
            if (!run.visited[s]) std::fprintf(stderr, " %s", screen_names[s]);
        }
        std::fprintf(stderr, "\n");
        throw Ending_refused{};
    }
    capture.finished = true;
}

// Starts the game in `work` and plays the script step by step, to the game's own quit; returns
// true when it won the game. The game's exit text is not for the build log.
bool Play(const std::vector<Step>& steps, const fs::path& work, bool log) {
    std::fflush(stdout);
    const int kept_out = dup(STDOUT_FILENO);
    const int null_out = open("/dev/null", O_WRONLY);
    if (null_out >= 0) dup2(null_out, STDOUT_FILENO);
    const fs::path home = fs::current_path();
    fs::current_path(work);
    // The game's quit ends the routine by unwinding to Run_to_exit; a routine that returns has
    // not won the game, whatever the status.
    bool returned = false;
    const int status = Run_to_exit([&] {
        Start_game(RUN_RECORD, log);
        platform::Close_file(recording.file);
        recording.file = platform::posix::File_of(open_memstream(&capture.bytes, &capture.size));
        Play_on_from(steps, 0, Final_check);
        returned = true;
    });
    fs::current_path(home);
    std::fflush(stdout);
    if (kept_out >= 0) dup2(kept_out, STDOUT_FILENO);
    if (kept_out >= 0) close(kept_out);
    if (null_out >= 0) close(null_out);
    return !returned && status == 0 && capture.finished;
}

// Counts the keys of a recording: an extended key is two records, a 0 and its scan code.
uintmax_t Keystrokes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    uintmax_t keys = 0;
    uintmax_t leads = 0;
    char record[key_record_size];
    while (in.read(record, key_record_size)) {
        ++keys;
        if (record[0] == 0 && record[1] == 0) ++leads;
    }
    return keys - leads;
}

int Record(const std::vector<Step>& steps, const fs::path& data, const fs::path& output, bool log) {
    const fs::path work = Make_work_directory(data);
    const bool won = Play(steps, work, log);
    int result = exit_failed;
    if (!won) {
        std::fprintf(stderr, "record-walkthrough: the walkthrough does not win the game\n");
    } else if (capture.bytes == nullptr || capture.size == 0) {
        std::fprintf(stderr, "record-walkthrough: nothing was recorded\n");
    } else {
        const fs::path temporary = output.string() + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary);
            out.write(capture.bytes, static_cast<std::streamsize>(capture.size));
        }
        fs::rename(temporary, output);
        std::fprintf(stderr, "walkthrough: %ju keys (%ju records) in %s\n", Keystrokes(output),
                     static_cast<uintmax_t>(fs::file_size(output) / key_record_size),
                     output.c_str());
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
    try {
        const std::vector<Step> steps = Read_walkthrough(args[0]);
        return Record(steps, args[1], fs::absolute(args[2]), log);
    } catch (const Script_error& e) {
        std::fprintf(stderr, "%s:%d: %s\n", args[0], e.line, e.message.c_str());
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "record-walkthrough: %s\n", e.what());
    }
    return exit_failed;
}
