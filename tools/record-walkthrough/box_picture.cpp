// box-picture: what the real window must show, drawn by the engine headless for the window
// test to compare with: the house as the game first shows it at the prompt, and the answer box
// of a command typed there. Prints the box's place on the screen as "X Y WIDTH HEIGHT" in
// pixels: its frame's.
// Usage: box-picture DATA_DIR COMMAND HOUSE.png BOX.png
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/run_to_exit.h"
#include "display/graphics.h"
#include "game_run.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "text/box.h"

namespace {

constexpr int pass_limit = 200;

constexpr int box_frame_colour = 12;

enum Shot_stage { SHOT_WAITING, SHOT_BOX_UP, SHOT_DONE };  // SHOT_BOX_UP: no frame found

struct Box_shot {
    const char* file;
    Shot_stage stage = SHOT_WAITING;
    int x1 = platform::screen_width, y1 = platform::screen_height, x2 = -1, y2 = -1;
};

int Colour(const platform::Page& page, int x, int y) {
    const int byte = y * platform::bytes_per_line + x / 8;
    const int bit = 7 - x % 8;
    int colour = 0;
    for (int p = 0; p < platform::plane_count; ++p)
        colour |= ((page.planes[p][byte] >> bit) & 1) << p;
    return colour;
}

// Finds the box on `page`: the biggest centred frame of text cells whose border lies wholly in
// the frame's colour (or off the screen, for the widest and tallest boxes).
bool Measure_box(Box_shot& shot, const platform::Page& page) {
    const int cell = gfx::cell_size;
    auto frame = [&page](int x, int y) {
        if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height)
            return true;
        return Colour(page, x, y) == box_frame_colour;
    };
    for (int height = gfx::text_rows - 1; height >= 3; --height) {
        for (int width = gfx::text_columns; width >= 2; --width) {
            const int c = (gfx::text_columns - width) / 2;
            const int r = (gfx::text_rows - height) / 2;
            const int x1 = cell * (c - 1), y1 = cell * (r - 1);
            const int x2 = cell * (c + width - 1), y2 = cell * (r + height - 1);
            bool whole = true;
            for (int x = x1; whole && x <= x2; ++x) whole = frame(x, y1) && frame(x, y2);
            for (int y = y1; whole && y <= y2; ++y) whole = frame(x1, y) && frame(x2, y);
            if (!whole) continue;
            shot.x1 = std::max(x1, 0);
            shot.y1 = std::max(y1, 0);
            shot.x2 = std::min(x2, platform::screen_width - 1);
            shot.y2 = std::min(y2, platform::screen_height - 1);
            return true;
        }
    }
    return false;
}

// Called at every wait of the game. The first wait of the box holding the game: picture it,
// find its frame, and close it with a key the game ignores.
void Watch(Box_shot& shot) {
    if (shot.stage != SHOT_WAITING || !Box_held()) return;
    if (!platform::headless::Write_snapshot(shot.file)) return;
    shot.stage = Measure_box(shot, platform::video.pages[platform::video.visual_page])
                     ? SHOT_DONE
                     : SHOT_BOX_UP;
    platform::headless::Feed_extended(scan_ignored_key);
}

// Pictures the house and the box that answers the command.
int Picture_box(char** argv) {
    Start_game(RUN_TOOL);
    Pass();
    if (!platform::headless::Write_snapshot(argv[3])) return 1;
    Box_shot shot;
    shot.file = argv[4];
    platform::headless::Set_idle_hook([&shot] { Watch(shot); });
    platform::headless::Feed_text(std::string(argv[2]) + "\n");
    for (int i = 0; i < pass_limit && shot.stage != SHOT_DONE; ++i) Pass();
    if (shot.stage != SHOT_DONE || shot.x2 < 0) {
        std::fprintf(stderr, "box-picture: no box answered '%s'\n", argv[2]);
        return 1;
    }
    std::printf("%d %d %d %d\n", shot.x1, shot.y1, shot.x2 - shot.x1 + 1, shot.y2 - shot.y1 + 1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: box-picture DATA_DIR COMMAND HOUSE.png BOX.png\n");
        return 1;
    }
    if (chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    try {
        return Picture_box(argv);
    } catch (const Game_exit& exit) {
        return Finish_game(exit);
    }
}
