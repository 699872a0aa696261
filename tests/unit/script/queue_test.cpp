// The event queue: due order, equal times, delays counted from the queueing, events queued
// during a run, loops, the pool's limit and the links that hold it together.
#include <gtest/gtest.h>

#include "script_fixture.h"
#include "support/game_exit.h"

namespace {

// These tests drive the event queue by hand: actions go in through Queue_action or Queue_list,
// Set_clock picks the tick, and Run_due_events carries out what is due by then. Results are read
// from the pending chain, from object states or from the score. Events point at the test's own
// Action records, so order is checked by address and the records must stay in place while they are
// queued. Most tests end with Expect_links_whole, which catches damage that the visible order
// would not show.
class Queue_test : public Script_test {
protected:
    // Checks the chain both ways and that every record is either pending or free.
    static void Expect_links_whole() {
        int pending = 0;
        const Event* last = nullptr;
        for (const Event* e = First_event(); e != nullptr; e = Next_event(e)) {
            // The head must link back to nothing, as `last` is still null there; each later event
            // must link back to the one just visited.
            EXPECT_EQ(Event_at(e->prev), last);
            if (last != nullptr) {
                EXPECT_LE(last->due, e->due);
            }
            last = e;
            ++pending;
        }
        // With an empty chain `last` stays null, so the tail must be a null link too.
        EXPECT_EQ(Event_at(queue.queue_tail), last);
        int free = 0;
        for (const Event* e = Event_at(queue.free_events); e != nullptr; e = Next_event(e)) ++free;
        // A lost record makes the sum too small; one that sits in both chains is counted twice and
        // makes it too large.
        EXPECT_EQ(pending + free, event_pool_size);
    }
};

struct Order_case {
    const char* name;
    std::vector<int16_t> delays;  // one list, queued at tick 0
    // For delays 5, 0, 5, 0 this is 1, 3, 0, 2: the two due at 0 come first, and each pair keeps
    // its queueing order.
    std::vector<int> order;       // indices of the actions from the head
};

TEST_F(Queue_test, KeepsDueOrderAndQueueingOrderForEqualTimes) {
    const Order_case cases[] = {
        {"in order", {0, 0, 5}, {0, 1, 2}},
        {"equal times interleaved", {5, 0, 5, 0}, {1, 3, 0, 2}},
        {"reversed", {3, 2, 1, 0}, {3, 2, 1, 0}},
        {"earlier one goes first", {7, 7, 2}, {2, 0, 1}},
        {"negative delays count as 0", {-4, 0, -1, 1}, {0, 1, 2, 3}},
    };
    for (const Order_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing here runs the events, so the previous case's would still be pending and point at
        // actions that are gone.
        Init_queue();
        std::vector<Action> actions;
        for (int16_t d : c.delays) actions.push_back(Make_action(ACT_NOTHING, d));
        // Queueing waits until the vector is full, because a growing vector moves its records and
        // would leave queued events with stale pointers.
        for (Action& a : actions) Queue_action(a);
        const std::vector<const Action*> pending = Pending();
        ASSERT_EQ(pending.size(), c.order.size());
        for (size_t i = 0; i < c.order.size(); ++i) EXPECT_EQ(pending[i], &actions[c.order[i]]);
        for (const Event* e = First_event(); e != nullptr; e = Next_event(e)) {
            // The clock is at 0, so due equals the delay, with negatives raised to 0; a bare cast
            // of -4 would give 4294967292.
            EXPECT_EQ(e->due, static_cast<uint32_t>(std::max<int16_t>(e->action->delay, 0)));
            EXPECT_EQ(e->screen_bound, 1);
        }
        Expect_links_whole();
    }
}

TEST_F(Queue_test, EqualDueTimesFromDifferentReadingsKeepQueueingOrder) {
    Action first = Make_action(ACT_NOTHING, 10);
    Action second = Make_action(ACT_NOTHING, 5);
    Queue_action(first);
    // 0 + 10 and 5 + 5 both fall due at 10, so the shorter delay gains nothing.
    Set_clock(5);
    Queue_action(second);
    EXPECT_EQ(Pending(), (std::vector<const Action*>{&first, &second}));
    EXPECT_EQ(First_event()->due, 10u);
    EXPECT_EQ(Event_at(queue.queue_tail)->due, 10u);
}

TEST_F(Queue_test, DelaysCountFromTheQueueingOfTheList) {
    Action a = Make_action(ACT_SET_STATE, 0, {1, 7});
    Action b = Make_action(ACT_SET_STATE, 0, {2, 7});
    Action c = Make_action(ACT_SET_STATE, 5, {3, 7});
    Test_list list{&a, &b, &c};
    Set_clock(100);
    Queue_list(list.list());

    Run_due_events();
    EXPECT_EQ(world.objects[1].state, 7);
    EXPECT_EQ(world.objects[2].state, 7);
    EXPECT_EQ(world.objects[3].state, 0);
    // Queued at 100, the third action is due at 105: one tick earlier it must still wait.
    Set_clock(104);
    Run_due_events();
    EXPECT_EQ(world.objects[3].state, 0);
    Set_clock(105);
    Run_due_events();
    EXPECT_EQ(world.objects[3].state, 7);
    EXPECT_EQ(First_event(), nullptr);
    Expect_links_whole();
}

TEST_F(Queue_test, ZeroDelayActionQueuedDuringARunRunsInThatRunAfterThoseDue) {
    Action later_value = Make_action(ACT_SET_STATE, 0, {1, 2});
    Test_list inner{&later_value};
    Action run_inner = Make_action(ACT_RUN_LIST, 0);
    run_inner.list[0] = inner.list();
    Action first_value = Make_action(ACT_SET_STATE, 0, {1, 1});
    Action not_yet = Make_action(ACT_SET_STATE, 3, {2, 9});
    // run_inner queues later_value behind first_value, which is already due, so object 1 goes to 1
    // and then to 2.
    Test_list outer{&run_inner, &first_value, &not_yet};
    Queue_list(outer.list());

    Run_due_events();
    EXPECT_EQ(world.objects[1].state, 2) << "the queued action ran last, in the same run";
    EXPECT_EQ(Pending(), (std::vector<const Action*>{&not_yet}));
    Expect_links_whole();
}

TEST_F(Queue_test, ASelfQueueingListRepeatsEvery64Ticks) {
    world.objects[1].points = 1;
    Action count = Make_action(ACT_ADD_POINTS, 0, {1});
    Action again = Make_action(ACT_RUN_LIST, 64);
    Test_list loop{&count, &again};
    // The list can only be tied to itself once it exists; it holds a pointer to `again`, so this
    // late change is seen.
    again.list[0] = loop.list();
    Queue_list(loop.list());

    std::vector<uint32_t> runs_at;
    for (uint32_t t = 0; t <= 200; ++t) {
        Set_clock(t);
        const uint8_t before = world.score;
        Run_due_events();
        // A changed score marks a run of the list. The run at 192 queues the next for 256, beyond
        // the last tick tried.
        if (world.score != before) runs_at.push_back(t);
    }
    EXPECT_EQ(runs_at, (std::vector<uint32_t>{0, 64, 128, 192}));
    EXPECT_EQ(Pending().size(), 1u) << "only the re-queueing action waits";
    Expect_links_whole();
}

TEST_F(Queue_test, EmptyQueueAndEmptyOrNullListsChangeNothing) {
    Run_due_events();
    Queue_list(nullptr);
    // Holds the terminating null alone.
    Test_list empty{};
    Queue_list(empty.list());
    Run_due_events();
    EXPECT_EQ(First_event(), nullptr);
    EXPECT_EQ(Event_at(queue.queue_tail), nullptr);
    Expect_links_whole();
}

TEST_F(Queue_test, ThePoolHolds32PendingEventsAndThe33rdEndsTheProgram) {
    std::vector<Action> actions(33, Make_action(ACT_NOTHING, 10));
    for (int i = 0; i < 32; ++i) Queue_action(actions[i]);
    EXPECT_EQ(Event_at(queue.free_events), nullptr);
    Expect_links_whole();

    const Exit_seen outcome = See_exit([&] { Queue_action(actions[32]); });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "Fatal error: Get_queue\n");
}

TEST_F(Queue_test, FreedRecordsAreReused) {
    std::vector<Action> actions(32, Make_action(ACT_NOTHING, 0));
    // Three rounds need 96 records from a pool of 32, so the second round already depends on those
    // freed by the first.
    for (int round = 0; round < 3; ++round) {
        for (Action& a : actions) Queue_action(a);
        Run_due_events();
        EXPECT_EQ(First_event(), nullptr);
    }
    Expect_links_whole();
}

TEST_F(Queue_test, FreeingAnEventBehindTheHeadKeepsTheChainWhole) {
    std::vector<Action> actions(4, Make_action(ACT_NOTHING, 0));
    for (Action& a : actions) Queue_action(a);
    Free_event(Next_event(First_event()));   // the second
    // The tail must move back to the third event, whose back link the line before has already
    // turned to the first.
    Free_event(Event_at(queue.queue_tail));  // the last
    EXPECT_EQ(Pending(), (std::vector<const Action*>{&actions[0], &actions[2]}));
    Expect_links_whole();
}

}  // namespace
