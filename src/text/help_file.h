// The help viewer: "help.dat", pages separated by a "#" line, each shown in a message box.
#pragma once

#include <cstddef>

constexpr const char* help_file_name = "help.dat";
// A page's text, its closing line end, the "#" and the line end after it.
constexpr std::size_t help_page_size = 1024;

// Shows every page of "help.dat" in turn, each in a box that waits for a key, and returns after
// the last. A missing file is fatal error 1. A page that meets the end of the file before its
// "#" is shown as the last page; a page too big for a box ends through the box's own fatal
// error. Called by F1 pressed twice.
void Show_help_file();
