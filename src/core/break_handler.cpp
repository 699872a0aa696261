// The break request and the quit dialogue that answers it.
#include "core/break_handler.h"

#include <csignal>

#include "files/fatal.h"
#include "platform/platform.h"

namespace {

void Set_interrupt_handler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

void Break_handler(int) { platform::Raise_break(); }

void Install_break_handler() {
    struct sigaction action = {};
    action.sa_handler = Break_handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGABRT, &action, nullptr);
    Set_interrupt_handler(Break_handler);
}

void Quit_dialogue() {
    Set_interrupt_handler(SIG_IGN);
    platform::Clear_break();
    // Until the message box exists the request is taken as confirmed.
    Quit_game();
}
