// The status and prompt lines, and Text_out, the writer that puts text on both display pages.
#include "text/lines.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "base/game_exit.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "input/input.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "text/box.h"
#include "text/command_line.h"
#include "world/world.h"

namespace {

constexpr int16_t status_row = 1;
constexpr int16_t prompt_row = 25;
constexpr int16_t prompt_mark_column = 1;
constexpr int16_t typing_column = 2;

constexpr int16_t STATUS_COLOUR = 3;
constexpr int16_t PROMPT_COLOUR = 14;

// Columns 2 to 39 of the prompt row.
constexpr const char* prompt_blank = "                                      ";

constexpr const char* key_summary_text =
    "F1  - Press F1 again\n"
    "      for instructions\n"
    "F2  - Sound on/off\n"
    "F3  - Recall last line\n"
    "F4  - Save game\n"
    "F5  - Restore game\n"
    "F6  - Inventory\n"
    "F9  - Boss button\n"
    "\n"
    "ESC - Return to game";

// Writes `text` at the current position on the hidden page (when `both`) and on the page on
// view, from the same starting position.
void Write_pages(bool both, const char* text) {
    const gfx::rccoord start = gfx::_gettextposition();
    if (both) {
        gfx::_setactivepage(compositor.hidden_page);
        gfx::_outtext(text);
    }
    gfx::_settextposition(start.row, start.col);
    gfx::_setactivepage(Display_page_on_view());
    gfx::_outtext(text);
}

const char* Prompt_mark() {
    if (Playing_back()) return "P";
    if (Recording()) return "R";
    return ">";
}

}  // namespace

void Text_out(bool both, const char* format, ...) {
    // The storage is sized to the formatted text itself, so no text is ever cut or overrun.
    std::string text;
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length > 0) {
        try {
            text.resize(static_cast<size_t>(length));
        } catch (const std::bad_alloc&) {
            va_end(args);
            Fatal_error(FATAL_NO_MEMORY, "Text_out");
        }
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    Write_pages(both, text.c_str());
}

void Text_plain(bool both, const char* text) { Write_pages(both, text); }

void Show_prompt() {
    gfx::_settextposition(prompt_row, prompt_mark_column);
    gfx::_settextcolor(PROMPT_COLOUR);
    Text_plain(true, Prompt_mark());
}

void Clear_prompt() {
    gfx::_settextcolor(PROMPT_COLOUR);
    gfx::_settextposition(prompt_row, typing_column);
    Text_plain(true, prompt_blank);
    gfx::_settextposition(prompt_row, typing_column);
}

void Show_status() {
    const gfx::rccoord kept = gfx::_gettextposition();
    gfx::_settextposition(status_row, 1);
    gfx::_settextcolor(STATUS_COLOUR);
    Text_out(true, "F1-Help    Score: %3d of %3d   Sound %3s", world.score, world.max_score,
             sound.sound_on ? "on" : "off");
    Show_prompt();
    gfx::_settextposition(kept.row, kept.col);
}

void Key_summary() { Box(false, key_summary_text); }

void Redraw_line() {
    Clear_prompt();
    if (keyboard.line_length != 0) Text_plain(true, keyboard.command_line);
}

void Erase_char(bool both) {
    const gfx::rccoord at = gfx::_gettextposition();
    // Hardened: nothing lies left of the first column, so there it does nothing.
    if (at.col <= 1) return;
    const int16_t col = static_cast<int16_t>(at.col - 1);
    if (both) {
        gfx::_settextposition(at.row, col);
        gfx::_setactivepage(compositor.hidden_page);
        gfx::_outtext(" ");
    }
    gfx::_settextposition(at.row, col);
    gfx::_setactivepage(Display_page_on_view());
    gfx::_outtext(" ");
    gfx::_settextposition(at.row, col);
}

void Mirror_command_line() {
    platform::Line_typed(std::string_view(keyboard.command_line, keyboard.line_length), true);
}
