// Line input: one typed line read from the keys with its echo, for answers to the scripts'
// questions and the descriptions of saved games.
#pragma once

// Reads keys until Enter, echoing printable ones at the text position (on both display pages
// when `both`, else on the page on view) and storing at most `max_length` of them in `buffer`,
// which must hold max_length + 1 characters. Backspace erases; every other key beeps. On return
// `buffer` holds the text, zero-terminated and lowercased; the result is its length. Blocks
// until Enter; nothing else runs meanwhile.
int Get_line(char* buffer, int max_length, bool both);
