// Paths as the system writes them, by std::filesystem (for every system: posix/, and windows/
// in the Windows build): joined with the system's separator, absolute as the system says, made
// normal by their letters alone, and compared with links resolved.
#include <filesystem>
#include <system_error>

#include "platform/platform.h"
#include "platform/utf8_path.h"

namespace platform {

namespace fs = std::filesystem;

std::string Join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return Utf8_text(Utf8_path(folder) / Utf8_path(name));
}

bool Is_absolute_path(const std::string& path) { return Utf8_path(path).is_absolute(); }

std::string Normal_path(const std::string& path) {
    return Utf8_text(Utf8_path(path).lexically_normal());
}

bool Is_inside(const std::string& folder, const std::string& tree) {
    if (folder.empty() || tree.empty()) return false;
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(Utf8_path(folder), error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(Utf8_path(tree), error);
    if (error) return false;
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace platform
