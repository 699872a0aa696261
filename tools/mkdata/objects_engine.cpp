// Game_objects from the engine's own objects table.
#include "content/tables.h"
#include "game_tables.h"
#include "world/world.h"

// Copies each entry of the engine's objects table that has at least one sequence into a
// Listed_object, with the frame count of each sequence in order. Because others are skipped, a
// position in the result can differ from `index`.
std::vector<Listed_object> Game_objects() {
    std::vector<Listed_object> objects;
    for (int i = 0; i < object_count; ++i) {
        const Object& o = initial_objects[i];
        if (o.sequence_count == 0) continue;
        Listed_object listed;
        listed.index = i;
        listed.noun = o.names->canonical();
        listed.screen = o.screen;
        listed.x = o.x;
        listed.y = o.y;
        listed.anim_mode = o.anim_mode;
        listed.layer = o.layer;
        for (int s = 0; s < o.sequence_count; ++s)
            listed.frame_counts.push_back(o.sequences[s].frame_count);
        objects.push_back(listed);
    }
    return objects;
}
