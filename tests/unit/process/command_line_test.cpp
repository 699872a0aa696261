// The command line: "-s", the playback switch word in any case, and the "--" options.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "files/startup_file.h"
#include "input/recording.h"
#include "process/command_line.h"
#include "sound/speaker.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

// Parses `args` (after the program name) with `switch_word` in the startup header.
void Parse(std::vector<const char*> args, const char* switch_word = "demo") {
    std::memset(startup_header.switch_word, 0, switch_word_size);
    std::memcpy(startup_header.switch_word, switch_word, std::strlen(switch_word));
    Reset_sound();
    Reset_recording();
    args.insert(args.begin(), "glomwick");
    Parse_command_line(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(Command_line, GameArguments) {
    Temp_dir dir;
    Temp_dir::Write(recording_file_name, "");
    struct Case {
        std::vector<const char*> args;
        const char* switch_word;
        bool silent;
        bool playback;
    };
    const Case cases[] = {
        {{}, "demo", false, false},
        {{"x", "-s"}, "demo", true, false},
        {{"-S"}, "demo", false, false},
        {{"DeMo"}, "demo", false, true},
        {{"demos", "dem"}, "demo", false, false},
        {{"-s"}, "-s", true, true},  // one argument can match both tests
        {{"x"}, "", false, false},
        {{""}, "", false, true},  // an empty switch word matches only an empty argument
        {{"--scale=2", "demo"}, "demo", false, true},
    };
    for (const Case& c : cases) {
        Parse(c.args, c.switch_word);
        EXPECT_EQ(sound.sound_on, c.silent ? 0 : 1);
        EXPECT_EQ(recording.playback_on, c.playback);
        EXPECT_EQ(static_cast<bool>(recording.file), c.playback)
            << "the recording is opened for playback";
    }
    Reset_recording();
}

TEST(Command_line, PlaybackWithoutItsFileIsFatal) {
    Temp_dir dir;
    Child_result result = Run_in_child([] { Parse({"DEMO"}); });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "Fatal error: playback.dat: No such file or directory\n");
}

// Parses the "--" options of `args` (after the program name) as Game_main does, an unknown one
// settled against the switch word of the data the game would play from.
Program_options Options(std::vector<const char*> args) {
    args.insert(args.begin(), "glomwick");
    Program_options options =
        Parse_program_options(static_cast<int>(args.size()), const_cast<char**>(args.data()));
    Settle_unknown_option(options);
    return options;
}

TEST(Command_line, ProgramOptions) {
    struct Case {
        std::vector<const char*> args;
        int scale;
        bool fullscreen;
        bool aspect;
        int volume;
    };
    const platform::Options defaults;
    const Case cases[] = {
        {{}, defaults.scale, false, true, defaults.volume},
        {{"--scale=3", "--fullscreen", "--no-aspect", "--volume=0"}, 3, true, false, 0},
        {{"--scale=2", "--scale=4", "--volume=100"}, 4, false, true, 100},
        // The game's own arguments and the hidden recording switch are not program options.
        {{"-scale=2", "scale=2", "-s", "demo", "--record"},
         defaults.scale,
         false,
         true,
         defaults.volume},
    };
    for (const Case& c : cases) {
        Program_options o = Options(c.args);
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(o.platform.scale, c.scale);
        EXPECT_EQ(o.platform.fullscreen, c.fullscreen);
        EXPECT_EQ(o.platform.aspect, c.aspect);
        EXPECT_EQ(o.platform.volume, c.volume);
        EXPECT_FALSE(o.help || o.version);
    }
}

TEST(Command_line, AnOptionGivenWronglyIsNamedWithWhatIsAllowed) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--scale=x"}, "--scale=x: --scale takes a whole number from 1 to 16"},
        {{"--scale=99"}, "--scale=99: --scale takes a whole number from 1 to 16"},
        {{"--scale"}, "--scale=N needs a value: a whole number from 1 to 16"},
        {{"--volume=101"}, "--volume=101: --volume takes a whole number from 0 to 100"},
        {{"--fullscreen=1"}, "--fullscreen takes no value"},
        {{"--bogus"}, "--bogus: no such option (--help lists them)"},
        {{"--"}, "--: no such option (--help lists them)"},
        // The first one given wrongly is the one named.
        {{"--scale=2", "--volume=x", "--bogus"},
         "--volume=x: --volume takes a whole number from 0 to 100"},
    };
    for (const Case& c : cases) EXPECT_EQ(Options(c.args).error, c.error);
}

// The switch word may begin with "--" like an option; it was refused as "no such option".
TEST(Command_line, ASwitchWordThatBeginsWithTwoDashesIsTheGamesOwn) {
    Temp_dir data(Temp_dir::STAY_OUT);
    Startup_header header;
    std::memcpy(header.switch_word, "--Lamp", 6);
    const std::vector<uint8_t> file = Encode_startup_file(header, "Bye");
    Temp_dir::Write(data.path() / startup_file_name, file);
    const std::string data_dir = "--data-dir=" + data.path().string();
    const std::filesystem::path before = std::filesystem::current_path();
    EXPECT_EQ(Options({"--LAMP", data_dir.c_str()}).error, "");
    EXPECT_EQ(std::filesystem::current_path(), before) << "the data directory is left again";
    EXPECT_EQ(Options({"--lamps", data_dir.c_str()}).error,
              "--lamps: no such option (--help lists them)");

    Temp_dir dir;
    Temp_dir::Write(recording_file_name, "");
    Parse({"--lamp"}, "--Lamp");
    EXPECT_EQ(recording.playback_on, 1);
    Reset_recording();
}

// A switch word spelt as a program option is that option only (it was the switch word as well:
// "--fast" played the demo, "--record" asked to record and play back at once); in capitals it
// is the switch word.
TEST(Command_line, AProgramOptionIsNeverAlsoTheSwitchWord) {
    Temp_dir dir;
    Temp_dir::Write(recording_file_name, "");
    struct Case {
        std::vector<const char*> args;
        const char* switch_word;
        bool playback;
        bool record;
        bool fast;
    };
    const Case cases[] = {
        {{"--fast"}, "--fast", false, false, true},
        {{"--FAST"}, "--fast", true, false, false},
        {{"--Fast", "--fast"}, "--fast", true, false, true},
        {{"--help"}, "--help", false, false, false},
        {{"--record"}, "--record", false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_NO_THROW(Parse(c.args, c.switch_word)) << c.args.front();
        EXPECT_EQ(recording.playback_on, c.playback) << c.args.front();
        EXPECT_EQ(recording.record_on, c.record) << c.args.front();
        EXPECT_EQ(recording.fast, c.fast) << c.args.front();
    }
    Reset_recording();

    Startup_header header;
    std::memcpy(header.switch_word, "--fast", 6);
    Temp_dir::Write(startup_file_name, Encode_startup_file(header, "Bye"));
    Child_result result = Run_in_child([] { Print_usage(); });
    EXPECT_NE(result.out.find("(the word is set in QUIB.BSF; in capitals, as it names an option"),
              std::string::npos)
        << result.out;
}

TEST(Command_line, UsageNamesTheSwitchWordOfTheStartupFile) {
    Temp_dir dir;
    Startup_header header;
    std::memcpy(header.switch_word, "Lantern", 7);
    const std::vector<uint8_t> file = Encode_startup_file(header, "Bye");
    Temp_dir::Write(startup_file_name, file);
    Child_result result = Run_in_child([] { Print_usage(); });
    EXPECT_NE(result.out.find("Usage: glomwick [-s] [Lantern] [OPTIONS]\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n  Lantern                play back"), std::string::npos)
        << result.out;
}

}  // namespace
