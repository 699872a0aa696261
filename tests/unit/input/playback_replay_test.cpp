// A whole game recorded with --record from keys fed headless, then replayed by the real binary
// with the switch word and by the engine: both replays end in the world the recording ended in.
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/startup.h"
#include "support/child_process.h"
#include "support/files_fixture.h"

namespace files_test {
namespace {

constexpr int scan_left = 0x4B;
constexpr int scan_f6 = 0x40;
constexpr int scan_f7 = 0x41;  // a key the game ignores: one pass goes by

constexpr const char* snapshot_variable = "GLOMWICK_HEADLESS_SNAPSHOT";

// The keys of a short game: walking, a look, the inventory, a refused take, then the quit.
std::vector<int> Game_keys() {
    std::vector<int> keys;
    auto extended = [&keys](int scan) { keys.insert(keys.end(), {0, scan}); };
    auto wait = [&](int passes) {
        for (int i = 0; i < passes; ++i) extended(scan_f7);
    };
    auto type = [&keys](const std::string& text) {
        for (char c : text) keys.push_back(c == '\n' ? key_enter : c);
    };
    extended(scan_left);
    wait(12);
    extended(scan_left);
    type("look\n");
    wait(3);
    extended(scan_down);
    wait(6);
    extended(scan_down);
    extended(scan_f6);
    wait(2);
    type("take pumpkin\n");
    wait(20);
    type("quit\n");
    type("y");
    return keys;
}

// Start-up as the program does it, from a state as clean as a new process's (then `prepare`);
// at the exit the world is written to `state_file` as a saved game holds it.
[[noreturn]] void Run_game(std::vector<std::string> words, const char* state_file,
                           const std::function<void()>& prepare = {}) {
    test_support::Fresh_game();
    if (prepare) prepare();
    static std::string state;
    state = state_file;
    std::atexit([] { Write_file(state, World_bytes()); });
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::exit(Game_main(static_cast<int>(words.size()), argv.data()));
}

TEST(Playback_replay, TheBinaryReplaysARecordingToTheSameWorld) {
    Data_dir dir;
    const std::vector<int> keys = Game_keys();

    // The recording: the keys are pressed once start-up is over (a key pressed during the
    // title would end its pacing and be swallowed).
    const Child_result recorded = Run_in_child([&keys] {
        setenv(snapshot_variable, "recorded.png", 1);
        bool fed = false;
        Run_game({"glomwick", "--record"}, "recorded.state", [&keys, &fed] {
            platform::headless::Set_idle_hook([&keys, &fed] {
                if (world.max_score == 0 || fed) return;
                for (int code : keys) platform::headless::Feed_keys({code});
                fed = true;
            });
        });
    });
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    EXPECT_NE(recorded.out.find("Thank you for playing"), std::string::npos) << recorded.out;
    EXPECT_EQ(Read_file(recording_file_name).size(), 6 * keys.size()) << "every key recorded";

    // The real binary with the switch word, headless.
    const std::string command = std::string("env ") + snapshot_variable + "=replayed.png " +
                                GLOMWICK_BINARY_DIR "/glomwick-headless DeMo > replayed.out";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const Bytes out = Read_file("replayed.out");
    EXPECT_EQ(std::string(out.begin(), out.end()), recorded.out);

    // The engine replaying the same file, to compare the whole world.
    const Child_result replayed = Run_in_child([] {
        setenv(snapshot_variable, "engine.png", 1);
        Run_game({"glomwick", "demo"}, "replayed.state");
    });
    ASSERT_EQ(replayed.status, 0);
    const Bytes end = Read_file("recorded.state");
    ASSERT_EQ(end.size(), saved_game_size);
    EXPECT_EQ(Read_file("replayed.state"), end) << "objects, score, clock and events alike";
    const Bytes picture = Read_file("replayed.png");
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture, Read_file("engine.png")) << "the binary ends on the engine's picture";
    fs::copy_file("replayed.png", GLOMWICK_BINARY_DIR "/playback_replayed.png",
                  fs::copy_options::overwrite_existing);

    // The game did move: the hero is not where a new game has him.
    const std::size_t hero_x = saved_objects_at + 38;
    EXPECT_NE(end[hero_x] | end[hero_x + 1] << 8, 229);
}

}  // namespace
}  // namespace files_test
