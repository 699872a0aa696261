// The window: shows the page on view of video memory the way a monitor shows the adapter's
// memory, 4:3 by default, scaled sharply (integer prescale with nearest sampling, then linear
// to the window, done by the scaler) straight into the window's surface, letterboxed,
// resizable and with a fullscreen toggle. Only the rows that changed are scaled and sent to
// the display, and at most once a refresh of the display.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/ega_palette.h"
#include "platform/sdl/display_wait.h"
#include "platform/sdl/extras.h"
#include "platform/sdl/input_method_locale.h"
#include "platform/sdl/pointer_looks.h"
#include "platform/sdl/quiet_stderr.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/start_timing.h"
#include "platform/sdl/system_messages.h"
#include "platform/sdl/voice.h"
#include "platform/sdl/window_scale.h"
#include "window_icon.h"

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
constexpr int aspect_height = 240;  // 320x200 shown as 4:3
constexpr uint32_t opaque = 0xFF000000u;
constexpr uint32_t colour_bytes = 0x00FFFFFFu;  // the three colour bytes of a 32-bit pixel
constexpr int pixels_per_byte = 8;

// The shape the picture is shown in: 320 x 240 (4:3) or 320 x 200 (square pixels).
int Shown_height() { return machine.options.aspect ? aspect_height : screen_height; }

// For each byte of a plane, its eight bits spread to the low bit of eight bytes, leftmost
// pixel first: a row's colour indices are four such spreads shifted by their plane.
constexpr std::array<uint64_t, 256> bit_spread = [] {
    std::array<uint64_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        for (int i = 0; i < pixels_per_byte; ++i) {
            if (b & (0x80 >> i)) table[b] |= uint64_t{1} << (8 * i);
        }
    }
    return table;
}();

// Whether the scaler can write `format` directly: 32-bit pixels whose colours take one byte
// each of the low three (the scaler blends those bytes one by one).
bool Scaler_writes(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 &&
           (format->Rmask | format->Gmask | format->Bmask) == colour_bytes;
}

// The pixel format the picture is converted and scaled in.
const SDL_PixelFormat* Picture_format() {
    static SDL_PixelFormat* fallback = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    return machine.surface && Scaler_writes(machine.surface->format) ? machine.surface->format
                                                                     : fallback;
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
        Input_method_locale locale;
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

// The program's icon on the window (the task bar's, the title bar's), each of its pixels four
// times across and down; without it the window manager shows its own.
constexpr int icon_repeat = 4;

void Show_icon() {
    const int size = window_icon_size * icon_repeat;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    for (int y = 0; y < size; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < size; ++x) {
            const uint8_t index = window_icon[y / icon_repeat * window_icon_size + x / icon_repeat];
            const Rgb& c = ega_palette[index];
            row[x] = index == 0 ? 0u : opaque | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
        }
    }
    SDL_SetWindowIcon(machine.window, icon);
    SDL_FreeSurface(icon);
}

bool Open_window() {
    if (!machine.video_ready) return false;
    if (machine.window) return true;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{};
    int scale =
        Window_scale(machine.options.scale, screen_width, Shown_height(), usable.w, usable.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (machine.options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    machine.window = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      screen_width * scale, Shown_height() * scale, flags);
    if (!machine.window) {
        machine.video_failure = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(machine.window, screen_width, Shown_height());
    Show_icon();
    SDL_DisplayMode mode{};
    int hz = default_refresh_hz;
    if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(machine.window), 0), &mode) ==
            0 &&
        mode.refresh_rate > 0) {
        hz = mode.refresh_rate;
    }
    machine.present_interval_ms = static_cast<uint64_t>(1000 / hz);
    machine.pixels.assign(screen_width * screen_height, opaque);
    SDL_StartTextInput();
    Watch_display(machine.window);
    return true;
}

// Converts the rows of the page on view that changed since they were last shown (all of them
// when the palette or the pixel format changed) to pixels and marks them in
// `machine.changed_rows`; false when nothing changed.
bool Convert_page() {
    const Page& page = video.pages[video.visual_page];
    const SDL_PixelFormat* format = Picture_format();
    uint32_t colours[colour_count];
    for (int i = 0; i < colour_count; ++i) {
        const Rgb& c = video.palette[i];
        colours[i] = opaque | SDL_MapRGB(format, c.r, c.g, c.b);
    }
    bool all = !machine.shown_valid || std::memcmp(colours, machine.colours, sizeof colours) != 0;
    machine.changed_rows.resize(screen_height, 0);
    bool any = false;
    for (int y = 0; y < screen_height; ++y) {
        const int offset = y * bytes_per_line;
        bool same = !all;
        for (int k = 0; k < plane_count && same; ++k) {
            same = std::memcmp(&page.planes[k][offset], &machine.shown_page.planes[k][offset],
                               bytes_per_line) == 0;
        }
        if (same) continue;
        any = true;
        machine.changed_rows[y] = 1;
        uint32_t* out = &machine.pixels[y * screen_width];
        for (int b = 0; b < bytes_per_line; ++b) {
            uint64_t indices = 0;
            for (int k = 0; k < plane_count; ++k) {
                const uint8_t bits = page.planes[k][offset + b];
                machine.shown_page.planes[k][offset + b] = bits;
                indices |= bit_spread[bits] << k;
            }
            for (int i = 0; i < pixels_per_byte; ++i) *out++ = colours[(indices >> (8 * i)) & 0xF];
        }
    }
    std::memcpy(machine.colours, colours, sizeof colours);
    std::memcpy(machine.shown_palette, video.palette, sizeof video.palette);
    machine.shown_valid = true;
    return any;
}

// Whether the page on view differs from what the window shows.
bool Page_differs() {
    if (!machine.shown_valid) return true;
    if (std::memcmp(video.palette, machine.shown_palette, sizeof video.palette) != 0) return true;
    return std::memcmp(&video.pages[video.visual_page], &machine.shown_page, sizeof(Page)) != 0;
}

// Places the picture in a new (or resized) window surface: the largest rectangle of the
// picture's shape that fits, centred, the rest black; every row is scaled again.
void Lay_out(SDL_Surface* surface) {
    machine.surface = surface;
    machine.surface_width = surface->w;
    machine.surface_height = surface->h;
    const double shape = static_cast<double>(screen_width) / Shown_height();
    int w = surface->w, h = surface->h;
    if (w > h * shape) {
        w = static_cast<int>(std::lround(h * shape));
    } else {
        h = static_cast<int>(std::lround(w / shape));
    }
    machine.picture = {(surface->w - w) / 2, (surface->h - h) / 2, w, h};
    machine.columns = Sharp_axis(screen_width, w);
    machine.rows = Sharp_axis(screen_height, h);
    machine.expanded.clear();  // the scaler starts afresh: every row
    machine.shown_valid = false;
    // The bars beside the picture are black; the picture is scaled over the rest.
    const SDL_Rect& p = machine.picture;
    const SDL_Rect bars[] = {{0, 0, surface->w, p.y},
                             {0, p.y + p.h, surface->w, surface->h - p.y - p.h},
                             {0, p.y, p.x, p.h},
                             {p.x + p.w, p.y, surface->w - p.x - p.w, p.h}};
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
}

// Scales the changed rows into the window surface and sends the bands of rows they cover (or
// the whole window after a new layout) to the display.
void Present(bool whole_window) {
    SDL_Surface* surface = machine.surface;
    const SDL_Rect& p = machine.picture;
    if (p.w <= 0 || p.h <= 0) return;
    const bool direct = Scaler_writes(surface->format);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    uint32_t* target = nullptr;
    int pitch = p.w;
    if (direct) {
        pitch = surface->pitch / 4;
        target =
            static_cast<uint32_t*>(surface->pixels) + static_cast<std::size_t>(p.y) * pitch + p.x;
    } else {
        machine.scaled.resize(static_cast<std::size_t>(p.w) * p.h, opaque);
        target = machine.scaled.data();
    }
    Sharp_scale(machine.pixels.data(), screen_width, screen_height, machine.changed_rows,
                machine.columns, machine.rows, target, pitch, machine.expanded,
                machine.written_rows);
    std::fill(machine.changed_rows.begin(), machine.changed_rows.end(), 0);
    // The bands of picture rows that were written, each sent (and converted) in one piece;
    // past the array's end the last band grows to take in the rest.
    SDL_Rect bands[screen_height];
    int band_count = 0;
    for (int y = 0; y < p.h;) {
        if (!machine.written_rows[y]) {
            ++y;
            continue;
        }
        int end = y + 1;
        while (end < p.h && machine.written_rows[end]) ++end;
        SDL_Rect band{p.x, p.y + y, p.w, end - y};
        if (!direct) {
            uint8_t* at = static_cast<uint8_t*>(surface->pixels) +
                          static_cast<std::size_t>(band.y) * surface->pitch +
                          static_cast<std::size_t>(band.x) * surface->format->BytesPerPixel;
            SDL_ConvertPixels(band.w, band.h, SDL_PIXELFORMAT_ARGB8888,
                              &machine.scaled[static_cast<std::size_t>(y) * p.w], p.w * 4,
                              surface->format->format, at, surface->pitch);
        }
        if (band_count < static_cast<int>(std::size(bands))) {
            bands[band_count++] = band;
        } else {
            bands[band_count - 1].h = band.y + band.h - bands[band_count - 1].y;
        }
        y = end;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole_window) {
        SDL_UpdateWindowSurface(machine.window);
    } else if (band_count > 0) {
        SDL_UpdateWindowSurfaceRects(machine.window, bands, band_count);
    }
}

}  // namespace

void Close_what_shutdown_left() {
    if (!machine.left_open) return;
    machine.left_open = false;
    if (machine.window) {
        Close_pointer_looks();
        SDL_DestroyWindow(machine.window);
    }
    machine.window = nullptr;
    machine.surface = nullptr;
    machine.video_ready = false;
    // The audio device left resting (or the audio subsystem a failed open left up) is closed by
    // Open_voice: quitting the audio subsystem here would wait for its threads. SDL's event
    // queue is emptied as quitting it would.
    if (Voice_left_resting()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    } else {
        SDL_Quit();
    }
}

uint64_t Now_ms() { return SDL_GetTicks64(); }

void Refresh(bool now) {
    if (!machine.graphics_on || !machine.window) return;
    const uint64_t t = Now_ms();
    if (!now && machine.last_present_ms != 0 &&
        t - machine.last_present_ms < machine.present_interval_ms) {
        machine.present_held = true;
        return;
    }
    machine.present_held = false;
    SDL_Surface* surface = SDL_GetWindowSurface(machine.window);
    if (!surface) return;
    const bool new_layout = surface != machine.surface || surface->w != machine.surface_width ||
                            surface->h != machine.surface_height;
    if (new_layout) Lay_out(surface);
    Draw_notices_changed();
    const bool changed = Convert_page();
    Draw_notices();
    const bool whole_window = new_layout || machine.force_present;
    if (!changed && !whole_window) return;
    machine.force_present = false;
    machine.last_present_ms = t;
    ++machine.present_count;
    Present(whole_window);
    Note_present(video.pages[video.visual_page]);
}

int Refresh_due_in_ms() {
    if (!machine.present_held) return -1;
    // A change held back and undone since (or never made) needs no wake-up.
    if (!machine.force_present && !Page_differs()) {
        machine.present_held = false;
        return -1;
    }
    const uint64_t since = Now_ms() - machine.last_present_ms;
    return since >= machine.present_interval_ms
               ? 0
               : static_cast<int>(machine.present_interval_ms - since);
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
    machine.options.fullscreen = !full;
    Remember_setting(SETTING_FULLSCREEN);
    machine.force_present = true;
}

}  // namespace sdl

void Reset_video() { Reset_video_memory(video); }

void Visual_page_changed() { sdl::Refresh(false); }

bool Set_graphics(bool on) {
    using sdl::machine;
    if (!on) {
        if (machine.window) SDL_HideWindow(machine.window);
        machine.graphics_on = false;
        machine.pause = sdl::PAUSE_NONE;  // a hidden window is not paused (the boss key)
        std::fflush(stdout);
        return true;
    }
    if (!sdl::Open_window()) return false;
    // What the window went through while hidden (the boss key's focus lost) is not the player's.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    SDL_ShowWindow(machine.window);
    SDL_RaiseWindow(machine.window);
    machine.graphics_on = true;
    machine.force_present = true;
    // The window's first events (shown, exposed) are taken before it is drawn: its exposure
    // draws it then, rather than a second time, the whole window, just after.
    sdl::Pump_display();
    sdl::Pump_events();
    if (machine.force_present) sdl::Refresh(true);
    return true;
}

void Init(const Options& options) {
    using sdl::machine;
    sdl::Close_what_shutdown_left();
    machine.options = options;
    sdl::Load_player_settings(machine.options);
    // The game installs its own handler for the interrupt signal (the break key).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The picture is scaled into the window's own surface, which the system's plain software
    // path shows at a fraction of the processor time a GL driver without a GPU takes. The
    // SDL_FRAMEBUFFER_ACCELERATION environment variable still chooses.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_Init(SDL_INIT_EVENTS);
    sdl::Watch_system_messages();
    Reset_video();
    // Without a display the game cannot run: it says so when it asks for graphics, after the
    // startup file, and the sound device is left alone.
    machine.video_failure = sdl::Open_video();
    if (machine.video_failure.empty()) sdl::Open_voice(machine.options);
}

std::string Graphics_failure() { return sdl::machine.video_failure; }

bool Shutdown() {
    using sdl::machine;
    const bool captured = sdl::Close_voice();
    machine.graphics_on = false;
    // The window and SDL's video are left to the end of the process, which follows, as the
    // audio device is: the display closes the window with the connection. Closing them here
    // (the window's picture buffer, two connections to the display, the input method) took
    // some 2 ms at every exit. A later Init closes them first.
    machine.left_open = true;
    return captured;
}

}  // namespace platform
