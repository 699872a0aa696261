// show: draws one screen as the game first shows it, with the engine's own start-up and
// compositor (its background and the objects of that screen at their initial places and
// frames), and hatches its three maps over it (walls red, overlay green, overlay base blue, each
// on its own diagonal, the walls' background also darkened, so that all three and the picture
// under them stay readable); outlines each hotspot's rectangle in yellow, the baselines of
// sorted objects in magenta and the boxes of hidden objects in grey; writes a PNG.
// Usage: show <Name> <data-dir> <out.png> [scale]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/tables.h"
#include "core/game_state.h"
#include "core/run_to_exit.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/pictures.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/png_file.h"
#include "world/animation.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr int default_scale = 3;
constexpr int width = platform::screen_width;
constexpr int height = platform::screen_height;
constexpr int hatch_spacing = 4;  // one hatched pixel in four along each diagonal

struct Show_error {
    std::string message;
};

using Rgb = platform::Rgb;

struct Rgb_image {
    std::vector<Rgb> pixels = std::vector<Rgb>(width * height);
    Rgb& at(int x, int y) { return pixels[y * width + x]; }
    void put(int x, int y, Rgb colour) {
        if (x >= 0 && x < width && y >= 0 && y < height) at(x, y) = colour;
    }
    void outline(int left, int top, int right, int bottom, Rgb colour, int step) {
        for (int x = left; x <= right; x += step) {
            put(x, top, colour);
            put(x, bottom, colour);
        }
        for (int y = top; y <= bottom; y += step) {
            put(left, y, colour);
            put(right, y, colour);
        }
    }
};

int Colour_at(const platform::Page& page, int x, int y) {
    const int offset = y * platform::bytes_per_line + x / 8;
    const int bit = 7 - x % 8;
    int colour = 0;
    for (int p = 0; p < platform::plane_count; ++p)
        colour |= (page.planes[p][offset] >> bit & 1) << p;
    return colour;
}

bool Map_bit(const uint8_t (&map)[map_bytes], int x, int y) {
    return map[y * platform::bytes_per_line + x / 8] >> (7 - x % 8) & 1;
}

// The screen as the game's first redraw on it draws it: start-up in the data directory, the
// screen's pictures (without the text lines), and one redraw's drawing half. Only the objects
// whose place is this screen are on it (the hero too only on his own).
void Draw_screen(int screen) {
    platform::headless::Reset();
    New_game();
    platform::Init(platform::Options{});
    Start_up(RUN_TOOL);
    if (screen != hero().screen) {
        hero().anim_mode = ANIM_HIDDEN;
        hero().screen = static_cast<uint8_t>(screen);
    }
    Load_screen_pictures(screen);
    Count_down_frame_delays();
    Draw_visible();
    Show_hidden_page();
}

void Write_png(const std::string& path, const Rgb_image& image, int scale) {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(width) * scale * height * scale * 3);
    for (int y = 0; y < height * scale; ++y) {
        for (int x = 0; x < width * scale; ++x) {
            const Rgb& p = image.pixels[(y / scale) * width + x / scale];
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        }
    }
    const std::string temporary = path + ".tmp";
    if (!platform::Write_png(temporary.c_str(), rgb, width * scale, height * scale) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw Show_error{path + " cannot be written"};
    }
}

void Show(const std::string& name, const std::string& data_dir, const std::string& out, int scale) {
    int screen = -1;
    for (int s = 0; s < screen_count; ++s) {
        if (name == screen_names[s]) screen = s;
    }
    if (screen < 0) throw Show_error{name + " is not the name of a screen"};
    if (chdir(data_dir.c_str()) != 0) throw Show_error{data_dir + " cannot be entered"};
    Draw_screen(screen);

    // The picture on view; the walls darken the background where no figure stands.
    const platform::Page& shown = platform::video.pages[platform::video.visual_page];
    const platform::Page& background = platform::video.pages[background_page];
    Rgb_image image;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = Colour_at(shown, x, y);
            Rgb p = platform::video.palette[colour];
            if (Map_bit(maps.boundary_bitmap, x, y) && colour == Colour_at(background, x, y))
                p = {static_cast<uint8_t>(p.r / 3), static_cast<uint8_t>(p.g / 3),
                     static_cast<uint8_t>(p.b / 3)};
            image.at(x, y) = p;
        }
    }

    const Rgb hatches[] = {{0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0x60, 0xFF}};
    const uint8_t(*const screen_maps[])[map_bytes] = {&maps.boundary_bitmap, &maps.overlay_bitmap,
                                                      &maps.overlay_base_bitmap};
    for (int kind = 0; kind < 3; ++kind) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool on_hatch = kind == 0   ? (x + y) % hatch_spacing == 0
                                      : kind == 1 ? (x - y + height) % hatch_spacing == 0
                                                  : (x + y) % hatch_spacing == 2;
                if (on_hatch && Map_bit(*screen_maps[kind], x, y)) image.put(x, y, hatches[kind]);
            }
        }
    }
    const Rgb grey{0x80, 0x80, 0x80};
    const Rgb magenta{0xFF, 0x00, 0xFF};
    for (const Object& o : world.objects) {
        if (o.screen != screen || o.frame == nullptr || o.frame->x1 > o.frame->x2) continue;
        const Frame& f = *o.frame;
        if (o.anim_mode == ANIM_HIDDEN) {
            image.outline(o.x + f.x1, o.y + f.y1, o.x + f.x2, o.y + f.y2, grey, 2);
        } else if (o.layer == LAYER_SORTED) {
            for (int x = f.x1; x <= f.x2; ++x) image.put(o.x + x, o.y + f.y2, magenta);
        }
    }
    const Rgb yellow{0xFF, 0xFF, 0x00};
    for (const Hotspot* h = hotspots; h->screen >= 0; ++h) {
        if (h->screen == screen) image.outline(h->x1, h->y1, h->x2, h->y2, yellow, 1);
    }
    Write_png(out, image, scale);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: show <Name> <data-dir> <out.png> [scale]\n");
        return 2;
    }
    const int scale = argc == 5 ? std::max(1, std::atoi(argv[4])) : default_scale;
    const std::string out = std::filesystem::absolute(argv[3]).string();
    try {
        return Run_to_exit([&] { Show(argv[1], argv[2], out, scale); });
    } catch (const Show_error& error) {
        std::fprintf(stderr, "show: %s\n", error.message.c_str());
        return 1;
    }
}
