// The stored tunes: note strings that the scripts make current. The three melodies are game
// content, defined with the scripts; `silent_tune` is the player's own start value.
#pragma once

// The single rest ".": what the player plays before any script sets a tune.
extern const char silent_tune[];

// Screen 0's entry list, at once.
extern const char opening_tune[];
// Screen 10's entry list, 8 ticks after entering.
extern const char mummy_tune[];
// Screen 7's entry list, at once; and 32 ticks after the whistle is blown.
extern const char whistle_tune[];
