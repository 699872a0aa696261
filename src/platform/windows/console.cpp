// The console on Windows. The window program has no console of its own: started from a command
// prompt, it writes its lines (--help, errors, the timing lines) to that prompt's console, and
// the break key works there. The boss key's command prompt opens in a console window of its
// own, in the current folder (the one the game was started from), and the game waits for it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/windows/system_text.h"

namespace platform {

namespace {

bool Has_handle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Before the game starts: the game joins the console of the program that started this one,
// when it has one, and standard output and error that lead nowhere go to it. It joins also
// when the prompt handed its console on as the standard handles (or they were redirected):
// only a process attached to a console is sent the console's Ctrl+C and Ctrl+Break.
struct Parent_console {
    Parent_console() {
        const bool has_output = Has_handle(STD_OUTPUT_HANDLE);
        if (!AttachConsole(ATTACH_PARENT_PROCESS) || has_output) return;
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
} parent_console;

}  // namespace

bool Run_terminal_shell() {
    const wchar_t* comspec = _wgetenv(L"ComSpec");
    const std::wstring shell = comspec && *comspec ? comspec : L"cmd.exe";
    std::wstring command =
        L"\"" + shell + L"\" /k echo Type \"exit\" to return to Quib's Glomwick.";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(shell.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                        nullptr, nullptr, &startup, &process)) {
        return false;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace platform
