// A new game started headless in a scratch directory that holds the built data (as links), so
// that saved games, recordings and help files can be written beside the pictures; a reader of
// the message boxes on view, which answers each new box with the next closing key.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/game_state.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/font_8x8.h"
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
#include "platform/headless/tone.h"
#include "platform/platform.h"
#include "saves/save_game.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "support/box_watch.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"
#include "text/lines.h"
#include "world/motion.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

namespace files_test {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

constexpr int key_enter = platform::KEY_ENTER;
constexpr int key_esc = platform::KEY_ESCAPE;
constexpr int scan_up = platform::SCAN_UP;
constexpr int scan_down = platform::SCAN_DOWN;
constexpr int box_frame_colour = 12;
constexpr int box_text_colour = 11;

inline Bytes Read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes a file of its own: a link to the built data in its place is removed first, never
// written through.
inline void Write_file(const fs::path& path, const Bytes& bytes) {
    std::error_code ignored;
    if (fs::is_symlink(path, ignored)) fs::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline void Write_file(const fs::path& path, const std::string& text) {
    Write_file(path, Bytes(text.begin(), text.end()));
}

inline int Colour_at(const platform::Page& page, int x, int y) {
    if (x < 0 || y < 0 || x >= platform::screen_width || y >= platform::screen_height) return -1;
    return platform::Pixel_index(page, x, y);
}

// The character in the text cell at (col, row), 1-based, drawn in `colour`; '?' when none.
inline char Cell_char(const platform::Page& page, int col, int row, int colour) {
    const int x = 8 * (col - 1);
    const int y = 8 * (row - 1);
    uint8_t rows[gfx::font_8x8_rows];
    for (int r = 0; r < gfx::font_8x8_rows; ++r) {
        rows[r] = 0;
        for (int b = 0; b < 8; ++b) {
            if (Colour_at(page, x + b, y + r) == colour) rows[r] |= static_cast<uint8_t>(0x80 >> b);
        }
    }
    for (int code = 0; code < gfx::font_8x8_codes; ++code) {
        if (std::equal(rows, rows + gfx::font_8x8_rows, gfx::font_8x8[code]) && code != 0)
            return static_cast<char>(code);
    }
    return '?';
}

inline const platform::Page& Page_on_view() {
    return platform::video.pages[Display_page_on_view()];
}

// `count` cells of row `row` from column `col`, in `colour`.
inline std::string Row_text(int col, int row, int count, int colour) {
    std::string text;
    for (int c = 0; c < count; ++c) text += Cell_char(Page_on_view(), col + c, row, colour);
    return text;
}

// The message box on view, found where a box of each size would be centred (its light red
// frame whole on its four sides), its lines joined by '\n' without their trailing blanks.
inline bool Read_box(std::string& text) {
    const platform::Page& page = Page_on_view();
    for (int height = gfx::text_rows - 1; height >= 3; --height) {
        for (int width = gfx::text_columns; width >= 2; --width) {
            const int c = (gfx::text_columns - width) / 2;
            const int r = (gfx::text_rows - height) / 2;
            const int x1 = 8 * (c - 1), y1 = 8 * (r - 1);
            const int x2 = 8 * (c + width - 1), y2 = 8 * (r + height - 1);
            auto frame = [&](int x, int y) {
                const int colour = Colour_at(page, x, y);
                return colour == -1 || colour == box_frame_colour;
            };
            bool whole = Colour_at(page, std::max(x1 + 1, 0), y1 + 1) == 0;
            for (int x = x1; whole && x <= x2; ++x) whole = frame(x, y1) && frame(x, y2);
            for (int y = y1; whole && y <= y2; ++y) whole = frame(x1, y) && frame(x2, y);
            if (!whole) continue;
            text.clear();
            for (int line = 0; line < height - 2; ++line) {
                std::string row = Row_text(c + 1, r + 1 + line, width - 2, box_text_colour);
                row.erase(row.find_last_not_of(' ') + 1);
                if (line > 0) text += '\n';
                text += row;
            }
            return true;
        }
    }
    return false;
}

// A fresh game state, then start-up's steps in their order in the current directory (no
// command-line arguments, no break handler).
inline void Start_new_game() { test_support::Start_fresh_game(); }

// A scratch directory holding links to every file of the built data, made current.
class Data_dir {
public:
    Data_dir() {
        for (const fs::directory_entry& e : fs::directory_iterator(GLOMWICK_DATA_DIR)) {
            const std::string name = e.path().filename().string();
            if (name == recording_file_name || name.starts_with("QBX")) continue;
            fs::create_symlink(e.path(), dir_ / name);
        }
    }
    const fs::path& path() const { return dir_.path(); }

private:
    Temp_dir dir_{Temp_dir::ENTER, "glomwick-files"};
};

// The whole game as a saved file would hold it (with a fixed description).
inline Bytes World_bytes() {
    uint8_t bytes[saved_game_size];
    Encode_saved_game("", bytes);
    return Bytes(bytes, bytes + saved_game_size);
}

// The same without the clock, which every box moves on by a tick as it closes.
inline Bytes Without_clock(Bytes bytes) {
    std::fill_n(bytes.begin() + saved_ticks_at, 4, 0);
    return bytes;
}

class Files_test : public Engine_test {
protected:
    void SetUp() override {
        test_support::Start_fresh_game();
        platform::headless::Set_idle_hook([this] { Watch_boxes(); });
    }
    void TearDown() override {
        Engine_test::TearDown();
        Reset_recording();
    }

    // Keys that close the boxes to come, one key (one or two codes) each, in order; Enter
    // once they run out.
    void Answer_boxes_with(std::initializer_list<std::vector<int>> keys) {
        boxes.Answer_with(keys);
    }
    void Answer_boxes_with(const std::vector<std::vector<int>>& keys) { boxes.Answer_with(keys); }

    // Called at every wait of the game besides the box watch, when set.
    std::function<void()> on_idle;

    Data_dir dir;
    Texts shown;  // texts of the boxes seen, in order

private:
    void Watch_boxes() {
        if (on_idle) on_idle();
        boxes.Look(shown);
    }

    test_support::Box_watch boxes{Read_box};
};

}  // namespace files_test
