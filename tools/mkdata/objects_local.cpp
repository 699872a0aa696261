// Game_objects from a copy of the objects table's design figures, used while the engine has no
// objects table of its own. Columns: index, noun, screen, x, y, anim_mode, layer, frames.
#include "game_tables.h"

namespace {

// Supplies Game_objects from a fixed table compiled into the tool, for a build without the
// engine's own table. A row holds the figures of one object with a picture, with `frames` giving
// one count per sequence, so {4, 4, 2, 2} is four sequences and twelve frames. Game_objects copies
// the rows in table order into Listed_object records. It has the same signature as the version
// that reads the engine's table, so a program can link one of the two.
struct Local_object {
    int index;
    const char* noun;
    int screen, x, y, anim_mode, layer;
    std::vector<int> frames;
};

// The first column is the object's index; the trailing comment is the row's position here. The two
// part where objects without pictures are left out: index 16 sits at position 12. Rows that share
// a noun must keep equal frame counts, as the four "door" rows do with {4}, because
// Frame_counts_of throws when they disagree.
const Local_object local_objects[] = {
    {0, "hero", 0, 229, 144, 3, 2, {4, 4, 2, 2}},      // 0
    {1, "door", 0, 26, 131, 2, 2, {4}},                // 1
    {2, "eyes", 0, 80, 148, 2, 1, {1}},                // 2
    {3, "eyes", 0, 59, 78, 2, 1, {1}},                 // 3
    {4, "bat", 0, 95, 55, 2, 1, {1}},                  // 4
    {5, "pumpkin", 0, 20, 168, 2, 2, {1}},             // 5
    {6, "key", 0, 24, 177, 0, 2, {1}},                 // 6
    {7, "door", 1, 125, 56, 2, 2, {4}},                // 7
    {8, "door", 1, 208, 56, 2, 2, {4}},                // 8
    {9, "eyes", 1, 23, 48, 2, 1, {1}},                 // 9
    {10, "eyes", 1, 7, 93, 2, 1, {1}},                 // 10
    {11, "candle", 1, 176, 131, 3, 2, {2}},            // 11
    {16, "wdoorl", 2, 150, 56, 2, 2, {4}},             // 12
    {17, "wdoorr", 2, 174, 56, 2, 2, {4}},             // 13
    {18, "mask", 2, 155, 100, 2, 2, {1}},              // 14
    {19, "monkey", 2, 229, 144, 0, 2, {4, 4, 2, 2}},   // 15
    {20, "butler", 3, 70, 78, 2, 2, {4, 4, 2, 2}},     // 16
    {21, "chop", 3, 69, 161, 0, 2, {1}},               // 17
    {22, "redeyes", 3, 212, 108, 2, 0, {1}},           // 18
    {23, "lips", 3, 113, 105, 2, 0, {2}},              // 19
    {24, "arm", 3, 166, 122, 2, 2, {2}},               // 20
    {25, "hdlshero", 0, 24, 177, 0, 2, {1}},           // 21
    {26, "door", 6, 226, 58, 2, 2, {4}},               // 22
    {29, "dog", 7, 105, 119, 2, 2, {3, 3, 1, 1}},      // 23
    {30, "carpet", 7, 191, 142, 2, 1, {1}},            // 24
    {31, "trap", 7, 216, 140, 0, 1, {4}},              // 25
    {33, "herodead", 0, 24, 177, 0, 2, {1}},           // 26
    {34, "bat", 9, 65, 25, 2, 2, {1}},                 // 27
    {35, "bat", 9, 55, 65, 2, 2, {1}},                 // 28
    {36, "bat", 9, 55, 120, 2, 2, {1}},                // 29
    {37, "bat", 9, 55, 130, 2, 2, {1}},                // 30
    {38, "mummy", 10, 256, 77, 2, 2, {4, 4, 2, 2}},    // 31
    {39, "mdoor", 10, 258, 55, 2, 2, {4}},             // 32
    {40, "gold", 10, 208, 152, 2, 2, {1}},             // 33
    {41, "boat", 11, 230, 118, 2, 2, {1, 1}},          // 34
    {42, "rope", 11, 220, 132, 2, 2, {1, 1}},          // 35
    {43, "oldman", 11, 160, 38, 2, 2, {1}},            // 36
    {44, "whero", 11, 100, 100, 0, 2, {4, 4, 2, 2}},   // 37
    {45, "guard", 12, 147, 39, 2, 2, {1, 4}},          // 38
    {46, "prof", 1, 150, 55, 3, 2, {4, 4}},            // 39
    {47, "igor", 15, 180, 122, 3, 2, {4, 4}},          // 40
    {48, "bung", 15, 75, 145, 2, 2, {1}},              // 41
    {49, "glasdoor", 15, 59, 100, 2, 2, {1}},          // 42
    {50, "spachero", 15, 100, 100, 0, 2, {4, 4, 2, 2}},  // 43
    {51, "fuzyhero", 15, 100, 100, 0, 2, {4, 4, 2, 2}},  // 44
    {52, "arc", 15, 106, 74, 3, 2, {2}},               // 45
};
// Stops the build when a row is added or dropped without this count being changed too.
static_assert(std::size(local_objects) == 46, "46 of the 53 objects have a picture");

}  // namespace

std::vector<Listed_object> Game_objects() {
    std::vector<Listed_object> objects;
    for (const Local_object& o : local_objects) {
        // The values are matched to Listed_object's members by position, so this order must follow
        // the struct's declaration.
        objects.push_back({o.index, o.noun, o.screen, o.x, o.y, o.anim_mode, o.layer, o.frames});
    }
    return objects;
}
