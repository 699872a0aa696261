// Paths as a POSIX system writes them: joined with '/', absolute from '/', made normal by their
// letters alone, and compared with links resolved.
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace platform {

namespace fs = std::filesystem;

std::string Join_path(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}

bool Is_absolute_path(const std::string& path) { return fs::path(path).is_absolute(); }

std::string Normal_path(const std::string& path) {
    return fs::path(path).lexically_normal().string();
}

bool Is_inside(const std::string& folder, const std::string& tree) {
    if (folder.empty() || tree.empty()) return false;
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(tree, error);
    if (error) return false;
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace platform
