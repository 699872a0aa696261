// The deaths that come to the hero from the dog, the bats and the mummy: the near triggers of
// those characters, which share the records of the death pattern.
#include "content/scripts.h"

using namespace script;

constexpr Action hide_hero = Hide(OBJ_HERO);
constexpr Action stop_hero = Velocity(OBJ_HERO, 0, 0);

namespace {
constexpr Action dead_hero_placed = At_hero(OBJ_DEAD_HERO);
constexpr Action dead_hero_shown = Show(OBJ_DEAD_HERO);
// The message boxes come a tick later, once the dead hero is on view; game over follows them.
constexpr int16_t after_the_picture = 1;
constexpr Action game_ends = Game_over(after_the_picture);
}  // namespace

constexpr Script<6> dog_near{
    Use(hide_hero),                                                              // 0
    Use(dead_hero_placed),                                                       // 1
    Use(dead_hero_shown),                                                        // 2
    Use(stop_hero),                                                           // 3
    Say("The dog sinks its teeth into you.\nIt was hungrier than you!", after_the_picture),  // 4
    Use(game_ends),                                                              // 5
};

// The four bats of the bat cave share this one list.
constexpr Script<7> bat_near{
    Use(hide_hero),                                                   // 0
    Use(dead_hero_placed),                                            // 1
    Use(dead_hero_shown),                                             // 2
    Use(stop_hero),                                                // 3
    Say("Gotcher!!", after_the_picture),                              // 4
    Say("The vampire bats drain you dry!", after_the_picture),        // 5
    Use(game_ends),                                                   // 6
};

// Hardened: the hero goes from view as the mummy takes him, so that the picture under "The
// mummy wraps you up for good!" shows him wrapped away instead of standing there unharmed.
constexpr Script<5> mummy_near{
    Use(hide_hero),                                                       // 0
    Say("Gotcher!!", after_the_picture),                                  // 1
    Say("The mummy wraps you up for good!", after_the_picture),           // 2
    Use(stop_hero),                                                       // 3
    Use(game_ends),                                                       // 4
};
