// Lowercasing of typed text: only 'A' to 'Z' change, whatever the locale.
#pragma once

inline void Lowercase(char* text) {
    for (char* c = text; *c != '\0'; ++c) {
        if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
    }
}
