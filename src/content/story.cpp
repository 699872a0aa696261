// The story record: the content's tables as the engine reads them.
#include "content/tables.h"
#include "content/vocabulary.h"

// Gathers the content's separately defined tables into one constant record, which is how the
// engine reaches them. With constinit the build fails if any member would need code run at startup
// to fill it.
constinit const Story the_story{
    .objects = initial_objects,
    .bonus_points = bonus_points,
    .screen_names = screen_names,
    .hotspots = hotspots,
    .entry_lists = entry_lists,
    .verb_lists = verb_lists,
    .noun_lists = noun_lists,
    .unoffered_verbs = unoffered_verbs,
    .look = &verb_look,
    .take = &verb_take,
    .drop = &verb_drop,
    .global_scenery = global_scenery,
    .screen_scenery = screen_scenery,
    .answer_key = answer_key,
    .painted_things = painted_things,
    .painted_exits = painted_exits,
};
