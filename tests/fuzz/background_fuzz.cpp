// Fuzz target: a screen's background file (.ART, a PCX image of 320 x 200 in 16 colours) on
// arbitrary bytes. The reader either refuses the file with a fatal error naming it or decodes
// it into the display pages, over which the first screen's figures are then drawn once.
#include "display/compositor.h"
#include "display/pictures.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr const char* file_name = "House.ART";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(true, "*.ART");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Back_to_start();
    fuzz::Write_file(file_name, data, size);
    fuzz::Run([] {
        Read_background(file_name);
        Redraw();
    });
    return 0;
}
