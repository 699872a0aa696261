// Whole-file writes through a temporary file and a rename; whole-file reads.
#include "output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "data_error.h"

// Writes go to a temporary file that replaces the target only after it is completely written and
// closed, so a failed write leaves the old target as it was. Failures become Data_errors that name
// the target, not the temporary.
void Write_file_whole(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temporary = path + ".tmp" + std::to_string(getpid());
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw Data_error(path, std::string("cannot be created: ") + std::strerror(errno));
    // An empty vector writes 0 of 0 bytes and counts as success.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int saved_errno = errno;
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(temporary.c_str());
        throw Data_error(path, std::string("cannot be written: ") + std::strerror(saved_errno));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        saved_errno = errno;
        std::remove(temporary.c_str());
        throw Data_error(
            path, std::string("cannot be renamed into place: ") + std::strerror(saved_errno));
    }
}

// The result is ignored: a missing file is no error.
void Remove_output(const std::string& path) { std::remove(path.c_str()); }

std::vector<uint8_t> Read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Data_error(path, std::string("cannot be read: ") + std::strerror(errno));
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

std::string Join_path(const std::string& dir, const std::string& name) { return dir + "/" + name; }
