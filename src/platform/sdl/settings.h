// The player's settings file: the window's scale, fullscreen, the aspect and the volume, kept
// between games in $XDG_CONFIG_HOME/glomwick/settings.ini (~/.config when unset) as a small
// INI file, read at start and written whole (atomically) whenever one of them changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::sdl {

struct Settings {
    int scale = 0;
    bool fullscreen = false;
    bool aspect = true;
    int volume = 50;
    uint8_t present = 0;  // Setting bits: the values the file holds

    bool operator==(const Settings&) const = default;
};

// Reads the text of a settings file. Blank lines, "#" and ";" comments and section headers are
// allowed; every other line is `name = value` with a known name and a value in range (scale
// 1..16, volume 0..100, fullscreen and aspect true or false). False with `error` saying which
// line is wrong when the text is damaged; `settings` is then left as it was.
bool Parse_settings(std::string_view text, Settings& settings, std::string& error);

// The text of a settings file holding the values of `settings` marked present.
std::string Format_settings(const Settings& settings);

// Where the settings file lives; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string Settings_path();

// Writes `text` to `path` through a temporary file beside it (the folder made when missing),
// flushed and renamed over the old one; false with the system's reason in `error`.
bool Write_settings_file(const std::string& path, const std::string& text, std::string& error);

}  // namespace platform::sdl
