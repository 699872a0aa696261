// Fuzz target: a font file (.fon) on arbitrary bytes, registered through FreeType. A file that
// is not a sound Windows bitmap font is skipped; whatever FreeType returns for one that it
// takes, the fonts registered from it are selected by every kind of option and their text is
// measured and drawn at the screen's edges and beyond.
#include "display/graphics.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr const char* file_name = "fuzz.fon";
constexpr const char* text = "Quib's Glomwick \x01\x7f\x80\xff";
constexpr const char* options[] = {"n1",  "n2",      "n3", "t'tms rmn'h12w8b", "t'script'h30w12b",
                                   "h8b", "h99w99b", "w1b"};
constexpr int16_t positions[][2] = {{0, 0}, {300, 190}, {-30, -30}, {319, 199}, {-500, 100}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(false, "*.fon");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Write_file(file_name, data, size);
    if (gfx::_registerfonts(file_name) > 0) {
        for (const char* option : options) {
            if (gfx::_setfont(option) < 0) continue;
            (void)gfx::_getgtextextent(text);
            for (const auto& p : positions) {
                gfx::_moveto(p[0], p[1]);
                gfx::_outgtext(text);
            }
        }
    }
    gfx::_unregisterfonts();
    return 0;
}
