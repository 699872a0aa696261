// The browser backend's input and time: the keyboard as the PC's BIOS delivers it, the break
// request, the wall clock, and the waits, which give the browser its turn (the game's call
// stack is put aside by Asyncify and taken up again when the wait ends).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/ega_palette.h"
#include "platform/pointer_images.h"
#include "platform/web/web_machine.h"

namespace platform {

namespace {

bool break_flag = false;

// Clicks on the picture, oldest first; beyond these the page drops them.
constexpr std::size_t click_limit = 8;
std::deque<Click> clicks;

// A game that never waits (a recording played with --fast) still gives the browser its turn
// this often, so that the page draws and stays responsive.
constexpr double busy_slice_ms = 50;

// Keys that arrive as 0 then a PC scan code, by the browser's physical key names. The keypad's
// keys come here only with Num Lock off: with it on they type their digits.
struct Scan_key {
    std::string_view code;
    uint8_t scan;
};

constexpr Scan_key scan_keys[] = {
    {"F1", SCAN_F1},                 // 0
    {"F2", SCAN_F2},                 // 1
    {"F3", SCAN_F3},                 // 2
    {"F4", SCAN_F4},                 // 3
    {"F5", SCAN_F5},                 // 4
    {"F6", SCAN_F6},                 // 5
    {"F7", SCAN_F7},                 // 6
    {"F8", SCAN_F8},                 // 7
    {"F9", SCAN_F9},                 // 8
    {"F10", SCAN_F10},               // 9
    {"Home", SCAN_HOME},             // 10
    {"ArrowUp", SCAN_UP},            // 11
    {"PageUp", SCAN_PGUP},           // 12
    {"ArrowLeft", SCAN_LEFT},        // 13
    {"ArrowRight", SCAN_RIGHT},      // 14
    {"End", SCAN_END},               // 15
    {"ArrowDown", SCAN_DOWN},        // 16
    {"PageDown", SCAN_PGDN},         // 17
    {"Insert", SCAN_INSERT},         // 18
    {"Delete", SCAN_DELETE},         // 19
    {"Numpad7", SCAN_HOME},          // 20
    {"Numpad8", SCAN_UP},            // 21
    {"Numpad9", SCAN_PGUP},          // 22
    {"Numpad4", SCAN_LEFT},          // 23
    {"Numpad6", SCAN_RIGHT},         // 24
    {"Numpad1", SCAN_END},           // 25
    {"Numpad2", SCAN_DOWN},          // 26
    {"Numpad3", SCAN_PGDN},          // 27
    {"Numpad0", SCAN_INSERT},        // 28
    {"NumpadDecimal", SCAN_DELETE},  // 29
};

// clang-format off
EM_JS(void, Toggle_fullscreen, (), { Module.glomwickPage.toggleFullscreen(); });
EM_JS(void, Wake_waiting_game, (), { Module.glomwickPage.wake(); });
EM_JS(void, Show_paused, (bool on), { Module.glomwickPage.showPaused(on); });
EM_JS(void, Volume_changed, (int volume), { Module.glomwickPage.volumeChanged(volume); });
// The canvas's pointer from a picture of `size` x `size` RGBA pixels, kept by `key` once made.
EM_JS(void, Show_pointer_picture, (int key, const uint8_t* rgba, int size, int hot_x, int hot_y), {
    const canvas = document.getElementById('canvas');
    if (!canvas) return;
    const made = Module.glomwickPointers || (Module.glomwickPointers = {});
    if (!made[key]) {
        if (rgba === 0) return;
        const picture = document.createElement('canvas');
        picture.width = size;
        picture.height = size;
        const context = picture.getContext('2d');
        const image = context.createImageData(size, size);
        image.data.set(HEAPU8.subarray(rgba, rgba + size * size * 4));
        context.putImageData(image, 0, 0);
        made[key] = 'url(' + picture.toDataURL() + ') ' + hot_x + ' ' + hot_y + ', auto';
    }
    canvas.style.cursor = made[key];
});
EM_JS(bool, Pointer_picture_made, (int key), {
    return !!(Module.glomwickPointers && Module.glomwickPointers[key]);
});
// Sleeps until `ms` have passed or the page wakes the game (a key came), whichever is first.
EM_ASYNC_JS(void, Sleep_or_wake, (double ms), { await Module.glomwickPage.sleep(ms); });
// clang-format on

// The character a key types, or 0: printable ASCII only, and not with Ctrl or Alt alone held
// (Ctrl and Alt together are AltGr on some systems, which types characters).
int Typed_character(const EmscriptenKeyboardEvent& key) {
    if (key.metaKey || key.ctrlKey != key.altKey) return 0;
    if (std::strlen(key.key) != 1) return 0;
    const int c = static_cast<unsigned char>(key.key[0]);
    return c >= first_printable && c <= last_printable ? c : 0;
}

bool Is_modifier(std::string_view name) {
    return name == "Shift" || name == "Control" || name == "Alt" || name == "AltGraph" ||
           name == "Meta" || name == "CapsLock" || name == "NumLock";
}

void Start_pause(web::Pause_cause cause) {
    if (!web::machine.graphics_on || web::machine.pause != web::PAUSE_NONE) return;
    web::machine.pause = cause;
}

// Takes a key press in; true when the game used it, so that the browser does nothing more
// with it. Keys the game has no use for (F11, F12, Ctrl+R, ...) stay the browser's.
bool Key_down(const EmscriptenKeyboardEvent& key) {
    using web::machine;
    const std::string_view code = key.code;
    const std::string_view name = key.key;
    const bool enter = name == "Enter";
    if (key.altKey && enter) {
        if (!key.repeat) Toggle_fullscreen();
        return true;
    }
    if ((key.ctrlKey && (code == "KeyC" || name == "Pause")) || name == "Cancel") {
        Raise_break();
        return true;
    }
    // Any key ends the pause and goes no further; a modifier alone is not a key.
    if (machine.pause != web::PAUSE_NONE) {
        if (!Is_modifier(name) && !key.repeat) machine.pause = web::PAUSE_NONE;
        return true;
    }
    if (name == "Pause") {
        if (!key.repeat) Start_pause(web::PAUSE_KEY);
        return true;
    }
    // Ctrl+Up and Ctrl+Down step the volume, as in the desktop window.
    constexpr int volume_step = 10;
    if (key.ctrlKey && (code == "ArrowUp" || code == "NumpadAdd")) {
        Volume_changed(web::Change_volume(volume_step));
        return true;
    }
    if (key.ctrlKey && (code == "ArrowDown" || code == "NumpadSubtract")) {
        Volume_changed(web::Change_volume(-volume_step));
        return true;
    }
    if (enter) {
        machine.keys.Push(KEY_ENTER);
        return true;
    }
    if (name == "Backspace") {
        machine.keys.Push(KEY_BACKSPACE);
        return true;
    }
    if (name == "Escape") {
        machine.keys.Push(KEY_ESCAPE);
        return true;
    }
    if (name == "Tab") {
        machine.keys.Push(KEY_TAB);
        return true;
    }
    if (const int c = Typed_character(key)) {
        machine.keys.Push(c);
        return true;
    }
    for (const Scan_key& k : scan_keys) {
        if (k.code != code) continue;
        machine.keys.Push_extended(k.scan);
        return true;
    }
    return false;
}

EM_BOOL On_key_down(int, const EmscriptenKeyboardEvent* key, void*) {
    const bool used = Key_down(*key);
    if (used) {
        web::machine.keys_unmirrored = true;
        Wake_waiting_game();
    }
    return used;
}

// The page out of view pauses the game; back in view it goes on (unless the Pause key paused it).
EM_BOOL On_visibility_change(int, const EmscriptenVisibilityChangeEvent* change, void*) {
    if (change->hidden) {
        Start_pause(web::PAUSE_HIDDEN);
    } else if (web::machine.pause == web::PAUSE_HIDDEN) {
        web::machine.pause = web::PAUSE_NONE;
    }
    Wake_waiting_game();
    return false;
}

// A press of the left or right button on the picture, in the picture's pixels; the canvas's
// shown size is the picture's whatever its own resolution.
EM_BOOL On_mouse_down(int, const EmscriptenMouseEvent* mouse, void*) {
    if (mouse->button != 0 && mouse->button != 2) return false;
    if (web::machine.pause != web::PAUSE_NONE || !web::machine.graphics_on ||
        clicks.size() >= click_limit) {
        return true;
    }
    double shown_w = 0, shown_h = 0;
    if (emscripten_get_element_css_size("#canvas", &shown_w, &shown_h) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        shown_w <= 0 || shown_h <= 0) {
        return true;
    }
    const double ox = mouse->targetX, oy = mouse->targetY;
    if (ox < 0 || oy < 0 || ox >= shown_w || oy >= shown_h) return true;
    const int x = std::min(static_cast<int>(ox * screen_width / shown_w), screen_width - 1);
    const int y = std::min(static_cast<int>(oy * screen_height / shown_h), screen_height - 1);
    clicks.push_back({x, y, mouse->button == 0});
    Wake_waiting_game();
    return true;
}

// The pointer's look: the game's choice for the picture pixel under the pointer.
Pointer_look_at look_at = nullptr;
bool over_picture = false;
int pointer_x = 0, pointer_y = 0;
int shown_key = -1;

// The picture's pixels to the canvas's shown ones: the pointer pictures' scale, 1 to 4.
int Pointer_scale() {
    double shown_w = 0, shown_h = 0;
    if (emscripten_get_element_css_size("#canvas", &shown_w, &shown_h) != EMSCRIPTEN_RESULT_SUCCESS)
        return 1;
    return std::clamp(static_cast<int>(shown_w / screen_width), 1, 4);
}

void Refresh_pointer_look() {
    const Pointer_look look =
        over_picture && look_at && web::machine.pause == web::PAUSE_NONE && web::machine.graphics_on
            ? look_at(pointer_x, pointer_y)
            : POINTER_PLAIN;
    const int scale = Pointer_scale();
    const int key = scale * pointer_look_count + look;
    if (key == shown_key) return;
    shown_key = key;
    if (Pointer_picture_made(key)) return Show_pointer_picture(key, nullptr, 0, 0, 0);
    const int size = pointer_image_size * scale;
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int colour = Pointer_pixel(look, x / scale, y / scale);
            if (colour < 0) continue;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = ega_palette[colour].r;
            p[1] = ega_palette[colour].g;
            p[2] = ega_palette[colour].b;
            p[3] = 255;
        }
    }
    const Pointer_hot_spot hot = Pointer_hot(look);
    Show_pointer_picture(key, rgba.data(), size, hot.x * scale + scale / 2,
                         hot.y * scale + scale / 2);
}

EM_BOOL On_mouse_move(int, const EmscriptenMouseEvent* mouse, void*) {
    double shown_w = 0, shown_h = 0;
    over_picture = false;
    if (emscripten_get_element_css_size("#canvas", &shown_w, &shown_h) ==
            EMSCRIPTEN_RESULT_SUCCESS &&
        shown_w > 0 && shown_h > 0) {
        const double ox = mouse->targetX, oy = mouse->targetY;
        if (ox >= 0 && oy >= 0 && ox < shown_w && oy < shown_h) {
            pointer_x = std::min(static_cast<int>(ox * screen_width / shown_w), screen_width - 1);
            pointer_y = std::min(static_cast<int>(oy * screen_height / shown_h), screen_height - 1);
            over_picture = true;
        }
    }
    Refresh_pointer_look();
    return false;
}

EM_BOOL On_mouse_leave(int, const EmscriptenMouseEvent*, void*) {
    over_picture = false;
    Refresh_pointer_look();
    return false;
}

Wall_time Wall_time_at(double ms) {
    const double seconds = std::floor(ms / ms_per_second);
    return {static_cast<uint32_t>(seconds), static_cast<uint32_t>(ms - seconds * ms_per_second)};
}

Wall_time Wall_clock() { return Wall_time_at(web::Now_ms()); }

int64_t Ms_until(Wall_time deadline) {
    const Wall_time now = Wall_clock();
    return (int64_t{deadline.seconds} - now.seconds) * ms_per_second +
           (int64_t{deadline.ms} - now.ms);
}

// Gives the browser its turn for up to `ms` milliseconds; a key press ends it early.
void Wait(double ms) {
    if (web::machine.refresh_pending) web::Refresh(true);
    if (web::machine.keys_unmirrored && !web::machine.keys.Ready()) web::Mirror_line();
    Refresh_pointer_look();
    Sleep_or_wake(ms);
    web::machine.last_yield_ms = web::Now_ms();
}

}  // namespace

namespace web {

void Listen_to_keys() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, On_key_down);
    emscripten_set_mousedown_callback("#canvas", nullptr, true, On_mouse_down);
    emscripten_set_mousemove_callback("#canvas", nullptr, true, On_mouse_move);
    emscripten_set_mouseleave_callback("#canvas", nullptr, true, On_mouse_leave);
    emscripten_set_visibilitychange_callback(nullptr, false, On_visibility_change);
}

// While the game is paused no pass runs and the tone is silent; "Paused" shows over the picture
// until a key ends it or the page is in view again. The break request ends it too: the game
// asks whether to quit.
void Hold_while_paused() {
    constexpr double pause_wait_slice_ms = 250;
    if (machine.pause == PAUSE_NONE || machine.holding) return;
    machine.holding = true;
    Mute_voice(true);
    Show_paused(true);
    clicks.clear();
    while (machine.pause != PAUSE_NONE) {
        Sleep_or_wake(pause_wait_slice_ms);
        if (Break_requested() || !machine.graphics_on) machine.pause = PAUSE_NONE;
    }
    clicks.clear();
    Show_paused(false);
    Mute_voice(false);
    machine.last_yield_ms = Now_ms();
    machine.holding = false;
}

}  // namespace web

// The clock is read once (each reading is a call out to the browser): a fast playback reads it
// tens of thousands of times.
Wall_time Read_clock() {
    web::Hold_while_paused();
    const double now = web::Now_ms();
    web::Refresh_at(now, false);
    if (now - web::machine.last_yield_ms < busy_slice_ms) return Wall_time_at(now);
    Wait(0);
    return Wall_clock();
}

void Idle_until(Wall_time deadline) {
    for (;;) {
        const int64_t left = Ms_until(deadline);
        if (left <= 0) return;
        Wait(static_cast<double>(left));
    }
}

bool Key_ready() {
    web::Hold_while_paused();
    web::Refresh(false);
    return web::machine.keys.Ready();
}

int Read_key() {
    // The wait ends with the next key press; the timeout only bounds it.
    constexpr double key_wait_slice_ms = 1000;
    while (!Key_ready()) Wait(key_wait_slice_ms);
    return web::machine.keys.Pop();
}

void Push_back_key(int key) { web::machine.keys.Push_back(key); }
bool Keys_ran_out() { return false; }

bool Next_click(Click& click) {
    web::Hold_while_paused();
    web::Refresh(false);
    if (clicks.empty()) return false;
    click = clicks.front();
    clicks.pop_front();
    return true;
}

void Drop_clicks() { clicks.clear(); }

void Set_pointer_look(Pointer_look_at look) {
    look_at = look;
    shown_key = -1;
}

bool Break_requested() { return break_flag; }
void Clear_break() { break_flag = false; }
void Raise_break() { break_flag = true; }

}  // namespace platform
