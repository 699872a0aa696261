// Entry of the game on the headless machine (recordings, tools, end-to-end tests): no one can
// type, so a run whose keys run out ends instead of waiting for ever.
#include "core/startup.h"
#include "platform/headless/headless.h"

int main(int argc, char** argv) {
    platform::headless::End_run_when_keys_run_out();
    return Game_main(argc, argv);
}
