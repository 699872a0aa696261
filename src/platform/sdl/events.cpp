// The window backend's input and time: window events, the keyboard as the PC's BIOS delivers
// it, the break request, the wall clock and the waits that block instead of spinning.
#include <time.h>

#include <csignal>
#include <cstdio>

#include "platform/sdl/display_wait.h"
#include "platform/sdl/extras.h"
#include "platform/sdl/pointer_looks.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/voice.h"

namespace platform {

namespace {

volatile std::sig_atomic_t break_flag = 0;

constexpr int key_wait_slice_ms = 250;  // a key wait wakes this often to look at the break flag

// While the display's connection is watched, SDL is asked for the display's events when it has
// input, and at least this often for what else a pump does (the input method's answers, the
// screen saver held off).
constexpr uint64_t pump_anyway_ms = 1000;

// Keys that arrive as 0 then a PC scan code. The keypad's keys count only with Num Lock off
// (with it on they type their digits through text input).
struct Scan_key {
    SDL_Scancode scancode;
    uint8_t scan;
    bool keypad;
};

constexpr Scan_key scan_keys[] = {
    {SDL_SCANCODE_F1, SCAN_F1, false},            // 0
    {SDL_SCANCODE_F2, SCAN_F2, false},            // 1
    {SDL_SCANCODE_F3, SCAN_F3, false},            // 2
    {SDL_SCANCODE_F4, SCAN_F4, false},            // 3
    {SDL_SCANCODE_F5, SCAN_F5, false},            // 4
    {SDL_SCANCODE_F6, SCAN_F6, false},            // 5
    {SDL_SCANCODE_F7, SCAN_F7, false},            // 6
    {SDL_SCANCODE_F8, SCAN_F8, false},            // 7
    {SDL_SCANCODE_F9, SCAN_F9, false},            // 8
    {SDL_SCANCODE_F10, SCAN_F10, false},          // 9
    {SDL_SCANCODE_HOME, SCAN_HOME, false},        // 10
    {SDL_SCANCODE_UP, SCAN_UP, false},            // 11
    {SDL_SCANCODE_PAGEUP, SCAN_PGUP, false},      // 12
    {SDL_SCANCODE_LEFT, SCAN_LEFT, false},        // 13
    {SDL_SCANCODE_RIGHT, SCAN_RIGHT, false},      // 14
    {SDL_SCANCODE_END, SCAN_END, false},          // 15
    {SDL_SCANCODE_DOWN, SCAN_DOWN, false},        // 16
    {SDL_SCANCODE_PAGEDOWN, SCAN_PGDN, false},    // 17
    {SDL_SCANCODE_INSERT, SCAN_INSERT, false},    // 18
    {SDL_SCANCODE_DELETE, SCAN_DELETE, false},    // 19
    {SDL_SCANCODE_KP_7, SCAN_HOME, true},         // 20
    {SDL_SCANCODE_KP_8, SCAN_UP, true},           // 21
    {SDL_SCANCODE_KP_9, SCAN_PGUP, true},         // 22
    {SDL_SCANCODE_KP_4, SCAN_LEFT, true},         // 23
    {SDL_SCANCODE_KP_6, SCAN_RIGHT, true},        // 24
    {SDL_SCANCODE_KP_1, SCAN_END, true},          // 25
    {SDL_SCANCODE_KP_2, SCAN_DOWN, true},         // 26
    {SDL_SCANCODE_KP_3, SCAN_PGDN, true},         // 27
    {SDL_SCANCODE_KP_0, SCAN_INSERT, true},       // 28
    {SDL_SCANCODE_KP_PERIOD, SCAN_DELETE, true},  // 29
};

void Key_down(const SDL_KeyboardEvent& key) {
    using sdl::machine;
    SDL_Keymod mod = static_cast<SDL_Keymod>(key.keysym.mod);
    SDL_Scancode code = key.keysym.scancode;
    bool ctrl = mod & KMOD_CTRL;
    bool alt = mod & KMOD_ALT;
    bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (alt && enter) {
        if (!key.repeat) sdl::Toggle_fullscreen();
        return;
    }
    if ((ctrl && key.keysym.sym == SDLK_c) || (ctrl && code == SDL_SCANCODE_PAUSE) ||
        code == SDL_SCANCODE_CANCEL) {
        Raise_break();
        return;
    }
    if (sdl::Extras_key(key)) return;
    if (enter) return machine.keys.Push(KEY_ENTER);
    if (code == SDL_SCANCODE_BACKSPACE) return machine.keys.Push(KEY_BACKSPACE);
    if (code == SDL_SCANCODE_ESCAPE) return machine.keys.Push(KEY_ESCAPE);
    if (code == SDL_SCANCODE_TAB) return machine.keys.Push(KEY_TAB);
    for (const Scan_key& k : scan_keys) {
        if (k.scancode != code) continue;
        if (k.keypad && (mod & KMOD_NUM)) return;  // the digit comes as text
        return machine.keys.Push_extended(k.scan);
    }
}

// Printable characters as the keyboard layout types them; other characters are not the PC's.
void Text_input(const char* text) {
    for (const char* p = text; *p; ++p) {
        int c = static_cast<unsigned char>(*p);
        if (c >= first_printable && c <= last_printable) sdl::machine.keys.Push(c);
    }
}

Wall_time Wall_clock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return {static_cast<uint32_t>(now.tv_sec), static_cast<uint32_t>(now.tv_nsec / 1000000)};
}

int64_t Ms_until(Wall_time deadline) {
    Wall_time now = Wall_clock();
    return (int64_t{deadline.seconds} - now.seconds) * ms_per_second +
           (int64_t{deadline.ms} - now.ms);
}

// Blocks for at most `ms` milliseconds or until a window event arrives, and handles it.
void Wait_for_event(int ms) {
    sdl::Rest_voice();
    if (!sdl::machine.video_ready) {
        timespec pause{ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
        return;
    }
    int due = sdl::Refresh_due_in_ms();
    if (due >= 0 && due < ms) ms = due;
    SDL_Event event;
    if (sdl::Watching_display()) {
        // On the connection itself: SDL's wait would read it again and again meanwhile.
        const bool queued =
            SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
        if (queued || sdl::Wait_for_display(ms)) sdl::Pump_display();
    } else {
        if (SDL_WaitEventTimeout(&event, ms)) sdl::Handle_event(event);
        // The wait asked the display last: what else came meanwhile is in the queue.
        sdl::machine.last_pump_ms = sdl::Now_ms();
    }
    sdl::machine.looked = true;
    sdl::machine.last_look_ms = sdl::Now_ms();
    sdl::Pump_events();
    if (sdl::Refresh_due_in_ms() == 0) sdl::Refresh(false);
    sdl::Refresh_pointer_look();
}

}  // namespace

namespace sdl {

void Handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Raise_break(); break;
        case SDL_KEYDOWN: Key_down(event.key); break;
        case SDL_TEXTINPUT:
            if (machine.pause == PAUSE_NONE) Text_input(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN: Extras_click(event.button); break;
        case SDL_MOUSEMOTION: Pointer_moved(event.motion.x, event.motion.y); break;
        case SDL_WINDOWEVENT:
            Extras_window_event(event.window);
            if (event.window.event == SDL_WINDOWEVENT_RESIZED) {
                Window_resized(event.window.data1, event.window.data2);
            }
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Pointer_left();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                Raise_break();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                machine.force_present = true;
                Refresh(true);
            }
            break;
        default: break;
    }
}

void Pump_display() {
    SDL_PumpEvents();
    machine.last_pump_ms = Now_ms();
    ++machine.pump_count;
}

void Pump_events() {
    if (!machine.video_ready) return;
    // Asking the display for its events costs system calls (a dozen under X11), and the game
    // looks for events several times a pass, many passes a millisecond when it runs flat out:
    // the display is looked at at most once a millisecond (asked only when its connection has
    // input, where it is watched), and the queue is then drained without asking it again at
    // every event. Events already in SDL's queue are taken at every call.
    const uint64_t now = Now_ms();
    if (!machine.looked || now != machine.last_look_ms) {
        machine.looked = true;
        machine.last_look_ms = now;
        if (now - machine.last_pump_ms >= pump_anyway_ms || Display_has_input()) Pump_display();
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        Handle_event(event);
    Hold_while_paused();
}

}  // namespace sdl

Wall_time Read_clock() {
    sdl::Pump_events();
    sdl::Refresh(false);
    return Wall_clock();
}

void Idle_until(Wall_time deadline) {
    for (;;) {
        int64_t left = Ms_until(deadline);
        if (left <= 0) return;
        Wait_for_event(static_cast<int>(left));
    }
}

bool Key_ready() {
    sdl::Pump_events();
    sdl::Refresh(false);
    return sdl::machine.keys.Ready();
}

int Read_key() {
    while (!Key_ready()) Wait_for_event(key_wait_slice_ms);
    return sdl::machine.keys.Pop();
}

void Push_back_key(int key) { sdl::machine.keys.Push_back(key); }
bool Keys_ran_out() { return false; }

bool Break_requested() { return break_flag != 0; }
void Clear_break() { break_flag = 0; }
void Raise_break() { break_flag = 1; }

// The window has a keyboard: no text field to mirror, no words to suggest.
void Offer_words(const std::vector<std::string>&, const std::vector<std::string>&) {}
void Line_typed(std::string_view, bool) {}
void Text_shown(std::string_view) {}

}  // namespace platform
