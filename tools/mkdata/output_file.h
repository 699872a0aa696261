// Writing data files whole or not at all, so that a failed build leaves no half-written file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes `bytes` to a temporary file beside `path` and renames it over `path`. On any failure
// the temporary file is removed and a Data_error naming `path` is thrown.
void Write_file_whole(const std::string& path, const std::vector<uint8_t>& bytes);

// Removes `path` if it exists (the stale output of a source that has just failed).
void Remove_output(const std::string& path);

// Reads a whole file; a Data_error naming it when it cannot be read.
std::vector<uint8_t> Read_file(const std::string& path);

// `dir` + "/" + `name`.
std::string Join_path(const std::string& dir, const std::string& name);
