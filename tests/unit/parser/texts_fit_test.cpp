// Every answer the parser can give from the game's tables fits a message box (at most 38
// characters a line, 22 lines), and every scenery entry names words the parser can look up.
#include <gtest/gtest.h>

#include <string>

#include "parser/scenery.h"
#include "parser/vocabulary.h"
#include "world/world.h"

namespace {

constexpr int box_columns = 38;
constexpr int box_lines = 22;

// Empty when `text` fits a box, else what is wrong with it.
std::string Misfit(const char* text) {
    if (text == nullptr) return "";
    int lines = 1;
    int run = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            ++lines;
            run = 0;
        } else if (++run > box_columns) {
            return "a line over 38 characters";
        }
    }
    return lines > box_lines ? "over 22 lines" : "";
}

bool In_table(const Word_list* list, const Word_list* const* table) {
    for (; *table != nullptr; ++table) {
        if (*table == list) return true;
    }
    return false;
}

void Expect_scenery_fits(const Background* table, const std::string& where) {
    for (int i = 0; table[i].verb_list != nullptr; ++i) {
        const Background& e = table[i];
        EXPECT_EQ(Misfit(e.reply), "") << where << " entry " << i;
        EXPECT_TRUE(In_table(e.verb_list, verb_lists)) << where << " entry " << i << " verb";
        if (e.noun_list != nullptr) {
            EXPECT_TRUE(In_table(e.noun_list, noun_lists)) << where << " entry " << i << " noun";
        }
    }
}

TEST(Texts_fit, SceneryRepliesFitABoxAndNameKnownWords) {
    Expect_scenery_fits(global_scenery, "global");
    for (int s = 0; s < screen_count; ++s) {
        ASSERT_NE(screen_scenery[s], nullptr) << "screen " << s;
        Expect_scenery_fits(screen_scenery[s], "screen " + std::to_string(s));
    }
}

TEST(Texts_fit, ObjectTextsFitABox) {
    for (int i = 0; i < object_count; ++i) {
        const Object& o = initial_objects[i];
        EXPECT_EQ(Misfit(o.description), "") << "object " << i << " description";
        if (o.verbs == nullptr) continue;
        for (Verb_table e = o.verbs; *e != nullptr; ++e) {
            EXPECT_TRUE(In_table((*e)->verb_list, verb_lists)) << "object " << i << " verb";
            for (const char* text : {(*e)->missing_text, (*e)->state_text, (*e)->reply}) {
                EXPECT_EQ(Misfit(text), "")
                    << "object " << i << " verb " << (*e)->verb_list->canonical();
            }
        }
    }
}

}  // namespace
