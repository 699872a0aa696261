// The watch on the system's messages (system_messages.h): on Windows, Ctrl+Break comes as the
// virtual key VK_CANCEL, which SDL passes on as Ctrl with Scroll Lock (with Num Lock under
// Wine), so the message itself raises the break request; nothing elsewhere.
#include "platform/sdl/system_messages.h"

#include <SDL.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/platform.h"

namespace platform::sdl {

#ifdef _WIN32

namespace {

void SDLCALL Windows_message(void*, void*, unsigned int message, Uint64 key, Sint64) {
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && key == VK_CANCEL) Raise_break();
}

}  // namespace

void Watch_system_messages() { SDL_SetWindowsMessageHook(Windows_message, nullptr); }

#else

void Watch_system_messages() {}

#endif

}  // namespace platform::sdl
