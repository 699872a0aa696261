// Fuzz target: the help file (help.dat, pages separated by "#" lines) on arbitrary bytes. The
// viewer shows it page by page, each box answered with Enter, and returns after the last page
// or ends the game with a fatal error (a page too big for a box).
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "text/help_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(true, help_file_name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Back_to_start();
    fuzz::Write_file(help_file_name, data, size);
    platform::headless::Set_idle_hook([] {
        if (platform::headless::Keys_waiting() == 0)
            platform::headless::Feed_keys({platform::KEY_ENTER});
    });
    fuzz::Run([] { Show_help_file(); });
    return 0;
}
