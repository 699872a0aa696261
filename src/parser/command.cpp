// The command interpreter: lowercases the typed line, handles quit, save and restore itself,
// finds the first verb and every noun by plain substring search, and lets the objects in reach,
// the scenery tables, the last refusal or the fallback message answer.
#include "parser/command.h"

#include <cstring>

#include "clock/game_over.h"
#include "input/input.h"
#include "parser/file_calls.h"
#include "parser/messages.h"
#include "parser/object_verbs.h"
#include "sound/speaker.h"
#include "text/box.h"
#include "text/lines.h"
#include "text/lowercase.h"
#include "text/quit_question.h"
#include "world/story.h"
#include "world/world.h"

Scenery_source Game_scenery() {
    return Scenery_source{the_story.global_scenery, the_story.screen_scenery};
}

namespace {

constexpr char fallback_text[] =
    "Apparently our hero either doesn't\nunderstand what you mean or doesn't\n"
    "think that would be very useful!";

bool Only_spaces(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != ' ') return false;
    }
    return true;
}

// Does one of the list's words occur in `line`?
bool Occurs(const Word_list& list, const char* line) {
    for (const char* const* word = list.words; **word != '\0'; ++word) {
        if (std::strstr(line, *word) != nullptr) return true;
    }
    return false;
}

// This screen's scenery table.
// Hardened: none for a screen number outside the game, instead of reading past the table.
const Background* Screen_table() {
    const int screen = current_screen();
    return (screen >= 0 && screen < screen_count) ? scenery.screen_tables[screen] : nullptr;
}

// Tries every object for one noun (null: the implicit objects) and then this screen's
// scenery for exactly that noun. True when something answered.
bool Try_noun(const char* verb, const char* noun, char* refusal) {
    for (Object& object : world.objects) {
        if (!In_reach(verb, noun, object, refusal)) continue;
        if (Do_object_verb(verb, object)) return true;
        if (Basic_verb(verb, object)) return true;
    }
    return refusal[0] == '\0' && Scenery_exact(noun, verb, Screen_table());
}

}  // namespace

void Ask_save() {
    Speaker_off();
    if (core.game_over) {
        Box(false, game_over_refusal);
    } else {
        Open_save_dialog(true);
    }
}

void Ask_restore() {
    Speaker_off();
    Open_save_dialog(false);
}

void Do_command(char* line) {
    Clear_prompt();
    Lowercase(line);
    // Quirk: "quit" anywhere in the line (*quite* too); "exit", "save" and "restore" only as
    // the whole line.
    if (std::strcmp(line, "exit") == 0 || std::strstr(line, "quit") != nullptr) {
        Ask_quit(ANSWER_PLAY_KEY);
        return;
    }
    if (std::strcmp(line, "save") == 0) {
        Ask_save();
        return;
    }
    if (std::strcmp(line, "restore") == 0) {
        Ask_restore();
        return;
    }
    if (Only_spaces(line)) return;
    if (core.game_over) {
        Box(false, game_over_refusal);
        return;
    }

    char refusal[refusal_size] = "";
    const char* verb = Find_verb(line);
    if (verb != nullptr) {
        // Every noun of the line in table order, then once more with none.
        const char* noun = nullptr;
        do {
            noun = Next_noun(noun, line);
            if (Try_noun(verb, noun, refusal)) return;
        } while (noun != nullptr);
    }
    const char* noun = Next_noun(nullptr, line);
    if (refusal[0] != '\0') {
        Box(false, refusal);
        return;
    }
    if (Scenery_any(true, noun, verb, scenery.global_table)) return;
    if (Scenery_any(false, noun, verb, Screen_table())) return;
    if (Scenery_any(false, noun, verb, scenery.global_table)) return;
    Box(false, fallback_text);
}

const char* Find_verb(const char* line) {
    for (const Word_list* const* list = the_story.verb_lists; *list != nullptr; ++list) {
        if (Occurs(**list, line)) return (*list)->canonical();
    }
    return nullptr;
}

const char* Next_noun(const char* previous, const char* line) {
    const Word_list* const* list = the_story.noun_lists;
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
