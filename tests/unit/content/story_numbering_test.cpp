// The story's numbering as saved games know it: today's story is the last numbering of the
// history (its fingerprint and count), and each earlier numbering's runs carry its records
// onto the next one's. A content change that moves records fails here until a numbering
// and its migration are added to saves/story_numberings.cpp.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "content/scripts.h"
#include "saves/story_numberings.h"
#include "world/story.h"
#include "world/story_index.h"

namespace {

TEST(Story_numbering, TodaysStoryIsTheLastNumbering) {
    const Story_numbering& today = Current_numbering();
    EXPECT_EQ(Index_fingerprint(the_story), today.fingerprint)
        << "the story's records moved: add a numbering to saves/story_numberings.cpp with the "
           "way from the one before (tools/story-numbering), and the fingerprint it names here";
    EXPECT_EQ(The_story_index().actions.records.size(), today.action_count);
    EXPECT_TRUE(today.actions_to_next.empty());
}

// Each numbering's runs lie within its records and today's, and no two runs take a record or
// give one twice.
TEST(Story_numbering, EachNumberingMovesOntoTheNext) {
    const auto numberings = Story_numberings();
    for (std::size_t k = 0; k + 1 < numberings.size(); ++k) {
        const Story_numbering& from = numberings[k];
        const Story_numbering& to = numberings[k + 1];
        SCOPED_TRACE(k);
        std::vector<int> taken(from.action_count), given(to.action_count);
        for (const Records_moved& r : from.actions_to_next) {
            ASSERT_LE(r.from + r.count, from.action_count);
            ASSERT_LE(r.to + r.count, to.action_count);
            for (int i = 0; i < r.count; ++i) {
                EXPECT_EQ(taken[r.from + i]++, 0) << r.from + i;
                EXPECT_EQ(given[r.to + i]++, 0) << r.to + i;
            }
        }
    }
    EXPECT_EQ(Numbering_of(unmarked_numbering), &numberings[0]);
    EXPECT_EQ(Numbering_of(0), nullptr);  // a file's 0 names no numbering
    EXPECT_EQ(Unmarked_numberings().size(), 2u);
}

// The first numbering's records as today's: among them the machine's run, whose two new
// records moved the lake's and the caves' on; the butler's old choice on entering is gone; the
// whistle's cancel that files of numbering 1 imply is the bats' loop record, which the cave's
// entry list starts.
TEST(Story_numbering, TheFirstNumberingMovesOntoTodaysRecords) {
    const Story_numbering& first = *Numbering_of(1);
    const Story_numbering& b86d8f4 = Unmarked_numberings()[1];
    struct Case {
        const Story_numbering& from;
        int number, today;
    };
    const Case cases[] = {
        {first, 0, 0},       {first, 153, -1},    {first, 342, 341},   {first, 343, 344},
        {first, 388, 392},   {first, 412, 417},   {b86d8f4, 153, -1},  {b86d8f4, 343, 342},
        {b86d8f4, 345, 344}, {b86d8f4, 390, 392}, {b86d8f4, 414, 417},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Action_number_today(c.from, c.number), c.today)
            << c.from.action_count << " " << c.number;
    }
    ASSERT_EQ(first.cancels_implied.size(), 1u);
    const Cancel_implied& whistle = first.cancels_implied[0];
    EXPECT_EQ(whistle.bonus, 6);
    EXPECT_EQ(The_story_index().actions.records[Action_number_today(first, whistle.action)],
              &bats_attack_again.records[8]);
    EXPECT_EQ(bats_wake.list[12], &bats_attack_again.records[8]);
}

}  // namespace
