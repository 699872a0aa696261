// Game_hotspots from the engine's own hotspot table.
#include "content/tables.h"
#include "game_tables.h"
#include "world/screens.h"

// Lists the engine's hotspot rectangles in table order, stopping at the first negative screen,
// which is itself not listed.
std::vector<Listed_hotspot> Game_hotspots() {
    std::vector<Listed_hotspot> listed;
    for (int i = 0; hotspots[i].screen >= 0; ++i) {
        const Hotspot& h = hotspots[i];
        listed.push_back({i, h.screen, h.x1, h.y1, h.x2, h.y2});
    }
    return listed;
}
