// The one way the data tools fail: a source (or output) file and a one-line reason.
#pragma once

#include <stdexcept>
#include <string>

struct Data_error : std::runtime_error {
    Data_error(const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason) {}
};
