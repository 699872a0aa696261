// Video mode, the save page and the frozen display: graphics mode 13 on and off, copies of
// screen regions between the page on view and the save page (page 3), and the freeze that
// hides a screen rebuild behind a still picture.
#pragma once

#include <cstdint>

// The save page, where message boxes park the picture under them and the display freezes.
constexpr int16_t save_page = 3;

// Selects graphics mode 13 and shows page 0; `hidden_page` is not touched. An adapter without
// the mode ends the program (fatal error 5). Called at start-up and after the shell.
void Set_graphics_mode();

// Back to the mode in force when the program started (the window is hidden). Called before the
// shell and by the exit routines.
void Set_text_mode();

// Copies a region from the page on view (display page 1 - hidden_page) to the same place of
// the save page: `col` is a byte column (8 pixels), `row` a pixel row, `width` byte columns,
// `height` pixel rows. Bytes whose offset row * 40 + column falls outside the page are skipped.
// Called by the message boxes and Freeze_display.
void Save_region(int16_t col, int16_t row, int16_t width, int16_t height);

// Copies the same region back from the save page to the page on view.
void Restore_region(int16_t col, int16_t row, int16_t width, int16_t height);

// Copies the whole page on view to the save page and shows the save page; the picture stays
// still until the next Redraw. Called before every screen load.
void Freeze_display();
