// The break key on Windows: Ctrl+C and Ctrl+Break in the console the game was started from
// (the console's control handler) and the abort signal raise the break request, which the game
// answers at the start of its next pass.
#include <windows.h>

#include <atomic>
#include <csignal>

#include "platform/platform.h"

namespace platform {

namespace {

std::atomic<bool> interrupt_ignored{false};

// Runs on a thread of its own, which the system starts for each key.
BOOL WINAPI Console_control(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (!interrupt_ignored) Raise_break();
    return TRUE;
}

void Raise_break_on_signal(int) {
    Raise_break();
    std::signal(SIGABRT, Raise_break_on_signal);  // the C library's handler lasts for one signal
}

}  // namespace

void Watch_break_signals() {
    std::signal(SIGABRT, Raise_break_on_signal);
    SetConsoleCtrlHandler(Console_control, TRUE);
}

void Ignore_interrupt_signal(bool ignored) { interrupt_ignored = ignored; }

}  // namespace platform
