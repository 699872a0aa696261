// Parsing the command line: the program's "--" options and the game's own arguments.
#include "process/command_line.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "base/game_exit.h"
#include "files/startup_file.h"
#include "input/input.h"
#include "platform/parse_int.h"
#include "sound/speaker.h"

namespace {

constexpr int max_scale = 16;
constexpr int max_volume = 100;

using platform::Parse_int;

// One program option. `apply` gets the text after '=' (empty when there is none) and returns
// false when the value is unusable; `allowed` then says what may be given.
struct Program_option {
    const char* name;
    const char* value_name;  // shown in the usage text; null = takes no value
    const char* help;
    bool (*apply)(std::string_view value, Program_options& options);
    const char* allowed = nullptr;  // for an option with a value: what the value may be
};

constexpr Program_option program_options[] = {
    {"help", nullptr, "show this text and exit",  // 0
     [](std::string_view, Program_options& o) { return o.help = true; }},
    {"version", nullptr, "show the version and exit",  // 1
     [](std::string_view, Program_options& o) { return o.version = true; }},
    {"scale", "N", "window of N times 320 pixels wide (integer scale)",  // 2
     [](std::string_view v, Program_options& o) {
         o.platform.given |= platform::SETTING_SCALE;
         return Parse_int(v, 1, max_scale, o.platform.scale);
     },
     "a whole number from 1 to 16"},
    {"fullscreen", nullptr, "start in fullscreen (Alt+Enter toggles)",  // 3
     [](std::string_view, Program_options& o) {
         o.platform.given |= platform::SETTING_FULLSCREEN;
         return o.platform.fullscreen = true;
     }},
    {"no-aspect", nullptr, "square pixels instead of the 4:3 monitor shape",  // 4
     [](std::string_view, Program_options& o) {
         o.platform.aspect = false;
         o.platform.given |= platform::SETTING_ASPECT;
         return true;
     }},
    {"volume", "N", "sound volume 0..100",  // 5
     [](std::string_view v, Program_options& o) {
         o.platform.given |= platform::SETTING_VOLUME;
         return Parse_int(v, 0, max_volume, o.platform.volume);
     },
     "a whole number from 0 to 100"},
    {"audio-capture", "FILE", "also write the sound to a WAV file",  // 6
     [](std::string_view v, Program_options& o) {
         o.platform.audio_capture = std::string(v);
         return !v.empty();
     },
     "the name of the file to write"},
    {"fast", nullptr, "no waiting: play a recording back as fast as the machine allows",  // 7
     [](std::string_view, Program_options& o) { return o.fast = true; }},
    {"data-dir", "DIR", "read the game's data files from DIR",  // 8
     [](std::string_view v, Program_options& o) {
         o.folders.data_dir = std::string(v);
         return !v.empty();
     },
     "the path of a folder"},
    {"save-dir", "DIR", "keep saved games and recordings in DIR",  // 9
     [](std::string_view v, Program_options& o) {
         o.folders.save_dir = std::string(v);
         return !v.empty();
     },
     "the path of a folder"},
    {"playback-file", "FILE", "play back the recording FILE instead of the demo",  // 10
     [](std::string_view v, Program_options& o) {
         o.folders.playback_file = std::string(v);
         return !v.empty();
     },
     "the name of a recording"},
    {"no-focus-pause", nullptr, "play on while the window has lost the focus",  // 11
     [](std::string_view, Program_options& o) {
         o.platform.focus_pause = false;
         return true;
     }},
};

constexpr std::string_view option_lead = "--";
// Recording is switched on by an option the usage text does not show.
constexpr std::string_view record_option = "--record";

// The program option `given` names, with or without its value; null for none.
const Program_option* Named_option(std::string_view given) {
    if (!given.starts_with(option_lead)) return nullptr;
    const std::string_view argument = given.substr(option_lead.size());
    const std::string_view name = argument.substr(0, argument.find('='));
    for (const Program_option& option : program_options) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// Whether `given` is a program option, the hidden recording switch among them.
bool Is_program_option(std::string_view given) {
    return given == record_option || Named_option(given) != nullptr;
}

}  // namespace

Program_options Parse_program_options(int argc, char** argv) {
    Program_options options;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string_view given = argv[i];
        if (!given.starts_with(option_lead) || given == record_option) continue;
        std::string_view argument = given.substr(option_lead.size());
        const std::string_view name = argument.substr(0, argument.find('='));
        const bool has_value = name.size() < argument.size();
        const std::string_view value =
            has_value ? argument.substr(name.size() + 1) : std::string_view{};
        const Program_option* option = Named_option(given);
        const std::string shown(given);
        if (option == nullptr) {
            if (options.unknown.empty()) options.unknown = shown;
        } else if (option->value_name == nullptr && has_value) {
            options.error = "--" + std::string(name) + " takes no value";
        } else if (option->value_name != nullptr && !has_value) {
            options.error = "--" + std::string(name) + "=" + option->value_name +
                            " needs a value: " + option->allowed;
        } else if (!option->apply(value, options)) {
            options.error = shown + ": --" + std::string(name) + " takes " + option->allowed;
        }
    }
    return options;
}

void Settle_unknown_option(Program_options& options) {
    if (options.unknown.empty() || !options.error.empty()) return;
    // Hardened: the switch word is the data's, and may begin with "--" like an option (it
    // could never be used: "no such option"). The data directory is looked for as the game
    // will look for it, and left again.
    platform::File_error error;
    const std::string start = platform::Current_folder(error);
    Startup_header header;
    const bool switch_word =
        Enter_data_directory(options.folders, false) && Read_startup_header(header) &&
        Equal_ignoring_case(
            options.unknown,
            std::string_view(header.switch_word, strnlen(header.switch_word, switch_word_size)));
    if (!start.empty()) platform::Enter_folder(start);
    if (!switch_word) options.error = options.unknown + ": no such option (--help lists them)";
}

void Print_usage() {
    // The playback switch word is the startup file's; shown as printable text only.
    Startup_header header;
    std::string word;
    if (Read_startup_header(header)) {
        for (char c :
             std::string_view(header.switch_word, strnlen(header.switch_word, switch_word_size))) {
            word += (c > ' ' && c <= '~') ? c : '?';
        }
    }
    const std::string shown = word.empty() ? "SWITCH_WORD" : word;
    std::printf(
        "Usage: glomwick [-s] [%s] [OPTIONS]\n"
        "  %-22s start with the sound off\n",
        shown.c_str(), "-s");
    std::printf("  %-22s play back the recorded game in playback.dat (the demo)\n", shown.c_str());
    std::printf("  %-22s (the word is set in %s%s)\n", "", startup_file_name,
                word.empty()              ? ", which cannot be read here"
                : Is_program_option(word) ? "; in capitals, as it names an option too"
                                          : "; any letter case");
    for (const Program_option& option : program_options) {
        char left[40];
        std::snprintf(left, sizeof left, "--%s%s%s", option.name, option.value_name ? "=" : "",
                      option.value_name ? option.value_name : "");
        std::printf("  %-22s %s\n", left, option.help);
    }
    std::printf(
        "The data files are looked for in --data-dir, then $GLOMWICK_DATA, then where the\n"
        "game was installed. Saved games go to $XDG_DATA_HOME/glomwick (by default\n"
        "~/.local/share/glomwick), or for a game run from its build tree, beside its data.\n");
    std::printf(
        "The mouse: a left click on the picture walks there (through a doorway clicked on),\n"
        "a right click or one on the top line lists what you carry, a click closes a box.\n");
    std::printf(
        "Keys of the window beside the game's own (F1 lists those): F11 or Pause pauses\n"
        "(as does leaving the window; any key goes on); F12 or Print Screen saves the picture\n"
        "in $XDG_PICTURES_DIR (else ~/Pictures); Ctrl+Up and Ctrl+Down change the volume;\n"
        "Alt+Enter switches to fullscreen and back. The window's size, fullscreen and the\n"
        "volume are kept in $XDG_CONFIG_HOME/glomwick/settings.ini (else ~/.config);\n"
        "the options above win.\n");
    std::printf(
        "The sound plays on the system's default audio device. The environment variable\n"
        "SDL_AUDIODRIVER picks the driver (pulseaudio, pipewire, alsa, or dummy for\n"
        "none) and AUDIODEV the device, e.g. SDL_AUDIODRIVER=alsa AUDIODEV=hw:1 glomwick.\n");
}

void Parse_command_line(int argc, char** argv) {
    bool playback = false;
    bool record = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Hardened: a program option is that option only, also where the data's switch word
        // is spelt as it is (it played the demo as well, and "--record" asked for both); the
        // switch word is then given in another letter case, as "--FAST".
        if (Equal_ignoring_case(argument, Switch_word()) && !Is_program_option(argument))
            playback = true;
        if (argument == "-s") sound.sound_on = 0;
        if (argument == record_option) record = true;
    }
    if (record && playback) {
        Fatal_error(FATAL_MESSAGE, "Can't record AND playback simultaneously!");
    }
    Choose_key_source(playback ? KEYS_PLAYBACK
                      : record ? KEYS_RECORD
                               : KEYS_KEYBOARD,
                      Parse_program_options(argc, argv).fast);
}
