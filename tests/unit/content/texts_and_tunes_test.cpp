// The scripts' texts fit the message box, the questions can be answered as typed, and the
// three stored tunes have the sizes the tune player's content is built around.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/tables.h"
#include "interpreter/interpreter.h"
#include "sound/tunes.h"
#include "text/box.h"
#include "world/screens.h"
#include "world/story_index.h"
#include "world/world.h"

namespace {

// Every record reachable from the owners, as the saved games number them.
const std::vector<const Action*>& All_records() { return The_story_index().actions.records; }

TEST(ScriptTexts, MessagesAndQuestionsFitABox) {
    for (const Action* a : All_records()) {
        if (a->kind != ACT_SAY && a->kind != ACT_ASK) continue;
        EXPECT_TRUE(Fits_a_box(a->text[0])) << a->text[0];
    }
}

// Typed answers are lowercased before they are compared: a plain stored answer must be lower
// case; the scrambled ones are the scrambled forms of words the story gives away.
TEST(ScriptTexts, StoredAnswersMatchWhatThePlayerTypes) {
    std::set<std::string> scrambled;
    for (const Action* a : All_records()) {
        if (a->kind != ACT_ASK) continue;
        const std::string answer = a->text[1];
        if (a->n[0] != 0) {
            scrambled.insert(answer);
            continue;
        }
        EXPECT_FALSE(answer.empty()) << a->text[0];
        for (char c : answer) EXPECT_FALSE(c >= 'A' && c <= 'Z') << answer;
    }
    std::set<std::string> expected;
    for (const char* word : {"key", "chop", "red", "whistle", "trap"}) {
        std::string typed = word;
        Scramble_answer(typed.data());
        expected.insert(typed);
    }
    EXPECT_EQ(scrambled, expected);
}

struct Tune_size {
    int characters = 0;
    int notes = 0;
    int rests = 0;
    int steps = 0;
    int lowest_octave = 99;
    int highest_octave = -99;
};

// Reads a note string the way the tune player does, from its start values (octave 3, length 3).
Tune_size Measure(const std::string& tune) {
    Tune_size size;
    size.characters = static_cast<int>(tune.size());
    int octave = 3;
    int length = 3;
    for (size_t i = 0; i < tune.size(); ++i) {
        const char c = tune[i];
        if (c == 'O') {
            octave = tune[++i] - '0';
        } else if (c == 'L') {
            length = std::max(tune[++i] - '0', 1);
        } else if (c == '<') {
            ++octave;
        } else if (c == '>') {
            --octave;
        } else if (c == '.') {
            ++size.rests;
            size.steps += length;
        } else if (c >= 'A' && c <= 'G') {
            ++size.notes;
            size.steps += length;
            size.lowest_octave = std::min(size.lowest_octave, octave);
            size.highest_octave = std::max(size.highest_octave, octave);
            if (i + 1 < tune.size() && (tune[i + 1] == '#' || tune[i + 1] == 'b')) ++i;
        } else {
            ADD_FAILURE() << "character " << c << " at " << i;
        }
    }
    return size;
}

TEST(Tunes, StoredTunesHaveTheirSizes) {
    struct Case {
        const char* name;
        const char* tune;
        int characters, notes, rests, steps, lowest_octave, highest_octave;
    };
    const Case cases[] = {
        {"opening", opening_tune, 360, 180, 26, 336, 0, 2},
        {"mummy", mummy_tune, 73, 32, 20, 68, 2, 4},
        {"whistle", whistle_tune, 25, 10, 1, 50, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tune_size s = Measure(c.tune);
        EXPECT_EQ(s.characters, c.characters);
        EXPECT_EQ(s.notes, c.notes);
        EXPECT_EQ(s.rests, c.rests);
        EXPECT_EQ(s.steps, c.steps);
        EXPECT_EQ(s.lowest_octave, c.lowest_octave);
        EXPECT_EQ(s.highest_octave, c.highest_octave);
        EXPECT_EQ(std::string(c.tune).back(), '.') << "a tune ends with a rest";
    }
    EXPECT_EQ(opening_tune[0], '.')
        << "the opening tune starts with a rest of the inherited length";
}

TEST(NewGame, MaximumScoreIs190) {
    Reset_world();
    EXPECT_EQ(Compute_max_score(), 190);
    EXPECT_EQ(world.score, 0);
}

}  // namespace
