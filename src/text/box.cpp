// Message boxes. First version: nothing is drawn yet.
#include "text/box.h"

void Box(bool, const char*) {}
void Open_box(int16_t, int16_t, int16_t, int16_t) {}
void Close_box(int16_t, int16_t, int16_t, int16_t) {}
void Put_char(int, int, char) {}
void Text_centred(int, const char*) {}
void Text_at(int, int, const char*) {}
