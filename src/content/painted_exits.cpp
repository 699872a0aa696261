// Where the screens' pictures show their ways out, as drawn in assets/screens/, and the cursor
// key that walks into each: the pointer turns into an arrow over them and walks through them.
#include "content/tables.h"
#include "platform/platform.h"

using platform::SCAN_DOWN;
using platform::SCAN_LEFT;
using platform::SCAN_RIGHT;
using platform::SCAN_UP;

constinit const Painted_exit painted_exits[] = {
    {0, SCAN_UP, 31, 131, 61, 166},       // the house's front door and its recess
    {1, SCAN_DOWN, 99, 176, 151, 191},    // the hall's front door, at the front
    {2, SCAN_RIGHT, 306, 114, 319, 178},  // the dining-room doorway in the right wall
    {3, SCAN_UP, 202, 116, 255, 158},     // the kitchen door under the landing
    {4, SCAN_RIGHT, 290, 38, 319, 104},   // the laboratory doorway at the landing's end
    {5, SCAN_DOWN, 158, 141, 208, 191},   // the bedroom's doorway, its runner off the picture
    {6, SCAN_LEFT, 0, 110, 20, 168},      // the dining room's doorway to the hall
    {7, SCAN_UP, 51, 58, 79, 129},        // the kitchen doorway in the dining room's corner
    {8, SCAN_DOWN, 126, 165, 175, 191},   // the bathroom's doorway in the half-wall
    {9, SCAN_DOWN, 215, 169, 287, 191},   // the kitchen's doorway to the hall
    {10, SCAN_UP, 264, 62, 307, 152},     // the kitchen's doorway to the dining room
    {11, SCAN_UP, 212, 64, 261, 134},     // the garden door
    {12, SCAN_LEFT, 16, 92, 47, 162},     // the store-room doorway in the left wall
    {13, SCAN_DOWN, 232, 176, 312, 192},  // the garden path, off the picture
    {14, SCAN_RIGHT, 281, 78, 300, 160},  // the store room's doorway to the kitchen
    {15, SCAN_UP, 156, 120, 201, 140},    // the gap in the basement's rocks
    {16, SCAN_UP, 108, 20, 156, 56},      // the top of the basement's stairs
    {17, SCAN_UP, 95, 60, 162, 103},      // the tunnel mouth in the bat cave
    {18, SCAN_DOWN, 250, 170, 319, 191},  // the bat cave's way down
    {19, SCAN_DOWN, 30, 178, 223, 191},   // the mummy's room's way back, at the front
    {20, SCAN_UP, 258, 112, 282, 123},    // the low tunnel to the lake
    {21, SCAN_DOWN, 43, 176, 88, 191},    // the lake's way back, at the front
    {22, SCAN_RIGHT, 300, 40, 319, 86},   // the tunnel at the far bank's end
    {23, SCAN_DOWN, 56, 175, 295, 191},   // the dead end's way back, at the front
    {24, SCAN_UP, 147, 40, 166, 79},      // the passage into the jail
    {25, SCAN_LEFT, 19, 130, 34, 182},    // the laboratory's doorway to the hall
    {26, SCAN_UP, 109, 98, 159, 164},     // the machine's box
    {-1, 0, 0, 0, 0, 0},
};
