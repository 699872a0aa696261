// box-picture: what the real window must show, drawn by the engine headless for the window
// test to compare with: the house as the game first shows it at the prompt, and the answer box
// of a command typed there. Prints the box's place on the screen as "X Y WIDTH HEIGHT" in
// pixels: where the picture with the box up differs from the picture once it has closed.
// Usage: box-picture DATA_DIR COMMAND HOUSE.png BOX.png
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/run_to_exit.h"
#include "game_run.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

constexpr int pass_limit = 200;
constexpr int text_row_height = 8;  // the status line above, the prompt line below the scene

enum Shot_stage { SHOT_WAITING, SHOT_BOX_UP, SHOT_DONE };

struct Box_shot {
    const char* file;
    Shot_stage stage = SHOT_WAITING;
    platform::Page box_up;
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

void Measure_box(Box_shot& shot, const platform::Page& closed) {
    for (int y = text_row_height; y < platform::screen_height - text_row_height; ++y) {
        for (int x = 0; x < platform::screen_width; ++x) {
            if (Colour(shot.box_up, x, y) == Colour(closed, x, y)) continue;
            shot.x1 = std::min(shot.x1, x);
            shot.y1 = std::min(shot.y1, y);
            shot.x2 = std::max(shot.x2, x);
            shot.y2 = std::max(shot.y2, y);
        }
    }
}

// Called at every wait of the game. A wait before the pass's redraw has shown a new picture
// is the box holding the game: picture it and close it with a key the game ignores; the next
// such wait is the box's own last one, with the scene put back under it.
void Watch(Box_shot& shot) {
    const platform::Page& on_view = platform::video.pages[platform::video.visual_page];
    if (shot.stage == SHOT_DONE || platform::video.visual_page != run.page_at_pass_start) return;
    if (shot.stage == SHOT_WAITING) {
        if (!platform::headless::Write_snapshot(shot.file)) return;
        shot.box_up = on_view;
        platform::headless::Feed_extended(scan_ignored_key);
        shot.stage = SHOT_BOX_UP;
        return;
    }
    Measure_box(shot, on_view);
    shot.stage = SHOT_DONE;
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
