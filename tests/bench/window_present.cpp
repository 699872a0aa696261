// The window's picture path on SDL's dummy video driver: the sharp scaler alone at the sizes a
// window is usually shown at, and the whole present (finding the changed rows, converting and
// scaling them, sending them to the window) for the changes play makes: nothing, a sprite's
// band of rows, a new palette (every row). `make bench` runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/scaler.h"
#include "platform/sdl/sdl_machine.h"

namespace {

using platform::screen_height;
using platform::screen_width;

// A picture of many colours, so that no row is a plain copy of its neighbour.
std::vector<uint32_t> Test_picture() {
    std::vector<uint32_t> pixels(screen_width * screen_height);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            pixels[y * screen_width + x] =
                0xFF000000u | static_cast<uint32_t>((x * 7 + y * 13) % 16) * 0x0F0F0Fu;
        }
    }
    return pixels;
}

// The scaler on the whole picture (every row changed) into `width` x `height`.
void BM_scale_whole_picture(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const std::vector<uint32_t> source = Test_picture();
    const auto columns = platform::sdl::Sharp_axis(screen_width, width);
    const auto rows = platform::sdl::Sharp_axis(screen_height, height);
    std::vector<uint32_t> output(static_cast<std::size_t>(width) * height);
    std::vector<uint32_t> expanded;
    std::vector<uint8_t> changed, written;
    for (auto _ : state) {
        changed.assign(screen_height, 1);
        platform::sdl::Sharp_scale(source.data(), screen_width, screen_height, changed, columns,
                                   rows, output.data(), width, expanded, written);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
// 4:3 at scales 2, 3 and 4, and the 4:3 picture on a 1920x1080 display.
BENCHMARK(BM_scale_whole_picture)
    ->Args({640, 480})
    ->Args({960, 720})
    ->Args({1280, 960})
    ->Args({1440, 1080})
    ->Unit(benchmark::kMicrosecond);

// The scaler with only a sprite's band of 24 rows changed, at the default scale.
void BM_scale_sprite_band(benchmark::State& state) {
    constexpr int width = 960, height = 720, band_top = 100, band_rows = 24;
    const std::vector<uint32_t> source = Test_picture();
    const auto columns = platform::sdl::Sharp_axis(screen_width, width);
    const auto rows = platform::sdl::Sharp_axis(screen_height, height);
    std::vector<uint32_t> output(static_cast<std::size_t>(width) * height);
    std::vector<uint32_t> expanded;
    std::vector<uint8_t> changed(screen_height, 1), written;
    platform::sdl::Sharp_scale(source.data(), screen_width, screen_height, changed, columns, rows,
                               output.data(), width, expanded, written);
    for (auto _ : state) {
        changed.assign(screen_height, 0);
        std::fill(changed.begin() + band_top, changed.begin() + band_top + band_rows, 1);
        platform::sdl::Sharp_scale(source.data(), screen_width, screen_height, changed, columns,
                                   rows, output.data(), width, expanded, written);
        benchmark::DoNotOptimize(output.data());
    }
}
BENCHMARK(BM_scale_sprite_band)->Unit(benchmark::kMicrosecond);

// The window at scale 3 (960x720) on the dummy driver, with a picture on view; the dummy
// driver shows nothing, so the present costs what the game spends before the display system.
class Window {
public:
    Window() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::Options options;
        options.scale = 3;
        platform::Init(options);
        ok_ = platform::Set_graphics(true);
        platform::Page& page = platform::video.pages[platform::video.visual_page];
        for (int k = 0; k < platform::plane_count; ++k) {
            for (int i = 0; i < platform::plane_bytes; ++i)
                page.planes[k][i] = static_cast<uint8_t>(i * (k + 3));
        }
        platform::sdl::Refresh(true);
    }
    ~Window() { platform::Shutdown(); }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

Window& The_window() {
    static Window window;
    return window;
}

enum Change { no_change, sprite_band, new_palette };

// One present after the change `state.range(0)` to the page on view.
void BM_present(benchmark::State& state) {
    if (!The_window().ok()) {
        state.SkipWithError("no window on the dummy video driver");
        return;
    }
    const auto change = static_cast<Change>(state.range(0));
    platform::Page& page = platform::video.pages[platform::video.visual_page];
    uint8_t flip = 0;
    for (auto _ : state) {
        flip ^= 0xFF;
        if (change == sprite_band) {
            // A sprite of 32 x 24 pixels moved: four bytes across in 24 rows of every plane.
            for (int k = 0; k < platform::plane_count; ++k) {
                for (int y = 100; y < 124; ++y)
                    std::memset(&page.planes[k][y * platform::bytes_per_line + 10], flip, 4);
            }
        } else if (change == new_palette) {
            platform::video.palette[0].b = flip ? 42 * 4 : 0;  // the house's lightning
        }
        platform::sdl::Refresh(true);
    }
    static const char* const labels[] = {"nothing changed", "a sprite's 24 rows",
                                         "new palette: every row"};
    state.SetLabel(labels[change]);
}
BENCHMARK(BM_present)
    ->Arg(no_change)
    ->Arg(sprite_band)
    ->Arg(new_palette)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
