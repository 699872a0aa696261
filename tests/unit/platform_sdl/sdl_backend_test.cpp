// The window backend on SDL's dummy video driver: key codes as the PC delivers them, the break
// request, and waits that end at their deadline.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/voice.h"
#include "sdl_events.h"

namespace {

using namespace sdl_events;

class Sdl_backend : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::Init(platform::Options{});
        ASSERT_TRUE(platform::Set_graphics(true)) << SDL_GetError();
    }
    static void TearDownTestSuite() { platform::Shutdown(); }
    void SetUp() override {
        Drain();
        platform::Clear_break();
    }
};

TEST_F(Sdl_backend, KeysArriveAsThePcCodesOnce) {
    struct Case {
        const char* name;
        void (*send)();
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"letter: key-down and text input",
         [] {
             Key(SDL_SCANCODE_A, SDLK_a);
             Text("a");
         },
         {'a'}},
        {"layout's character",
         [] {
             Key(SDL_SCANCODE_Q, SDLK_a);
             Text("A");
         },
         {'A'}},
        {"non-ASCII text", [] { Text("\xC3\xA9x"); }, {'x'}},
        {"Enter", [] { Key(SDL_SCANCODE_RETURN, SDLK_RETURN); }, {13}},
        {"keypad Enter", [] { Key(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER); }, {13}},
        {"Backspace", [] { Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE); }, {8}},
        {"Esc", [] { Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }, {27}},
        {"F1", [] { Key(SDL_SCANCODE_F1, SDLK_F1); }, {0, 0x3B}},
        {"F10", [] { Key(SDL_SCANCODE_F10, SDLK_F10); }, {0, 0x44}},
        {"Up", [] { Key(SDL_SCANCODE_UP, SDLK_UP); }, {0, 0x48}},
        {"PgDn", [] { Key(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN); }, {0, 0x51}},
        {"keypad 7, Num Lock off", [] { Key(SDL_SCANCODE_KP_7, SDLK_KP_7); }, {0, 0x47}},
        {"keypad 7, Num Lock on",
         [] {
             Key(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM);
             Text("7");
         },
         {'7'}},
        {"Alt+Enter toggles fullscreen",
         [] { Key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT); },
         {}},
    };
    for (const Case& c : cases) {
        c.send();
        EXPECT_EQ(Drain(), c.codes) << c.name;
        EXPECT_FALSE(platform::Break_requested()) << c.name;
    }
}

TEST_F(Sdl_backend, CtrlCCtrlBreakAndClosingRaiseTheBreak) {
    struct Case {
        const char* name;
        void (*send)();
    };
    const Case cases[] = {
        {"Ctrl-C", [] { Key(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL); }},
        {"Ctrl-Break", [] { Key(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL); }},
        {"close button",
         [] {
             SDL_Event event{};
             event.type = SDL_QUIT;
             SDL_PushEvent(&event);
         }},
    };
    for (const Case& c : cases) {
        platform::Clear_break();
        c.send();
        EXPECT_TRUE(Drain().empty()) << c.name;
        EXPECT_TRUE(platform::Break_requested()) << c.name;
    }
}

// Nanoseconds this thread has spent ready to run but waiting for a processor (the
// scheduler's run delay); 0 where the system does not tell.
uint64_t Run_delay_ns() {
    std::ifstream in("/proc/thread-self/schedstat");
    uint64_t on_cpu_ns = 0, waiting_ns = 0;
    if (!(in >> on_cpu_ns >> waiting_ns)) return 0;
    return waiting_ns;
}

TEST_F(Sdl_backend, IdleEndsAtItsDeadlineAndKeepsKeys) {
    platform::Wall_time start = platform::Read_clock();
    uint32_t start_ms = start.seconds * 1000 + start.ms;
    uint32_t deadline_ms = start_ms + 40;
    Text("k");
    const uint64_t delay_before = Run_delay_ns();
    platform::Idle_until({deadline_ms / 1000, deadline_ms % 1000});
    platform::Wall_time end = platform::Read_clock();
    const uint64_t kept_waiting = (Run_delay_ns() - delay_before) / 1000000;  // ms
    uint32_t end_ms = end.seconds * 1000 + end.ms;
    EXPECT_GE(end_ms, deadline_ms);
    // Late by no more than a few milliseconds of its own: the time a busy machine kept the
    // thread from running once its wait was over is not the wait's.
    EXPECT_LT(end_ms - kept_waiting, deadline_ms + 30)
        << "ended " << end_ms - deadline_ms << " ms late, " << kept_waiting
        << " ms of them waiting for a processor";
    EXPECT_EQ(Drain(), std::vector<int>{'k'});
}

TEST_F(Sdl_backend, PageChangesAndTextModeAreSafe) {
    platform::video.pages[1].planes[0][0] = 0xFF;
    platform::video.visual_page = 1;
    platform::Visual_page_changed();
    platform::Read_clock();
    EXPECT_TRUE(platform::Set_graphics(false));
    platform::Visual_page_changed();
    EXPECT_TRUE(platform::Set_graphics(true));
    platform::video.visual_page = 0;
}

// Milliseconds on the backend's clock.
uint64_t Clock_ms() {
    platform::Wall_time t = platform::Read_clock();
    return uint64_t{t.seconds} * 1000 + t.ms;
}

void Idle_for(uint64_t ms) {
    const uint64_t end = Clock_ms() + ms;
    platform::Idle_until({static_cast<uint32_t>(end / 1000), static_cast<uint32_t>(end % 1000)});
}

TEST_F(Sdl_backend, TheAudioDeviceRestsWhileTheSpeakerIsSilent) {
    Idle_for(20);
    EXPECT_FALSE(platform::sdl::Voice_playing()) << "silent from the start";
    platform::Tone_divisor(2274);
    platform::Tone_on();
    EXPECT_TRUE(platform::sdl::Voice_playing()) << "a note takes the device up at once";
    Idle_for(30);
    EXPECT_TRUE(platform::sdl::Voice_playing()) << "not while the note sounds";
    // The game switches the speaker off at every pass, also when it is off already: that is
    // no change, and the wait after it pauses the device once the note has died away.
    for (int pass = 0; pass < 4; ++pass) {
        platform::Tone_off();
        Idle_for(30);
    }
    EXPECT_FALSE(platform::sdl::Voice_playing()) << "once the note has died away";
    // A pause silences a note that is on: the device rests until the pause ends.
    platform::Tone_on();
    Idle_for(30);
    platform::sdl::Mute_voice(true);
    for (int pass = 0; pass < 4; ++pass) Idle_for(30);
    EXPECT_FALSE(platform::sdl::Voice_playing()) << "paused with the note on";
    platform::sdl::Mute_voice(false);
    EXPECT_TRUE(platform::sdl::Voice_playing()) << "the note sounds again at the end of the pause";
    // A game running flat out (a fast playback) switches notes by the thousand a second: the
    // device rests at once and stays so whatever the gate does, until the game's own pace.
    platform::Running_flat_out(true);
    EXPECT_FALSE(platform::sdl::Voice_playing()) << "at once when the game runs flat out";
    platform::Tone_off();
    platform::Tone_on();
    EXPECT_FALSE(platform::sdl::Voice_playing()) << "a note of the fast run";
    platform::Running_flat_out(false);
    EXPECT_TRUE(platform::sdl::Voice_playing()) << "the note on at the game's own pace again";
    platform::Tone_off();
    platform::sdl::Mute_voice(false);
}

// From Tone_on after a rest to the audio callback sounding the note, the median of a few
// notes (a busy machine may keep the audio thread from running once in a while).
TEST_F(Sdl_backend, ANoteSoundsWithin30MsOfToneOnAfterARest) {
    constexpr uint64_t latency_limit_ms = 30;
    std::vector<uint64_t> latencies;
    platform::Tone_divisor(1075);
    for (int note = 0; note < 7; ++note) {
        platform::Tone_off();
        // The device rests at a wait once a buffer has played out the note: within a rest of
        // one step of a tune (125 ms).
        for (int pass = 0; pass < 4; ++pass) Idle_for(30);
        ASSERT_FALSE(platform::sdl::Voice_playing()) << "the device rests between notes";
        const uint64_t on_ms = SDL_GetTicks64();
        platform::Tone_on();
        for (int waited = 0; waited < 500 && platform::sdl::Note_heard_ms() < on_ms; ++waited)
            Idle_for(1);
        ASSERT_GE(platform::sdl::Note_heard_ms(), on_ms) << "note " << note << " never sounded";
        latencies.push_back(platform::sdl::Note_heard_ms() - on_ms);
    }
    platform::Tone_off();
    std::sort(latencies.begin(), latencies.end());
    EXPECT_LT(latencies[latencies.size() / 2], latency_limit_ms);
}

// Between tunes the device is closed, so that the sound server's stream stops as well; the
// next note opens it again and sounds as soon as after a short rest.
TEST_F(Sdl_backend, ALongRestClosesTheDeviceAndTheNextNoteOpensIt) {
    platform::Tone_divisor(1075);
    platform::Tone_on();
    Idle_for(60);
    platform::Tone_off();
    for (int pass = 0; pass < 10; ++pass) Idle_for(30);
    EXPECT_TRUE(platform::sdl::Voice_open()) << "a rest within a tune leaves it open";
    for (int pass = 0; pass < 70; ++pass) Idle_for(30);
    EXPECT_FALSE(platform::sdl::Voice_open()) << "closed after a rest of two seconds";
    const uint64_t on_ms = SDL_GetTicks64();
    platform::Tone_on();
    EXPECT_TRUE(platform::sdl::Voice_playing()) << "the note opens it at once";
    for (int waited = 0; waited < 500 && platform::sdl::Note_heard_ms() < on_ms; ++waited)
        Idle_for(1);
    EXPECT_LT(platform::sdl::Note_heard_ms() - on_ms, 30u);
    platform::Tone_off();
}

// A game running flat out (a fast playback) changes the picture at every reading of the clock
// and flips pages often:
// the window is drawn at most once a refresh of the display, and the last change, held back,
// is on view after the next wait. The game runs for 100 ms, and on until it has been drawn
// twice (up to 5 s): a busy machine may keep the loop from running for most of its time.
TEST_F(Sdl_backend, AFastGameIsDrawnAtTheDisplaysRateAndItsLastPictureShown) {
    using platform::sdl::machine;
    platform::Page& page = platform::video.pages[platform::video.visual_page];
    platform::sdl::Refresh(true);
    const uint64_t presents_before = machine.present_count;
    const uint64_t start = Clock_ms();
    int changes = 0;
    auto running = [&] {
        const uint64_t ran = Clock_ms() - start;
        return ran < 100 || (machine.present_count - presents_before < 2 && ran < 5000);
    };
    for (; running(); ++changes) {
        page.planes[changes % platform::plane_count][changes % platform::plane_bytes] ^= 0x5A;
        if (changes % 10 == 0) platform::Visual_page_changed();  // a pass's page flip
        platform::Read_clock();
    }
    const uint64_t elapsed = Clock_ms() - start;
    const uint64_t presents = machine.present_count - presents_before;
    EXPECT_GT(changes, 1000) << "a change at every reading";
    EXPECT_LE(presents, elapsed / machine.present_interval_ms + 2);
    EXPECT_GE(presents, 2u) << "drawn while the game runs, not only at its end";
    Idle_for(2 * machine.present_interval_ms + 5);
    EXPECT_EQ(std::memcmp(&page, &machine.shown_page, sizeof page), 0)
        << "the last picture is on view";
    EXPECT_FALSE(machine.present_held);
}

// A game running flat out looks for events several times a pass, many passes a millisecond:
// the display is asked for them at most once a millisecond, and an event already in SDL's
// queue is still taken at the very next look.
TEST_F(Sdl_backend, TheDisplayIsAskedForEventsAtMostOnceAMillisecond) {
    using platform::sdl::machine;
    const uint64_t pumps_before = machine.pump_count;
    const uint64_t start = platform::sdl::Now_ms();
    int looks = 0;
    for (; platform::sdl::Now_ms() - start < 20; ++looks) {
        platform::Key_ready();
        platform::Read_clock();
    }
    const uint64_t elapsed = platform::sdl::Now_ms() - start;
    EXPECT_GT(looks, 1000) << "many looks a millisecond";
    EXPECT_LE(machine.pump_count - pumps_before, elapsed + 2);
    // At least once: a busy machine may keep the loop from running for most of its time.
    EXPECT_GE(machine.pump_count - pumps_before, 1u) << "asked while the game runs";
    Text("q");
    EXPECT_TRUE(platform::Key_ready()) << "a key in the queue is seen at the next look";
    EXPECT_EQ(Drain(), std::vector<int>{'q'});
}

}  // namespace
