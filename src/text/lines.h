// The two text rows that frame the picture: the status line on row 1 and the prompt line on
// row 25, written on both display pages; and the one text writer everything else goes through.
#pragma once

// Writes formatted text at the current text position in the current text colour: with `both`
// on display page hidden_page and then on the page on view, otherwise on the page on view only.
// Afterwards the page on view is active and the position is just behind the text. Fatal error 3
// "Text_out" when no working storage can be had. Never pass typed or read text as the format:
// use Text_plain for that.
void Text_out(bool both, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Text_out for text shown as it is (typed lines, file contents): a '%' stays a '%'.
void Text_plain(bool both, const char* text);

// Writes the prompt character ("P" in playback, "R" while recording, ">" otherwise) at (25, 1)
// on both pages in colour 14, leaving the position at (25, 2).
void Show_prompt();

// Blanks columns 2 to 39 of row 25 on both pages and leaves the position at (25, 2).
void Clear_prompt();

// Writes the status line (score, maximum, sound word) and the prompt character on both pages;
// the text position is left where it was, the text colour is 14.
void Show_status();

// Shows the function-key summary in a box that waits for a key. Called by F1.
void Key_summary();

// Blanks the text cell left of the cursor and leaves the cursor there: on display page
// hidden_page and on the page on view when `both`, else on the page on view only.
void Erase_char(bool both);

// Tells the machine what the command line holds now (platform::Line_typed).
void Mirror_command_line();

// Clears the prompt line and writes the part of the command line typed so far again as plain
// text, leaving the position behind it, so that what is shown is what Enter will run. Called by
// the screen change and whenever a box closes.
void Redraw_line();
