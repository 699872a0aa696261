// The hotspot table: the rectangles of each screen that queue a list when the hero is stopped
// with its foot point inside, in the order in which they are tested.
#include "world/screens.h"

const Hotspot hotspots[hotspot_count + 1] = {
    {0, 30, 159, 50, 165, nullptr},     // 0 front door into the hall
    {1, 99, 180, 136, 184, nullptr},    // 1 hall to the front of the house
    {1, 280, 160, 315, 175, nullptr},   // 2 hall to the dining room
    {1, 199, 151, 243, 158, nullptr},   // 3 hall to the kitchen
    {1, 264, 97, 302, 101, nullptr},    // 4 hall to the laboratory
    {2, 158, 132, 193, 140, nullptr},   // 5 bedroom to the hall
    {3, 0, 152, 17, 168, nullptr},      // 6 dining room to the hall
    {3, 51, 117, 63, 129, nullptr},     // 7 dining room to the kitchen
    {4, 126, 165, 160, 173, nullptr},   // 8 bathroom to the hall
    {5, 215, 169, 272, 177, nullptr},   // 9 kitchen to the hall
    {5, 248, 135, 291, 152, nullptr},   // 10 kitchen to the dining room
    {5, 212, 128, 245, 134, nullptr},   // 11 kitchen to the garden
    {5, 20, 140, 45, 156, nullptr},     // 12 kitchen to the store room
    {6, 232, 186, 312, 192, nullptr},   // 13 garden to the kitchen
    {7, 257, 142, 279, 157, nullptr},   // 14 store room to the kitchen
    {8, 156, 141, 186, 143, nullptr},   // 15 basement to the bat cave
    {8, 108, 50, 141, 56, nullptr},     // 16 basement up to the store room
    {9, 95, 104, 147, 109, nullptr},    // 17 bat cave to the mummy's room
    {9, 250, 177, 319, 185, nullptr},   // 18 bat cave to the basement
    {10, 30, 178, 223, 188, nullptr},   // 19 mummy's room to the bat cave
    {10, 258, 117, 282, 125, nullptr},  // 20 mummy's room to the lake
    {11, 43, 183, 88, 191, nullptr},    // 21 lake to the mummy's room
    {11, 300, 50, 319, 86, nullptr},    // 22 lake to the dead end
    {12, 52, 175, 295, 187, nullptr},   // 23 dead end to the lake
    {12, 137, 67, 178, 76, nullptr},    // 24 dead end into the jail
    {15, 19, 171, 34, 182, nullptr},    // 25 laboratory back to the hall
    {15, 109, 150, 144, 156, nullptr},  // 26 the laboratory machine
    {-1, 0, 0, 0, 0, nullptr},          // end of the table
};
