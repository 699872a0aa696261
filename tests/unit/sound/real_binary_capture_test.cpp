// The real game binary in a private X server with `--audio-capture`: the opening tune as
// written to the WAV file, measured with sox (pitch of a held note, level, DC offset).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "content/tables.h"
#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "platform/voice_synth.h"
#include "sound/speaker.h"
#include "support/temp_dir.h"
#include "unit/sound/wav_file.h"

namespace {

namespace fs = std::filesystem;
namespace v = platform::voice;

constexpr int samples_per_step = v::sample_rate / 8;  // one main-loop pass of 1/8 second
constexpr int volume = 50;

// A stretch of sound between two silences: in steps of the tune as the player plays it, or in
// samples of the capture.
struct Segment {
    int start = 0, length = 0;
    uint16_t divisor = 0;  // of the tune's segment when one divisor sounds all through it; else 0
};

// The sounding stretches of `tune` in its first `steps` steps.
std::vector<Segment> Segments_of(const char* tune, int steps) {
    platform::headless::Reset();
    Reset_sound();
    sound.tune = tune;
    std::vector<Segment> segments;
    bool was_sounding = false;
    for (int step = 0; step < steps; ++step) {
        Play_tune();
        const bool sounding = platform::headless::Tone_sounding();
        const uint16_t divisor = platform::headless::Tone_divisor_now();
        if (sounding && !was_sounding) segments.push_back({step, 0, divisor});
        if (sounding) {
            ++segments.back().length;
            if (divisor != segments.back().divisor) segments.back().divisor = 0;
        }
        was_sounding = sounding;
    }
    return segments;
}

// The sounding stretches of a capture, split where at least `quiet` samples are silent.
std::vector<Segment> Segments_of(const std::vector<int16_t>& samples, int quiet) {
    std::vector<Segment> segments;
    int silent = quiet;
    for (int i = 0; i < int(samples.size()); ++i) {
        if (samples[i] == 0) {
            ++silent;
            continue;
        }
        if (silent >= quiet) segments.push_back({i, 0});
        segments.back().length = i + 1 - segments.back().start;
        silent = 0;
    }
    return segments;
}

// What `sox FILE -n EFFECTS stat` says for `field` ("Maximum amplitude", ...).
double Sox_stat(const std::string& path, const std::string& field,
                const std::string& effects = "") {
    const std::string command = "sox '" + path + "' -n " + effects + " stat 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return -1;
    char line[256];
    double value = -1;
    while (std::fgets(line, sizeof line, out) != nullptr) {
        const std::string text = line;
        if (text.rfind(field, 0) == 0) value = std::atof(text.substr(text.find(':') + 1).c_str());
    }
    pclose(out);
    return value;
}

// Runs `argv` in a child with standard input and output on /dev/null, after `prepare`.
template <typename Prepare>
pid_t Spawn(const std::vector<std::string>& argv, Prepare prepare) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    prepare();
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// A child process, ended (and reaped) when it goes out of scope unless it has ended already.
class Child {
public:
    Child() = default;
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }

    bool Started() const { return pid_ > 0; }

    // True once the child has ended; its wait status is then in `status`.
    bool Ended(int& status) {
        if (ended_) {
            status = status_;
            return true;
        }
        if (pid_ <= 0 || waitpid(pid_, &status_, WNOHANG) != pid_) return false;
        ended_ = true;
        status = status_;
        return true;
    }

    void Stop() {
        int status = 0;
        if (pid_ <= 0 || Ended(status)) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 40; ++i) {
            if (Ended(status)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
        ended_ = true;
    }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

std::string Describe_status(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

std::string Read_text(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A private directory for one run of the game: a copy of the built data directory, so that
// nothing the game or this test writes (the capture, a recording, a saved game) lands in the
// data directory the other tests read, and no other run can touch this one's files. Removed
// afterwards.
class Game_dir {
public:
    Game_dir() {
        std::error_code error;
        fs::copy(GLOMWICK_DATA_DIR, dir_.path(), fs::copy_options::recursive, error);
        copied_ = !error;
    }

    bool Ready() const { return copied_; }
    const fs::path& Path() const { return dir_.path(); }

private:
    Temp_dir dir_{Temp_dir::STAY_OUT, "glomwick-capture"};
    bool copied_ = false;
};

// A private X server on a free display (Xvfb picks it and writes its number on a pipe once it
// accepts clients); its number goes in `display`, empty when it did not start. Its standard
// error (where it names the displays it found taken) goes to `errors`.
// Xvfb writes the number and its newline in two writes and exits if the second fails: the pipe
// stays open until the newline has come (closed after the first, on a busy machine the server
// was gone before the game reached it).
pid_t Start_x_server(std::string& display, const fs::path& errors) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp",
                             "-noreset", "-screen", "0", "1024x768x24"},
                            [&] {
                                close(fds[0]);
                                const int err =
                                    open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                                if (err >= 0) dup2(err, STDERR_FILENO);
                            });
    close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string written;
    while (written.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) != 1) break;
        char part[16];
        const ssize_t got = read(fds[0], part, sizeof part);
        if (got <= 0) break;  // the server ended before it had a display
        written.append(part, size_t(got));
    }
    close(fds[0]);
    if (written.find('\n') != std::string::npos)
        display = ":" + written.substr(0, written.find('\n'));
    return pid;
}

// The game in directory `dir`, on `display`, with the dummy audio driver (the capture does
// not need a device); its standard error goes to `errors`.
pid_t Start_game(const fs::path& dir, const std::string& display, const fs::path& capture,
                 const fs::path& errors) {
    return Spawn({std::string(GLOMWICK_BINARY_DIR) + "/glomwick",
                  "--audio-capture=" + capture.string(), "--volume=" + std::to_string(volume)},
                 [&] {
                     if (chdir(dir.c_str()) != 0) _exit(126);
                     const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                     if (err >= 0) dup2(err, STDERR_FILENO);
                     setenv("DISPLAY", display.c_str(), 1);
                     setenv("SDL_AUDIODRIVER", "dummy", 1);
                     setenv("XDG_CONFIG_HOME", dir.c_str(), 1);  // no player's settings
                 });
}

TEST(Real_binary, CapturedOpeningTuneHasItsPitchAndLevel) {
    // The note with the most cycles among the first eight seconds of the tune that sounds alone
    // between two rests, so that it can be found in the capture.
    const std::vector<Segment> tune = Segments_of(opening_tune, 64);
    auto cycles = [](const Segment& s) {
        return s.divisor == 0 ? 0.0 : s.length * v::Tone_frequency(s.divisor);
    };
    size_t held = 0;
    for (size_t i = 0; i + 1 < tune.size(); ++i) {
        if (cycles(tune[i]) > cycles(tune[held])) held = i;
    }
    ASSERT_GT(tune[held].divisor, 0);

    const Game_dir dir;
    ASSERT_TRUE(dir.Ready()) << "cannot copy " GLOMWICK_DATA_DIR " into " << dir.Path();
    const fs::path capture_path = dir.Path() / "capture.wav";
    const fs::path errors = dir.Path() / "game-errors.txt";
    const fs::path x_errors = dir.Path() / "x-server-errors.txt";
    const std::string capture = capture_path.string();
    std::string display;
    Child x_server(Start_x_server(display, x_errors));
    ASSERT_TRUE(x_server.Started());
    ASSERT_FALSE(display.empty()) << "Xvfb did not start:\n" << Read_text(x_errors);
    Child game(Start_game(dir.Path(), display, capture_path, errors));
    ASSERT_TRUE(game.Started());
    // Wait until the capture holds a few notes more than the held one: rests are whole silent
    // steps, apart from the ramps of the voice.
    constexpr int quiet = samples_per_step / 4;
    std::vector<int16_t> samples;
    std::vector<Segment> heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    int game_status = 0;
    bool game_ended = false;
    while (std::chrono::steady_clock::now() < deadline && heard.size() < held + 4 && !game_ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        game_ended = game.Ended(game_status);
        samples = Read_wav(capture, false);
        heard = Segments_of(samples, quiet);
    }
    game.Stop();
    x_server.Stop();
    ASSERT_FALSE(game_ended && heard.size() < held + 4)
        << "the game ended with " << Describe_status(game_status) << " after " << heard.size()
        << " notes; its errors:\n"
        << Read_text(errors);
    ASSERT_GE(heard.size(), held + 4) << "the capture holds too few notes; the game's errors:\n"
                                      << Read_text(errors);

    // The held note in the capture: the stretch whose neighbours have the lengths and rests of
    // the held note's neighbours in the tune, in whole steps. The first steps of the game do not
    // keep the pace (the first wait for a tick returns at once), so the count of stretches
    // before it may differ by one or two.
    auto steps = [](int samples_count) {
        return (samples_count + samples_per_step / 2) / samples_per_step;
    };
    auto same_around = [&](size_t h, size_t j) {
        for (int m = -2; m <= 2; ++m) {
            const long a = long(h) + m, b = long(j) + m;
            if (a < 1 || b < 1 || size_t(a + 1) >= tune.size() || size_t(b + 1) >= heard.size())
                continue;
            if (tune[a].length != steps(heard[b].length)) return false;
            if (tune[a + 1].start - tune[a].start != steps(heard[b + 1].start - heard[b].start))
                return false;
        }
        return true;
    };
    long found = -1;
    auto nearer = [&](long j) {
        return found < 0 || std::abs(j - long(held)) < std::abs(found - long(held));
    };
    for (long j = 1; j + 1 < long(heard.size()); ++j) {
        if (same_around(held, j) && nearer(j)) found = j;
    }
    ASSERT_GE(found, 0) << "the held note is not in the capture";

    // Measured from 30 ms after its start to 30 ms before its end.
    constexpr double margin = 0.03;
    const double start = double(heard[found].start) / v::sample_rate + margin;
    const double length = double(heard[found].length) / v::sample_rate - 2 * margin;
    const double expected_hz = 1193180.0 / tune[held].divisor;
    // sox's rough frequency comes from the ratio of the signal's slope to its amplitude, which
    // holds for a sine: a low-pass at 1.5 times the note leaves its fundamental alone.
    const double heard_hz = Sox_stat(capture, "Rough   frequency",
                                     "sinc -" + std::to_string(1.5 * expected_hz) + " trim " +
                                         std::to_string(start) + " " + std::to_string(length));
    EXPECT_NEAR(heard_hz, expected_hz, expected_hz * 0.01);

    // The whole capture: nothing above the level of the volume, no DC offset.
    const double level = v::Volume_level(volume);
    const double peak = Sox_stat(capture, "Maximum amplitude");
    const double trough = Sox_stat(capture, "Minimum amplitude");
    const double mean = Sox_stat(capture, "Mean    amplitude");
    EXPECT_GT(peak, 0.7 * level);
    EXPECT_LE(peak, level);
    EXPECT_GE(trough, -level);
    EXPECT_LT(std::abs(mean), 0.001 * level);
    std::printf(
        "held note: divisor %u, %.2f Hz expected, %.2f Hz measured; level %.4f, peak %.4f, "
        "trough %.4f, mean %.7f\n",
        tune[held].divisor, expected_hz, heard_hz, level, peak, trough, mean);
}

}  // namespace
