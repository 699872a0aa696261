// The verb and noun tables: every list's words in search order, spelling and blanks included;
// the object names that are in neither table; and the substring search over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content/vocabulary.h"
#include "parser/command.h"

namespace {

// Compares the word tables with the copies written out here, then runs sample lines through
// Find_verb and Next_noun. Order counts twice in the copies: the rows stand in the order the
// searches try them, and the first word of a row is its canonical word, which the searches return
// whichever word of the row was found. Words turns a list into strings, and Expect_table uses it
// to compare a table row by row. A change to a table needs the same change here, and moving a row
// can alter the answers the search tests expect.
const std::vector<std::vector<std::string>> expected_verbs = {
    {"apnvit", "ontxrk", "quysg", "qhamv"},                        // 0
    {"open"},                                                      // 1
    {"close ", "shut"},                                            // 2
    {"unlock", "undo"},                                            // 3
    {"lock"},                                                      // 4
    {"push", "press", "cast off"},                                 // 5
    {"give", "offer"},                                             // 6
    {"fuck", "fart"},                                              // 7
    {"off", "remove"},                                             // 8
    {"get in", "enter"},                                           // 9
    {"get out"},                                                   // 10
    {"crap", "shit", "piss"},                                      // 11
    {"ride", "mount", "get on"},                                   // 12
    {"take", "get", "carry", "pick up", "grab"},                   // 13
    {"drop", "put down"},                                          // 14
    {"attack", "hit", "kill", "fight"},                            // 15
    {"break", "smash", "destroy", "kick", "slash"},                // 16
    {"throw", "hurl", "fling"},                                    // 17
    {"wear", "put on"},                                            // 18
    {"rub"},                                                       // 19
    {"oil "},                                                      // 20
    {"move"},                                                      // 21
    {"lift"},                                                      // 22
    {"dig", "burrow"},                                             // 23
    {"under"},                                                     // 24
    {"look", "examine"},                                           // 25
    {"eat"},                                                       // 26
    {"blow"},                                                      // 27
    {"untie"},                                                     // 28
    {"cut"},                                                       // 29
    {"talk", "speak", "say"},                                      // 30
    {"plug"},                                                      // 31
    {"shout", "call"},                                             // 32
    {"what", "why", "when", "where", "which", "who", "how", "?"},  // 33
    {"jump"},                                                      // 34
    {"go"},                                                        // 35
    {"enter"},                                                     // 36
    {"climb"},                                                     // 37
    {"switch"},                                                    // 38
    {"listen"},                                                    // 39
    {"knock"},                                                     // 40
    {"smell"},                                                     // 41
    {"sit"},                                                       // 42
    {"kiss"},                                                      // 43
    {"unbolt"},                                                    // 44
    {"swim", "paddle", "wade"},                                    // 45
    {"help"},                                                      // 46
    {"drink"},                                                     // 47
    {"sweep"},                                                     // 48
    {"feed"},                                                      // 49
    {"wash"},                                                      // 50
};

// Rows may share a word, and a line holding it then matches each of them: "cabinet" stands in rows
// 2, 9 and 54, "man" in rows 25, 26, 28 and 49. The leading blank of " oil" and the capitals of
// "Unit" and "Branch" belong to the words, since they are compared exactly.
const std::vector<std::vector<std::string>> expected_nouns = {
    {"hero", "self"},                                                                     // 0
    {"trap"},                                                                             // 1
    {"wardrobe", "closet", "cabinet"},                                                    // 2
    {"door"},                                                                             // 3
    {"bat"},                                                                              // 4
    {"eyes"},                                                                             // 5
    {"pumpkin"},                                                                          // 6
    {"candle"},                                                                           // 7
    {"rope", "string"},                                                                   // 8
    {"cupboard", "cabinet", "dresser", "hutch", "sideboard", "bureau"},                   // 9
    {"knife", "penknife"},                                                                // 10
    {"whistle"},                                                                          // 11
    {"mask"},                                                                             // 12
    {"butler", "waiter", "servant"},                                                      // 13
    {"chop", "meat", "steak"},                                                            // 14
    {"monkey"},                                                                           // 15
    {"key"},                                                                              // 16
    {"shed"},                                                                             // 17
    {"dog"},                                                                              // 18
    {"carpet", "rug", "mat"},                                                             // 19
    {"bolt"},                                                                             // 20
    {" oil"},                                                                             // 21
    {"mummy"},                                                                            // 22
    {"gold", "money", "treasure", "bag", "jewels"},                                       // 23
    {"boat"},                                                                             // 24
    {"oldman", "old", "man"},                                                             // 25
    {"guard", "man"},                                                                     // 26
    {"prof"},                                                                             // 27
    {"igor", "man"},                                                                      // 28
    {"bung"},                                                                             // 29
    {"glasdoor", "door"},                                                                 // 30
    {"sky", "ceiling"},                                                                   // 31
    {"wall"},                                                                             // 32
    {"ground", "floor"},                                                                  // 33
    {"tree"},                                                                             // 34
    {"fence"},                                                                            // 35
    {"house"},                                                                            // 36
    {"roof", "chimney"},                                                                  // 37
    {"light", "lamp"},                                                                    // 38
    {"moon"},                                                                             // 39
    {"picture", "painting"},                                                              // 40
    {"table"},                                                                            // 41
    {"stairs", "landing"},                                                                // 42
    {"bed"},                                                                              // 43
    {"face", "head"},                                                                     // 44
    {"plant", "flower", "vase"},                                                          // 45
    {"witch"},                                                                            // 46
    {"food", "plate"},                                                                    // 47
    {"woman", "girl", "lady"},                                                            // 48
    {"man", "monster", "dracula", "frankenstein", "alien", "guest", "vampire"},           // 49
    {"mirror"},                                                                           // 50
    {"toilet"},                                                                           // 51
    {"bath", "tub"},                                                                      // 52
    {"sink"},                                                                             // 53
    {"Unit", "oven", "sink", "cupb", "drawer", "pantry", "cabinet", "range", "counter"},  // 54
    {"broom"},                                                                            // 55
    {"grass", "fence", "Branch", "path"},                                                 // 56
    {"hole"},                                                                             // 57
    {"penelope"},                                                                         // 58
    {"rock", "boulder", "stone"},                                                         // 59
    {"tomb", "coffin", "box", "sarcop"},                                                  // 60
    {"droppings"},                                                                        // 61
    {"machine", "control", "button", "dial", "knob", "computer"},                         // 62
    {"hands"},                                                                            // 63
    {"window", "outside", "inside"},                                                      // 64
};

// Copies the words up to the empty string that ends a list; the empty string itself is left out.
// As std::string they are compared by their characters, where the raw pointers would be compared
// by address.
std::vector<std::string> Words(const Word_list& list) {
    std::vector<std::string> words;
    for (const char* const* w = list.words; **w != '\0'; ++w) words.emplace_back(*w);
    return words;
}

// Checks both the rows and the length of a table that carries no count, only a null pointer at its
// end. The row number in a failure message is the number written beside the row in the expected
// copy.
void Expect_table(const Word_list* const* table,
                  const std::vector<std::vector<std::string>>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A table shorter than its copy has its closing null at this index. The fatal check
        // returns from the helper there, before the null is dereferenced below and before the loop
        // runs past the end of the table.
        ASSERT_NE(table[i], nullptr) << "row " << i;
        EXPECT_EQ(Words(*table[i]), expected[i]) << "row " << i;
    }
    // Catches a table longer than its copy: the 51 verb rows fill indexes 0 to 50, so the null
    // must stand at index 51; for the 65 noun rows it is index 65.
    EXPECT_EQ(table[expected.size()], nullptr);
}

}  // namespace

TEST(Vocabulary, VerbTableHasEveryListInSearchOrder) { Expect_table(verb_lists, expected_verbs); }

TEST(Vocabulary, NounTableHasEveryListInSearchOrder) { Expect_table(noun_lists, expected_nouns); }

// Words are compared whole here, although the searches look for substrings. "door" in the noun
// table is thus no clash with "wdoorl", nor "eyes" with "redeyes"; only a list holding the full
// object name would fail.
TEST(Vocabulary, UnnameableObjectsAreInNeitherTable) {
    const Word_list* names[] = {&name_wdoorl, &name_wdoorr,   &name_redeyes,  &name_lips,
                                &name_arm,    &name_hdlshero, &name_herodead, &name_mdoor,
                                &name_whero,  &name_spachero, &name_fuzyhero, &name_arc};
    // Paired with the array above by index, so a name added to one needs its word at the same
    // place in the other.
    const char* expected[] = {"wdoorl",   "wdoorr", "redeyes", "lips",     "arm",      "hdlshero",
                              "herodead", "mdoor",  "whero",   "spachero", "fuzyhero", "arc"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // The list must hold this word and no other. That makes it enough to look for the one word
        // in the tables below, with no synonyms left unchecked.
        EXPECT_EQ(Words(*names[i]), std::vector<std::string>{expected[i]});
        for (const Word_list* const* t : {verb_lists, noun_lists}) {
            // Advances a copy of the table pointer, so the next name starts again from the top of
            // both tables.
            for (; *t != nullptr; ++t) {
                for (const std::string& w : Words(**t)) EXPECT_NE(w, expected[i]);
            }
        }
    }
}

// The canonical word serves as the identity of a list: Find_verb returns it, and Next_noun takes
// it back to know where to go on. Two nouns lists with the same first word could not be told apart
// by it. Later words may repeat: "enter" is the second word of verb row 9 and the canonical word
// of row 36.
TEST(Vocabulary, CanonicalWordsAreUnique) {
    for (const Word_list* const* t : {verb_lists, noun_lists}) {
        // Starts empty for each table, so a verb list and a noun list may share a canonical word.
        std::vector<std::string> canonical;
        for (; *t != nullptr; ++t) canonical.emplace_back((*t)->canonical());
        // adjacent_find compares neighbours only; sorting first brings equal words together
        // wherever their rows stand.
        std::sort(canonical.begin(), canonical.end());
        EXPECT_EQ(std::adjacent_find(canonical.begin(), canonical.end()), canonical.end());
    }
}

// The first verb of the line in table order, found as a plain substring.
TEST(Vocabulary, FindVerbTakesTheFirstListInTableOrder) {
    // The verb is the canonical word of the expected list, which need not occur in the line:
    // "remove mask" gives "off".
    struct Case {
        const char* line;
        const char* verb;  // canonical word; null for none
    };
    // Where several lists match, the lower row wins, not the earlier place in the line. "take off
    // mask" holds "off" (row 8) and "take" (row 13), so the answer is "off"; "unlock door" holds
    // "unlock" (row 3) and, inside it, "lock" (row 4). A match may lie within a longer word, as
    // "go" in "gold". Blanks limit this: "close " is not found in "closet", and "oil " is not
    // found at the end of "take oil". Case counts too, so "LOOK" finds nothing.
    const Case cases[] = {
        {"unlock door", "unlock"},
        {"lock door", "lock"},
        {"take off mask", "off"},
        {"remove mask", "off"},
        {"gold", "go"},
        {"oil bolt", "oil "},
        {"take oil", "take"},
        {"close door", "close "},
        {"look in closet", "look"},
        {"get in boat", "get in"},
        {"enter", "get in"},
        {"get out", "get out"},
        {"shit", "crap"},
        {"pick up knife", "take"},
        {"cast off", "push"},
        {"is it safe?", "what"},
        {"apnvit", "apnvit"},
        {"wash hands", "wash"},
        {"", nullptr},
        {"hello there", nullptr},
        {"LOOK", nullptr},
    };
    for (const Case& c : cases) {
        const char* verb = Find_verb(c.line);
        // No match is reported as a null pointer, not as an empty word; the empty line is one such
        // case.
        if (c.verb == nullptr) {
            EXPECT_EQ(verb, nullptr) << c.line;
        } else {
            ASSERT_NE(verb, nullptr) << c.line;
            // Compares characters, since the result and the expected literal need not share an
            // address.
            EXPECT_STREQ(verb, c.verb) << c.line;
        }
    }
}

// Every noun list the line holds, one after another in table order.
TEST(Vocabulary, NextNounYieldsEveryListInTableOrder) {
    // The nouns are the canonical words of all matching lists, in table order; an empty vector
    // means the first call must already return null.
    struct Case {
        const char* line;
        std::vector<std::string> nouns;
    };
    // Unlike the verb search, this one passes on every match. "look at bath" gives "bat" (row 4),
    // which lies inside "bath", and then "bath" (row 52). "open oven" gives "Unit", the canonical
    // word of the row that holds "oven", yet "open unit" gives nothing because the capital does
    // not match. " oil" needs a blank before it: it is found in "take oil" but not in "oil bolt",
    // where only "bolt" remains.
    const Case cases[] = {
        {"look at bath", {"bat", "bath"}},
        {"talk to man", {"oldman", "guard", "igor", "man"}},
        {"open cabinet", {"wardrobe", "cupboard", "Unit"}},
        {"open door", {"door", "glasdoor"}},
        {"look at sink", {"sink", "Unit"}},
        {"open oven", {"Unit"}},
        {"open unit", {}},
        {"climb branch", {}},
        {"take oil", {" oil"}},
        {"oil bolt", {"bolt"}},
        {"look", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        // Null starts the search at the top of the table. Each result is then passed back as the
        // place to resume after, with the same line, until null reports that no further list
        // matches.
        for (const char* noun = Next_noun(nullptr, c.line); noun != nullptr;
             noun = Next_noun(noun, c.line)) {
            found.emplace_back(noun);
            // Ends the test should the search keep returning a noun without moving on. With 65
            // noun lists, a walk that yields each at most once never reaches 70.
            ASSERT_LT(found.size(), 70u) << c.line;
        }
        // Comparing whole vectors checks the order and the number of matches as well as the words.
        EXPECT_EQ(found, c.nouns) << c.line;
    }
}

// The line does hold a noun, so a search from the top would return "door". The null comes from the
// starting word: one that heads no list gives no place to resume from, and the search does not
// fall back to the beginning.
TEST(Vocabulary, NextNounAfterAnUnknownWordFindsNothing) {
    EXPECT_EQ(Next_noun("nowhere", "door"), nullptr);
}
