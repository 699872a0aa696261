// Fuzz target: a keystroke recording (playback.dat, records of a key and its tick) on arbitrary
// bytes, played back fast from the start of a game for a bounded number of passes. The game
// plays the keys at their ticks, ends the playback at a damaged record, or ends (a quit in the
// recording, a fatal error, a headless run whose keys ran out); nothing else.
#include "core/main_loop.h"
#include "fuzz/fuzz_support.h"
#include "input/input.h"
#include "input/recording.h"
#include "platform/headless/headless.h"

namespace {

constexpr int pass_limit = 400;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(true, recording_file_name);
    // As in a whole run of the headless game: once the recording has handed the keys back,
    // the first wait for a key nobody will type ends the run.
    platform::headless::End_run_when_keys_run_out();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Back_to_start();
    fuzz::Write_file(recording_file_name, data, size);
    fuzz::Run([] {
        Choose_key_source(KEYS_PLAYBACK, true);
        for (int pass = 0; pass < pass_limit && Playing_back(); ++pass) Main_pass();
    });
    return 0;
}
