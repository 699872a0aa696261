/*
 * Gives fuzz targets a scratch directory, a game to work on and a way back to its started state
 * between inputs. Start remembers the data directory, moves the process into a temporary directory
 * of links to the data files and, when asked, runs the start-up and keeps copies of the game and
 * the video memory. Back_to_start puts those copies back. Write_file and Restore_file then swap
 * single entries of the working directory, so Start has to run before them.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/game_state.h"
#include "core/startup.h"
#include "files/startup_file.h"
#include "input/recording.h"
#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "platform/platform.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

std::string data_directory;
fs::path work_directory;
Game_state start_state;
platform::Video_memory start_video;

void Copy_seeds(const char* pattern) {
    const char* seeds = std::getenv("GLOMWICK_FUZZ_SEEDS");
    if (seeds == nullptr || pattern == nullptr) return;
    std::error_code error;
    fs::create_directories(seeds, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(data_directory)) {
        const std::string name = entry.path().filename().string();
        if (fnmatch(pattern, name.c_str(), 0) != 0) continue;
        // House.ART becomes real-House.ART. The error code is not examined, so a file that fails
        // to copy is passed over.
        fs::copy_file(entry.path(), fs::path(seeds) / ("real-" + name),
                      fs::copy_options::overwrite_existing, error);
    }
}

}  // namespace

void Require_data_directory() {
    if (std::FILE* f = std::fopen(startup_file_name, "rb")) {
        std::fclose(f);
        return;
    }
    std::fprintf(stderr, "run the fuzz target in the data directory (no %s here)\n",
                 startup_file_name);
    std::exit(1);
}

void Start(bool start_up, const char* seed_pattern) {
    Require_data_directory();
    // Taken as an absolute path before the change of directory below, so links and later reads
    // still reach the data.
    data_directory = fs::current_path().string();
    Copy_seeds(seed_pattern);
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/glomwick-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::exit(1);
    work_directory = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(data_directory)) {
        if (entry.is_regular_file())
            fs::create_symlink(entry.path(), work_directory / entry.path().filename());
    }
    fs::current_path(work_directory);
    // The game's files are the working directory's, and a game saved by a fuzzed recording goes
    // there too, never to the user's save folder.
    unsetenv("GLOMWICK_DATA");
    setenv("XDG_DATA_HOME", work_directory.c_str(), 1);
    setenv("HOME", work_directory.c_str(), 1);
    // remove_all deletes the links themselves without following them, so the data files stay.
    std::atexit([] {
        std::error_code error;
        fs::remove_all(work_directory, error);
    });
    // Discards what the game prints; stderr stays open for messages.
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, STDOUT_FILENO);

    platform::headless::Reset();
    New_game();
    platform::Init(platform::Options{});
    // Without start-up no copies are taken, so Back_to_start suits only targets that passed true.
    if (!start_up) return;
    if (!Run([] { Start_up(RUN_TOOL); })) {
        std::fprintf(stderr, "the real data does not start up\n");
        std::exit(1);
    }
    start_state = game;
    start_video = platform::video;
}

const std::string& Data_directory() { return data_directory; }

void Write_seed(const std::string& name, const std::string& bytes) {
    const char* seeds = std::getenv("GLOMWICK_FUZZ_SEEDS");
    if (seeds == nullptr) return;
    std::error_code error;
    fs::create_directories(seeds, error);
    std::FILE* f = std::fopen((fs::path(seeds) / name).c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Returns the original file's bytes even after Write_file has replaced its link; a file that
// cannot be opened gives an empty string, as an empty file does.
std::string Read_data_file(const char* name) {
    std::string bytes;
    std::FILE* f = std::fopen((fs::path(data_directory) / name).c_str(), "rb");
    if (f == nullptr) return bytes;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

void Write_file(const char* name, const uint8_t* data, std::size_t size) {
    // The name may be a link to a data file, and opening it for writing would follow the link and
    // truncate the original. Removing it first makes a new, separate file.
    std::remove(name);
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void Restore_file(const char* name) {
    // create_symlink fails on a name that exists, so the written file has to go first.
    std::remove(name);
    fs::create_symlink(fs::path(data_directory) / name, name);
}

void Back_to_start() {
    Close_recording();
    game = start_state;
    platform::video = start_video;
    platform::headless::Set_idle_hook(nullptr);
    platform::headless::Clear_tone_log();
    // One key fed and read clears the count of reads that found none.
    platform::headless::Feed_keys({platform::KEY_ENTER});
    while (platform::Key_ready()) platform::Read_key();
    platform::Clear_break();
}

}  // namespace fuzz
