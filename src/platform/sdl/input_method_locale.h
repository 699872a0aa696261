// The locale the X input method is opened in. SDL opens it in the player's locale, whose
// compose table (some 5,700 sequences in a UTF-8 locale, nearly all to characters the game does
// not take) X reads at every start: about 5 ms, a fifth of the window's start-up. The C locale's
// table (under 500) has the same sequences to the printable ASCII characters the game takes:
// a dead key then Space for ' " ` ^ ~, the compose key's pairs for [ ] { } | @ and the rest.
#pragma once

#include <string>

namespace platform::sdl {

// While it lives, and where SDL will open X's own input method (the X11 video driver; no input
// method server named in XMODIFIERS but those SDL talks to over D-Bus), the environment names
// the C locale (LC_ALL); it is put back as it was after. Elsewhere it does nothing. For Init,
// before the game starts a thread: the environment is not changed beside threads reading it.
class Input_method_locale {
public:
    Input_method_locale();
    ~Input_method_locale();
    Input_method_locale(const Input_method_locale&) = delete;
    Input_method_locale& operator=(const Input_method_locale&) = delete;

private:
    bool set_ = false;  // LC_ALL was set here
    bool had_ = false;  // and had a value before, kept in `old_`
    std::string old_;
};

}  // namespace platform::sdl
