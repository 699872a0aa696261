// The reach test, the objects' own verb tables, the generic look, take and drop, and the
// answers of the scenery tables.
#include "parser/object_verbs.h"

#include <cstdlib>
#include <cstring>

#include "parser/command.h"
#include "script/event_queue.h"
#include "text/box.h"
#include "text/lines.h"
#include "world/story.h"
#include "world/world.h"

namespace {

// An entry whose need_state is 255 skips the state test and the change to new_state alike, so
// object.state stays as it was.
constexpr uint8_t any_state = 255;

constexpr char not_carried_valuable[] = "You don't have it!";
constexpr char not_seen[] = "I don't see it anywhere";
constexpr char too_far[] = "You're not close enough!";

// Canonical words are compared by text, so that a word and its list's first word agree.
bool Same_word(const char* a, const char* b) {
    // Null equals nothing, not even another null, so a line without a known verb or noun matches
    // no list.
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

bool Names(const Word_list* list, const char* word) {
    return list != nullptr && Same_word(list->canonical(), word);
}

// The bottom row of an object's frame; an object without a frame counts it as 0.
int Frame_bottom(const Object& o) { return o.frame != nullptr ? o.frame->y2 : 0; }

// Hardened: the refusal is copied within its buffer of refusal_size characters.
void Copy_refusal(char* refusal, const char* text) {
    std::strncpy(refusal, text, refusal_size - 1);
    // strncpy writes no terminator when the text fills all the room it is given, so the last byte
    // is set here.
    refusal[refusal_size - 1] = '\0';
}

}  // namespace

// The refusal outlives the call: a later object's refusal overwrites an earlier one, and any
// refusal keeps Try_noun from the exact scenery. Do_command shows it only if no object answers.
bool In_reach(const char* verb, const char* noun, const Object& object, char* refusal) {
    if (noun == nullptr && !object.implicit) return false;
    if (noun != nullptr && !Names(object.names, noun)) return false;
    // This comes before the screen and distance tests because Take_object leaves screen, x and y
    // at the place where the object was picked up.
    if (object.carried) return true;
    if (object.screen != current_screen()) {
        // An object worth no points stays silent when it is on another screen, so scenery or the
        // fallback can still answer for its noun.
        if (object.points != 0) Copy_refusal(refusal, not_carried_valuable);
        return false;
    }
    const Object& h = hero();
    // Hardened: the distances are taken in int, without 16-bit wrapping.
    const int hero_baseline = h.y + Frame_bottom(h);
    int dx = 0;
    int dy = 0;
    if (object.anim_mode == ANIM_HIDDEN) {
        if (object.sequence_count != 0) {
            Copy_refusal(refusal, not_seen);
            return false;
        }
        // Part of the background: measured from its own position.
        dx = std::abs(object.x - h.x);
        dy = std::abs(object.y - hero_baseline);
    } else {
        dx = std::abs(object.x - h.x);
        dy = std::abs(object.y + Frame_bottom(object) - hero_baseline);
    }
    // The reach is a square, not a circle: with near_radius 10, dx 10 and dy 10 pass, while dx 11
    // and dy 0 fail.
    if (dx <= object.near_radius && dy <= object.near_radius) return true;
    // Without a noun, an implicit object out of range leaves no refusal, as the player never named
    // it.
    if (noun != nullptr) {
        // For an object with points that is too far off, "take" gives too_far, while other verbs
        // give not_carried_valuable.
        const bool valuable = object.points != 0 && !Same_word(verb, the_story.take->canonical());
        Copy_refusal(refusal, valuable ? not_carried_valuable : too_far);
    }
    return false;
}

// Only the first entry for the verb counts. A missing object or a wrong state also returns true,
// since its text has answered the command.
bool Do_object_verb(const char* verb, Object& object) {
    if (object.verbs == nullptr) return false;
    const Object_verb* entry = nullptr;
    for (Verb_table e = object.verbs; *e != nullptr; ++e) {
        if (Names((*e)->verb_list, verb)) {
            entry = *e;
            break;
        }
    }
    if (entry == nullptr) return false;
    if (entry->needed != nullptr) {
        for (const Word_list* const* need = entry->needed; *need != nullptr; ++need) {
            if (!Carrying((*need)->canonical())) {
                Box(false, entry->missing_text);
                return true;
            }
        }
    }
    if (entry->need_state != any_state) {
        if (entry->need_state != object.state) {
            Box(false, entry->state_text);
            return true;
        }
        // The state changes only once the needed objects and the state test have passed, and
        // before the reply is shown and the actions are queued.
        object.state = entry->new_state;
    }
    Box(false, entry->reply);
    if (entry->actions != nullptr) Queue_list(entry->actions);
    // The entry's reply comes first, then the generic routine does the actual take or drop with
    // its own box; with flags of 0 it does nothing.
    if (Same_word(verb, the_story.take->canonical()) ||
        Same_word(verb, the_story.drop->canonical())) {
        Basic_verb(verb, object);
    }
    return true;
}

bool Basic_verb(const char* verb, Object& object) {
    if (object.flags == 0) return false;
    if (Same_word(verb, the_story.look->canonical())) {
        if (object.flags & LOOKABLE) {
            Box(false, object.description);
        } else {
            Box(false, "I see nothing special about it");
        }
        return true;
    }
    if (Same_word(verb, the_story.take->canonical())) {
        if (object.carried) {
            Box(false, "You already have it");
        } else if (object.flags & TAKEABLE) {
            Take_object(object);
        } else if (object.implicit) {
            // Returning false lets Try_noun go on to later objects, and then to the scenery.
            return false;
        } else {
            Box(false, "It is of no use to you");
        }
        return true;
    }
    if (Same_word(verb, the_story.drop->canonical())) {
        if (!object.carried) {
            Box(false, "You don't have it");
        } else if (object.flags & DROPPABLE) {
            Drop_object(object);
        } else {
            Box(false, "No! You'll be needing it");
        }
        return true;
    }
    return false;
}

void Take_object(Object& object) {
    object.carried = 1;
    if (object.sequence_count != 0) object.anim_mode = ANIM_HIDE;
    // The sum is kept to 8 bits, so 250 plus 10 gives 4; Drop_object subtracts the same points and
    // returns to 250.
    world.score = static_cast<uint8_t>(world.score + object.points);
    Show_status();
    Box(false, "Ok");
}

void Drop_object(Object& object) {
    object.carried = 0;
    // The object now belongs to the screen where it was dropped, so In_reach measures its distance
    // there.
    object.screen = static_cast<uint8_t>(current_screen());
    if (object.sequence_count != 0) object.anim_mode = ANIM_STILL;
    const Point at = Drop_point();
    object.x = at.x;
    object.y = at.y;
    world.score = static_cast<uint8_t>(world.score - object.points);
    Show_status();
    Box(false, "Ok");
}

bool Scenery_exact(const char* noun, const char* verb, const Background* table) {
    if (noun == nullptr || table == nullptr) return false;
    for (const Background* entry = table; entry->verb_list != nullptr; ++entry) {
        // An entry with a null noun_list never matches here; it is left to Scenery_any.
        if (Names(entry->verb_list, verb) && Names(entry->noun_list, noun)) {
            Box(false, entry->reply);
            return true;
        }
    }
    return false;
}

bool Scenery_any(bool need_noun, const char* noun, const char* verb, const Background* table) {
    if (need_noun && noun == nullptr) return false;
    if (table == nullptr) return false;
    for (const Background* entry = table; entry->verb_list != nullptr; ++entry) {
        if (!Names(entry->verb_list, verb)) continue;
        // A null noun_list accepts any noun or none, so such an entry hides later ones for the
        // same verb.
        if (entry->noun_list == nullptr || Names(entry->noun_list, noun)) {
            Box(false, entry->reply);
            return true;
        }
    }
    return false;
}
