// The player's settings as the window keeps them: read at start, written when the player
// changes one in play. What the command line gave is for this game only and is not written.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/extras.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/settings.h"

namespace platform::sdl {

namespace {

constexpr int aspect_height = 240;

void Write_if_changed() {
    if (machine.settings_path.empty() || machine.settings == machine.settings_written) return;
    std::string error;
    if (!Write_settings_file(machine.settings_path, Format_settings(machine.settings), error)) {
        if (!machine.settings_warned) {
            std::fprintf(stderr, "glomwick: cannot write the settings file %s: %s\n",
                         machine.settings_path.c_str(), error.c_str());
        }
        machine.settings_warned = true;
        return;
    }
    machine.settings_written = machine.settings;
}

}  // namespace

void Load_player_settings(Options& options) {
    machine.settings = Settings{};
    machine.settings_written = Settings{};
    machine.settings_path = options.remember_settings ? Settings_path() : std::string();
    if (machine.settings_path.empty()) return;
    // A few lines; anything much longer is not a settings file.
    constexpr std::size_t size_limit = 4096;
    std::vector<uint8_t> bytes;
    const File_error read = Read_whole_file(machine.settings_path, size_limit + 1, bytes);
    if (read == File_error{FILE_SYSTEM, ENOENT}) return;  // none yet
    // Hardened: a settings file that cannot be read (a directory, a FIFO, no permission) is
    // ignored with a word and the reason, as a damaged one is, and the defaults hold.
    if (read) {
        std::fprintf(stderr, "glomwick: ignoring the settings file %s: %s\n",
                     machine.settings_path.c_str(), Describe(read).c_str());
        return;
    }
    const std::string text(bytes.begin(), bytes.end());
    Settings file;
    std::string error;
    const bool too_long = text.size() > static_cast<size_t>(size_limit);
    if (too_long) error = "longer than " + std::to_string(size_limit) + " bytes";
    if (too_long || !Parse_settings(text, file, error)) {
        std::fprintf(stderr, "glomwick: ignoring the damaged settings file %s (%s)\n",
                     machine.settings_path.c_str(), error.c_str());
        return;
    }
    machine.settings = file;
    machine.settings_written = file;
    // The command line wins.
    const uint8_t taken = file.present & ~options.given;
    if (taken & SETTING_SCALE) options.scale = file.scale;
    if (taken & SETTING_FULLSCREEN) options.fullscreen = file.fullscreen;
    if (taken & SETTING_ASPECT) options.aspect = file.aspect;
    if (taken & SETTING_VOLUME) options.volume = file.volume;
}

void Remember_setting(Setting which) {
    Settings& s = machine.settings;
    s.present |= which;
    if (which == SETTING_FULLSCREEN) s.fullscreen = machine.options.fullscreen;
    if (which == SETTING_VOLUME) s.volume = machine.options.volume;
    if (which == SETTING_ASPECT) s.aspect = machine.options.aspect;
    Write_if_changed();
}

void Window_resized(int width, int height) {
    if (!machine.window || (SDL_GetWindowFlags(machine.window) & SDL_WINDOW_FULLSCREEN)) return;
    const int shown_height = machine.options.aspect ? aspect_height : screen_height;
    // The nearest whole scale, by the axis the picture fills.
    const int scale = std::max(1, std::min((width + screen_width / 2) / screen_width,
                                           (height + shown_height / 2) / shown_height));
    if ((machine.settings.present & SETTING_SCALE) && scale == machine.settings.scale) return;
    machine.settings.scale = scale;
    Remember_setting(SETTING_SCALE);
}

}  // namespace platform::sdl
