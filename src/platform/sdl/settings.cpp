// The player's settings file: parsing, formatting, where it lives and its write.
#include "platform/sdl/settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/parse_int.h"
#include "platform/platform.h"

namespace platform::sdl {

namespace {

// Converts settings between a Settings value and INI text, and finds and writes the file for them.
// Parse_settings splits the text into lines and has Apply check and store each one.
// Format_settings writes only values whose present bit is set, so one that was never set stays out
// of the file.
constexpr int max_scale = 16;
constexpr int max_volume = 100;
constexpr const char* folder_name = "glomwick";
constexpr const char* file_name = "settings.ini";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return goes too, so files with Windows line ends parse.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool Parse_bool(std::string_view text, bool& out) {
    // The comma makes the result true even when false is stored: it says the word was understood,
    // not what it was.
    if (text == "true") return out = true, true;
    if (text == "false") return out = false, true;
    return false;
}

// Applies one `name = value` line; an empty result means it was good.
std::string Apply(std::string_view name, std::string_view value, Settings& s) {
    // The present bit is set only after the value passes its check. A name given twice keeps the
    // later value.
    if (name == "scale") {
        if (!Parse_int(value, 1, max_scale, s.scale)) return "scale must be 1 to 16";
        s.present |= SETTING_SCALE;
    } else if (name == "volume") {
        if (!Parse_int(value, 0, max_volume, s.volume)) return "volume must be 0 to 100";
        s.present |= SETTING_VOLUME;
    } else if (name == "fullscreen") {
        if (!Parse_bool(value, s.fullscreen)) return "fullscreen must be true or false";
        s.present |= SETTING_FULLSCREEN;
    } else if (name == "aspect") {
        if (!Parse_bool(value, s.aspect)) return "aspect must be true or false";
        s.present |= SETTING_ASPECT;
    } else {
        return "unknown setting " + std::string(name);
    }
    return {};
}

}  // namespace

bool Parse_settings(std::string_view text, Settings& settings, std::string& error) {
    // Lines are applied to a copy, so a bad line after good ones leaves the caller's settings
    // untouched. Values the text does not name keep what the caller had.
    Settings parsed = settings;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // With no line end left, end is npos and substr takes the rest, so a last line without one
        // still counts.
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        // Section names are not remembered; a setting is known by its name alone, under whichever
        // header it stands.
        if (line.front() == '[' && line.back() == ']') continue;
        const size_t equals = line.find('=');
        std::string problem =
            equals == std::string_view::npos
                ? "not a setting"
                : Apply(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), parsed);
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    settings = parsed;
    return true;
}

std::string Format_settings(const Settings& s) {
    std::string text =
        "# Quib's Glomwick: the window and the sound as last left (the command line wins)\n";
    text += "[window]\n";
    if (s.present & SETTING_SCALE) text += "scale = " + std::to_string(s.scale) + "\n";
    if (s.present & SETTING_FULLSCREEN) {
        text += std::string("fullscreen = ") + (s.fullscreen ? "true" : "false") + "\n";
    }
    if (s.present & SETTING_ASPECT)
        text += std::string("aspect = ") + (s.aspect ? "true" : "false") + "\n";
    text += "[sound]\n";
    if (s.present & SETTING_VOLUME) text += "volume = " + std::to_string(s.volume) + "\n";
    return text;
}

std::string Settings_path() {
    const std::string base = User_folder(User_files::settings);
    // The empty path is passed on rather than turned into one starting at the root.
    if (base.empty()) return {};
    return base + "/" + folder_name + "/" + file_name;
}

bool Write_settings_file(const std::string& path, const std::string& text, std::string& error) {
    // The folder is the player's own; the file replaces the old one as one step (as a saved
    // game does), so a crash never leaves half a file.
    const size_t slash = path.rfind('/');
    // A bare file name or a file directly under the root has no folder to make.
    if (slash != std::string::npos && slash != 0 && !Make_private_folder(path.substr(0, slash))) {
        // errno is read at once, before another call can change it.
        error = std::strerror(errno);
        return false;
    }
    const File_error written =
        Write_through_temporary(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // On success error keeps whatever it held, so only the result tells the outcome.
    if (written) error = Describe(written);
    return !written;
}

}  // namespace platform::sdl
