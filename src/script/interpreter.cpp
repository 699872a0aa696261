// The action interpreter. First version: events are taken off the queue without effect; the
// kinds follow.
#include "script/interpreter.h"

#include <cstring>

Event* Do_action(Event* e) {
    Event* next = e->next;
    Free_event(e);
    return next;
}

int Scramble_answer(char* text) {
    for (size_t i = 0; i < std::strlen(text) && i < answer_key_size; ++i) {
        const int c = static_cast<int8_t>(text[i]) + answer_key[i];
        int8_t r = static_cast<int8_t>(c % 126);
        if (r < ' ') r = static_cast<int8_t>(r + ' ');
        text[i] = static_cast<char>(r);
    }
    return static_cast<int>(std::strlen(text));
}

const char* Action_name(int) { return "unknown"; }
