// Texts that more than one routine shows: the command input and, at the end of the game, the
// main loop.
#pragma once

inline constexpr char game_over_refusal[] =
    "I'm afraid all you can do\nat this point is restore\na saved game or quit!";
