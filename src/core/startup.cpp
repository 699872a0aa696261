// Start-up in its fixed order, then the main loop.
#include "core/startup.h"

#include <cstdio>

#include "build_settings.h"
#include "core/break_handler.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/game_state.h"
#include "core/main_loop.h"
#include "core/random.h"
#include "display/compositor.h"
#include "display/font_8x8.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/game_folders.h"
#include "process/command_line.h"
#include "process/exit.h"
#include "input/input.h"
#include "files/startup_file.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "platform/platform.h"
#include "script/event_queue.h"
#include "script/interpreter.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "world/screens.h"
#include "world/world.h"

void Start_up(int argc, char** argv, Start_up_options options) {
    Read_startup_file();                                           // 1
    if (options.read_command_line) Parse_command_line(argc, argv);  // 2
    Init_speaker();                                                // 3
    Init_queue();                                                  // 4
    Set_graphics_mode();                                           // 5
    platform::Start_up_moment("graphics were on");
    if (options.install_break_handler) Install_break_handler();    // 6
    Load_object_pictures();            // 7: the title sequence runs between the files
    platform::Start_up_moment("the sprites were loaded");
    Load_screen_pictures(0);           // 8
    world.max_score = Compute_max_score();  // 9
    Show_prompt();                     // 10
    Show_status();
    Seed_random(random_seed);          // 11
    Enter_screen(0);                   // 12
    platform::Start_up_moment("start-up was over", true);
}

int Game_main(int argc, char** argv) {
    Program_options options = Parse_program_options(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "glomwick: %s\n", options.error.c_str());
        return exit_status_usage;
    }
    return Run_to_exit([&options, argc, argv] {
        if (options.help) {
            Enter_data_directory(options.folders, false);  // the switch word is the data's
            Print_usage();
            return;
        }
        if (options.version) {
            std::printf("Quib's Glomwick %s\n", GLOMWICK_VERSION);
            return;
        }
        // The player's own game: the settings file is kept, and the window writes its notices
        // with the text grid's font.
        options.platform.remember_settings = true;
        options.platform.notice_font = gfx::font_8x8;
        platform::Init(options.platform);
        Enter_data_directory(options.folders);
        New_game();
        Start_up(argc, argv);
        Main_loop();
    });
}
