// The scenery tables: answers given by things painted into the pictures, on every screen and
// on each screen.
#include "parser/scenery.h"

namespace {
constexpr Background no_scenery[] = {{nullptr, nullptr, nullptr}};
}  // namespace

const Background global_scenery[] = {{nullptr, nullptr, nullptr}};

const Background* const screen_scenery[screen_count] = {
    no_scenery,  // 0 House
    no_scenery,  // 1 Hall
    no_scenery,  // 2 Bed1
    no_scenery,  // 3 Diningrm
    no_scenery,  // 4 Bathroom
    no_scenery,  // 5 Kitchen
    no_scenery,  // 6 Garden
    no_scenery,  // 7 Storerm
    no_scenery,  // 8 Basement
    no_scenery,  // 9 Batcave
    no_scenery,  // 10 Mummyrm
    no_scenery,  // 11 Lakeroom
    no_scenery,  // 12 Deadend
    no_scenery,  // 13 Jail
    no_scenery,  // 14 The_end
    no_scenery,  // 15 Lab
};
