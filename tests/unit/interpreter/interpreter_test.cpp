// The action interpreter: what each kind does to the world, the conditions, the kinds that
// steer the run, and the fatal error for a record of no known kind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/scripts.h"
#include "support/game_exit.h"
#include "unit/script/script_fixture.h"
#include "world/story_index.h"

namespace {

// Runs single script actions through the event queue against the global world state and checks
// what each one leaves behind. Most tests build an Action, hand it to Run, which queues it and
// runs what is due, and then read objects, score, sound or screen state. Tests that must see which
// list was chosen call Do_action on the first event instead, so that the chosen list stays
// pending. The queue refers to actions by address, so each action has to outlive its events.
// World, queue, keyboard and clock are shared globals, which is why looping tests reset what an
// earlier case could have changed.
class Interpreter_test : public Script_test {
protected:
    // Queues one action at the clock now and runs everything due.
    static void Run(Action& a) {
        // The action is queued by reference and should have delay 0. One with a delay stays
        // pending after Run returns, still pointing at the caller's object.
        Queue_action(a);
        Run_due_events();
    }
};

// One action and the test its result must pass. The predicate sees object 1 only, so each action
// in the table names object 1 as its first operand.
struct Field_case {
    const char* name;
    Action action;
    std::function<bool(const Object&)> holds;  // checked on object 1
};

// Several operands are wider than the field they set, to show the cut to 8 bits: 0x0103 gives 3
// cycles, 0x0142 gives state 0x42, and 0x00FB is 251, which read as a signed byte is -5. The bit
// cases start from state 0x11: setting 0x06 gives 0x17, clearing 0x03 gives 0x10. The drop point
// comes from the hero at (60, 70) with a frame whose y2 is 30: 70 + 30 - 1 = 99, and x is 60 - 1 =
// 59.
TEST_F(Interpreter_test, OrdinaryKindsSetTheirFields) {
    Frame standing{};
    standing.y2 = 30;
    Frame walking_up{};
    const Field_case cases[] = {
        {"animate takes the low byte of cycles",
         Make_action(ACT_ANIMATE, 0, {1, 0x0103, ANIM_BACKWARD}),
         [](const Object& o) { return o.cycles == 3 && o.anim_mode == ANIM_BACKWARD; }},
        {"place", Make_action(ACT_PLACE, 0, {1, -12, 150}),
         [](const Object& o) { return o.x == -12 && o.y == 150; }},
        {"velocity bytes are signed", Make_action(ACT_VELOCITY, 0, {1, 0x00FB, -4}),
         [](const Object& o) { return o.vx == -5 && o.vy == -4; }},
        {"carry", Make_action(ACT_CARRY, 0, {1, 1}),
         [](const Object& o) { return o.carried == 1; }},
        {"set state", Make_action(ACT_SET_STATE, 0, {1, 0x0142}),
         [](const Object& o) { return o.state == 0x42; }},
        {"path with speeds", Make_action(ACT_PATH, 0, {1, PATH_CHASE, 3, -2}),
         [](const Object& o) { return o.path == PATH_CHASE && o.speed_x == 3 && o.speed_y == -2; }},
        {"set bits", Make_action(ACT_SET_BITS, 0, {1, 0x06}),
         [](const Object& o) { return o.state == 0x17; }},
        {"clear bits", Make_action(ACT_CLEAR_BITS, 0, {1, 0x03}),
         [](const Object& o) { return o.state == 0x10; }},
        {"at hero", Make_action(ACT_AT_HERO, 0, {1}),
         [](const Object& o) { return o.x == 60 && o.y == 70 && o.screen == 4; }},
        {"at feet: the drop point", Make_action(ACT_AT_FEET, 0, {1}),
         [](const Object& o) { return o.x == 59 && o.y == 99 && o.screen == 4; }},
        {"sequence", Make_action(ACT_SEQUENCE, 0, {1, 3}),
         [&](const Object& o) { return o.frame == &walking_up; }},
    };
    for (const Field_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so that a value left by an earlier action cannot satisfy a
        // later predicate. The hero and object 1 must be set up again after it.
        world = World_state{};
        hero().x = 60;
        hero().y = 70;
        hero().screen = 4;
        hero().frame = &standing;
        world.objects[1].state = 0x11;
        // Slot 3 is what the sequence case selects; its predicate compares with the address of
        // this same frame.
        world.objects[1].sequences[3].first = &walking_up;
        Action a = c.action;
        Run(a);
        EXPECT_TRUE(c.holds(world.objects[1]));
    }
}

// The arrange step runs after the world has been reset and sets only what the condition reads.
// first_list says whether list 0 or list 1 must be the one queued.
struct Condition_case {
    const char* name;
    Action action;
    std::function<void()> arrange;
    bool first_list;
};

// A bits test needs the whole mask: 0x0F & 0x05 is 0x05 and matches, while 0x04 & 0x05 is 0x04 and
// does not. Mask 0x100 has no bit in common with 0xFF, so it fails, and mask 0 asks for nothing,
// so it holds. The rectangle includes its edges: (10, 40) is inside 10, 20, 30, 40 and (10, 41) is
// not. Object 1 has no frame here, so its foot point is simply its x and y.
TEST_F(Interpreter_test, ConditionsQueueOneOfTwoLists) {
    const Condition_case cases[] = {
        {"state equal", Make_action(ACT_IF_STATE, 0, {1, 5}), [] { world.objects[1].state = 5; },
         true},
        {"state differs", Make_action(ACT_IF_STATE, 0, {1, 5}), [] { world.objects[1].state = 4; },
         false},
        {"bits all set", Make_action(ACT_IF_BITS, 0, {1, 0x05}),
         [] { world.objects[1].state = 0x0F; }, true},
        {"bits partly set", Make_action(ACT_IF_BITS, 0, {1, 0x05}),
         [] { world.objects[1].state = 0x04; }, false},
        {"mask 0 always matches", Make_action(ACT_IF_BITS, 0, {1, 0}),
         [] { world.objects[1].state = 0; }, true},
        {"mask above 255 never matches", Make_action(ACT_IF_BITS, 0, {1, 0x100}),
         [] { world.objects[1].state = 0xFF; }, false},
        {"screen equal", Make_action(ACT_IF_SCREEN, 0, {3}), [] { hero().screen = 3; }, true},
        {"screen differs", Make_action(ACT_IF_SCREEN, 0, {3}), [] { hero().screen = 2; }, false},
        {"carried", Make_action(ACT_IF_CARRIED, 0, {1}), [] { world.objects[1].carried = 1; },
         true},
        {"not carried", Make_action(ACT_IF_CARRIED, 0, {1}), [] {}, false},
        {"foot point on the corner", Make_action(ACT_IF_IN_RECT, 0, {1, 10, 20, 30, 40}),
         [] {
             world.objects[1].x = 10;
             world.objects[1].y = 40;
         },
         true},
        {"foot point one below", Make_action(ACT_IF_IN_RECT, 0, {1, 10, 20, 30, 40}),
         [] {
             world.objects[1].x = 10;
             world.objects[1].y = 41;
         },
         false},
    };
    for (const Condition_case& c : cases) {
        SCOPED_TRACE(c.name);
        world = World_state{};
        // Events point at actions that are local to one pass of this loop, so the queue is emptied
        // before the next pass builds new ones.
        Init_queue();
        c.arrange();
        // Both marks write to object 2, which no arrange step touches. State 1 means the first
        // list ran, 2 the second, and 0 would mean that neither did.
        Action if_first = Make_action(ACT_SET_STATE, 0, {2, 1});
        Action if_second = Make_action(ACT_SET_STATE, 0, {2, 2});
        Test_list first{&if_first};
        Test_list second{&if_second};
        Action a = c.action;
        // Lists follow the numeric operands; the rectangle test has five of them.
        a.list[0] = first.list();
        a.list[1] = second.list();
        // One call covers both steps: the condition queues the chosen list at the current clock,
        // and its mark, having no delay, runs in the same pass.
        Run(a);
        EXPECT_EQ(world.objects[2].state, c.first_list ? 1 : 2);
    }
}

// Neither action has its lists filled in. For the condition it does not matter which way it goes,
// as both lists are null and the queue must stay empty.
TEST_F(Interpreter_test, ANullListQueuesNothing) {
    Action run = Make_action(ACT_RUN_LIST, 0);
    Action choose = Make_action(ACT_IF_CARRIED, 0, {1});
    Run(run);
    Run(choose);
    EXPECT_EQ(First_event(), nullptr);
}

// Cancelling is recorded apart from the action: Kind_in_play reports ACT_NOTHING while the
// record's own kind stays ACT_RUN_LIST. That lets the shared script content stay unchanged and
// lets Reset_scripts bring the loop back.
TEST_F(Interpreter_test, CancellingKind0EndsALoopForGood) {
    // The house's eyes: eight blinks, then the list queues itself again after 64 ticks.
    const Action& again = *house_eyes.list[8];
    // The rest of the test depends on entry 8 being the one that queues the list again, so a
    // change in the content stops it here.
    ASSERT_EQ(again.kind, ACT_RUN_LIST);
    Action cancel = Make_action(ACT_CANCEL_KIND, 0, {ACT_RUN_LIST});
    Test_list stop{&cancel};

    Queue_list(house_eyes.list);
    Run_due_events();
    // Tick 30 is before the 64 ticks are up, so the re-queueing event is still pending when the
    // cancel action runs.
    Set_clock(30);
    Run_due_events();
    Queue_list(stop.list());
    Run_due_events();
    EXPECT_EQ(Kind_in_play(again), ACT_NOTHING);
    EXPECT_EQ(again.kind, ACT_RUN_LIST) << "the content itself stays as built";
    EXPECT_EQ(Kind_in_play(*house_eyes.list[0]), ACT_ANIMATE);

    // The pending re-queueing does nothing; queueing the list again (the screen entered again)
    // blinks once and never repeats.
    Set_clock(64);
    Run_due_events();
    EXPECT_EQ(First_event(), nullptr);
    Queue_list(house_eyes.list);
    int blinks = 0;
    // Blinks are counted before the events run, because running takes them off the queue. The walk
    // stops at the first event not yet due, which relies on the queue being in order of due time.
    // A loop still alive would repeat every 64 ticks and push the count well past 8 before tick
    // 400.
    for (uint32_t t = 64; t < 400; ++t) {
        Set_clock(t);
        for (const Event* e = First_event(); e != nullptr && e->due <= t; e = Next_event(e)) {
            blinks += e->action->kind == ACT_ANIMATE;
        }
        Run_due_events();
    }
    EXPECT_EQ(blinks, 8);
    EXPECT_EQ(First_event(), nullptr);

    // A new game's scripts have nothing cancelled.
    Reset_scripts();
    EXPECT_EQ(Kind_in_play(again), ACT_RUN_LIST);
}

// The set of cancelled records has a fixed size, so script_record_limit has to be raised when the
// scripts grow beyond it.
TEST_F(Interpreter_test, EveryScriptRecordHasRoomInTheCancelledSet) {
    EXPECT_LE(The_story_index().actions.records.size(),
              static_cast<std::size_t>(script_record_limit));
}

// The swap exchanges all four sequence slots, whatever the counts say: the hero's slot 1 becomes
// null because object 19 filled only slot 0. Each object then shows the first frame of its new
// sequence 0.
TEST_F(Interpreter_test, SwappingLooksTwiceRestoresBothAndClearsTheSwap) {
    Frame hero_frames[4]{};
    Frame costume_frame{};
    for (int i = 0; i < 4; ++i) hero().sequences[i] = {1, &hero_frames[i]};
    // Starting on frame 2 shows that the current frame is not remembered: after swapping back the
    // hero stands on frame 0.
    hero().frame = &hero_frames[2];
    world.objects[19].sequences[0] = {1, &costume_frame};
    world.objects[19].sequence_count = 1;
    hero().sequence_count = 4;

    Action swap = Make_action(ACT_SWAP_LOOKS, 0, {0, 19});
    Run(swap);
    EXPECT_EQ(hero().frame, &costume_frame);
    EXPECT_EQ(hero().sequences[1].first, nullptr);
    EXPECT_EQ(world.objects[19].frame, &hero_frames[0]);
    EXPECT_EQ(world.objects[19].sequences[3].first, &hero_frames[3]);
    EXPECT_EQ(hero().sequence_count, 4) << "counts are not exchanged";
    EXPECT_EQ(world.swapped_with, 19);

    // The same action undoes itself, and swapped_with returns to 0, meaning that no swap is in
    // force.
    Run(swap);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hero().sequences[i].first, &hero_frames[i]);
    EXPECT_EQ(hero().frame, &hero_frames[0]);
    EXPECT_EQ(world.objects[19].frame, &costume_frame);
    EXPECT_EQ(world.swapped_with, 0);
}

// 250 + 15 is 265, which in 8 bits is 265 - 256 = 9. The awarded flag stops a second run from
// adding the points again.
TEST_F(Interpreter_test, ABonusCountsOnceAndAnAwardedOneLeavesTheStatusLineAlone) {
    world.bonuses[3] = {15, 0};
    world.score = 250;
    Action bonus = Make_action(ACT_BONUS, 0, {3});
    Run(bonus);
    EXPECT_EQ(world.score, 9) << "8-bit score wraps";
    EXPECT_EQ(world.bonuses[3].awarded, 1);

    // With all pages blank beforehand, a redrawn status line would show up as a nonzero byte.
    for (auto& page : platform::video.pages) page = platform::Page{};
    Run(bonus);
    EXPECT_EQ(world.score, 9);
    for (const auto& page : platform::video.pages) {
        for (const auto& plane : page.planes) {
            for (uint8_t byte : plane) ASSERT_EQ(byte, 0) << "the status line was drawn again";
        }
    }
}

// The score goes from 0 to 10, back to 0, and then 10 below zero, which wraps to 256 - 10 = 246.
TEST_F(Interpreter_test, PointsAreAddedAndTakenIn8Bits) {
    world.objects[5].points = 10;
    Action add = Make_action(ACT_ADD_POINTS, 0, {5});
    Action sub = Make_action(ACT_SUB_POINTS, 0, {5});
    Run(add);
    EXPECT_EQ(world.score, 10);
    Run(sub);
    Run(sub);
    EXPECT_EQ(world.score, 246);
}

// Object 1 starts at (ax, ay) and heads for object 2 at (bx, by). sx and sy are speeds without
// direction; vx and vy are the signed result.
struct Heading_case {
    const char* name;
    int16_t ax, ay, bx, by;
    int8_t sx, sy;
    int8_t vx, vy;
};

// The axis with the larger distance gets its full speed, and the other gets its own speed scaled
// by the ratio of the distances. For 30 left and 60 up with speeds 6 and 4, vy is -4 and vx is 6 *
// 30 / 60 = 3 to the left. For 100 right and 10 down, 4 * 10 / 100 is 0.4, which becomes 0. With
// both distances 0 there is nothing to divide by, and the velocity must be 0.
TEST_F(Interpreter_test, HeadingForAnotherObjectGivesAStraightLineVelocity) {
    const Heading_case cases[] = {
        {"straight up", 100, 100, 100, 50, 5, 4, 0, -4},
        {"straight down", 100, 100, 100, 150, 5, 4, 0, 4},
        {"right, a little down", 100, 100, 200, 150, 5, 4, 5, 2},
        {"right, so little down it rounds to 0", 100, 100, 200, 110, 5, 4, 5, 0},
        {"left and up, steeper", 100, 100, 70, 40, 6, 4, -3, -4},
        {"equal distances go by the vertical rule", 100, 100, 80, 120, 6, 4, -6, 4},
        {"same column and row", 100, 100, 100, 100, 5, 4, 0, 0},
    };
    for (const Heading_case& c : cases) {
        SCOPED_TRACE(c.name);
        world = World_state{};
        world.objects[1].x = c.ax;
        world.objects[1].y = c.ay;
        world.objects[2].x = c.bx;
        world.objects[2].y = c.by;
        Action head = Make_action(ACT_HEAD_FOR, 0, {1, 2, c.sx, c.sy});
        Run(head);
        EXPECT_EQ(world.objects[1].path, PATH_SCRIPTED);
        EXPECT_EQ(world.objects[1].vx, c.vx);
        EXPECT_EQ(world.objects[1].vy, c.vy);
    }
}

// The frame's x1 and y1 are added to the position before the distances are taken. Without them
// object 1 would be 10 left of its target and 40 below it, and vx would come out as 5 * 10 / 40,
// cut to 1, instead of 0.
TEST_F(Interpreter_test, HeadingCountsFromTheCornersOfTheCurrentFrames) {
    Frame a_frame{};
    a_frame.x1 = 10;
    a_frame.y1 = 20;
    world.objects[1].frame = &a_frame;
    world.objects[1].x = 90;  // corner (100, 120)
    world.objects[1].y = 100;
    world.objects[2].x = 100;  // corner (100, 60): straight above
    world.objects[2].y = 60;
    Action head = Make_action(ACT_HEAD_FOR, 0, {1, 2, 5, 4});
    Run(head);
    EXPECT_EQ(world.objects[1].vx, 0);
    EXPECT_EQ(world.objects[1].vy, -4);
}

TEST_F(Interpreter_test, GameOverTuneAndBackgroundSetTheirSwitches) {
    const char* notes = "O3L2CDE";
    Action tune = Make_action(ACT_TUNE, 0);
    tune.text[0] = notes;
    Action over = Make_action(ACT_GAME_OVER, 0);
    // The colour is split over two 16-bit operands, low word first: 0x0000 and 0x002A make
    // 0x2A0000.
    Action blue = Make_action(ACT_BACKGROUND, 0, {0x0000, 0x002A});
    sound.octave = 5;
    Run(tune);
    Run(over);
    Run(blue);
    // This compares pointers, not characters: the player keeps the action's own string, which must
    // therefore live as long as the tune. The O3 in it has not been acted on yet, so the octave is
    // still 5.
    EXPECT_EQ(sound.tune, notes);
    EXPECT_EQ(sound.octave, 5) << "nothing else of the player changes";
    EXPECT_EQ(core.game_over, 1);
    EXPECT_EQ(gfx::_getbkcolor(), 0x2A0000);
}

struct Ask_case {
    const char* name;
    const char* answer;  // as a plain answer; scrambled first when `scrambled`
    bool scrambled;
    const char* typed;
    bool right;
};

// A plain answer may stand anywhere in the line and in either case, so an empty one matches
// whatever is typed. The scrambled cases cover the answer at the start of the line, with or
// without words after it.
TEST_F(Interpreter_test, AQuestionMatchesItsAnswerAnywhereInTheTypedLine) {
    const Ask_case cases[] = {
        {"the answer alone", "moon", false, "moon", true},
        {"inside a longer line, in capitals", "moon", false, "I think it is the MOON, yes", true},
        {"only part of the answer", "moon", false, "moo", false},
        {"another answer", "moon", false, "sun", false},
        {"an empty answer matches anything", "", false, "whatever", true},
        {"an empty line", "moon", false, "", false},
        {"scrambled, typed the same", "moon", true, "Moon", true},
        {"scrambled, words after it", "moon", true, "moon it is", true},
        {"scrambled, only part", "moon", true, "moo", false},
    };
    for (const Ask_case& c : cases) {
        SCOPED_TRACE(c.name);
        Init_queue();
        std::string stored = c.answer;
        // Scrambles the string in place. The action keeps only a pointer to it, so the string has
        // to stay alive until the question is answered.
        if (c.scrambled) Scramble_answer(stored.data());
        Action right_mark = Make_action(ACT_SET_STATE, 0, {2, 1});
        Action wrong_mark = Make_action(ACT_SET_STATE, 0, {2, 2});
        Test_list right{&right_mark};
        Test_list wrong{&wrong_mark};
        Action ask = Make_action(ACT_ASK, 0, {c.scrambled ? int16_t{1} : int16_t{0}});
        ask.text[0] = "What rises at night?";
        ask.text[1] = stored.c_str();
        ask.list[0] = right.list();
        ask.list[1] = wrong.list();

        // The player types the answer once the question is on view; the first key also closes
        // the box and is the first character of the answer.
        const std::string line = std::string(c.typed) + "\n";
        // The idle hook can be called many times while the question waits. The shared flag lets it
        // feed the line once, and keeps its value even if the hook is copied.
        auto typed = std::make_shared<bool>(false);
        platform::headless::Set_idle_hook([line, typed] {
            if (*typed) return;
            *typed = true;
            platform::headless::Feed_text(line);
        });
        Queue_action(ask);
        // Called directly rather than through Run_due_events, which would also run the chosen mark
        // and leave nothing in the queue to inspect.
        Do_action(First_event());
        // Removed before the first ASSERT, since a failing one returns at once and would leave the
        // hook in place for later tests.
        platform::headless::Set_idle_hook(nullptr);
        ASSERT_NE(First_event(), nullptr);
        EXPECT_EQ(First_event()->action, c.right ? &right_mark : &wrong_mark);
        EXPECT_EQ(Next_event(First_event()), nullptr);
        EXPECT_EQ(platform::headless::Keys_waiting(), 0);
        EXPECT_EQ(gfx::_gettextposition().row, 25);
        EXPECT_EQ(gfx::_gettextposition().col, 2) << "the prompt line is cleared";
    }
}

// A half-typed command must neither mix with the answer nor be lost: with the two joined, the line
// would start with "go n". The cursor ends in column 6, after one column of prompt and four
// characters.
TEST_F(Interpreter_test, AQuestionIsAnsweredOnAnEmptyPromptAndTheHalfTypedLineComesBack) {
    std::snprintf(keyboard.command_line, sizeof keyboard.command_line, "go n");
    // The length is stored apart from the text and has to agree with it.
    keyboard.line_length = 4;
    Action right_mark = Make_action(ACT_SET_STATE, 0, {2, 1});
    Action wrong_mark = Make_action(ACT_SET_STATE, 0, {2, 2});
    Test_list right{&right_mark};
    Test_list wrong{&wrong_mark};
    Action ask = Make_action(ACT_ASK, 0, {0});
    ask.text[0] = "What rises at night?";
    ask.text[1] = "moon";
    ask.list[0] = right.list();
    ask.list[1] = wrong.list();
    auto typed = std::make_shared<bool>(false);
    platform::headless::Set_idle_hook([typed] {
        if (*typed) return;
        *typed = true;
        platform::headless::Feed_text("moon\n");
    });
    Queue_action(ask);
    Do_action(First_event());
    platform::headless::Set_idle_hook(nullptr);
    ASSERT_NE(First_event(), nullptr);
    EXPECT_EQ(First_event()->action, &right_mark) << "the half-typed line is not in the answer";
    EXPECT_STREQ(keyboard.command_line, "go n");
    EXPECT_EQ(keyboard.line_length, 4);
    EXPECT_EQ(gfx::_gettextposition().row, 25);
    EXPECT_EQ(gfx::_gettextposition().col, 6) << "typing goes on behind the line shown again";
}

// Covers three kinds of event that must not survive a screen change: one due at the same tick but
// queued after it, one later in the same list, and one queued on its own beforehand.
TEST_F(Interpreter_test, AScreenChangeEndsTheRunAndDiscardsTheRestOfTheList) {
    // The screen change loads the new screen's pictures from the data directory.
    const std::filesystem::path kept = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back right after the run,
    // before any check.
    std::filesystem::current_path(GLOMWICK_DATA_DIR);
    // Entry lists would queue events of their own, and the check for an empty queue would no
    // longer show that the old ones were dropped.
    const int bedroom = 2;  // a screen without entry lists
    Action place_hero = Make_action(ACT_PLACE, 0, {0, 100, 120});
    Action change = Make_action(ACT_SCREEN, 0, {bedroom});
    Action same_time = Make_action(ACT_SET_STATE, 0, {1, 9});
    Action later = Make_action(ACT_SET_STATE, 5, {2, 9});
    Test_list list{&place_hero, &change, &same_time, &later};
    Action elsewhere = Make_action(ACT_SET_STATE, 3, {3, 9});
    Queue_action(elsewhere);
    Queue_list(list.list());

    Run_due_events();
    std::filesystem::current_path(kept);
    EXPECT_EQ(hero().x, 100) << "queue order: the hero is placed before the change";
    EXPECT_EQ(hero().y, 120);
    EXPECT_EQ(current_screen(), bedroom);
    EXPECT_EQ(world.objects[1].state, 0) << "the run ended at the change";
    EXPECT_EQ(First_event(), nullptr) << "everything pending was discarded";
    int free = 0;
    // Free events are chained through the same links as queued ones. Counting the full pool shows
    // that the discarded events were given back and not merely unlinked.
    for (const Event* e = Event_at(queue.free_events); e != nullptr; e = Next_event(e)) ++free;
    EXPECT_EQ(free, event_pool_size);
    // Tick 10 is past the due times 3 and 5, so either event would have fired by now had it
    // survived.
    Set_clock(10);
    Run_due_events();
    EXPECT_EQ(world.objects[2].state, 0);
    EXPECT_EQ(world.objects[3].state, 0);
}

// Looking up a name is harmless for a kind that does not exist: 30 gives "unknown" here, while
// running it ends the program.
TEST_F(Interpreter_test, NamesFeedTraces) {
    EXPECT_STREQ(Action_name(ACT_RUN_LIST), "run_list");
    EXPECT_STREQ(Action_name(ACT_IF_CARRIED), "if_carried");
    EXPECT_STREQ(Action_name(ACT_NOTHING), "nothing");
    EXPECT_STREQ(Action_name(30), "unknown");
}

struct Fatal_case {
    const char* name;
    Action action;
};

// Operands are checked against their tables as strictly as the kind itself, below zero as well as
// above. Sequence 4 is the first past the four slots, 0 to 3.
TEST_F(Interpreter_test, AnUnknownKindOrAnOperandOutsideItsTableEndsTheProgram) {
    const Fatal_case cases[] = {
        {"kind 30", Make_action(30, 0)},
        {"kind 254", Make_action(254, 0)},
        {"kind -1", Make_action(-1, 0)},
        {"object 53", Make_action(ACT_SET_STATE, 0, {53, 1})},
        {"object -1", Make_action(ACT_PLACE, 0, {-1, 0, 0})},
        {"bonus 10", Make_action(ACT_BONUS, 0, {10})},
        {"sequence 4", Make_action(ACT_SEQUENCE, 0, {1, 4})},
        {"screen 16", Make_action(ACT_SCREEN, 0, {16})},
    };
    for (const Fatal_case& c : cases) {
        SCOPED_TRACE(c.name);
        Action a = c.action;
        // See_exit takes the exit and returns its status and output, so the loop can go on to the
        // next case.
        const Exit_seen outcome = See_exit([&] { Run(a); });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "Fatal error: Do_action\n");
    }
}

TEST_F(Interpreter_test, ScramblingAnyTypedAnswerKeepsItsLength) {
    // Every printable character at every position of a full answer scrambles to a nonzero code,
    // so a scrambled answer is never cut short.
    for (int ch = ' '; ch <= '~'; ++ch) {
        // A full answer made of one repeated character puts that character through every position
        // in a single call.
        std::string text(38, static_cast<char>(ch));
        const std::string plain = text;
        // The returned length would fall short of 38 if some position turned the character into a
        // zero, which ends a C string.
        EXPECT_EQ(Scramble_answer(text.data()), 38) << "character " << ch;
        EXPECT_NE(text, plain);
    }
    char empty[1] = "";
    EXPECT_EQ(Scramble_answer(empty), 0);
}

}  // namespace
