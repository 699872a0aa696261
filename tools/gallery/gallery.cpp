// gallery: draws every screen the way the game first shows it (its objects at their initial
// places, the hero where he arrives there, in the look he wears there, the status and prompt
// lines) with the game's own compositor on the headless backend, and writes each as a PNG at
// twice the size, one file per screen, named after the screen.
// Usage: gallery <data-dir> <out-dir>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "content/tables.h"
#include "core/game_state.h"
#include "core/run_to_exit.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "input/recording.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "platform/ega_palette.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/png_file.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "text/screen_change.h"
#include "world/animation.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int picture_scale = 2;
constexpr int exit_usage = 2;
constexpr int exit_failure = 1;
constexpr int costume_of_the_caves = 44;  // the look the hero wears by the lake and beyond

// Where the hero stands when a screen is first shown: his first arrival there (the start on
// the house), and whether he wears the caves' costume; none on the closing picture.
struct Hero_place {
    bool shown;
    int16_t x, y;
    bool in_costume;
};

constexpr Hero_place hero_places[screen_count] = {
    {true, 229, 144, false},  // 0 House: the start
    {true, 106, 130, false},  // 1 Hall: from the house
    {true, 169, 90, false},   // 2 Bed1
    {true, 40, 127, false},   // 3 Diningrm: from the hall
    {true, 135, 115, false},  // 4 Bathroom
    {true, 270, 120, false},  // 5 Kitchen: from the hall
    {true, 290, 140, false},  // 6 Garden
    {true, 255, 107, false},  // 7 Storerm: from the kitchen
    {true, 80, 42, false},    // 8 Basement: through the trapdoor
    {true, 276, 135, false},  // 9 Batcave: from the basement
    {true, 50, 132, false},   // 10 Mummyrm: from the bat cave
    {true, 76, 130, true},    // 11 Lakeroom: from the mummy's chamber
    {true, 216, 134, true},   // 12 Deadend: from the lake
    {true, 131, 110, false},  // 13 Jail
    {false, 0, 0, false},     // 14 The_end
    {true, 27, 130, false},   // 15 Lab: from the hall
};

// A new game, started in the current directory the way the program starts one.
void Start_new_game() {
    platform::headless::Reset();
    New_game();
    platform::Init(platform::Options{});
    Start_up(RUN_TOOL);
}

// The page on view, each pixel `picture_scale` times in both directions, as a PNG.
bool Write_picture(const std::string& path) {
    const int width = platform::screen_width * picture_scale;
    const int height = platform::screen_height * picture_scale;
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    const platform::Page& page = platform::video.pages[platform::video.visual_page];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const platform::Rgb& c =
                platform::video
                    .palette[platform::Pixel_index(page, x / picture_scale, y / picture_scale)];
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    }
    return platform::Write_png(path.c_str(), rgb, width, height);
}

// Draws every screen into `out_dir`.
int Draw_gallery(const char* out_dir) {
    for (int screen = 0; screen < screen_count; ++screen) {
        Start_new_game();
        const Hero_place& place = hero_places[screen];
        if (place.in_costume) Exchange_looks(hero(), world.objects[costume_of_the_caves]);
        hero().x = place.x;
        hero().y = place.y;
        if (!place.shown) hero().anim_mode = ANIM_HIDDEN;
        // The screen's pictures and lines, and one redraw as a pass makes it; its entry scripts
        // stay queued.
        if (screen != 0) Change_screen(screen);
        Count_down_frame_delays();
        Redraw();
        const std::string path = std::string(out_dir) + "/" + screen_names[screen] + ".png";
        if (!Write_picture(path)) {
            std::fprintf(stderr, "gallery: %s cannot be written\n", path.c_str());
            return exit_failure;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gallery <data-dir> <out-dir>\n");
        return exit_usage;
    }
    char out_dir[PATH_MAX];
    if (!realpath(argv[2], out_dir) || chdir(argv[1]) != 0) {
        std::perror("gallery");
        return exit_failure;
    }
    try {
        return Draw_gallery(out_dir);
    } catch (const Game_exit& exit) {
        return Finish_game(exit);
    }
}
