// Keeps what the system's libraries print on standard error while a device is being opened
// (the sound system's and the display's own complaints) off the terminal: the game says in one
// line of its own what went wrong.
#pragma once

namespace platform::sdl {

// Standard error goes to /dev/null from construction until destruction.
class Quiet_stderr {
public:
    Quiet_stderr();
    ~Quiet_stderr();
    Quiet_stderr(const Quiet_stderr&) = delete;
    Quiet_stderr& operator=(const Quiet_stderr&) = delete;

    // Writes `line` and a line end to the real standard error meanwhile.
    void Say(const char* line) const;

private:
    int saved_ = -1;  // the real standard error while it is silenced
};

}  // namespace platform::sdl
