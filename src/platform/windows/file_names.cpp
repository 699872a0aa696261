// Listing the files whose names match a shell pattern (`*`, `?`, letter case ignored), as the
// directory's listing gives them.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/platform.h"
#include "platform/windows/system_text.h"

namespace platform {

namespace {

// The cast keeps bytes above 127, as in UTF-8 names, from reaching tolower as negative values, for
// which its behaviour is undefined.
bool Same_letter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// Whether `name` matches `pattern`: `*` any run of characters, `?` any one, the rest itself.
bool Matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Same_letter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first takes nothing; its place and the name's are kept for a retry.
            star = p++;
            star_name = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and matching resumes after
            // it: `*.sav` on `a.b.sav` fails at `b`, then finds `.sav` from index 3.
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::vector<std::string> Matching_files(std::string_view pattern) {
    const std::size_t separator = pattern.find_last_of("/\\");
    const std::string dir =
        separator == std::string_view::npos ? "./" : std::string(pattern.substr(0, separator + 1));
    const std::string_view name_pattern =
        separator == std::string_view::npos ? pattern : pattern.substr(separator + 1);
    std::vector<std::string> names;
    if (name_pattern.empty()) return names;
    WIN32_FIND_DATAW entry;
    // Everything is listed and Matches alone chooses, so the system's own wildcard rules don't
    // decide.
    const HANDLE listing = FindFirstFileExW(windows::Wide(dir + "*").c_str(), FindExInfoBasic,
                                            &entry, FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) return names;
    do {
        // In a do-while, `continue` still runs FindNextFileW, so skipping a folder moves on.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::string name = windows::Utf8(entry.cFileName);
        if (Matches(name_pattern, name)) names.push_back(dir + name);
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    // Sorting goes by byte value, so `B` precedes `a`.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
