// The player's own tune: what it plays before any script makes one of the story's tunes (note
// strings, content/tables.h) current.
#pragma once

// The single rest ".": what the player plays before any script sets a tune.
extern const char silent_tune[];
