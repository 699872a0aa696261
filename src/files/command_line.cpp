// Parsing the command line: the program's "--" options and the game's own arguments.
#include "files/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "files/fatal.h"
#include "input/input.h"
#include "files/startup_file.h"
#include "sound/speaker.h"

namespace {

constexpr int max_scale = 16;
constexpr int max_volume = 100;

// The whole text must be one decimal number in low..high. from_chars stops at the first character
// it can't use, so the test on `end` is what refuses "3x"; empty text and overflow come back as
// errors. `out` is written only on success, so a refused value leaves the earlier setting alone.
bool Parse_int(std::string_view text, int low, int high, int& out) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

// One program option. `apply` gets the text after '=' (empty when there is none) and returns
// false when the value is unusable.
struct Program_option {
    // Stored without the leading "--", because the parser strips that before it compares.
    const char* name;
    const char* value_name;  // shown in the usage text; null = takes no value
    const char* help;
    bool (*apply)(std::string_view value, Program_options& options);
};

constexpr Program_option program_options[] = {
    {"help", nullptr, "show this text and exit",  // 0
     [](std::string_view, Program_options& o) { return o.help = true; }},
    {"version", nullptr, "show the version and exit",  // 1
     [](std::string_view, Program_options& o) { return o.version = true; }},
    {"scale", "N", "window of N times 320 pixels wide (integer scale)",  // 2
     [](std::string_view v, Program_options& o) {
         return Parse_int(v, 1, max_scale, o.platform.scale);
     }},
    {"fullscreen", nullptr, "start in fullscreen (Alt+Enter toggles)",  // 3
     [](std::string_view, Program_options& o) { return o.platform.fullscreen = true; }},
    {"no-aspect", nullptr, "square pixels instead of the 4:3 monitor shape",  // 4
     [](std::string_view, Program_options& o) {
         // Assigning and returning in one expression, as the switches that turn something on do,
         // would return false here and the option would be dropped.
         o.platform.aspect = false;
         return true;
     }},
    {"volume", "N", "sound volume 0..100",  // 5
     [](std::string_view v, Program_options& o) {
         return Parse_int(v, 0, max_volume, o.platform.volume);
     }},
    {"audio-capture", "FILE", "also write the sound to a WAV file",  // 6
     [](std::string_view v, Program_options& o) {
         // An empty file name is stored too, but returning false makes the caller discard the copy
         // that holds it.
         o.platform.audio_capture = std::string(v);
         return !v.empty();
     }},
    {"fast", nullptr, "no waiting: play a recording back as fast as the machine allows",  // 7
     [](std::string_view, Program_options& o) { return o.fast = true; }},
};

constexpr std::string_view option_lead = "--";
// Recording is switched on by an option the usage text does not show.
constexpr std::string_view record_option = "--record";

}  // namespace

// Later options win: "--scale=2 --scale=3" gives 3, while "--scale=3 --scale=99" keeps 3 because
// 99 is over the limit. Arguments without "--", and names not in the table, are passed over
// silently.
Program_options Parse_program_options(int argc, char** argv) {
    Program_options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (!argument.starts_with(option_lead)) continue;
        argument.remove_prefix(option_lead.size());
        // With no '=', find gives npos and substr takes the whole argument. For "scale=3" the name
        // is 5 characters of 7, so the value starts at index 6.
        std::string_view name = argument.substr(0, argument.find('='));
        std::string_view value =
            name.size() < argument.size() ? argument.substr(name.size() + 1) : std::string_view{};
        for (const Program_option& option : program_options) {
            if (name != option.name) continue;
            // An option given the wrong way is ignored like any other unknown argument.
            Program_options candidate = options;
            // Tests for the '=' itself, not for a non-empty value: "--help=" counts as having a
            // value and is refused, as is a bare "--scale".
            bool has_value = name.size() < argument.size();
            if (has_value == (option.value_name != nullptr) && option.apply(value, candidate)) {
                options = candidate;
            }
        }
    }
    return options;
}

void Print_usage() {
    std::printf("Usage: glomwick [-s] [SWITCH_WORD] [OPTIONS]\n"
                "  -s                 start with the sound off\n"
                "  SWITCH_WORD        play back the recorded game in playback.dat\n");
    for (const Program_option& option : program_options) {
        // The longest entry, "--audio-capture=FILE", takes 20 characters plus the terminator;
        // snprintf would cut a longer one short.
        char left[32];
        std::snprintf(left, sizeof left, "--%s%s%s", option.name, option.value_name ? "=" : "",
                      option.value_name ? option.value_name : "");
        std::printf("  %-18s %s\n", left, option.help);
    }
}

void Parse_command_line(int argc, char** argv) {
    bool playback = false;
    bool record = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // The switch word matches in any letter case; "-s" and "--record" must match exactly.
        if (Equal_ignoring_case(argument, Switch_word())) playback = true;
        if (argument == "-s") sound.sound_on = 0;
        if (argument == record_option) record = true;
    }
    // Tested after the loop so that the order of the two arguments doesn't matter.
    if (record && playback) {
        Fatal_error(FATAL_MESSAGE, "Can't record AND playback simultaneously!");
    }
    // Only `fast` is taken from this parse. "--record" is not in the option table, so the parse
    // ignores it.
    Choose_key_source(playback ? KEYS_PLAYBACK : record ? KEYS_RECORD : KEYS_KEYBOARD,
                      Parse_program_options(argc, argv).fast);
}
