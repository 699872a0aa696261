// The screenshot key: the page on view as a PNG at the window's 4:3 shape, in the player's
// pictures folder.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ega_palette.h"
#include "platform/png_file.h"
#include "platform/sdl/extras.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/utf8_path.h"

namespace platform::sdl {

namespace {

constexpr int shot_width = 640;   // each pixel doubled across
constexpr int shot_height = 480;  // 200 rows at the 4:3 shape: rows of 2 and 3 pixels
constexpr int rgb_bytes = 3;
constexpr int same_second_limit = 100;  // glomwick-...-2.png and on, when one second has several

// The user's pictures folder and the folders above it, made when they are missing.
bool Make_folders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(Utf8_path(path), error);
    errno = error.value();
    return !error;
}

// The page on view, each source pixel sampled nearest: column x / 2, row y * 200 / 480.
std::vector<uint8_t> Shot_pixels() {
    std::vector<uint8_t> rgb(static_cast<size_t>(shot_width) * shot_height * rgb_bytes);
    const Page& page = video.pages[video.visual_page];
    for (int y = 0; y < shot_height; ++y) {
        const int source_y = y * screen_height / shot_height;
        for (int x = 0; x < shot_width; ++x) {
            const Rgb& c =
                video.palette[Pixel_index(page, x * screen_width / shot_width, source_y)];
            uint8_t* out = &rgb[(static_cast<size_t>(y) * shot_width + x) * rgb_bytes];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
        }
    }
    return rgb;
}

}  // namespace

std::string Take_screenshot() {
    const std::string folder = User_folder(User_files::pictures);
    if (folder.empty() || !Make_folders(folder)) {
        Show_notice(std::string("No screenshot: ") +
                    (folder.empty() ? "no pictures folder" : std::strerror(errno)));
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Hardened: when every name of this second is taken, no picture is taken (the last name
    // was written over).
    std::string name;
    for (int n = 1; n <= same_second_limit && name.empty(); ++n) {
        const std::string candidate =
            std::string("glomwick-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
        std::error_code error;
        if (!std::filesystem::exists(Utf8_path(folder + "/" + candidate), error)) name = candidate;
    }
    if (name.empty()) {
        Show_notice("No screenshot: " + std::to_string(same_second_limit) + " this second");
        return {};
    }
    const std::string path = folder + "/" + name;
    const std::string temporary = path + ".tmp";
    // The picture is written whole under a name of its own, then given the real one.
    if (!Write_png(temporary.c_str(), Shot_pixels(), shot_width, shot_height) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        Show_notice(std::string("No screenshot: ") + std::strerror(error));
        return {};
    }
    Show_notice("Saved " + name);
    return path;
}

}  // namespace platform::sdl
