// The exit routines: every fatal message with its line end and status, the quit lines, and the
// end handed over where it is met (the browser build's way).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "core/run_to_exit.h"
#include "files/startup_file.h"
#include "input/input.h"
#include "input/recording.h"
#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "platform/platform.h"
#include "support/game_exit.h"
#include "support/temp_dir.h"

namespace {

// Some codes wrap or replace the text they are given. Codes 1, 4 and 8 add the system's words for
// errno after a colon, 2 and 3 put a fixed phrase in front, and 7 drops "octave 9" for its own
// message. Codes outside the known range, such as 10 and -3, print the text alone.
TEST(Fatal_error, EveryCodePrintsItsMessageAndEndsWithOne) {
    struct Case {
        int code;
        const char* text;
        int error_number;
        // Holds the line end as well, because code 7 is the one case that prints none.
        std::string printed;  // after "Fatal error: "
    };
    // With errno 0, code 1 reports "Unexpected end of file", since a short read sets no error
    // number. The last row holds percent signs: it would come out changed, or crash, if the text
    // were ever used as a printf format.
    const Case cases[] = {
        {0, "Can't record AND playback simultaneously!", 0,
         "Can't record AND playback simultaneously!\n"},
        {1, "help.dat", ENOENT, "help.dat: No such file or directory\n"},
        {1, "QBX3.sav", EACCES, "QBX3.sav: Permission denied\n"},
        {1, "QUIB.BSF", 0, "QUIB.BSF: Unexpected end of file\n"},
        {2, "Hall.ART", 0, "Corrupt image data file! Hall.ART\n"},
        {3, "Read_image", 0, "Insufficient memory! Routine Read_image\n"},
        {4, "x.dat", ENOENT, "x.dat: No such file or directory\n"},
        {5, "Your video adapter does not appear to support graphics mode 13.", 0,
         "Your video adapter does not appear to support graphics mode 13.\n"},
        {6, "Get_queue", 0, "Get_queue\n"},
        {7, "octave 9", 0, "Bad music notes!"},
        {8, "Register fonts", ENOENT, "Register fonts: No such file or directory\n"},
        {10, "other", 0, "other\n"},
        {-3, "negative", 0, "negative\n"},
        {0, "100% sure %s%n", 0, "100% sure %s%n\n"},
    };
    for (const Case& c : cases) {
        Exit_seen result = See_exit([&] {
            // Set inside the lambda, right before the call, so that no library call made while
            // See_exit prepares can overwrite the value the message is built from.
            errno = c.error_number;
            Fatal_error(c.code, c.text);
        });
        EXPECT_EQ(result.status, exit_status_fatal) << c.code;
        EXPECT_EQ(result.out, "Fatal error: " + c.printed) << c.code;
    }
}

// This code leaves standard output empty and does without the "Fatal error: " prefix, yet ends
// with the same status as the others.
TEST(Fatal_error, NoWindowIsTheProgramsOwnLineOnStandardError) {
    Exit_seen result =
        See_exit([] { Fatal_error(FATAL_NO_WINDOW, "no display (DISPLAY is not set)"); });
    EXPECT_EQ(result.status, exit_status_fatal);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "glomwick: cannot open a window: no display (DISPLAY is not set)\n");
}

TEST(Fatal_error, SilencesTheSpeakerLeavesGraphicsAndClosesTheRecording) {
    Temp_dir dir;
    platform::headless::Reset();
    // Graphics go on and a playback file is opened first; otherwise the checks that both are off
    // afterwards would pass without the exit doing anything.
    platform::Set_graphics(true);
    Temp_dir::Write(recording_file_name, "");
    Choose_key_source(KEYS_PLAYBACK, false);
    Exit_seen result = See_exit([] { Fatal_error(FATAL_ROUTINE, "Do_action"); });
    EXPECT_EQ(result.status, exit_status_fatal);
    EXPECT_EQ(result.out, "Fatal error: Do_action\n");
    // What the exit left behind.
    EXPECT_TRUE(!platform::headless::Tone_log().empty() &&
                platform::headless::Tone_log().back().kind == platform::headless::TONE_OFF);
    EXPECT_FALSE(platform::headless::Graphics_on());
    EXPECT_FALSE(recording.file);
    // The choice of playback is global state and would otherwise carry over into later tests.
    Reset_input();
}

class Quit_game_lines : public ::testing::Test {
protected:
    // Writes and reads a startup file with this distributor and exit text.
    void Use(std::string_view distributor, std::string_view exit_text) {
        // A 32-character name fills the field completely and leaves no room for a terminator, so
        // the length is cut to the field size and the reader has to stop there too.
        Startup_header header;
        std::memcpy(header.distributor, distributor.data(),
                    std::min(distributor.size(), distributor_size));
        Temp_dir::Write(startup_file_name, Encode_startup_file(header, exit_text));
        Read_startup_file();
    }
    static std::string Title() { return std::string("QUIB'S GLOMWICK ") + maker_notice + "\n"; }
    Temp_dir dir;
};

// The blanks are (80 - (name + 17)) / 2, rounded down: 15 characters for "Distributed by ", one
// for the full stop and one for the line end. A name of 20 gives 37, and 43 / 2 is 21; a name of
// 32 gives 49, and 31 / 2 is 15. Leaving out the line end would give 22 and 16.
TEST_F(Quit_game_lines, DistributorLineIsCentredOnEightyColumns) {
    struct Case {
        std::string distributor;
        int blanks;
    };
    const Case cases[] = {
        {std::string(20, 'n'), 21},  // a 37-character line
        {std::string(31, 'n'), 16},  // a 48-character line
        {"A", 31},
        {std::string(32, 'n'), 15},  // unterminated field: all 32 characters
        {"50% off %s", 26},          // printed unchanged
    };
    for (const Case& c : cases) {
        Use(c.distributor, "Goodbye.");
        Exit_seen result = See_exit([] { Quit_game(); });
        EXPECT_EQ(result.status, exit_status_quit);
        EXPECT_EQ(result.out, Title() + std::string(c.blanks, ' ') + "Distributed by " +
                                  c.distributor + ".\nGoodbye.\n");
    }
}

TEST_F(Quit_game_lines, TheMakerInAnyCaseGetsNoDistributorLine) {
    for (const char* name : {"Vanterm", "VANTERM", "vanTERM"}) {
        // An empty exit text still prints its line end, which is the lone "\n" expected after the
        // title.
        Use(name, "");
        Exit_seen result = See_exit([] { Quit_game(); });
        EXPECT_EQ(result.status, exit_status_quit);
        EXPECT_EQ(result.out, Title() + "\n") << name;
    }
}

TEST_F(Quit_game_lines, StartupFileGoneAtQuitEndsWithItsFatalError) {
    Use("Vanterm", "never seen");
    // Removed after Use has read it: quitting needs the file again, and the title is already
    // printed by the time that fails.
    std::remove(startup_file_name);
    Exit_seen result = See_exit([] { Quit_game(); });
    EXPECT_EQ(result.status, exit_status_fatal);
    EXPECT_EQ(result.out, Title() + "Fatal error: QUIB.BSF: No such file or directory\n");
}

// A quit after an audio capture that could not be written is not a good end: status 1 (it was 0).
TEST_F(Quit_game_lines, AnAudioCaptureThatCouldNotBeWrittenEndsWithStatusOne) {
    Use("Vanterm", "");
    platform::Options options;
    // On Linux this device accepts being opened but fails writes with "no space left", so the
    // capture fails without filling a disk.
    options.audio_capture = "/dev/full";
    testing::internal::CaptureStderr();
    platform::Init(options);
    Exit_seen result = See_exit([] { Quit_game(); });
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, exit_status_fatal);
    EXPECT_EQ(result.out, Title() + "\n") << "the quit lines are printed all the same";
    // Default options drop the failing capture, so later tests do not inherit it.
    platform::Init(platform::Options{});
}

// The browser build ends the game where the end is met: every way out goes to the routine
// (which here escapes by throwing something else, where the browser's ends the process), and
// none throws the Game_exit that unwinds.
struct Handed_over {
    // A member rather than a base class, so that a handler for Game_exit cannot catch this type by
    // mistake.
    Game_exit exit;
};

TEST(End_game_in_place, EveryWayOutIsHandedToTheRoutine) {
    struct Case {
        const char* what;
        std::function<void()> end;
        // Kept apart from the status: running out of keys counts as fatal but has a status of its
        // own.
        bool fatal;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"quit", [] { Quit_game(); }, false, exit_status_fatal, ""},
        {"fatal error", [] { Fatal_error(FATAL_ROUTINE, "Get_queue"); }, true, exit_status_fatal,
         "Fatal error: Get_queue\n"},
        {"fatal error with its reason",
         [] { Fatal_error(FATAL_FILE, "help.dat", "No such file or directory"); }, true,
         exit_status_fatal, "Fatal error: help.dat: No such file or directory\n"},
        {"keys ran out", [] { Read_game_key(); }, true, exit_status_no_keys,
         "glomwick: the keys ran out: the game waits for keys that nobody will type\n"},
    };
    platform::headless::Reset();
    // Without this, reading a key with none queued would not count as an end of the run.
    platform::headless::End_run_when_keys_run_out();
    End_game_in_place([](const Game_exit& exit) { throw Handed_over{exit}; });
    for (const Case& c : cases) {
        try {
            c.end();
            ADD_FAILURE() << c.what << ": returned";
        } catch (const Handed_over& handed) {
            EXPECT_EQ(handed.exit.fatal, c.fatal) << c.what;
            EXPECT_EQ(handed.exit.status, c.status) << c.what;
            EXPECT_EQ(handed.exit.message, c.message) << c.what;
        } catch (const Game_exit&) {
            ADD_FAILURE() << c.what << ": unwound as a Game_exit";
        }
    }
    // See_exit below relies on the unwinding Game_exit, so the routine has to be unset first; left
    // in place, it would also throw Handed_over into later tests.
    End_game_in_place(nullptr);
    platform::headless::Reset();
    EXPECT_TRUE(See_exit([] { Quit_game(); }).ended) << "unset, the end unwinds again";
}

}  // namespace
