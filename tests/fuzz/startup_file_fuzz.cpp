// Fuzz target: the startup file (QUIB.BSF: a scrambled, checked header, then the exit text) on
// arbitrary bytes. Reading it either ends the game with a fatal error or gives a header whose
// fields stay inside their bounds, and the exit text is then printed as at quit; the header
// alone is read as --help reads it.
#include <string>

#include "files/startup_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(false, startup_file_name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Write_file(startup_file_name, data, size);
    Startup_header header;
    const bool sound = Read_startup_header(header);
    const bool started = fuzz::Run([] { Read_startup_file(); });
    // The game's reader also wants the whole exit text; the header's reader (for --help) only
    // the header: a file the game starts from has a sound header.
    if (started && !sound) __builtin_trap();
    if (!started) return 0;
    const std::string switch_word(Switch_word());
    const std::string distributor(Distributor());
    if (switch_word.size() > switch_word_size || distributor.size() > distributor_size)
        __builtin_trap();
    (void)Equal_ignoring_case(switch_word, "demo");
    fuzz::Run([] { Print_exit_text(); });
    return 0;
}
