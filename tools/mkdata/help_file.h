// Building help.dat from its source: pages separated by lines holding only "#".
#pragma once

#include <string>

// A message box holds lines of up to 38 characters and up to 22 lines, but a box that wide
// touches the screen's left edge, and one that tall covers the status line. Help pages stay
// smaller, so that each box keeps a margin on the 40-column screen and the status line and the
// prompt stay in view.
constexpr int help_line_limit = 34;    // the widest line of a help page
constexpr int help_page_lines = 19;    // the most lines of a help page
constexpr int help_page_limit = 1021;  // the viewer's page buffer, less the "\n#\n" after a page

// Reads `path` and returns the file the viewer reads: every page's text, then "\n#\n". Line
// ends are written as single line feeds (a CR before a LF in the source is dropped). Throws a
// Data_error naming `path` and the line for an empty page, a line too long, a page with too many
// lines or characters, a '#' inside a page, or a character outside printable ASCII.
std::string Build_help_file(const std::string& path);
