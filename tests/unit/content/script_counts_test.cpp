// Counts the game's scripts from the tables themselves: takes every owner (entry lists,
// hotspots, near triggers, verb entries) and what they reach, as the saved games number it,
// and checks the numbers of lists and records, per owner and per kind, the records the owners
// share, and that every operand names something that exists.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "content/tables.h"
#include "world/screens.h"
#include "world/story_index.h"
#include "world/world.h"

namespace {

// Everything reachable from the owners.
struct Script_walk {
    std::set<Action_list> entry, hotspot, near, verb;  // lists held by each kind of owner
    int entry_screens = 0;
    int verb_entries_with_lists = 0;
    std::set<Action_list> lists;  // every list, direct or reached through operands
    std::set<const Action*> records;

    Script_walk() {
        for (int s = 0; s < screen_count; ++s) {
            int held = 0;
            for (const Action_list* l = entry_lists[s]; *l; ++l, ++held) entry.insert(*l);
            if (held) ++entry_screens;
        }
        for (int i = 0; hotspots[i].screen >= 0; ++i) hotspot.insert(hotspots[i].list);
        for (const Object& o : initial_objects) {
            if (o.near_actions) near.insert(o.near_actions);
            if (!o.verbs) continue;
            for (Verb_table v = o.verbs; *v; ++v) {
                if (!(*v)->actions) continue;
                verb.insert((*v)->actions);
                ++verb_entries_with_lists;
            }
        }
        // Every list and record the scripts can reach, as the story's index numbers them.
        const Story_index& numbering = The_story_index();
        lists.insert(numbering.lists.records.begin(), numbering.lists.records.end());
        records.insert(numbering.actions.records.begin(), numbering.actions.records.end());
    }

    std::set<Action_list> Direct() const {
        std::set<Action_list> direct;
        for (const auto* owners : {&entry, &hotspot, &near, &verb}) {
            direct.insert(owners->begin(), owners->end());
        }
        return direct;
    }
};

Script_walk Walk() { return Script_walk(); }

TEST(ScriptCounts, ListsPerOwner) {
    const Script_walk w = Walk();
    EXPECT_EQ(w.entry.size(), 18u);
    EXPECT_EQ(w.entry_screens, 10);
    EXPECT_EQ(w.hotspot.size(), 27u);
    EXPECT_EQ(w.near.size(), 4u);
    EXPECT_EQ(w.verb.size(), 29u);
    // One entry more than the design's 37: locking the open front door closes it as well.
    EXPECT_EQ(w.verb_entries_with_lists, 38);
    EXPECT_EQ(w.Direct().size(), 77u);
    // One list fewer than the design's 155: the butler walks in and makes for the hero whether
    // or not he has served the chop, so the two lists that chose a served butler's walk are
    // gone; one more: the laboratory's way out tests the machine's running mark first.
    EXPECT_EQ(w.lists.size(), 154u);
    EXPECT_EQ(w.lists.size() - w.Direct().size(), 77u);
}

TEST(ScriptCounts, EntryListsPerScreen) {
    const int expected[screen_count] = {5, 2, 0, 4, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    for (int s = 0; s < screen_count; ++s) {
        int held = 0;
        for (const Action_list* l = entry_lists[s]; *l; ++l) ++held;
        EXPECT_EQ(held, expected[s]) << "screen " << s;
    }
}

TEST(ScriptCounts, RecordsPerKind) {
    // One animation record more than the design's 62: the dog hides the chop he gnaws, so that
    // it cannot be taken again for its points. One list record fewer than the design's 12: the
    // bat cave's entry list starts the bats' loop with the loop's own re-queueing record, so
    // that the whistle's cancel stops it for good whenever it is blown. One bit-clearing record
    // in place of a state record: the butler's pending resets clear only his "offering" bit,
    // so that they cannot undo his "served". One bit-setting and one bit-clearing record more:
    // the machine marks itself running on the glass door, so that Igor starts no second run
    // on top of one under way. One place and one velocity record more: the boat's drift back
    // ends stopped at its mooring. One condition record fewer: the butler's entry no longer
    // asks whether he has served. One bit-testing record: the laboratory's way out stays
    // barred while the machine runs. One state record more: the dog is marked as fed when he
    // is thrown the chop, which calms him for good. 418 records in all.
    const std::map<int, int> expected = {
        {0, 11},  {1, 63}, {2, 45},  {3, 11},  {4, 12},  {5, 31}, {6, 6},  {7, 5},
        {8, 30},  {9, 20}, {10, 25}, {11, 26}, {12, 71}, {13, 9}, {14, 5}, {15, 1},
        {16, 16}, {17, 3}, {18, 2},  {19, 1},  {20, 1},  {21, 2}, {22, 2}, {23, 1},
        {24, 10}, {25, 1}, {26, 4},  {27, 1},  {28, 1},  {29, 2},
    };
    const Script_walk w = Walk();
    std::map<int, int> counted;
    for (const Action* a : w.records) ++counted[a->kind];
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(w.records.size(), 418u);
}

TEST(ScriptCounts, SharedRecordsAndTables) {
    // One swap record in the four ways in and out of the lake room and the dead end.
    std::set<const Action*> swaps;
    for (int i = 20; i <= 23; ++i) {
        for (Action_list a = hotspots[i].list; *a; ++a) {
            if ((*a)->kind == ACT_SWAP_LOOKS) swaps.insert(*a);
        }
    }
    EXPECT_EQ(swaps.size(), 1u);

    // One knock entry in the tables of seven doors.
    std::map<const Object_verb*, int> knocks;
    for (const Object& o : initial_objects) {
        if (!o.verbs) continue;
        for (Verb_table v = o.verbs; *v; ++v) {
            if ((*v)->verb_list->canonical() == std::string("knock")) ++knocks[*v];
        }
    }
    ASSERT_EQ(knocks.size(), 1u);
    EXPECT_EQ(knocks.begin()->second, 7);

    // The four bats of the bat cave share one near list; the shed door and the mummy's door
    // one verb table.
    for (int bat = 35; bat <= 37; ++bat) {
        EXPECT_EQ(initial_objects[bat].near_actions, initial_objects[34].near_actions);
    }
    EXPECT_EQ(initial_objects[26].verbs, initial_objects[39].verbs);

    // Screen 0's door-closing entry list is the front door's "close".
    Action_list close = nullptr;
    for (Verb_table v = initial_objects[1].verbs; *v; ++v) {
        if ((*v)->verb_list->canonical() == std::string("close ")) close = (*v)->actions;
    }
    EXPECT_EQ(Walk().entry.count(close), 1u);
}

// Every operand names something that exists: known kinds, objects, screens, bonuses, texts
// where the kind shows one, delays within the game's range.
TEST(ScriptCounts, OperandsAreInRange) {
    const Script_walk w = Walk();
    for (const Action* a : w.records) {
        EXPECT_GE(a->delay, 0);
        EXPECT_LE(a->delay, 2400);
        switch (a->kind) {
            case ACT_ANIMATE:
                EXPECT_GE(a->n[2], ANIM_HIDE);
                EXPECT_LE(a->n[2], ANIM_BACKWARD);
                [[fallthrough]];
            case ACT_PLACE:
            case ACT_VELOCITY:
            case ACT_CARRY:
            case ACT_AT_FEET:
            case ACT_SET_STATE:
            case ACT_PATH:
            case ACT_IF_STATE:
            case ACT_SEQUENCE:
            case ACT_SET_BITS:
            case ACT_CLEAR_BITS:
            case ACT_IF_BITS:
            case ACT_AT_HERO:
            case ACT_IF_IN_RECT:
            case ACT_ADD_POINTS:
            case ACT_SUB_POINTS:
            case ACT_IF_CARRIED:
                EXPECT_GE(a->n[0], 0);
                EXPECT_LT(a->n[0], object_count);
                break;
            case ACT_SWAP_LOOKS:
            case ACT_HEAD_FOR:
                for (int k = 0; k < 2; ++k) {
                    EXPECT_GE(a->n[k], 0);
                    EXPECT_LT(a->n[k], object_count);
                }
                break;
            case ACT_SCREEN:
            case ACT_IF_SCREEN:
                EXPECT_GE(a->n[0], 0);
                EXPECT_LT(a->n[0], screen_count);
                break;
            case ACT_BONUS:
                EXPECT_GE(a->n[0], 0);
                EXPECT_LT(a->n[0], bonus_count);
                break;
            case ACT_SAY:
            case ACT_TUNE: EXPECT_NE(a->text[0], nullptr); break;
            case ACT_ASK:
                EXPECT_NE(a->text[0], nullptr);
                EXPECT_NE(a->text[1], nullptr);
                break;
            case ACT_RUN_LIST: EXPECT_NE(a->list[0], nullptr); break;
            case ACT_BACKGROUND:
            case ACT_CANCEL_KIND:
            case ACT_GAME_OVER:
            case ACT_QUIT: break;
            default: ADD_FAILURE() << "record of kind " << a->kind << " no script uses";
        }
        if (a->kind == ACT_SEQUENCE) {
            const Object& o = initial_objects[a->n[0]];
            EXPECT_LT(a->n[1], o.sequence_count) << "object " << a->n[0];
        }
    }
}

// A screen's entry lists are queued at once: together they must fit the pool of 32 events.
TEST(ScriptCounts, EntryListsFitTheEventPool) {
    for (int s = 0; s < screen_count; ++s) {
        int events = 0;
        for (const Action_list* l = entry_lists[s]; *l; ++l) {
            for (Action_list a = *l; *a; ++a) ++events;
        }
        EXPECT_LE(events, 32) << "screen " << s;
    }
}

}  // namespace
