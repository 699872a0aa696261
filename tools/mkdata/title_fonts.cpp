// Every size the title sequence selects: "tms rmn" at 10x5 (the notice), 30x24 ("Glomwick !"),
// 16x9 (credits), 20x9 ("Quib !"), 20x14 ("E n j o y !"); "script" at 24x16 ("Quib's").
#include "title_fonts.h"

namespace {

constexpr Title_strike_size tms_rmn_sizes[] = {
    {10, 5},   // 0
    {16, 9},   // 1
    {20, 9},   // 2
    {20, 14},  // 3
    {30, 24},  // 4
};
static_assert(std::size(tms_rmn_sizes) == 5);

constexpr Title_strike_size script_sizes[] = {
    {24, 16},  // 0
};
static_assert(std::size(script_sizes) == 1);

}  // namespace

// Index 0 is drawn from the serif outline, index 1 from the script outline.
const Title_font title_fonts_built[title_font_count] = {
    {"tms rmn", "tmsrmn.fon", "TMSRMN", FAMILY_ROMAN, tms_rmn_sizes},  // 0
    {"script", "script.fon", "SCRIPT", FAMILY_SCRIPT, script_sizes},   // 1
};
