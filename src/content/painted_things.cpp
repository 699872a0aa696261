// Where the screens' pictures paint the things that have no sprite of their own, as drawn in
// assets/screens/: the pointer knows them by it, and the hero stands below its bottom row.
#include "content/script.h"
#include "content/tables.h"

constinit const Painted_thing painted_things[] = {
    {OBJ_CUPBOARD, 46, 80, 81, 145},  // the hall's cupboard in front of the stairs' foot
    {OBJ_KNIFE, 46, 80, 81, 145},     // in the cupboard
    {OBJ_WHISTLE, 46, 80, 81, 145},   // in the cupboard
    {OBJ_WARDROBE, 140, 36, 207, 112},
    {OBJ_SHED, 216, 22, 318, 91},
    {OBJ_OIL, 240, 60, 253, 72},     // on the shelf inside the shed
    {OBJ_BOLT, 220, 143, 234, 151},  // on the trapdoor
    {-1, 0, 0, 0, 0},
};
