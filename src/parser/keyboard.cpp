// The keys of play: one key per pass, dispatched by the function-key table or as a character;
// steering of the hero; editing of the command line on the prompt row.
#include "parser/keyboard.h"

#include <iterator>

#include "display/compositor.h"
#include "display/graphics.h"
#include "world/world.h"

Keyboard_state keyboard;

namespace {

// The hero's walking sequences.
enum Hero_sequence : uint8_t {
    SEQUENCE_RIGHT = 0,
    SEQUENCE_LEFT = 1,
    SEQUENCE_DOWN = 2,
    SEQUENCE_UP = 3,
};

// Horizontal steps are 5 pixels a tick, vertical ones 4.
constexpr int8_t step_x = 5;
constexpr int8_t step_y = 4;

struct Steering {
    uint8_t scan;
    int8_t vx;
    int8_t vy;
    uint8_t sequence;
};

constexpr Steering steering[] = {
    {SCAN_HOME, -step_x, -step_y, SEQUENCE_LEFT},  // 0
    {SCAN_UP, 0, -step_y, SEQUENCE_UP},            // 1
    {SCAN_PGUP, step_x, -step_y, SEQUENCE_RIGHT},  // 2
    {SCAN_LEFT, -step_x, 0, SEQUENCE_LEFT},        // 3
    {SCAN_RIGHT, step_x, 0, SEQUENCE_RIGHT},       // 4
    {SCAN_END, -step_x, step_y, SEQUENCE_LEFT},    // 5
    {SCAN_DOWN, 0, step_y, SEQUENCE_DOWN},         // 6
    {SCAN_PGDN, step_x, step_y, SEQUENCE_RIGHT},   // 7
};
static_assert(std::size(steering) == 8);

}  // namespace

void Reset_keyboard() { keyboard = Keyboard_state{}; }

void Do_key() {}

void Steer_hero(uint8_t scan) {
    Object& h = hero();
    if (h.path != PATH_KEYBOARD) return;
    if (h.vx == 0 && h.vy == 0) keyboard.last_direction = 0;
    if (scan == keyboard.last_direction) {
        h.vx = 0;
        h.vy = 0;
        keyboard.last_direction = 0;
        h.anim_mode = ANIM_STILL;
        return;
    }
    for (const Steering& s : steering) {
        if (s.scan != scan) continue;
        h.vx = s.vx;
        h.vy = s.vy;
        h.frame = h.sequences[s.sequence].first;
        keyboard.last_direction = scan;
        h.anim_mode = ANIM_FORWARD;
        return;
    }
}

void Erase_char(bool both) {
    const gfx::rccoord at = gfx::_gettextposition();
    // Nothing lies left of the first column.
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
