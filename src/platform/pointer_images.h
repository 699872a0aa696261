// The pointer's pictures, one for each look the game asks for: drawn in the game's palette, one
// character a picture pixel, for the window and the page to show at the picture's scale.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

constexpr int pointer_image_size = 13;

struct Pointer_image {
    const char* rows[pointer_image_size];  // '.' is transparent; see Pointer_colour
    int hot_x, hot_y;                      // the pixel that points
};

// The plain arrow, the hand over a thing to take, the eye over a thing to look at, and the
// arrow over a way out (pointing up; the other three are it turned).
constexpr Pointer_image plain_pointer{{
                                          "k............",
                                          "kk...........",
                                          "kwk..........",
                                          "kwwk.........",
                                          "kwwwk........",
                                          "kwwwwk.......",
                                          "kwwwwwk......",
                                          "kwwwwwwk.....",
                                          "kwwwwkkkk....",
                                          "kwkwwk.......",
                                          "kk.kwwk......",
                                          "k...kwwk.....",
                                          ".....kk......",
                                      },
                                      0,
                                      0};
constexpr Pointer_image hand_pointer{{
                                         "....kk.......",
                                         "...kyyk......",
                                         "...kyyk......",
                                         "...kyykkk....",
                                         "...kyykyykk..",
                                         ".kkkyykyykyk.",
                                         "kyykyyyyykyyk",
                                         "kyyyyyyyyyyyk",
                                         ".kyyyyyyyyyyk",
                                         "..kyyyyyyyyk.",
                                         "..kyyyyyyyyk.",
                                         "...kyyyyyyk..",
                                         "...kkkkkkkk..",
                                     },
                                     4,
                                     0};
constexpr Pointer_image eye_pointer{{
                                        ".............",
                                        ".............",
                                        "....kkkkk....",
                                        "..kkwwwwwkk..",
                                        ".kwwwkkkwwwk.",
                                        "kwwwkcckkwwwk",
                                        "kwwwkcbbkwwwk",
                                        "kwwwkcbbkwwwk",
                                        ".kwwwkkkwwwk.",
                                        "..kkwwwwwkk..",
                                        "....kkkkk....",
                                        ".............",
                                        ".............",
                                    },
                                    6,
                                    6};
constexpr Pointer_image exit_pointer{{
                                         "......k......",
                                         ".....kyk.....",
                                         "....kyyyk....",
                                         "...kyyyyyk...",
                                         "..kyyyyyyyk..",
                                         ".kyyyyyyyyyk.",
                                         "kkkkyyyyykkkk",
                                         "...kyyyyyk...",
                                         "...kyyyyyk...",
                                         "...kyyyyyk...",
                                         "...kyyyyyk...",
                                         "...kyyyyyk...",
                                         "...kkkkkkk...",
                                     },
                                     6,
                                     6};

// The palette colour of a pointer picture's character; -1 for a transparent one.
constexpr int Pointer_colour(char c) {
    switch (c) {
        case 'k': return 0;   // black
        case 'b': return 1;   // blue
        case 'c': return 11;  // light cyan
        case 'y': return 14;  // yellow
        case 'w': return 15;  // white
        default: return -1;
    }
}

// The colour of pixel (x, y) of the picture of `look` (turned for the arrows of the ways out),
// and where it points.
constexpr int Pointer_pixel(Pointer_look look, int x, int y) {
    constexpr int last = pointer_image_size - 1;
    switch (look) {
        case POINTER_HAND: return Pointer_colour(hand_pointer.rows[y][x]);
        case POINTER_EYE: return Pointer_colour(eye_pointer.rows[y][x]);
        case POINTER_EXIT_UP: return Pointer_colour(exit_pointer.rows[y][x]);
        case POINTER_EXIT_DOWN: return Pointer_colour(exit_pointer.rows[last - y][x]);
        case POINTER_EXIT_LEFT: return Pointer_colour(exit_pointer.rows[x][y]);
        case POINTER_EXIT_RIGHT: return Pointer_colour(exit_pointer.rows[last - x][y]);
        case POINTER_PLAIN:
        default: return Pointer_colour(plain_pointer.rows[y][x]);
    }
}

struct Pointer_hot_spot {
    int x, y;
};
constexpr Pointer_hot_spot Pointer_hot(Pointer_look look) {
    switch (look) {
        case POINTER_HAND: return {hand_pointer.hot_x, hand_pointer.hot_y};
        case POINTER_EYE: return {eye_pointer.hot_x, eye_pointer.hot_y};
        case POINTER_EXIT_UP:
        case POINTER_EXIT_DOWN:
        case POINTER_EXIT_LEFT:
        case POINTER_EXIT_RIGHT: return {exit_pointer.hot_x, exit_pointer.hot_y};
        case POINTER_PLAIN:
        default: return {plain_pointer.hot_x, plain_pointer.hot_y};
    }
}

}  // namespace platform
