// The window's extras: the pause, the notices over the picture, the volume keys and the clicks.
#include "platform/sdl/extras.h"

#include <algorithm>
#include <cstdio>

#include "platform/ega_palette.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/voice.h"

namespace platform::sdl {

namespace {

constexpr uint64_t notice_ms = 2000;      // how long a notice stays on the status line
constexpr int pause_wait_slice_ms = 250;  // the pause looks at the break request this often
constexpr int volume_step = 10;
constexpr int max_volume = 100;
constexpr size_t click_limit = 8;  // clicks waiting beyond these are dropped
constexpr int glyph_size = 8;
constexpr const char* pause_text = "Paused";

// The notices' colours, from the game's palette.
constexpr int notice_paper = 1;  // blue
constexpr int notice_ink = 15;   // white
constexpr int pause_paper = 0;   // black
constexpr int pause_frame = 12;  // light red, as the game's boxes
constexpr int pause_ink = 14;    // yellow

// A colour of the game's palette in the window surface's pixel format, as the page on view was
// last converted.
uint32_t Colour(int index) { return machine.colours[index]; }

void Fill(int x1, int y1, int x2, int y2, uint32_t colour) {
    for (int y = std::max(y1, 0); y <= std::min(y2, screen_height - 1); ++y) {
        for (int x = std::max(x1, 0); x <= std::min(x2, screen_width - 1); ++x) {
            machine.pixels[static_cast<size_t>(y) * screen_width + x] = colour;
        }
    }
}

// Writes `text` with its first cell's top left corner at (x, y), glyphs only (no paper).
void Write(int x, int y, const std::string& text, uint32_t ink) {
    const uint8_t(*font)[8] = machine.options.notice_font;
    if (!font) return;
    for (unsigned char ch : text) {
        for (int row = 0; row < glyph_size; ++row) {
            for (int col = 0; col < glyph_size; ++col) {
                if (!(font[ch][row] & (0x80 >> col))) continue;
                const int px = x + col, py = y + row;
                if (px < 0 || px >= screen_width || py < 0 || py >= screen_height) continue;
                machine.pixels[static_cast<size_t>(py) * screen_width + px] = ink;
            }
        }
        x += glyph_size;
    }
}

// What the notices show now: "Paused" and the notice of the moment.
std::string Notices_wanted() {
    if (!machine.notice.empty() && Now_ms() >= machine.notice_until_ms) machine.notice.clear();
    std::string wanted = machine.pause != PAUSE_NONE ? pause_text : "";
    if (!machine.notice.empty()) wanted += "\n" + machine.notice;
    return wanted;
}

bool Is_modifier(SDL_Scancode code) {
    return code == SDL_SCANCODE_LSHIFT || code == SDL_SCANCODE_RSHIFT ||
           code == SDL_SCANCODE_LCTRL || code == SDL_SCANCODE_RCTRL || code == SDL_SCANCODE_LALT ||
           code == SDL_SCANCODE_RALT || code == SDL_SCANCODE_LGUI || code == SDL_SCANCODE_RGUI ||
           code == SDL_SCANCODE_CAPSLOCK || code == SDL_SCANCODE_NUMLOCKCLEAR;
}

// The characters a key typed go with it: a key the extras took types nothing into the game.
// They come as the text event right behind the key's own, and only that one goes. Hardened: all
// the text waiting went, so that a key typed right behind (the player typing on as the focus
// came back, or after the key that ended a pause) was lost when the game was slow to look.
void Drop_typed_text() {
    SDL_PumpEvents();
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
        next.type == SDL_TEXTINPUT) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    }
}

void End_pause() { machine.pause = PAUSE_NONE; }

void Start_pause(Pause_cause cause) {
    if (!machine.graphics_on || machine.pause != PAUSE_NONE) return;
    machine.pause = cause;
}

}  // namespace

bool Extras_key(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool ctrl = key.keysym.mod & KMOD_CTRL;
    if (machine.pause != PAUSE_NONE) {
        // Any key ends the pause and goes no further; a modifier alone is not a key.
        if (!Is_modifier(code) && !key.repeat) {
            End_pause();
            Drop_typed_text();
        }
        return true;
    }
    if (code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_PAUSE && !ctrl)) {
        if (!key.repeat) Start_pause(PAUSE_KEY);
        return true;
    }
    if (code == SDL_SCANCODE_F12 || code == SDL_SCANCODE_PRINTSCREEN) {
        if (!key.repeat) Take_screenshot();
        return true;
    }
    if (ctrl && (code == SDL_SCANCODE_UP || code == SDL_SCANCODE_KP_PLUS)) {
        Change_volume(volume_step);
        Drop_typed_text();
        return true;
    }
    if (ctrl && (code == SDL_SCANCODE_DOWN || code == SDL_SCANCODE_KP_MINUS)) {
        Change_volume(-volume_step);
        Drop_typed_text();
        return true;
    }
    return false;
}

void Extras_window_event(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (machine.options.focus_pause) Start_pause(PAUSE_WINDOW);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: Start_pause(PAUSE_WINDOW); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            if (machine.pause == PAUSE_WINDOW) End_pause();
            break;
        default: break;
    }
}

bool Window_to_picture(int window_x, int window_y, int& x, int& y) {
    if (!machine.window) return false;
    // Window coordinates to the surface's pixels (they may differ on a high-resolution
    // display), then to the picture's.
    int window_w = 0, window_h = 0;
    SDL_GetWindowSize(machine.window, &window_w, &window_h);
    const int out_w = machine.surface_width, out_h = machine.surface_height;
    const SDL_Rect& p = machine.picture;
    if (window_w <= 0 || window_h <= 0 || out_w <= 0 || out_h <= 0 || p.w <= 0 || p.h <= 0)
        return false;
    const double ox = (window_x + 0.5) * out_w / window_w - p.x;
    const double oy = (window_y + 0.5) * out_h / window_h - p.y;
    if (ox < 0 || oy < 0 || ox >= p.w || oy >= p.h) return false;  // on the black bars
    x = std::min(static_cast<int>(ox * screen_width / p.w), screen_width - 1);
    y = std::min(static_cast<int>(oy * screen_height / p.h), screen_height - 1);
    return true;
}

void Extras_click(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
    if (machine.pause != PAUSE_NONE || !machine.graphics_on || !machine.window) return;
    if (machine.clicks.size() >= click_limit) return;
    int x = 0, y = 0;
    if (!Window_to_picture(button.x, button.y, x, y)) return;
    machine.clicks.push_back({x, y, button.button == SDL_BUTTON_LEFT});
}

void Hold_while_paused() {
    if (machine.pause == PAUSE_NONE || machine.holding) return;
    machine.holding = true;
    Mute_voice(true);
    machine.clicks.clear();
    Refresh(true);
    while (machine.pause != PAUSE_NONE) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, pause_wait_slice_ms)) Handle_event(event);
        // The break request (Ctrl-C in the terminal, the window's close button) ends the
        // pause: the game asks whether to quit.
        if (Break_requested() || !machine.graphics_on) End_pause();
        Refresh(false);
    }
    machine.clicks.clear();
    Mute_voice(false);
    machine.holding = false;
    Refresh(true);
}

bool Draw_notices_changed() {
    const std::string wanted = Notices_wanted();
    if (wanted == machine.notices_drawn) return false;
    machine.notices_drawn = wanted;
    machine.shown_valid = false;  // every row is converted again, without what was written
    return true;
}

bool Draw_notices() {
    const std::string& drawn = machine.notices_drawn;
    if (drawn.empty()) return false;
    const size_t line_end = drawn.find('\n');
    if (drawn.starts_with(pause_text)) {
        // A framed box in the middle of the picture, as the game's own boxes are.
        const int width = static_cast<int>(std::string(pause_text).size()) * glyph_size;
        const int x1 = (screen_width - width) / 2 - glyph_size,
                  x2 = x1 + width + 2 * glyph_size - 1;
        const int y1 = screen_height / 2 - 2 * glyph_size, y2 = y1 + 3 * glyph_size - 1;
        Fill(x1, y1, x2, y2, Colour(pause_frame));
        Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Colour(pause_paper));
        Write(x1 + glyph_size, y1 + glyph_size, pause_text, Colour(pause_ink));
    }
    if (line_end != std::string::npos) {
        std::string text = drawn.substr(line_end + 1);
        const size_t columns = screen_width / glyph_size;
        if (text.size() > columns) text.resize(columns);
        Fill(0, 0, screen_width - 1, glyph_size - 1, Colour(notice_paper));
        Write((screen_width - static_cast<int>(text.size()) * glyph_size) / 2, 0, text,
              Colour(notice_ink));
    }
    return true;
}

void Show_notice(const std::string& text) {
    machine.notice = text;
    machine.notice_until_ms = Now_ms() + notice_ms;
    Refresh(true);
}

void Change_volume(int step) {
    const int volume = std::clamp(machine.options.volume + step, 0, max_volume);
    machine.options.volume = volume;
    Set_voice_volume(volume);
    char text[32];
    std::snprintf(text, sizeof text, "Volume %d", volume);
    Show_notice(text);
    Remember_setting(SETTING_VOLUME);
}

}  // namespace platform::sdl

namespace platform {

bool Next_click(Click& click) {
    sdl::Pump_events();
    if (sdl::machine.clicks.empty()) return false;
    click = sdl::machine.clicks.front();
    sdl::machine.clicks.pop_front();
    return true;
}

void Drop_clicks() {
    sdl::Pump_events();
    sdl::machine.clicks.clear();
}

}  // namespace platform
