// Message boxes: a framed, centred text drawn over the scene on the page on view, shown until a
// key or a time, then the scene put back; and the empty boxes the save dialog writes into.
#pragma once

#include <cstdint>

// The most a message box holds: lines of up to 38 characters, and up to 22 of them.
constexpr int box_line_length_max = 38;
constexpr int box_lines_max = 22;

// In normal play a box is not closed during its first steps of 108 ms: keys and clicks that
// come meanwhile wait until they have passed.
constexpr int box_grace_steps = 6;

// Whether `text` fits a message box, lines separated by '\n' (null fits: it shows nothing).
bool Fits_a_box(const char* text);

// Shows `text` (null: nothing, after silencing the speaker) in a centred box and waits: in
// normal play for a key, once its first box_grace_steps have passed (timed: only Esc and Enter
// for the first 24 steps of 108 ms, others beep); while playing back or recording for
// (length + 16) / 4 steps first. The key that ends
// the wait is left for the main loop. The region under the box is put back exactly, and the
// prompt line shows again what is typed so far (Redraw_line). Fatal error
// 0 "String too big.  Please inform Author!" for a text that does not fit (Fits_a_box).
void Box(bool timed, const char* text);

// Whether a box is up and holding the game (waiting for its key or its time).
bool Box_held();

// Draws an empty box whose top-left text cell is (row, col) and whose size is width x height
// cells, after saving the region under it; leaves the page on view active, colour 11 and the
// text position at (row + 1, col + 1).
void Open_box(int16_t col, int16_t row, int16_t width, int16_t height);

// Removes the box of the matching Open_box (same four values): restores the region, writes the
// prompt line again with what is typed so far and waits for the next tick.
void Close_box(int16_t col, int16_t row, int16_t width, int16_t height);

// Writes `ch` at text position (row, col) on the active page in the current colour.
void Put_char(int col, int row, char ch);

// Writes `text` on text row `row`, starting at column (40 - length) / 2.
void Text_centred(int row, const char* text);

// Writes `text` as it is at text position (row, col).
void Text_at(int col, int row, const char* text);
