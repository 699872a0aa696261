// The X input method opened in the C locale (input_method_locale.h); nothing where the build
// has no Xlib (Windows).
#include "platform/sdl/input_method_locale.h"

#include <cstdlib>
#include <cstring>

namespace platform::sdl {

namespace {

#if GLOMWICK_X11
// Whether `name` in the environment is unset or empty.
bool Unset(const char* name) {
    const char* value = std::getenv(name);
    return !value || !*value;
}

// Whether SDL opens X's own input method, which composes with the locale's table: no server
// is named in XMODIFIERS, or "none" or "local", or one of the servers SDL reaches over D-Bus
// (for which it asks X for none). A server X talks to itself works in the player's locale.
bool Input_method_is_local() {
    const char* modifiers = std::getenv("XMODIFIERS");
    const char* im = modifiers ? std::strstr(modifiers, "@im=") : nullptr;
    if (!im) return true;
    im += std::strlen("@im=");
    const std::size_t length = std::strcspn(im, "@");
    for (const char* local : {"none", "local"}) {
        if (length == std::strlen(local) && std::strncmp(im, local, length) == 0) return true;
    }
    return length == 0 || std::strncmp(im, "ibus", 4) == 0 || std::strncmp(im, "fcitx", 5) == 0;
}

// Whether SDL will show the window through X11: a display named, and no other driver asked for.
bool Video_through_x11() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return !Unset("DISPLAY") && (Unset("SDL_VIDEODRIVER") || std::strcmp(driver, "x11") == 0);
}
#endif

}  // namespace

Input_method_locale::Input_method_locale() {
#if GLOMWICK_X11
    if (!Video_through_x11() || !Input_method_is_local()) return;
    if (const char* old = std::getenv("LC_ALL")) {
        had_ = true;
        old_ = old;
    }
    set_ = setenv("LC_ALL", "C", 1) == 0;
#endif
}

Input_method_locale::~Input_method_locale() {
#if GLOMWICK_X11
    if (!set_) return;
    if (had_) {
        setenv("LC_ALL", old_.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
#endif
}

}  // namespace platform::sdl
