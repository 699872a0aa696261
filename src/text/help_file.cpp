// The help viewer: reads "help.dat" page by page into a fixed buffer and shows each page.
#include "text/help_file.h"

#include <cstddef>
#include <cstdio>

#include "base/game_exit.h"
#include "input/input.h"
#include "platform/platform.h"
#include "text/box.h"
#include "text/quit_question.h"

namespace {

constexpr char page_end = '#';
constexpr char line_end = '\n';
constexpr char carriage_return = '\r';

// The help text as the viewer reads it, one character at a time.
class Help_text {
public:
    // Opens the help file; fatal error 1 with the reason when it cannot be.
    Help_text() {
        if (const platform::File_error error =
                platform::Open_for_reading(help_file_name, file_.file))
            Fatal_error(FATAL_FILE, help_file_name, platform::Describe(error));
    }

    // The next character with the text translation of line ends: a carriage return followed
    // by a line feed counts as one line end. EOF at the end of the text.
    int Next() {
        const int c = Raw();
        if (c != carriage_return) return c;
        const int after = Raw();
        if (after == line_end) return line_end;
        if (after != EOF) Unget(after);
        return c;
    }

    bool At_end() {
        const int c = Raw();
        if (c == EOF) return true;
        Unget(c);
        return false;
    }

private:
    // Hardened: a NUL ends the text like the end of the file (a file of NULs, as a crash often
    // leaves, gave a page count without end, every page empty); a read that fails is fatal
    // error 1 with the system's reason instead of looking like the end.
    int Raw() {
        if (ended_) return EOF;
        const int c = Read_char();
        if (c == EOF || c == '\0') {
            ended_ = true;
            return EOF;
        }
        return c;
    }
    void Unget(int c) { pushed_back_ = c; }

    int Read_char() {
        if (pushed_back_ != EOF) {
            const int c = pushed_back_;
            pushed_back_ = EOF;
            return c;
        }
        if (position_ == filled_) {
            const platform::File_error error =
                platform::Read_bytes(file_.file, block_, sizeof block_, filled_);
            position_ = 0;
            if (error.fault == platform::FILE_SYSTEM)
                Fatal_error(FATAL_FILE, help_file_name, platform::Describe(error));
            if (filled_ == 0) return EOF;
        }
        return static_cast<unsigned char>(block_[position_++]);
    }

    platform::Scoped_file file_;
    char block_[512];
    std::size_t filled_ = 0;
    std::size_t position_ = 0;
    int pushed_back_ = EOF;
    bool ended_ = false;
};

// Reads one page into `page`, ended by a terminator in place of the line end before its "#".
// Hardened: the buffer is never passed: a page too long for it is cut at its end (and is then
// too big for a box, whose own limit ends the program); a page that meets the end of the text
// before its "#" ends there, without its last line end; a "#" at the very start of a page
// gives an empty page. Returns false when the page was the text's last, unended one.
bool Read_page(Help_text& text, char (&page)[help_page_size]) {
    std::size_t length = 0;
    for (;;) {
        const int c = text.Next();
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

// Hardened: Esc as the key that closes a page leaves the viewer, on every page alike (on the
// last one it asked to quit, the viewer having left it for the prompt). It is a key of play: a
// recording keeps it, and its playback leaves at the same page. A break is answered between
// the pages, where it came: the help goes on after any answer but yes, at the same page in a
// playback as in its recording. Any other key is left for the next page's box to drop, or,
// after the last page, for the prompt.
bool Player_leaves() {
    if (platform::Break_requested()) Quit_dialogue();
    return Take_escape_key();
}

}  // namespace

void Show_help_file() {
    Help_text text;
    char page[help_page_size];
    while (!text.At_end()) {
        const bool ended = Read_page(text, page);
        Box(false, page);
        if (Player_leaves() || !ended) break;
        text.Next();  // the line end after the "#"
    }
}
