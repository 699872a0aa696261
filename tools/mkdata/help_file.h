// Building help.dat from its source: pages separated by lines holding only "#".
#pragma once

#include <string>

constexpr int help_line_limit = 38;   // the widest line a message box holds
constexpr int help_page_lines = 22;   // the most lines a message box holds
constexpr int help_page_limit = 1021; // the viewer's page buffer, less the "\n#\n" after a page

// Reads `path` and returns the file the viewer reads: every page's text, then "\n#\n". Line
// ends are written as single line feeds (a CR before a LF in the source is dropped). Throws a
// Data_error naming `path` and the line for an empty page, a line too long, a page with too many
// lines or characters, a '#' inside a page, or a character outside printable ASCII.
std::string Build_help_file(const std::string& path);
