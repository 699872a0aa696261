// Playback and recording of timed keys: keys delivered at their ticks, the records the key
// source passes over or skips, a recording that runs out, Esc during playback, the records a
// recording writes, the boxes of both modes and the command-line switches.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "clock/game_over.h"
#include "core/main_loop.h"
#include "input/input.h"
#include "process/command_line.h"
#include "support/child_process.h"
#include "support/files_fixture.h"
#include "support/game_exit.h"
#include "text/box.h"
#include "text/quit_question.h"

namespace files_test {
namespace {

constexpr int prompt_colour = 14;
constexpr uint16_t beep_divisor = 6000;
constexpr int box_step_ms = 108;
constexpr char quit_question[] = "Are you sure you want to QUIT?";

Bytes Records(std::initializer_list<Key_record> records) {
    Bytes bytes;
    for (const Key_record& r : records) {
        for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<uint8_t>(r.key >> (8 * i)));
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(r.time >> (8 * i)));
    }
    return bytes;
}

char Prompt_mark() { return Cell_char(Page_on_view(), 1, 25, prompt_colour); }

int Beeps() {
    int beeps = 0;
    for (const auto& c : platform::headless::Tone_log())
        beeps += c.kind == platform::headless::TONE_DIVISOR && c.divisor == beep_divisor;
    return beeps;
}

class Recording_test : public Files_test {
protected:
    // Plays back `records` from the clock `now`.
    void Play_back(const Bytes& records, uint32_t now) {
        Write_file(recording_file_name, records);
        game_clock.ticks = now;
        recording.playback_on = 1;
        Open_recording();
        Show_prompt();
    }
};

TEST_F(Recording_test, KeysComeAtTheirTicksAndTheKeysAreThePlayersWhenTheyRunOut) {
    Play_back(Records({{'a', 101}, {'b', 101}, {0, 103}, {0x48, 103}}), 100);
    EXPECT_EQ(Prompt_mark(), 'P');
    EXPECT_FALSE(Recorded_key_ready());
    game_clock.ticks = 101;
    ASSERT_TRUE(Recorded_key_ready());
    EXPECT_EQ(Next_key(), 'a');
    ASSERT_TRUE(Recorded_key_ready());
    EXPECT_EQ(Next_key(), 'b');
    EXPECT_FALSE(Recorded_key_ready());
    game_clock.ticks = 103;
    ASSERT_TRUE(Recorded_key_ready());
    EXPECT_EQ(Next_key(), 0);
    EXPECT_EQ(Next_key(), 0x48);

    EXPECT_FALSE(Recorded_key_ready()) << "the file has run out";
    EXPECT_EQ(recording.playback_on, 0);
    EXPECT_FALSE(recording.file);
    EXPECT_EQ(Prompt_mark(), '>');
    platform::headless::Feed_keys({'z'});
    EXPECT_TRUE(Recorded_key_ready());
    EXPECT_EQ(Next_key(), 'z');
}

TEST_F(Recording_test, RecordsPassedOverSkippedOrCut) {
    struct Case {
        const char* name;
        Bytes file;
        std::vector<int> keys;  // what Next_key delivers at tick 50, until the file runs out
    };
    Bytes cut = Records({{'a', 50}, {'b', 50}});
    cut.resize(cut.size() - 2);
    const Case cases[] = {
        {"a record at tick 0 looks like none pending", Records({{'x', 0}, {'y', 50}}), {'y'}},
        // An endless stream of zeros kept the game busy with keys nobody typed.
        {"a second record at tick 0 in a row is damaged: the playback ends",
         Records({{'x', 0}, {'y', 0}, {'z', 50}}),
         {}},
        {"a key not due is skipped for the next", Records({{'p', 60}, {'q', 70}}), {'q'}},
        {"a record cut short ends the playback", cut, {'a'}},
        {"a tick before the one of the record before is damaged: the playback ends",
         Records({{'a', 50}, {'b', 49}, {'c', 50}}),
         {'a'}},
        {"a tick more than a day of game time after the one before is damaged",
         Records({{'a', 50}, {'b', 50 + 691201}, {'c', 50 + 691202}}),
         {'a'}},
        {"an absurd first tick is damaged", Records({{'a', 3992978712u}, {'b', 3992978713u}}), {}},
        {"a day later is no damage (the key not due is skipped)",
         Records({{'a', 50}, {'b', 50 + 691200}, {'c', 50 + 691200}}),
         {'a', 'c'}},
    };
    for (const Case& c : cases) {
        Reset_recording();
        Play_back(c.file, 50);
        std::vector<int> keys;
        Recorded_key_ready();
        while (recording.playback_on) {
            const int key = Next_key();
            if (recording.playback_on || key != key_esc) keys.push_back(key);
        }
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(Prompt_mark(), '>') << c.name;
    }
}

// A break during playback asks as Esc does: the question waits for the player's answer (it
// closed by itself as a played-back box, and the game waited for the answer out of sight).
TEST_F(Recording_test, ABreakDuringPlaybackWaitsForTheAnswer) {
    Play_back(Records({{'a', 11}}), 10);
    platform::Raise_break();
    const uint64_t start = platform::headless::Now_ms();
    bool asked_on_view = false;
    platform::headless::Set_idle_hook([&] {
        if (platform::headless::Now_ms() - start < 3000 || platform::headless::Keys_waiting())
            return;
        std::string text;
        asked_on_view = Read_box(text) && text == quit_question;
        platform::headless::Feed_keys({'n'});
    });
    Quit_dialogue();
    EXPECT_TRUE(asked_on_view);
    EXPECT_EQ(recording.playback_on, 1) << "the replay goes on";
    EXPECT_EQ(Prompt_mark(), 'P');
}

TEST_F(Recording_test, EscDuringPlaybackAsksAndOtherKeysAreDropped) {
    Play_back(Records({{'a', 11}}), 10);
    platform::headless::Feed_keys({'k'});
    EXPECT_FALSE(Recorded_key_ready());
    EXPECT_EQ(platform::headless::Keys_waiting(), 0) << "a real key is dropped";
    EXPECT_TRUE(shown.empty());

    Answer_boxes_with({{'n'}});
    platform::headless::Feed_keys({key_esc});
    Recorded_key_ready();
    EXPECT_EQ(shown, Texts{quit_question});
    EXPECT_EQ(recording.playback_on, 1) << "the replay goes on";
    EXPECT_EQ(Prompt_mark(), 'P');
    game_clock.ticks = 11;
    EXPECT_TRUE(Recorded_key_ready());
    EXPECT_EQ(Next_key(), 'a');

    const Child_result quit = Run_in_child([this] {
        Answer_boxes_with({{'Y'}});
        platform::headless::Feed_keys({key_esc});
        Recorded_key_ready();
    });
    EXPECT_EQ(quit.status, 0);
    EXPECT_NE(quit.out.find("Thank you for playing"), std::string::npos) << quit.out;
}

TEST_F(Recording_test, RecordingAppendsEveryKeyWithItsTick) {
    recording.record_on = 1;
    Open_recording();
    Show_prompt();
    EXPECT_EQ(Prompt_mark(), 'R');
    game_clock.ticks = 0x01020304;
    platform::headless::Feed_keys({'a', 0, 0x48});
    EXPECT_EQ(Next_key(), 'a');
    EXPECT_EQ(Next_key(), 0);
    EXPECT_EQ(Next_key(), 0x48);
    game_clock.ticks = 0x01020306;
    platform::headless::Feed_keys({'b'});
    EXPECT_EQ(Next_key(), 'b');
    Close_recording();
    EXPECT_EQ(Read_file(recording_file_name),
              Records({{'a', 0x01020304}, {0, 0x01020304}, {0x48, 0x01020304}, {'b', 0x01020306}}));
}

// Keys fed by another device (the pointer) are keys of play: read ahead of the keyboard's,
// recorded with their tick, and replaced by the recording's own keys during a playback.
TEST_F(Recording_test, FedKeysArePlayKeysAndAreRecordedButNotDuringPlayback) {
    struct Case {
        const char* name;
        Key_source source;
        std::vector<int> read;  // the first keys of play, the keyboard holding 'k'
        Bytes file;             // playback.dat afterwards
    };
    const Case cases[] = {
        {"keyboard", KEYS_KEYBOARD, {0, platform::SCAN_LEFT, 'k'}, Records({{'p', 7}})},
        {"record",
         KEYS_RECORD,
         {0, platform::SCAN_LEFT, 'k'},
         Records({{0, 7}, {platform::SCAN_LEFT, 7}, {'k', 7}})},
        {"playback", KEYS_PLAYBACK, {'p'}, Records({{'p', 7}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_input();
        Write_file(recording_file_name, Records({{'p', 7}}));
        game_clock.ticks = 7;
        Choose_key_source(c.source, false);
        platform::headless::Feed_keys({'k'});
        Feed_game_key(0, platform::SCAN_LEFT);
        std::vector<int> read;
        while (read.size() < c.read.size() && Game_key_ready()) read.push_back(Read_game_key());
        EXPECT_EQ(read, c.read);
        Close_key_source();
        EXPECT_EQ(Read_file(recording_file_name), c.file);
        while (platform::Key_ready()) platform::Read_key();
    }
    Reset_input();
}

TEST_F(Recording_test, BoxesStayForTheirTextThenCloseOrBeepAndWait) {
    constexpr char text[] = "Twenty characters...";  // (20 + 16) / 4 = 9 steps
    platform::headless::Set_idle_hook(nullptr);      // no key is pressed for these boxes
    Play_back(Records({{'a', 1000}}), 10);
    uint64_t start = platform::headless::Now_ms();
    Box(false, text);  // closes by itself
    EXPECT_GE(platform::headless::Now_ms() - start, uint64_t{9 * box_step_ms});
    EXPECT_LT(platform::headless::Now_ms() - start, uint64_t{10 * box_step_ms});

    Reset_recording();
    recording.record_on = 1;
    Open_recording();
    const int beeps = Beeps();
    platform::headless::Feed_keys({'x'});  // pressed before the box: neither read nor lost
    start = platform::headless::Now_ms();
    Box(false, text);
    EXPECT_GE(platform::headless::Now_ms() - start, uint64_t{9 * box_step_ms});
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(platform::headless::Keys_waiting(), 1) << "the key is left to be recorded";
}

// While the game is over its clock stands still: a recorded key of a later tick would never
// come due, and a fast playback spun a core waiting for it. The playback ends and the keys are
// the player's; the passes rest in the machine's own time, also on the fast clock.
TEST_F(Recording_test, AKeyAheadWhileTheGameIsOverEndsThePlayback) {
    Play_back(Records({{'a', 100}, {'b', 140}}), 100);
    Set_virtual_clock(true);
    core.game_over = 1;
    Main_pass();
    EXPECT_EQ(recording.playback_on, 1) << "the key due is played";
    const uint64_t before = platform::headless::Now_ms();
    Main_pass();
    EXPECT_EQ(recording.playback_on, 0);
    EXPECT_FALSE(recording.file);
    EXPECT_FALSE(game_clock.virtual_time);
    EXPECT_EQ(Prompt_mark(), '>');
    EXPECT_GE(platform::headless::Now_ms() - before, 125u) << "the pass rests";
    platform::headless::Feed_text("x");
    Main_pass();
    EXPECT_EQ(platform::headless::Keys_waiting(), 0) << "the player's key is read";
    core.game_over = 0;
}

// A recording that cannot be read is a fatal error naming it, when it is opened: a directory in
// its place, or a FIFO, which held the game in open() for ever.
TEST_F(Recording_test, ARecordingThatCannotBeReadIsAFatalError) {
    struct Case {
        const char* kind;
        void (*make)(const char* name);
        const char* reason;
    };
    const Case cases[] = {
        {"a directory", [](const char* name) { fs::create_directory(name); }, "Is a directory"},
        {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); },
         "Not a regular file"},
    };
    for (const Case& c : cases) {
        fs::remove_all(recording_file_name);
        c.make(recording_file_name);
        recording.playback_on = 1;
        const Exit_seen end = See_exit([] { Open_recording(); });
        EXPECT_EQ(end.status, exit_status_fatal) << c.kind;
        EXPECT_EQ(end.out,
                  std::string("Fatal error: ") + recording_file_name + ": " + c.reason + "\n")
            << c.kind;
        Reset_recording();
    }
}

std::vector<char*> Arguments(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return argv;
}

TEST_F(Recording_test, CommandLineSwitchesRecordingAndAFastPlayback) {
    std::vector<std::string> record{"glomwick", "--record", "-s"};
    std::vector<char*> argv = Arguments(record);
    Parse_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(recording.record_on, 1);
    EXPECT_EQ(recording.playback_on, 0);
    EXPECT_TRUE(recording.file);
    EXPECT_TRUE(fs::exists(recording_file_name));
    Reset_recording();

    Write_file(recording_file_name, Records({{'a', 5}}));
    std::vector<std::string> fast{"glomwick", "DEMO", "--fast"};
    argv = Arguments(fast);
    Parse_command_line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(recording.playback_on, 1);
    EXPECT_TRUE(game_clock.virtual_time);
    // On the virtual clock the waits never wait for the machine.
    int idles = 0;
    on_idle = [&idles] { ++idles; };
    for (int i = 0; i < 20; ++i) Wait_tick();
    Delay_ms(500);
    EXPECT_EQ(idles, 0);
    game_clock.ticks = 10;
    while (recording.playback_on) Next_key();
    EXPECT_FALSE(game_clock.virtual_time) << "the player's own pace once the recording ends";
    Wait_tick();
    Wait_tick();
    EXPECT_GT(idles, 0);

    std::vector<std::string> both{"glomwick", "--record", "demo"};
    argv = Arguments(both);
    const Child_result refused =
        Run_in_child([&argv] { Parse_command_line(static_cast<int>(argv.size()), argv.data()); });
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "Fatal error: Can't record AND playback simultaneously!\n");
}

}  // namespace
}  // namespace files_test
