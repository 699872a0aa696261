// The window: shows the page on view of video memory the way a monitor shows the adapter's
// memory, 4:3 by default, scaled sharply (integer prescale with nearest sampling, then linear
// to the window, done by the scaler before upload), letterboxed, resizable and with a
// fullscreen toggle.
#include <cmath>
#include <cstring>

#include "platform/ega_palette.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/voice.h"
#include "platform/sdl/window_scale.h"

namespace platform {

Video_memory video = [] {
    Video_memory memory;
    Reset_video_memory(memory);
    return memory;
}();

namespace sdl {

Machine machine;

namespace {

constexpr const char* window_title = "Quib's Glomwick";
constexpr int aspect_height = 240;             // 320x200 shown as 4:3
constexpr uint32_t opaque = 0xFF000000u;

// The shape the picture is shown in: 320 x 240 (4:3) or 320 x 200 (square pixels).
int Shown_height() { return machine.options.aspect ? aspect_height : screen_height; }

void Destroy_textures() {
    if (machine.screen) SDL_DestroyTexture(machine.screen);
    machine.screen = nullptr;
    machine.texture_width = machine.texture_height = 0;
}

// The texture the scaled picture is uploaded to, `w` x `h`, shown without further scaling.
bool Ensure_texture(int w, int h) {
    if (machine.screen && machine.texture_width == w && machine.texture_height == h) return true;
    Destroy_textures();
    // Opaque pixels in the window surface's usual format: the copy to the window is a plain copy.
    machine.screen = SDL_CreateTexture(machine.renderer, SDL_PIXELFORMAT_RGB888,
                                       SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!machine.screen) return false;
    SDL_SetTextureBlendMode(machine.screen, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(machine.screen, SDL_ScaleModeNearest);
    machine.texture_width = w;
    machine.texture_height = h;
    machine.columns = Sharp_axis(screen_width, w);
    machine.rows = Sharp_axis(screen_height, h);
    machine.scaled.assign(static_cast<std::size_t>(w) * h, opaque);
    machine.expanded.clear();
    return true;
}

bool Create_renderer() {
    machine.renderer = SDL_CreateRenderer(machine.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!machine.renderer) {
        machine.renderer = SDL_CreateRenderer(machine.window, -1,
                                              SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return machine.renderer != nullptr;
}

// SDL falls back on drivers that show nothing when no display can be reached; the game then
// has no window. Asked for by name (SDL_VIDEODRIVER), they are taken as they are (tests).
bool Shows_nothing(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    return SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

// Brings up the video subsystem on a display the player can see; returns why not.
std::string Open_video() {
    {
        Quiet_stderr quiet;  // the display libraries' own complaints
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && Shows_nothing(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland)) {
            return "no display (DISPLAY is not set)";
        }
        return std::string("the display ") + (display && *display ? display : wayland) +
               " cannot be reached";
    }
    machine.video_ready = true;
    return {};
}

bool Open_window() {
    if (!machine.video_ready) return false;
    if (machine.window) return true;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{};
    int scale = Window_scale(machine.options.scale, screen_width, Shown_height(), usable.w,
                             usable.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (machine.options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    machine.window = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      screen_width * scale, Shown_height() * scale, flags);
    if (!machine.window) {
        machine.video_failure = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(machine.window, screen_width, Shown_height());
    if (!Create_renderer()) {
        machine.video_failure = SDL_GetError();
        SDL_DestroyWindow(machine.window);
        machine.window = nullptr;
        machine.renderer = nullptr;
        return false;
    }
    machine.pixels.assign(screen_width * screen_height, opaque);
    SDL_StartTextInput();
    return true;
}

// Converts the rows of the page on view that changed since the last upload (all of them when
// the palette changed) to pixels and marks them in `machine.changed_rows`; false when nothing
// changed.
bool Convert_page() {
    const Page& page = video.pages[video.visual_page];
    bool all = !machine.shown_valid ||
               std::memcmp(video.palette, machine.shown_palette, sizeof video.palette) != 0;
    machine.changed_rows.assign(screen_height, 0);
    bool any = false;
    uint32_t colours[colour_count];
    for (int i = 0; i < colour_count; ++i) {
        const Rgb& c = video.palette[i];
        colours[i] = opaque | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    }
    for (int y = 0; y < screen_height; ++y) {
        bool same = !all;
        for (int k = 0; k < plane_count && same; ++k) {
            same = std::memcmp(&page.planes[k][y * bytes_per_line],
                               &machine.shown_page.planes[k][y * bytes_per_line], bytes_per_line) == 0;
        }
        if (same) continue;
        any = true;
        machine.changed_rows[y] = 1;
        for (int k = 0; k < plane_count; ++k) {
            std::memcpy(&machine.shown_page.planes[k][y * bytes_per_line],
                        &page.planes[k][y * bytes_per_line], bytes_per_line);
        }
        for (int x = 0; x < screen_width; ++x) {
            machine.pixels[y * screen_width + x] = colours[Pixel_index(page, x, y)];
        }
    }
    std::memcpy(machine.shown_palette, video.palette, sizeof video.palette);
    machine.shown_valid = true;
    return any;
}

// Shows the picture letterboxed in the window, scaling the source rows marked as changed.
void Present() {
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(machine.renderer, &out_w, &out_h) != 0 || out_w <= 0 || out_h <= 0) return;
    // The largest rectangle of the picture's shape that fits, centred: the rest stays black.
    double shape = static_cast<double>(screen_width) / Shown_height();
    int w = out_w, h = out_h;
    if (out_w > out_h * shape) {
        w = static_cast<int>(std::lround(out_h * shape));
    } else {
        h = static_cast<int>(std::lround(out_w / shape));
    }
    SDL_Rect destination{(out_w - w) / 2, (out_h - h) / 2, w, h};
    bool new_texture = w != machine.texture_width || h != machine.texture_height || !machine.screen;
    if (!Ensure_texture(w, h)) return;
    Sharp_scale(machine.pixels.data(), screen_width, screen_height, machine.changed_rows,
                machine.columns, machine.rows, machine.scaled.data(), w, machine.expanded,
                machine.written_rows);
    // Only the bands of rows that changed travel to the texture.
    for (int y = 0; y < h;) {
        if (!new_texture && !machine.written_rows[y]) {
            ++y;
            continue;
        }
        int end = y + 1;
        while (end < h && (new_texture || machine.written_rows[end])) ++end;
        SDL_Rect band{0, y, w, end - y};
        SDL_UpdateTexture(machine.screen, &band, &machine.scaled[static_cast<std::size_t>(y) * w],
                          w * static_cast<int>(sizeof(uint32_t)));
        y = end;
    }
    std::fill(machine.changed_rows.begin(), machine.changed_rows.end(), 0);
    if (w != out_w || h != out_h) {
        SDL_SetRenderDrawColor(machine.renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(machine.renderer);
    }
    SDL_RenderCopy(machine.renderer, machine.screen, nullptr, &destination);
    SDL_RenderPresent(machine.renderer);
}

}  // namespace

uint64_t Now_ms() { return SDL_GetTicks64(); }

void Refresh(bool now) {
    if (!machine.graphics_on || !machine.renderer) return;
    uint64_t t = Now_ms();
    if (!now && machine.last_refresh_ms != 0 && t - machine.last_refresh_ms < refresh_interval_ms) {
        machine.refresh_pending = true;
        return;
    }
    machine.refresh_pending = false;
    bool changed = Convert_page();
    if (!changed && !machine.force_present) return;
    machine.last_refresh_ms = t;
    machine.force_present = false;
    Present();
}

int Refresh_due_in_ms() {
    if (!machine.refresh_pending) return -1;
    double left = refresh_interval_ms - static_cast<double>(Now_ms() - machine.last_refresh_ms);
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void Toggle_fullscreen() {
    if (!machine.window) return;
    bool full = SDL_GetWindowFlags(machine.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) {
        SDL_GetWindowPosition(machine.window, &machine.windowed.x, &machine.windowed.y);
        SDL_GetWindowSize(machine.window, &machine.windowed.w, &machine.windowed.h);
        SDL_SetWindowFullscreen(machine.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(machine.window, 0);
        // Without a window manager the window never left its size, while SDL took it to be
        // the desktop's: setting the old size and place again makes both agree, and the
        // picture is drawn for the window it is shown in.
        if (machine.windowed.w > 0) {
            SDL_SetWindowSize(machine.window, machine.windowed.w, machine.windowed.h);
            SDL_SetWindowPosition(machine.window, machine.windowed.x, machine.windowed.y);
        }
    }
    machine.force_present = true;
}

void Reset_renderer() {
    // The device is gone with every texture: the next refresh makes the texture again and
    // uploads the picture anew.
    Destroy_textures();
    machine.force_present = true;
}

}  // namespace sdl

void Reset_video() { Reset_video_memory(video); }

void Visual_page_changed() { sdl::Refresh(true); }

bool Set_graphics(bool on) {
    using sdl::machine;
    if (!on) {
        if (machine.window) SDL_HideWindow(machine.window);
        machine.graphics_on = false;
        std::fflush(stdout);
        return true;
    }
    if (!sdl::Open_window()) return false;
    SDL_ShowWindow(machine.window);
    SDL_RaiseWindow(machine.window);
    machine.graphics_on = true;
    machine.force_present = true;
    sdl::Refresh(true);
    return true;
}

void Init(const Options& options) {
    using sdl::machine;
    machine.options = options;
    // The game installs its own handler for the interrupt signal (the break key).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The picture is scaled before upload and changes a few times a second: the plain software
    // path shows it at a fraction of the processor time a GL driver without a GPU takes. The
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION environment variables still choose.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_Init(SDL_INIT_EVENTS);
    Reset_video();
    // Without a display the game cannot run: it says so when it asks for graphics, after the
    // startup file, and the sound device is left alone.
    machine.video_failure = sdl::Open_video();
    if (machine.video_failure.empty()) sdl::Open_voice(options);
}

std::string Graphics_failure() { return sdl::machine.video_failure; }

void Shutdown() {
    using sdl::machine;
    sdl::Close_voice();
    sdl::Destroy_textures();
    if (machine.renderer) SDL_DestroyRenderer(machine.renderer);
    if (machine.window) SDL_DestroyWindow(machine.window);
    machine.renderer = nullptr;
    machine.window = nullptr;
    machine.graphics_on = false;
    SDL_Quit();
}

}  // namespace platform
