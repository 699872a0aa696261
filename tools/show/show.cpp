// show: draws one screen as the game would first show it (its background and the objects of
// that screen at their initial places and frames) with its three maps hatched over it (walls
// red, overlay green, overlay base blue, each on its own diagonal, walls also darkened, so that
// all three and the picture under them stay readable), each hotspot's rectangle outlined in yellow, the
// baselines of solid objects in magenta and the boxes of hidden objects in grey; writes a PNG.
// Usage: show <Name> <data-dir> <objects.txt> <hotspots.txt> <out.png> [scale]
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data_error.h"
#include "display/pcx.h"
#include "object_list.h"
#include "output_file.h"
#include "platform/png_file.h"
#include "screen_svg.h"
#include "world/world.h"
#include "process/exit.h"

namespace {

constexpr int default_scale = 3;
constexpr int layer_front = 0;
constexpr int layer_back = 1;
constexpr int layer_sorted = 2;
constexpr int anim_still = 2;
constexpr int anim_backward = 4;
constexpr int hatch_spacing = 4;  // one hatched pixel in four along each diagonal

struct Rgb_image {
    int width = picture_width;
    int height = picture_height;
    std::vector<Pcx_rgb> pixels = std::vector<Pcx_rgb>(picture_width * picture_height);
    Pcx_rgb& at(int x, int y) { return pixels[y * width + x]; }
    // Walls show darker, so that the floor stands out whatever the picture's colours.
    void dim(int x, int y) {
        Pcx_rgb& p = at(x, y);
        p = {static_cast<uint8_t>(p.r / 3), static_cast<uint8_t>(p.g / 3), static_cast<uint8_t>(p.b / 3)};
    }
    void put(int x, int y, Pcx_rgb colour) {
        if (x >= 0 && x < width && y >= 0 && y < height) at(x, y) = colour;
    }
};

std::vector<Pcx_picture> Read_pictures(const std::string& path) {
    std::vector<uint8_t> bytes = Read_file(path);
    std::vector<Pcx_picture> pictures;
    size_t at = 0;
    while (at < bytes.size()) {
        Pcx_picture picture;
        size_t used = 0;
        std::string error;
        if (!Decode_pcx(bytes.data() + at, bytes.size() - at, picture, used, error)) throw Data_error(path, error);
        pictures.push_back(picture);
        at += used;
    }
    return pictures;
}

Screen_map Read_map(const std::string& path) {
    std::vector<uint8_t> bytes = Read_file(path);
    if (bytes.size() != screen_map_size) throw Data_error(path, "is not 8000 bytes long");
    Screen_map map;
    std::copy(bytes.begin(), bytes.end(), map.begin());
    return map;
}

// The frame an object starts with: the last frame decoded for a backward animation, else the
// first of sequence 0.
const Pcx_picture& Initial_frame(const Listed_object& o, const std::vector<Pcx_picture>& frames) {
    return o.anim_mode == anim_backward ? frames.back() : frames.front();
}

struct Box {
    int x1, x2, y1, y2;  // opaque box; x1 > x2 when the frame is empty
};

Box Opaque_box(const Pcx_picture& frame) {
    Box box{frame.width, -1, frame.height, -1};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!frame.at(x, y)) continue;
            box = {std::min(box.x1, x), std::max(box.x2, x), std::min(box.y1, y), std::max(box.y2, y)};
        }
    }
    return box;
}

struct Placed {
    const Listed_object* object;
    const Pcx_picture* frame;
    Box box;
};

// The picture, each pixel `scale` times in both directions, as a PNG; the file appears only
// once it is written whole.
void Write_png(const std::string& path, const Rgb_image& image, int scale) {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(image.width) * scale * image.height * scale * 3);
    for (int y = 0; y < image.height * scale; ++y) {
        for (int x = 0; x < image.width * scale; ++x) {
            const Pcx_rgb& p = image.pixels[(y / scale) * image.width + x / scale];
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        }
    }
    const std::string temporary = path + ".tmp";
    if (!platform::Write_png(temporary.c_str(), rgb, image.width * scale, image.height * scale) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw Data_error(path, "cannot be written");
    }
}

void Show(const std::string& name, const std::string& data_dir, const std::string& object_list,
          const std::string& hotspot_list, const std::string& out, int scale) {
    int screen = -1;
    for (int s = 0; s < screen_count; ++s) {
        if (name == screen_names[s]) screen = s;
    }
    if (screen < 0) throw Data_error(name, "is not the name of a screen");

    std::vector<Pcx_picture> art = Read_pictures(Join_path(data_dir, name + ".ART"));
    Rgb_image image;
    for (int y = 0; y < picture_height; ++y) {
        for (int x = 0; x < picture_width; ++x) image.at(x, y) = pcx_palette[art.front().at(x, y)];
    }

    std::vector<Listed_object> objects = Read_object_list(object_list);
    std::vector<std::vector<Pcx_picture>> frames(objects.size());
    std::vector<Placed> drawn;
    std::vector<Placed> hidden;
    for (size_t i = 0; i < objects.size(); ++i) {
        const Listed_object& o = objects[i];
        if (o.screen != screen) continue;
        frames[i] = Read_pictures(Join_path(data_dir, o.noun + ".PIX"));
        const Pcx_picture& frame = Initial_frame(o, frames[i]);
        (o.anim_mode >= anim_still ? drawn : hidden).push_back({&o, &frame, Opaque_box(frame)});
    }
    // Back layer first, then the sorted layer by baseline, then the front layer.
    auto rank = [](const Placed& p) {
        int layer = p.object->layer;
        return layer == layer_back ? 0 : layer == layer_sorted ? 1 : 2;
    };
    std::stable_sort(drawn.begin(), drawn.end(), [&](const Placed& a, const Placed& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return rank(a) == 1 && a.object->y + a.box.y2 < b.object->y + b.box.y2;
    });
    // The walls darken the picture; the objects come on top; then every map is hatched.
    std::array<Screen_map, map_kind_count> screen_maps;
    for (int kind = 0; kind < map_kind_count; ++kind) {
        screen_maps[kind] = Read_map(Join_path(data_dir, name + map_extensions[kind]));
    }
    for (int y = 0; y < picture_height; ++y) {
        for (int x = 0; x < picture_width; ++x) {
            if (Map_bit(screen_maps[MAP_WALLS], x, y)) image.dim(x, y);
        }
    }
    for (const Placed& p : drawn) {
        for (int y = 0; y < p.frame->height; ++y) {
            for (int x = 0; x < p.frame->width; ++x) {
                uint8_t index = p.frame->at(x, y);
                if (index) image.put(p.object->x + x, p.object->y + y, pcx_palette[index]);
            }
        }
    }

    const Pcx_rgb hatches[map_kind_count] = {{0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0x60, 0xFF}};
    for (int kind = 0; kind < map_kind_count; ++kind) {
        for (int y = 0; y < picture_height; ++y) {
            for (int x = 0; x < picture_width; ++x) {
                bool on_hatch = kind == MAP_WALLS ? (x + y) % hatch_spacing == 0
                                : kind == MAP_OVERLAY ? (x - y + picture_height) % hatch_spacing == 0
                                                      : (x + y) % hatch_spacing == 2;
                if (Map_bit(screen_maps[kind], x, y) && on_hatch) image.put(x, y, hatches[kind]);
            }
        }
    }
    const Pcx_rgb grey{0x80, 0x80, 0x80};
    for (const Placed& p : hidden) {
        if (p.box.x1 > p.box.x2) continue;
        int left = p.object->x + p.box.x1, right = p.object->x + p.box.x2;
        int top = p.object->y + p.box.y1, bottom = p.object->y + p.box.y2;
        for (int x = left; x <= right; x += 2) {
            image.put(x, top, grey);
            image.put(x, bottom, grey);
        }
        for (int y = top; y <= bottom; y += 2) {
            image.put(left, y, grey);
            image.put(right, y, grey);
        }
    }
    const Pcx_rgb magenta{0xFF, 0x00, 0xFF};
    for (const Placed& p : drawn) {
        if (p.object->layer != layer_sorted || p.box.x1 > p.box.x2) continue;
        for (int x = p.box.x1; x <= p.box.x2; ++x) image.put(p.object->x + x, p.object->y + p.box.y2, magenta);
    }
    const Pcx_rgb yellow{0xFF, 0xFF, 0x00};
    for (const Listed_hotspot& h : Read_hotspot_list(hotspot_list)) {
        if (h.screen != screen) continue;
        for (int x = h.x1; x <= h.x2; ++x) {
            image.put(x, h.y1, yellow);
            image.put(x, h.y2, yellow);
        }
        for (int y = h.y1; y <= h.y2; ++y) {
            image.put(h.x1, y, yellow);
            image.put(h.x2, y, yellow);
        }
    }
    Write_png(out, image, scale);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: show <Name> <data-dir> <objects.txt> <hotspots.txt> <out.png> [scale]\n");
        return 2;
    }
    int scale = argc == 7 ? std::max(1, std::atoi(argv[6])) : default_scale;
    try {
        Show(argv[1], argv[2], argv[3], argv[4], argv[5], scale);
    } catch (const Data_error& error) {
        std::fprintf(stderr, "show: %s\n", error.what());
        return 1;
    } catch (const Game_exit& exit) {
        return Finish_game(exit);
    }
    return 0;
}
