// Every answer the parser can give from the game's tables fits a message box (at most 38
// characters a line, 22 lines), and every scenery entry names words the parser can look up.
#include <gtest/gtest.h>

#include <string>

#include "content/tables.h"
#include "content/vocabulary.h"
#include "text/box.h"
#include "world/world.h"

namespace {

// Follows the entries of the scenery and object tables to their texts and word lists: the texts go
// to Fits_a_box, and In_table looks the lists up in verb_lists or noun_lists. The lookup compares
// addresses, so a separate list holding the same words does not count. Word and verb tables end
// with a null pointer, a scenery table with an entry whose verb_list is null.
bool In_table(const Word_list* list, const Word_list* const* table) {
    for (; *table != nullptr; ++table) {
        if (*table == list) return true;
    }
    return false;
}

void Expect_scenery_fits(const Background* table, const std::string& where) {
    for (int i = 0; table[i].verb_list != nullptr; ++i) {
        const Background& e = table[i];
        EXPECT_TRUE(Fits_a_box(e.reply)) << where << " entry " << i;
        EXPECT_TRUE(In_table(e.verb_list, verb_lists)) << where << " entry " << i << " verb";
        // An entry may have no noun; then only its reply and verb are checked.
        if (e.noun_list != nullptr) {
            EXPECT_TRUE(In_table(e.noun_list, noun_lists)) << where << " entry " << i << " noun";
        }
    }
}

TEST(Texts_fit, SceneryRepliesFitABoxAndNameKnownWords) {
    Expect_scenery_fits(global_scenery, "global");
    for (int s = 0; s < screen_count; ++s) {
        // Fatal, because the helper reads the table's first entry at once.
        ASSERT_NE(screen_scenery[s], nullptr) << "screen " << s;
        Expect_scenery_fits(screen_scenery[s], "screen " + std::to_string(s));
    }
}

TEST(Texts_fit, ObjectTextsFitABox) {
    for (int i = 0; i < object_count; ++i) {
        const Object& o = initial_objects[i];
        EXPECT_TRUE(Fits_a_box(o.description)) << "object " << i << " description";
        if (o.verbs == nullptr) continue;
        for (Verb_table e = o.verbs; *e != nullptr; ++e) {
            EXPECT_TRUE(In_table((*e)->verb_list, verb_lists)) << "object " << i << " verb";
            for (const char* text : {(*e)->missing_text, (*e)->state_text, (*e)->reply}) {
                EXPECT_TRUE(Fits_a_box(text))
                    << "object " << i << " verb " << (*e)->verb_list->canonical();
            }
        }
    }
}

}  // namespace
