// The key with which typed answers to the old man's quiz are scrambled before they are
// compared with the stored (scrambled) answers: one signed byte per character position.
#include "content/tables.h"

const int8_t answer_key[answer_key_size] = {
    -30, -38, -2,  -8,  -14, -22, -23, -39, -14, -36, -17,  // 0..10
    -34, -7,  -7,  -29, -58, -17, -49, -34, 2,   -7,  -22,  // 11..21
    -51, -44, -48, -39, -7,  -6,  -34, -43, -38, -23, -15,  // 22..32
    -46, -24, -13, -19, -50, -47, -32, -48, -50, 0,   -49,  // 33..43
};
