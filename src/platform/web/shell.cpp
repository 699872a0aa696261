// The boss key in the browser: there is no shell to run, so the game's picture gives way to a
// plain text screen until the player presses a key.
#include <emscripten.h>

#include "platform/web/web_machine.h"

namespace platform {

namespace {

// clang-format off
EM_JS(void, Show_boss_screen, (bool on), { Module.glomwickPage.showBossScreen(on); });
// clang-format on

}  // namespace

void Run_shell() {
    Show_boss_screen(true);
    web::machine.keys.Clear();
    Read_key();
    Show_boss_screen(false);
}

void Start_up_moment(const char*, bool) {}

void Running_flat_out(bool) {}

}  // namespace platform
