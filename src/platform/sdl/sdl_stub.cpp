// Placeholder of the window backend, to be replaced by the SDL implementation.
#include "platform/platform.h"
#include "platform/sdl/voice.h"

namespace platform {

// Backs the platform calls without a window or keyboard: video is plain memory, and Init and
// Shutdown only open and close the voice. Time is one counter, moved by Read_clock and Idle_until.
Video_memory video;

void Reset_video() { video = Video_memory{}; }
void Visual_page_changed() {}
bool Set_graphics(bool) { return true; }
void Init(const Options& options) { sdl::Open_voice(options); }
void Shutdown() { sdl::Close_voice(); }

static uint64_t virtual_ms = 0;

Wall_time Read_clock() {
    // Each reading advances time, so a loop polling for a deadline ends.
    ++virtual_ms;
    return {static_cast<uint32_t>(virtual_ms / 1000), static_cast<uint32_t>(virtual_ms % 1000)};
}

void Idle_until(Wall_time deadline) {
    uint64_t target = uint64_t{deadline.seconds} * 1000 + deadline.ms;
    // A deadline already past never turns time back.
    if (target > virtual_ms) virtual_ms = target;
}

bool Key_ready() { return false; }
int Read_key() { return 27; }
void Push_back_key(int) {}
bool Break_requested() { return false; }
void Clear_break() {}
void Raise_break() {}
void Run_shell() {}

}  // namespace platform
