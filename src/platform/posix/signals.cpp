// The break signals: the abort and interrupt signals raise the break request, which the game
// answers at the start of its next pass.
#include <csignal>

#include "platform/platform.h"

namespace platform {

namespace {

void Raise_break_on_signal(int) { Raise_break(); }

void Set_handler(int signal_number, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void Watch_break_signals() {
    Set_handler(SIGABRT, Raise_break_on_signal);
    Set_handler(SIGINT, Raise_break_on_signal);
}

void Ignore_interrupt_signal(bool ignored) {
    Set_handler(SIGINT, ignored ? SIG_IGN : Raise_break_on_signal);
}

}  // namespace platform
