// Reading a whole number typed by the player, as an option's value or a settings line's.
#pragma once

#include <charconv>
#include <string_view>

namespace platform {

// The whole of `text` as a decimal integer from `low` to `high` into `out`; false (and `out`
// untouched) for anything else: empty, a sign or digits followed by more, or out of range.
inline bool Parse_int(std::string_view text, int low, int high, int& out) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace platform
