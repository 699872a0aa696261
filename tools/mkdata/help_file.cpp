// help.txt to help.dat: page splitting and the message box's limits.
#include "help_file.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "data_error.h"

namespace {

// Turns the help source into the text the viewer loads, in one pass that fills a page line by line
// and closes it at each separator line. Rules about a single line are tested as it is read, rules
// about a page when its separator arrives, and a breach of either throws. The result is put
// together only after the whole source has passed, so a caller never gets part of it.
constexpr const char* page_separator = "#";

struct Help_page {
    int first_line = 0;
    std::vector<std::string> lines;
};

void Check_page(const Help_page& page, const std::string& path) {
    std::string where = "the page from line " + std::to_string(page.first_line);
    if (page.lines.empty()) throw Data_error(path, where + " is empty");
    if (static_cast<int>(page.lines.size()) > help_page_lines) {
        throw Data_error(path, where + " has " + std::to_string(page.lines.size()) +
                                   " lines; a box holds " + std::to_string(help_page_lines));
    }
    // Relies on the empty check above, since size() - 1 would wrap round for no lines. Lines of
    // 10, 5 and 20 characters count as 35 + 2 = 37.
    size_t characters = page.lines.size() - 1;  // the line ends inside the page
    for (const std::string& line : page.lines) characters += line.size();
    if (static_cast<int>(characters) > help_page_limit) {
        throw Data_error(path, where + " has " + std::to_string(characters) +
                                   " characters; a page holds " + std::to_string(help_page_limit));
    }
}

}  // namespace

std::string Build_help_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Data_error(path, "cannot be read");
    std::vector<Help_page> pages;
    Help_page page;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The stream is binary and getline removes only the LF, so the CR goes here, before the
        // comparison below: "#\r" would not match the separator.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Set before the separator test, so that an empty page is reported at the line of its own
        // separator.
        if (page.lines.empty()) page.first_line = number;
        if (line == page_separator) {
            Check_page(page, path);
            pages.push_back(page);
            page = Help_page{};
            continue;
        }
        std::string at = "line " + std::to_string(number);
        if (static_cast<int>(line.size()) > help_line_limit) {
            throw Data_error(path, at + " is " + std::to_string(line.size()) +
                                       " characters long; a box line holds " +
                                       std::to_string(help_line_limit));
        }
        for (char c : line) {
            if (c == '#') throw Data_error(path, at + " holds a '#' inside a page");
            // Bytes above 127 fail whether char is signed (below ' ') or unsigned (above '~').
            // Tabs fail too.
            if (c < ' ' || c > '~')
                throw Data_error(path, at + " holds a character that is not printable ASCII");
        }
        page.lines.push_back(line);
    }
    // Blank lines count as page lines, so even one after the last separator ends up here.
    if (!page.lines.empty()) {
        throw Data_error(path, "the page from line " + std::to_string(page.first_line) +
                                   " has no \"#\" line after it");
    }
    std::ostringstream out;
    for (const Help_page& p : pages) {
        // The last line gets no line end of its own, because the separator brings it: lines "a"
        // and "b" become "a\nb\n#\n".
        for (size_t i = 0; i < p.lines.size(); ++i)
            out << p.lines[i] << (i + 1 < p.lines.size() ? "\n" : "");
        out << "\n" << page_separator << "\n";
    }
    return out.str();
}
