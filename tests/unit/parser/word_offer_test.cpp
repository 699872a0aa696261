// The words offered to a player typing without a keyboard: as typed (no blanks around them),
// each once, verbs before nouns, and never a word the line cannot hold or a verb the story
// keeps back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parser/word_offer.h"
#include "world/story.h"

namespace {

constexpr const char* look_words[] = {"look", "examine", ""};
constexpr const char* oil_verb_words[] = {"oil ", ""};
constexpr const char* what_words[] = {"what", "?", ""};
constexpr const char* secret_words[] = {"xyzzy", ""};
constexpr const char* oil_noun_words[] = {" oil", ""};
constexpr const char* door_words[] = {"door", ""};
constexpr const char* glass_door_words[] = {"glasdoor", "door", ""};
constexpr const char* unit_words[] = {"Unit", "oven", ""};

const Word_list look{look_words};
const Word_list oil_verb{oil_verb_words};
const Word_list what{what_words};
const Word_list secret{secret_words};
const Word_list oil_noun{oil_noun_words};
const Word_list door{door_words};
const Word_list glass_door{glass_door_words};
const Word_list unit{unit_words};

const Word_list* const verbs[] = {&secret, &look, &oil_verb, &what, nullptr};
const Word_list* const nouns[] = {&oil_noun, &door, &glass_door, &unit, nullptr};
const Word_list* const kept_back[] = {&secret, nullptr};

// The story's other tables, with these word lists.
Story Fixture() {
    Story story = the_story;
    story.verb_lists = verbs;
    story.noun_lists = nouns;
    story.unoffered_verbs = kept_back;
    return story;
}

TEST(WordOffer, TheFixturesWordsAsTypedOnceVerbsFirst) {
    const Offered_words offered = Words_to_offer(Fixture());
    // "xyzzy" is kept back, "?" is no word, "oil" is a verb already, "door" is listed once
    // and "Unit" can never be typed: the line is lowercased.
    EXPECT_EQ(offered.verbs, (std::vector<std::string>{"look", "examine", "oil", "what"}));
    EXPECT_EQ(offered.nouns, (std::vector<std::string>{"door", "glasdoor", "oven"}));
}

TEST(WordOffer, TheStoryKeepsBackItsJokeAndCrudeVerbs) {
    const Offered_words offered = Words_to_offer(the_story);
    const auto has = [](const std::vector<std::string>& words, const char* word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    struct Case {
        const char* word;
        bool verb;
        bool noun;
    };
    const Case cases[] = {
        {"look", true, false},    {"pick up", true, false},  {"close", true, false},
        {"pumpkin", false, true}, {"glasdoor", false, true}, {"oil", true, false},
        {"apnvit", false, false}, {"fuck", false, false},    {"crap", false, false},
        {"?", false, false},      {"Unit", false, false},    {"branch", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(has(offered.verbs, c.word), c.verb) << c.word;
        EXPECT_EQ(has(offered.nouns, c.word), c.noun) << c.word;
    }
}

}  // namespace
