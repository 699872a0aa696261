// Texts that more than one routine of the command input shows.
#pragma once

inline constexpr char game_over_refusal[] =
    "I'm afraid all you can do\nat this point is restore\na saved game or quit!";
