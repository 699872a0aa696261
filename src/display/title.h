// The title and credits sequence shown while the sprites load: each call draws the next step
// on page 0 with the graphics library's shapes and the registered proportional fonts.
#pragma once

#include <cstdint>

constexpr int16_t title_step_count = 11;  // steps 0..10

struct Title_state {
    int16_t step = 0;          // the step the next call performs
    int16_t screen_width = 0;  // pixels across, read from the video configuration in step 0
    bool paced = true;         // start-up waits for the title's ticks (off: --fast, or a key)

    bool operator==(const Title_state&) const = default;
};

// The title's progress in the game in play (a part of `game`, core/game_state.h).
extern Title_state& title;

// Back to step 0, paced (tests; a new run).
void Reset_title();

// The face names Set_title_font chooses from, by index.
constexpr int title_font_count = 6;
extern const char* const title_fonts[title_font_count];

// Performs the next step of the sequence and counts on; calls after the last step do nothing.
// Step 0 registers the "*.fon" fonts of the current directory: none is fatal error 8.
// Called by start-up (Load_object_pictures) between two sprite files.
void Title_step();

// Selects the registered font nearest to face `face` (an index into title_fonts) at `height`
// and `width` pixels.
void Set_title_font(int face, int height, int width);

// Writes `text` in the current font and colour centred across the screen, its top at pixel
// row `row`.
void Center_text(int16_t row, const char* text);

// A diamond 48 pixels wide and 47 high at (x, y): its left half filled with `left`, its right
// half with `right`.
void Draw_diamond(int16_t x, int16_t y, int16_t left, int16_t right);
