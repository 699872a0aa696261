// A new game's clock, queue, world and switches for every script test, and small helpers to
// build action records and lists.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/game_state.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "input/recording.h"
#include "interpreter/interpreter.h"
#include "parser/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "support/engine_test.h"
#include "world/world.h"

// An Action_list built at run time: the records it refers to and the terminating null.
struct Test_list {
    std::vector<Action*> entries;
    explicit Test_list(std::initializer_list<Action*> actions) : entries(actions) {
        entries.push_back(nullptr);
    }
    Action_list list() const { return entries.data(); }
};

inline Action Make_action(int16_t kind, int16_t delay, std::initializer_list<int16_t> n = {}) {
    Action a;
    a.kind = kind;
    a.delay = delay;
    int i = 0;
    for (int16_t v : n) a.n[i++] = v;
    return a;
}

class Script_test : public Engine_test {
protected:
    void SetUp() override {
        Engine_test::SetUp();
        Empty_world();
    }

    static void Set_clock(uint32_t tick) { game_clock.ticks = tick; }

    // The actions pending, from the head.
    static std::vector<const Action*> Pending() {
        std::vector<const Action*> actions;
        for (const Event* e = First_event(); e != nullptr; e = Next_event(e))
            actions.push_back(e->action);
        return actions;
    }
};
