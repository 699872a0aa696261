// A fresh empty current directory for one test, removed afterwards, with a helper that writes
// files into it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Creates a uniquely named directory and enters it, then returns to the previous one and deletes
// it on destruction. The current directory is shared by the whole process, so nested objects must
// end in reverse order.
class Temp_dir {
public:
    Temp_dir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glomwick-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string.
        path_ = mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~Temp_dir() {
        // Leaving comes first, so the directory being removed is no longer the current one.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    Temp_dir(const Temp_dir&) = delete;
    Temp_dir& operator=(const Temp_dir&) = delete;

    static void Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void Write(const char* name, std::string_view text) {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
