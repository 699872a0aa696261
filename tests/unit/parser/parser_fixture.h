// A new game's keys, display, world and switches for the parser tests; a reader of the message
// boxes the game shows (their text, read back from the page on view while the box waits), and
// helpers to build small objects, verb tables and scenery tables.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "content/vocabulary.h"
#include "core/game_state.h"
#include "display/compositor.h"
#include "display/font_8x8.h"
#include "display/graphics.h"
#include "files/startup_file.h"
#include "input/recording.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "platform/ega_palette.h"
#include "platform/headless/headless.h"
#include "platform/headless/tone.h"
#include "platform/platform.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "support/box_watch.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"
#include "text/lines.h"
#include "world/world.h"

namespace parser_test {

constexpr int frame_colour = 12;
constexpr int text_colour = 11;

inline int Colour_at(const platform::Page& page, int x, int y) {
    return platform::Pixel_index(page, x, y);
}

// The character drawn in the text cell whose top-left pixel is (x, y) in `colour`; '?' when
// the cell matches no printable character.
inline char Cell_char(const platform::Page& page, int x, int y, int colour) {
    uint8_t rows[gfx::font_8x8_rows];
    for (int r = 0; r < gfx::font_8x8_rows; ++r) {
        rows[r] = 0;
        for (int b = 0; b < 8; ++b) {
            if (Colour_at(page, x + b, y + r) == colour) rows[r] |= static_cast<uint8_t>(0x80 >> b);
        }
    }
    for (int code = 0x20; code <= 0x7E; ++code) {
        if (std::equal(rows, rows + gfx::font_8x8_rows, gfx::font_8x8[code]))
            return static_cast<char>(code);
    }
    return '?';
}

// The text of the box on the page on view, lines joined by '\n' with their trailing blanks
// removed; false when no box frame is there.
inline bool Read_box(std::string& text) {
    const platform::Page& page = platform::video.pages[Display_page_on_view()];
    for (int y = 0; y < platform::screen_height; ++y) {
        for (int x = 0; x < platform::screen_width; ++x) {
            if (Colour_at(page, x, y) != frame_colour) continue;
            int x2 = x;
            while (x2 + 1 < platform::screen_width && Colour_at(page, x2 + 1, y) == frame_colour)
                ++x2;
            int y2 = y;
            while (y2 + 1 < platform::screen_height && Colour_at(page, x, y2 + 1) == frame_colour)
                ++y2;
            const int columns = (x2 - x) / 8 - 2;
            const int lines = (y2 - y) / 8 - 2;
            text.clear();
            for (int line = 0; line < lines; ++line) {
                std::string row;
                for (int col = 0; col < columns; ++col) {
                    row += Cell_char(page, x + 8 + 8 * col, y + 8 + 8 * line, text_colour);
                }
                row.erase(row.find_last_not_of(' ') + 1);
                if (line > 0) text += '\n';
                text += row;
            }
            return true;
        }
    }
    return false;
}

// The text of the prompt row after the prompt character, trailing blanks removed.
inline std::string Prompt_text() {
    const platform::Page& page = platform::video.pages[Display_page_on_view()];
    std::string row;
    for (int col = 2; col <= 39; ++col) row += Cell_char(page, 8 * (col - 1), 8 * 24, 14);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// Error beeps sounded since the last reset of the machine.
inline int Beeps() {
    const auto& log = platform::headless::Tone_log();
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [](const platform::headless::Tone_call& c) {
            return c.kind == platform::headless::TONE_DIVISOR && c.divisor == 6000;
        }));
}

// The status line on row 1, in its colour 3.
inline std::string Status_text() {
    const platform::Page& page = platform::video.pages[Display_page_on_view()];
    std::string row;
    for (int col = 1; col <= 40; ++col) row += Cell_char(page, 8 * (col - 1), 0, 3);
    return row;
}

// Strips trailing blanks from every line, as Read_box reports them.
inline std::string Trimmed(const std::string& text) {
    std::string out;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line.erase(line.find_last_not_of(' ') + 1);
            out += line + '\n';
            line.clear();
        } else {
            line += c;
        }
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return out + line;
}

// A Word_list built at run time.
struct Test_words {
    std::vector<const char*> words;
    Word_list list;
    explicit Test_words(std::initializer_list<const char*> w) : words(w), list{nullptr} {
        words.push_back("");
        list.words = words.data();
    }
};

// An object of the current screen, on view, with the given name and flags; the other fields
// as a new game's plain record.
inline Object Make_object(const Word_list& names, uint16_t flags, int16_t x, int16_t y,
                          uint8_t radius) {
    Object o{};
    o.names = &names;
    o.path = PATH_SCRIPTED;
    o.sequence_count = 1;
    o.anim_mode = ANIM_STILL;
    o.near_radius = radius;
    o.screen = 0;
    o.x = x;
    o.y = y;
    o.flags = flags;
    return o;
}

class Parser_test : public Engine_test {
protected:
    void SetUp() override {
        Engine_test::SetUp();
        Empty_world();
        // Every object nameless and nowhere, so that only the test's own objects answer; the
        // hero on screen 0 at (100, 100), steered by the keys.
        for (Object& o : world.objects) {
            o = Object{};
            o.names = &nobody.list;
            o.screen = 99;
        }
        hero().names = &noun_hero;
        hero().screen = 0;
        hero().x = 100;
        hero().y = 100;
        hero().path = PATH_KEYBOARD;
        hero().sequence_count = 4;
        hero().anim_mode = ANIM_STILL;
        // The text lines as start-up leaves them: the cursor at the start of the prompt row.
        Show_status();
        Clear_prompt();
        platform::headless::Set_idle_hook([this] { boxes.Look(shown); });
    }

    void TearDown() override {
        Engine_test::TearDown();
        quit_dir.reset();
    }

    // Makes a confirmed quit end in good order: a startup file, for the exit text, in a
    // directory of the test's own, made current until the test ends, which removes it.
    void Prepare_quit() {
        if (!quit_dir) quit_dir.emplace(Temp_dir::ENTER, "glomwick-parser");
        Temp_dir::Write(startup_file_name, Encode_startup_file(Startup_header{}, "Goodbye."));
    }

    // Keys that close the boxes to come, one key (one or two codes) each, in order; Enter
    // once they run out.
    void Answer_boxes_with(std::initializer_list<std::vector<int>> keys) {
        boxes.Answer_with(keys);
    }

    // Runs a typed line through the interpreter; returns the texts of the boxes it showed.
    std::vector<std::string> Command(const char* line) {
        char buffer[command_line_size];
        std::snprintf(buffer, sizeof buffer, "%s", line);
        shown.clear();
        Do_command(buffer);
        return shown;
    }

    // Runs Do_key until every fed key has been taken; returns the texts of the boxes shown.
    std::vector<std::string> Keys() {
        shown.clear();
        while (platform::headless::Keys_waiting() > 0) Do_key();
        return shown;
    }

    std::vector<std::string> shown;  // texts of the boxes seen, in order

private:
    std::optional<Temp_dir> quit_dir;
    Test_words nobody{"nobody"};
    test_support::Box_watch boxes{Read_box};
};

}  // namespace parser_test
