// Start-up in its fixed order, then the main loop.
#include "core/startup.h"

#include <cstdio>

#include "build_settings.h"
#include "core/break_handler.h"
#include "core/main_loop.h"
#include "core/random.h"
#include "files/command_line.h"
#include "files/fatal.h"
#include "files/startup_file.h"
#include "platform/platform.h"

int Game_main(int argc, char** argv) {
    Program_options options = Parse_program_options(argc, argv);
    if (options.help) {
        Print_usage();
        return exit_status_quit;
    }
    if (options.version) {
        std::printf("Quib's Glomwick %s\n", GLOMWICK_VERSION);
        return exit_status_quit;
    }
    platform::Init(options.platform);

    Read_startup_file();              // 1
    Parse_command_line(argc, argv);   // 2
    if (!platform::Set_graphics(true)) {  // 5
        Fatal_error(FATAL_VIDEO, "Your video adapter does not appear to support graphics mode 13.");
    }
    Install_break_handler();          // 6
    Seed_random(random_seed);         // 11
    Main_loop();
}
