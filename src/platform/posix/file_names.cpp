// Listing the files whose names match a shell pattern.
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace platform {

// Splits the pattern at its last slash, scans that one folder without descending, and returns
// sorted paths; a folder that cannot be opened gives an empty list.
std::vector<std::string> Matching_files(std::string_view pattern) {
    namespace fs = std::filesystem;
    size_t slash = pattern.rfind('/');
    // The slash stays, so "/a*" searches "/"; a bare "a*" gives names like "./ab".
    fs::path dir =
        slash == std::string_view::npos ? fs::path(".") : fs::path(pattern.substr(0, slash + 1));
    std::string name_pattern(slash == std::string_view::npos ? pattern : pattern.substr(slash + 1));
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (fnmatch(name_pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0 &&
            it->is_regular_file(error))
            names.push_back((dir / name).string());
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
