// The help viewer: reads "help.dat" page by page into a fixed buffer and shows each page.
#include "files/help_file.h"

#include <cstdio>

#include "process/exit.h"
#include "text/box.h"

namespace {

constexpr char page_end = '#';
constexpr char line_end = '\n';
constexpr char carriage_return = '\r';

// The next character with the text translation of line ends: a carriage return followed by a
// line feed counts as one line end. EOF at the end of the file.
int Next_char(std::FILE* f) {
    const int c = std::fgetc(f);
    if (c != carriage_return) return c;
    const int after = std::fgetc(f);
    if (after == line_end) return line_end;
    if (after != EOF) std::ungetc(after, f);
    return c;
}

bool At_end(std::FILE* f) {
    const int c = std::fgetc(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}

// Reads one page into `page`, ended by a terminator in place of the line end before its "#".
// Hardened: the buffer is never passed: a page too long for it is cut at its end (and is then
// too big for a box, whose own limit ends the program); a page that meets the end of the file
// before its "#" ends there, without its last line end; a "#" at the very start of a page
// gives an empty page. Returns false when the page was the file's last, unended one.
bool Read_page(std::FILE* f, char (&page)[help_page_size]) {
    std::size_t length = 0;
    for (;;) {
        const int c = Next_char(f);
        if (c == EOF) {
            if (length > 0 && page[length - 1] == line_end) --length;
            page[length] = '\0';
            return false;
        }
        if (c == page_end) {
            page[length > 0 ? length - 1 : 0] = '\0';
            return true;
        }
        if (length + 1 >= help_page_size) {
            page[length] = '\0';
            return true;
        }
        page[length++] = static_cast<char>(c);
    }
}

}  // namespace

void Show_help_file() {
    std::FILE* f = std::fopen(help_file_name, "rb");
    if (f == nullptr) Fatal_error(FATAL_FILE, help_file_name);
    char page[help_page_size];
    while (!At_end(f)) {
        const bool ended = Read_page(f, page);
        Box(false, page);
        if (!ended) break;
        Next_char(f);  // the line end after the "#"
    }
    std::fclose(f);
}
