// Message boxes drawn over the scene on the page on view, and the empty boxes of the dialogs.
#include "text/box.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "base/game_exit.h"
#include "clock/clock.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/video_mode.h"
#include "input/input.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "text/command_line.h"
#include "text/lines.h"

namespace {

constexpr const char* too_big_text = "String too big.  Please inform Author!";

constexpr int16_t INTERIOR_COLOUR = 0;
constexpr int16_t FRAME_COLOUR = 12;
constexpr int16_t TEXT_COLOUR = 11;

constexpr int16_t timed_steps = 24;
constexpr int16_t step_ms = 108;
constexpr int cell = gfx::cell_size;

// A screen region in byte columns and pixel rows, as Save_region and Restore_region take it.
struct Region {
    int16_t col;
    int16_t row;
    int16_t width;
    int16_t height;
};

// The region under a box with one cell of margin on every side: byte columns col - 2 to
// col + width - 1 and pixel rows 8 (row - 2) to 8 (row + height) - 1, limited to the screen,
// so that exactly what the box covers is saved and put back.
Region Box_region(int16_t col, int16_t row, int16_t width, int16_t height) {
    const int first_col = std::max(col - 2, 0);
    const int last_col = std::min(col + width - 1, platform::bytes_per_line - 1);
    const int first_row = std::max(cell * (row - 2), 0);
    const int last_row = std::min(cell * (row + height) - 1, platform::screen_height - 1);
    return {static_cast<int16_t>(first_col), static_cast<int16_t>(first_row),
            static_cast<int16_t>(std::max(last_col - first_col + 1, 0)),
            static_cast<int16_t>(std::max(last_row - first_row + 1, 0))};
}

void Save_box_region(int16_t col, int16_t row, int16_t width, int16_t height) {
    const Region r = Box_region(col, row, width, height);
    Save_region(r.col, r.row, r.width, r.height);
}

void Restore_box_region(int16_t col, int16_t row, int16_t width, int16_t height) {
    const Region r = Box_region(col, row, width, height);
    Restore_region(r.col, r.row, r.width, r.height);
}

// Saves the region, then draws the black box with its light red frame on the page on view and
// sets the text colour and position for the first character inside it.
void Draw_box(int16_t col, int16_t row, int16_t width, int16_t height) {
    Save_box_region(col, row, width, height);
    gfx::_setactivepage(Display_page_on_view());
    const auto x1 = static_cast<int16_t>(cell * (col - 1));
    const auto y1 = static_cast<int16_t>(cell * (row - 1));
    const auto x2 = static_cast<int16_t>(cell * (col + width - 1));
    const auto y2 = static_cast<int16_t>(cell * (row + height - 1));
    gfx::_setcolor(INTERIOR_COLOUR);
    gfx::_rectangle(gfx::GFILLINTERIOR, x1, y1, x2, y2);
    gfx::_setcolor(FRAME_COLOUR);
    gfx::_rectangle(gfx::GBORDER, x1, y1, x2, y2);
    gfx::_settextcolor(TEXT_COLOUR);
    gfx::_settextposition(static_cast<int16_t>(row + 1), static_cast<int16_t>(col + 1));
}

// Writes one character at the text position on the active page; the position advances.
void Out_char(char ch) {
    const char one[2] = {ch, '\0'};
    gfx::_outtext(one);
}

struct Measure {
    int lines;
    int longest;
};

Measure Measure_text(const std::string& text) {
    Measure m{1, 0};
    int run = 0;
    for (char ch : text) {
        if (ch == '\n') {
            ++m.lines;
            run = 0;
        } else {
            m.longest = std::max(m.longest, ++run);
        }
    }
    return m;
}

bool Fits(const Measure& m) { return m.longest <= box_line_length_max && m.lines <= box_lines_max; }

bool Normal_play() { return Current_key_source() == KEYS_KEYBOARD; }

// One wait step: the tune goes on while the box is up.
void Wait_step() {
    Play_tune();
    Delay_ms(step_ms);
}

// Writes the text from the box's first inner cell; a newline starts the next row. No wrapping.
void Write_text(const std::string& text, int16_t c, int16_t r) {
    int16_t row = static_cast<int16_t>(r + 1);
    for (char ch : text) {
        if (ch == '\n') {
            gfx::_settextposition(++row, static_cast<int16_t>(c + 1));
        } else {
            Out_char(ch);
        }
    }
}

// Keeps the box up as the mode says. In normal play, keys typed before it do not close it, and a
// timed box takes only Esc or Enter (which close it at once) during its steps, beeping at
// others. While playing back or recording it stays for a time that grows with the text.
// Then, unless closed or playing back, it waits for a key and leaves that key waiting. A click
// counts as Enter (clicks made before the box are dropped).
bool box_held = false;  // Hold_box is waiting

// Hardened: the keys typed before a box appears still do not close it, but the characters
// among them are not lost: they go on the command line behind what was typed, as the main loop
// would have put them, and show there when the box closes. Enter, Esc, Backspace and the cursor
// and function keys are dropped as before. A player who typed his next command as a scene's
// messages came one after the other lost it without a trace: the first message's closing key
// reached the line, the rest was dropped as the second message came.
void Keep_typed_characters() {
    while (Player_key_ready()) {
        const int key = Read_player_key();
        if (key == platform::KEY_EXTENDED || key == platform::KEY_EXTENDED_ALT) {
            if (Player_key_ready()) Read_player_key();
            continue;
        }
        if (key < platform::first_printable || key > platform::last_printable) continue;
        if (keyboard.line_length >= command_line_max) continue;
        keyboard.command_line[keyboard.line_length++] = static_cast<char>(key);
        keyboard.command_line[keyboard.line_length] = '\0';
    }
}

// Reads one key during a timed box's steps: true for Esc or Enter, which close it. Hardened: a
// cursor or function key is read whole, so that its second code cannot reach the prompt as a
// character (read on the last step, it closed the box and showed as "H" or ";").
bool Closing_key_read() {
    const int key = Read_player_key();
    if (key == platform::KEY_ESCAPE || key == platform::KEY_ENTER) return true;
    if (Announces_scan_code(key)) Read_player_key();
    Beep();
    return false;
}

// Hardened: in normal play nothing closes the box during its first steps (box_grace_steps):
// keys and clicks that come meanwhile (the rest of a line typed ahead, a click that meant to
// walk on) wait for the end of that moment, so that every box is on view long enough to be
// seen. Keys of play are not read from the box, so nothing of this reaches a recording.
void Hold_box(bool timed, size_t length) {
    box_held = true;
    struct Released {
        ~Released() { box_held = false; }
    } released;
    const bool normal = Normal_play();
    const int steps = !normal ? static_cast<int>(length + 16) / 4 : timed ? timed_steps : 0;
    const int grace = normal ? box_grace_steps : 0;
    if (normal) Keep_typed_characters();
    Drop_player_clicks();
    platform::Click click{};
    bool clicked = false;  // while recording: a click during the box's time, kept for its end
    int step = 0;
    for (; step < steps; ++step) {
        if (step >= grace) {
            if (normal && Player_key_ready() && Closing_key_read()) return;
            if (Take_player_click(click)) {
                if (normal) return;  // as Enter
                clicked = true;
            }
        }
        Wait_step();
    }
    if (Recording()) Beep();
    if (Playing_back()) return;
    for (;; ++step) {
        if (step >= grace) {
            // A click closes the box as Enter does: Enter is the key left for the main loop.
            if (clicked || Take_player_click(click)) {
                Push_back_player_key(platform::KEY_ENTER);
                return;
            }
            if (Awaited_key_ready()) return;
        }
        Wait_step();
    }
}

}  // namespace

// The frame takes a cell on each side, and the box keeps a row of the screen clear.
static_assert(box_line_length_max + 2 == gfx::text_columns);
static_assert(box_lines_max + 2 == gfx::text_rows - 1);

bool Fits_a_box(const char* text) { return text == nullptr || Fits(Measure_text(text)); }

bool Box_held() { return box_held; }

void Box(bool timed, const char* text) {
    Speaker_off();
    if (text == nullptr) return;

    std::string work;
    try {
        work = text;
    } catch (const std::bad_alloc&) {
        Fatal_error(FATAL_NO_MEMORY, "Box");
    }

    const Measure m = Measure_text(work);
    if (!Fits(m)) Fatal_error(FATAL_MESSAGE, too_big_text);
    const int width = m.longest + 2;
    const int height = m.lines + 2;
    const auto w = static_cast<int16_t>(width);
    const auto h = static_cast<int16_t>(height);
    const auto c = static_cast<int16_t>((gfx::text_columns - width) / 2);
    const auto r = static_cast<int16_t>((gfx::text_rows - height) / 2);

    Draw_box(c, r, w, h);
    Write_text(work, c, r);
    platform::Text_shown(work);
    Hold_box(timed, work.size());
    Restore_box_region(c, r, w, h);
    // Hardened: a line half typed when the box came writes itself again on the prompt row,
    // the cursor behind it, so that what is shown is what Enter runs.
    Redraw_line();
    Wait_tick();
}

void Open_box(int16_t col, int16_t row, int16_t width, int16_t height) {
    Speaker_off();
    Draw_box(col, row, width, height);
}

void Close_box(int16_t col, int16_t row, int16_t width, int16_t height) {
    Restore_box_region(col, row, width, height);
    // Hardened: the half-typed line comes back as after a message box.
    Redraw_line();
    Wait_tick();
}

void Put_char(int col, int row, char ch) {
    gfx::_settextposition(static_cast<int16_t>(row), static_cast<int16_t>(col));
    Out_char(ch);
}

void Text_centred(int row, const char* text) {
    const auto col =
        static_cast<int16_t>((gfx::text_columns - static_cast<int>(std::strlen(text))) / 2);
    gfx::_settextposition(static_cast<int16_t>(row), col);
    gfx::_outtext(text);
}

void Text_at(int col, int row, const char* text) {
    gfx::_settextposition(static_cast<int16_t>(row), static_cast<int16_t>(col));
    gfx::_outtext(text);
}
