// Picture files and loading: the objects' sprite files (.PIX, one PCX image per frame) decoded
// into Frame circles, each screen's background (.ART) into the display pages, and its three
// 1-bit maps (.B walls, .O foreground scenery, .OB where figures stand in front of it).
#pragma once

#include <cstdint>
#include <deque>

#include "world/frame.h"
#include "world/object.h"
#include "world/screen_maps.h"

// The decoded sprite frames. They are built once at start-up and stay until exit; a deque
// keeps every Frame at its address while more are added.
struct Picture_state {
    std::deque<Frame> frames;
};

extern Picture_state pictures;

// Drops every decoded frame and clears the maps (tests; a new run). Objects still pointing at
// frames must be given pictures again (Load_object_pictures, core/startup.h).
void Reset_pictures();

// Decodes the object's sprite file, its canonical noun with ".PIX" (Read_image).
void Read_object_picture(Object& object);

// Decodes the sprite file `file_name` into the object's sequences (sequence_count of them,
// frame_count frames each, circles through `next`) and sets its starting frame by anim_mode.
// An object with sequence_count 0 opens nothing. Every failure is fatal: a file that cannot be
// opened (1), a damaged or short file or a frame too big for the frame fields (2).
void Read_image(const char* file_name, Object& object);

// Loads the screen's four files: <name>.ART into pages 0, 1 and 2, then the .B, .O and .OB
// maps. Called at start-up, on every screen change and after the shell, with the display
// frozen (except at start-up).
void Load_screen_pictures(int screen);

// Decodes a 320 x 200 background file into page 0, then copies page 0 to pages 1 and 2.
// A file that cannot be opened is fatal error 1; a damaged or short one fatal error 2.
void Read_background(const char* file_name);

// Reads up to 8000 bytes of a map file into `buffer`; a shorter file leaves the rest as it
// was. A file that cannot be opened is fatal error 1.
void Read_bitmap(const char* file_name, uint8_t (&buffer)[map_bytes]);

// A decoded scan line: plane 0's 40 bytes, then planes 1, 2 and 3.
constexpr int scanline_bytes = 160;
constexpr int16_t all_display_pages = -1;  // Write_scanline target: pages 0, 1 and 2

// Writes `line` into pixel row `row` (0..199; other rows are not written) of page `target`
// (0, 1 or 2) or of pages 0, 1 and 2 (all_display_pages).
void Write_scanline(int16_t row, const uint8_t (&line)[scanline_bytes], int16_t target);

// Copies all four planes of page `from` to page `to` (0..3; other pages do nothing).
void Copy_page(int16_t from, int16_t to);
