// The browser's screen: the page on view of video memory converted to RGBA pixels and put into
// the page's canvas, which the page scales to the window in the 4:3 shape; the text screen is
// the page's text panel, which shows what the game prints.
#include <emscripten.h>

#include <cstdio>
#include <cstring>

#include "platform/ega_palette.h"
#include "platform/web/web_machine.h"

namespace platform {

Video_memory video = [] {
    Video_memory memory;
    Reset_video_memory(memory);
    return memory;
}();

namespace web {

Machine machine;

namespace {

constexpr int rgba_bytes = 4;
constexpr uint8_t opaque = 0xFF;

struct Shown {
    Page page{};  // what the canvas shows, so that a refresh that changes nothing is skipped
    Rgb palette[colour_count]{};
    bool valid = false;
    uint8_t pixels[screen_width * screen_height * rgba_bytes];
};

Shown shown;

// clang-format off
EM_JS(void, Put_picture, (const uint8_t* pixels, int width, int height), {
    Module.glomwickPage.showPicture(HEAPU8.subarray(pixels, pixels + width * height * 4), width, height);
});
EM_JS(void, Show_text_screen, (bool on), { Module.glomwickPage.showTextScreen(on); });
// clang-format on

// Converts the page on view to pixels when it or the palette changed since it was last shown;
// false when nothing changed.
bool Convert_page() {
    const Page& page = video.pages[video.visual_page];
    const bool same_palette =
        shown.valid && std::memcmp(video.palette, shown.palette, sizeof video.palette) == 0;
    if (same_palette && std::memcmp(&page, &shown.page, sizeof page) == 0) return false;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const Rgb& c = video.palette[Pixel_index(page, x, y)];
            uint8_t* out = &shown.pixels[(y * screen_width + x) * rgba_bytes];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = opaque;
        }
    }
    std::memcpy(&shown.page, &page, sizeof page);
    std::memcpy(shown.palette, video.palette, sizeof video.palette);
    shown.valid = true;
    return true;
}

}  // namespace

double Now_ms() { return emscripten_get_now(); }

void Refresh(bool now) { Refresh_at(Now_ms(), now); }

void Refresh_at(double t, bool now) {
    if (!machine.graphics_on) return;
    if (!now && t - machine.last_refresh_ms < refresh_interval_ms) {
        machine.refresh_pending = true;
        return;
    }
    machine.refresh_pending = false;
    machine.last_refresh_ms = t;
    if (Convert_page()) Put_picture(shown.pixels, screen_width, screen_height);
}

}  // namespace web

void Reset_video() { Reset_video_memory(video); }

// A fast playback flips pages by the thousand a second, and the browser shows the canvas only
// when the game gives it its turn: the canvas is drawn at most once a refresh, and a change
// held back is drawn at the next wait (or the end).
void Visual_page_changed() { web::Refresh(false); }

bool Set_graphics(bool on) {
    // The last picture stays in the canvas, whole, under the text screen.
    if (!on && web::machine.graphics_on) web::Refresh(true);
    std::fflush(stdout);
    web::machine.graphics_on = on;
    web::Show_text_screen(!on);
    if (on) {
        web::shown.valid = false;
        web::Refresh(true);
    }
    return true;
}

// The page's canvas is always there.
std::string Graphics_failure() { return {}; }

void Init(const Options& options) {
    web::machine.options = options;
    Reset_video();
    web::Listen_to_keys();
    web::Keep_saves_in_browser_storage();
    web::Open_voice(options.volume);
}

bool Shutdown() {
    if (web::machine.refresh_pending) web::Refresh(true);
    Tone_off();
    std::fflush(stdout);
    return true;
}

}  // namespace platform
