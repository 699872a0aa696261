// A scratch directory of one test's own: made empty under the system's temporary folder with a
// name no other run shares, and removed with everything in it afterwards (its write permission
// given back first, for a test that took it away). With ENTER it is the current directory
// while it lives and the previous one comes back after.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class Temp_dir {
public:
    enum Placement { ENTER, STAY_OUT };

    // `name` starts the directory's name, for a reader of the temporary folder.
    explicit Temp_dir(Placement placement = ENTER, std::string_view name = "glomwick") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary directory " + pattern);
        path_ = pattern;
        if (placement == ENTER) {
            previous_ = std::filesystem::current_path();
            std::filesystem::current_path(path_);
        }
    }
    ~Temp_dir() {
        std::error_code ignored;
        if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    Temp_dir(const Temp_dir&) = delete;
    Temp_dir& operator=(const Temp_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // `relative` inside the directory.
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

    // Writes a whole file (relative paths from the current directory).
    static void Write(const std::filesystem::path& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static void Write(const std::filesystem::path& name, std::string_view text) {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
