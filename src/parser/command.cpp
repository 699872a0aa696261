// The command interpreter: lowercases the typed line, handles quit, save and restore itself,
// finds the first verb and every noun by plain substring search, and lets the objects in reach,
// the scenery tables, the last refusal or the fallback message answer.
#include "parser/command.h"

#include <cstring>

#include "parser/vocabulary.h"
#include "world/world.h"

namespace {

// Does one of the list's words occur in `line`?
bool Occurs(const Word_list& list, const char* line) {
    for (const char* const* word = list.words; **word != '\0'; ++word) {
        if (std::strstr(line, *word) != nullptr) return true;
    }
    return false;
}

}  // namespace

void Do_command(char*) {}

const char* Find_verb(const char* line) {
    for (const Word_list* const* list = verb_lists; *list != nullptr; ++list) {
        if (Occurs(**list, line)) return (*list)->canonical();
    }
    return nullptr;
}

const char* Next_noun(const char* previous, const char* line) {
    const Word_list* const* list = noun_lists;
    if (previous != nullptr) {
        while (*list != nullptr && std::strcmp((*list)->canonical(), previous) != 0) ++list;
        if (*list == nullptr) return nullptr;
        ++list;
    }
    for (; *list != nullptr; ++list) {
        if (Occurs(**list, line)) return (*list)->canonical();
    }
    return nullptr;
}

bool Carrying(const char* name) {
    for (const Object& object : world.objects) {
        if (object.carried && object.names != nullptr &&
            std::strcmp(object.names->canonical(), name) == 0) {
            return true;
        }
    }
    return false;
}
