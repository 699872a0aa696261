// The end of a run: the quit lines, the exit status, the machine left as it was found.
#include "core/run_to_exit.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "input/input.h"
#include "platform/platform.h"
#include "sound/speaker.h"

const char* const maker_notice = "version " GLOMWICK_VERSION;

namespace {

constexpr int quit_line_width = 80;

void Print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The machine as the player found it: speaker silent, text mode.
void Leave_machine() {
    Speaker_off();
    Set_text_mode();
}

// A quit whose audio capture could not be written ends with the status of a failure.
int End_process(int status) {
    std::fflush(stdout);
    if (!platform::Shutdown() && status == exit_status_quit) return exit_status_fatal;
    return status;
}

void Print_quit_lines() {
    std::printf("QUIB'S GLOMWICK %s\n", maker_notice);
    const std::string line = Distributor_line();
    if (!line.empty()) {
        const int n = static_cast<int>(line.size()) + 1;  // with its line end
        for (int i = 0; i < (quit_line_width - n) / 2; ++i) Print(" ");
        Print(line);
        Print("\n");
    }
    Print_exit_text();
}

}  // namespace

int Finish_game(const Game_exit& exit) {
    Leave_machine();
    if (exit.fatal) {
        if (exit.on_stderr) {
            std::fputs(exit.message.c_str(), stderr);
        } else {
            Print(exit.message);
        }
        Close_key_source();
        return End_process(exit.status);
    }
    Close_key_source();
    try {
        Print_quit_lines();
    } catch (const Game_exit& failure) {
        return Finish_game(failure);
    }
    return End_process(exit_status_quit);
}
