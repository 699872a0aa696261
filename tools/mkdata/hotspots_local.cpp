// Game_hotspots from a copy of the hotspot table's rectangles, used while the engine has no
// hotspot table of its own. Columns: screen, x1, y1, x2, y2.
#include "game_tables.h"

namespace {

struct Local_hotspot {
    int screen, x1, y1, x2, y2;
};

constexpr Local_hotspot local_hotspots[] = {
    {0, 30, 159, 50, 165},    // 0 House to Hall
    {1, 99, 180, 136, 184},   // 1 Hall to House
    {1, 280, 160, 315, 175},  // 2 Hall to Diningrm
    {1, 199, 151, 243, 158},  // 3 Hall to Kitchen
    {1, 264, 97, 302, 101},   // 4 Hall to Lab
    {2, 158, 132, 193, 140},  // 5 Bed1 to Hall
    {3, 0, 152, 17, 168},     // 6 Diningrm to Hall
    {3, 51, 117, 63, 129},    // 7 Diningrm to Kitchen
    {4, 126, 165, 160, 173},  // 8 Bathroom to Hall
    {5, 215, 169, 272, 177},  // 9 Kitchen to Hall
    {5, 248, 135, 291, 152},  // 10 Kitchen to Diningrm
    {5, 212, 128, 245, 134},  // 11 Kitchen to Garden
    {5, 20, 140, 45, 156},    // 12 Kitchen to Storerm
    {6, 232, 186, 312, 192},  // 13 Garden to Kitchen
    {7, 257, 142, 279, 157},  // 14 Storerm to Kitchen
    {8, 156, 141, 186, 143},  // 15 Basement to Batcave
    {8, 108, 50, 141, 56},    // 16 Basement to Storerm
    {9, 95, 104, 147, 109},   // 17 Batcave to Mummyrm
    {9, 250, 177, 319, 185},  // 18 Batcave to Basement
    {10, 30, 178, 223, 188},  // 19 Mummyrm to Batcave
    {10, 258, 117, 282, 125}, // 20 Mummyrm to Lakeroom
    {11, 43, 183, 88, 191},   // 21 Lakeroom to Mummyrm
    {11, 300, 50, 319, 86},   // 22 Lakeroom to Deadend
    {12, 52, 175, 295, 187},  // 23 Deadend to Lakeroom
    {12, 137, 67, 178, 76},   // 24 Deadend to Jail
    {15, 19, 171, 34, 182},   // 25 Lab to Hall
    {15, 109, 150, 144, 156}, // 26 Lab: the machine
};
static_assert(std::size(local_hotspots) == 27);

}  // namespace

std::vector<Listed_hotspot> Game_hotspots() {
    std::vector<Listed_hotspot> listed;
    int index = 0;
    for (const Local_hotspot& h : local_hotspots) listed.push_back({index++, h.screen, h.x1, h.y1, h.x2, h.y2});
    return listed;
}
