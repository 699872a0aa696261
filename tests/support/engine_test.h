// The one base of the engine's test fixtures: every test starts on a fresh headless machine
// (no keys, nothing watching its waits, the virtual clock at 0) with a fresh game, and lets go
// of the waits when it ends. A fixture goes on from there with what it needs: an empty world
// in graphics mode for a test that places its own objects, or the program's start-up.
#pragma once

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/startup.h"
#include "display/graphics.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "world/world.h"

namespace test_support {

// A fresh headless machine and a fresh game.
inline void Fresh_game() {
    platform::headless::Reset();
    New_game();
}

// A fresh game started as a tool starts it, in the current directory: no command line, keys
// from the keyboard, nothing recorded.
inline void Start_fresh_game() {
    Fresh_game();
    platform::Init(platform::Options{});
    Start_up(RUN_TOOL);
}

}  // namespace test_support

class Engine_test : public ::testing::Test {
protected:
    void SetUp() override { test_support::Fresh_game(); }
    void TearDown() override { platform::headless::Set_idle_hook(nullptr); }

    // Graphics mode on, and every object as a default Object, for a test that makes its own.
    static void Empty_world() {
        gfx::_setvideomode(gfx::MRES16COLOR);
        world = World_state{};
    }
};
