// The screenshot key: the page on view as a PNG at the window's 4:3 shape, in the player's
// pictures folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/ega_palette.h"
#include "platform/png_file.h"
#include "platform/sdl/extras.h"
#include "platform/sdl/sdl_machine.h"

namespace platform::sdl {

namespace {

constexpr int shot_width = 640;   // each pixel doubled across
constexpr int shot_height = 480;  // 200 rows at the 4:3 shape: rows of 2 and 3 pixels
constexpr int rgb_bytes = 3;
constexpr int same_second_limit = 100;  // glomwick-...-2.png and on, when one second has several

// $XDG_PICTURES_DIR, else ~/Pictures; empty when neither can be told.
std::string Pictures_folder() {
    if (const char* folder = std::getenv("XDG_PICTURES_DIR"); folder && *folder == '/')
        return folder;
    if (const std::string home = Home_folder(); !home.empty()) return home + "/Pictures";
    return {};
}

bool Make_folders(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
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
    const std::string folder = Pictures_folder();
    if (folder.empty() || !Make_folders(folder)) {
        Show_notice(std::string("No screenshot: ") +
                    (folder.empty() ? "no HOME" : std::strerror(errno)));
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name;
    for (int n = 1; n <= same_second_limit; ++n) {
        name = std::string("glomwick-") + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
        if (access((folder + "/" + name).c_str(), F_OK) != 0) break;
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
