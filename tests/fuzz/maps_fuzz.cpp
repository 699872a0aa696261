// Fuzz target: a screen's three maps (.B walls, .O foreground scenery, .OB where figures stand
// in front of it) on arbitrary bytes: 8,000 bytes each, one after the other (a short input makes
// short files, which leave the rest of a map as it was). The maps are loaded for the first
// screen, and the hero then walks every way about it while its figures move and are drawn.
#include <algorithm>
#include <string>

#include "content/tables.h"
#include "core/main_loop.h"
#include "display/pictures.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

constexpr const char* suffixes[] = {".B", ".O", ".OB"};
constexpr int passes_each_way = 6;
constexpr int steering[] = {platform::SCAN_LEFT, platform::SCAN_UP,   platform::SCAN_RIGHT,
                            platform::SCAN_DOWN, platform::SCAN_HOME, platform::SCAN_PGDN,
                            platform::SCAN_PGUP, platform::SCAN_END};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start(true, nullptr);
    for (int s = 0; s < screen_count; ++s) {
        std::string maps;
        for (const char* suffix : suffixes) {
            maps += fuzz::Read_data_file((std::string(screen_names[s]) + suffix).c_str());
        }
        fuzz::Write_seed(std::string("real-") + screen_names[s] + ".maps", maps);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Back_to_start();
    const std::string screen = screen_names[0];
    for (std::size_t i = 0; i < std::size(suffixes); ++i) {
        const std::size_t begin = std::min(size, i * map_bytes);
        const std::size_t end = std::min(size, begin + map_bytes);
        fuzz::Write_file((screen + suffixes[i]).c_str(), data + begin, end - begin);
    }
    fuzz::Run([] {
        Load_screen_pictures(0);
        for (int key : steering) {
            platform::headless::Feed_extended(key);
            for (int pass = 0; pass < passes_each_way; ++pass) Main_pass();
        }
    });
    for (const char* suffix : suffixes) fuzz::Restore_file((screen + suffix).c_str());
    return 0;
}
