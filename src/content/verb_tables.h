// The objects' verb tables, hung on the objects by the objects table.
#pragma once

#include "world/words.h"

// Gives other sources access to arrays of Object_verb pointers, so that an object can be handed
// its verbs by naming one array. The bounds are left open, so a reader that sees only these
// declarations cannot take the size of an array from its type. Neither the pointers nor the verbs
// behind them can be changed through these names.
extern const Object_verb* const front_door_verbs[];
extern const Object_verb* const pumpkin_verbs[];
extern const Object_verb* const bedroom_door_verbs[];
extern const Object_verb* const bathroom_door_verbs[];
extern const Object_verb* const cupboard_verbs[];
extern const Object_verb* const knife_verbs[];
extern const Object_verb* const whistle_verbs[];
extern const Object_verb* const wardrobe_verbs[];
extern const Object_verb* const mask_verbs[];
extern const Object_verb* const chop_verbs[];
extern const Object_verb* const combination_door_verbs[];  // the shed door and the mummy's door
extern const Object_verb* const shed_verbs[];
extern const Object_verb* const oil_verbs[];
extern const Object_verb* const carpet_verbs[];
extern const Object_verb* const trap_verbs[];
extern const Object_verb* const bolt_verbs[];
extern const Object_verb* const gold_verbs[];
extern const Object_verb* const boat_verbs[];
extern const Object_verb* const rope_verbs[];
extern const Object_verb* const old_man_verbs[];
extern const Object_verb* const igor_verbs[];
extern const Object_verb* const bung_verbs[];
