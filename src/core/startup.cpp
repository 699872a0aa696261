// Start-up in its fixed order (with the title's pacing while the sprites load), then the main
// loop.
#include "core/startup.h"

#include <algorithm>
#include <cstdio>

#include "build_settings.h"
#include "clock/clock.h"
#include "clock/game_over.h"
#include "core/game_state.h"
#include "core/main_loop.h"
#include "core/run_to_exit.h"
#include "display/compositor.h"
#include "display/font_8x8.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/game_folders.h"
#include "files/startup_file.h"
#include "input/input.h"
#include "interpreter/interpreter.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "parser/word_offer.h"
#include "platform/platform.h"
#include "process/command_line.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "text/quit_question.h"
#include "world/pointer_walk.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

namespace {

// Half a tick: the title's wait sees every change of the clock.
constexpr int16_t title_poll_ms = ms_per_second / eighths_per_second / 2;

// The game clock at the next title step, past `mark`. Paced, it waits (without burning the
// processor) for the clock to move on, so that the whole sequence is seen; a key pressed
// meanwhile ends the pacing and is not passed to the game (a click too: it walks nowhere).
// Unpaced, the ticks pass without waiting, so start-up ends at the same tick either way.
uint32_t Title_clock(uint32_t mark) {
    platform::Click click{};
    while (title.paced) {
        uint32_t now = Get_ticks(true);
        if (now > mark) return now;
        if (Take_player_click(click)) {
            Drop_player_clicks();
            title.paced = false;
            break;
        }
        if (Player_key_ready() || platform::Break_requested()) {
            if (Player_key_ready() && Read_player_key() == platform::KEY_EXTENDED &&
                Player_key_ready())
                Read_player_key();  // the scan code of an extended key
            title.paced = false;
            break;
        }
        Delay_ms(title_poll_ms);
    }
    game_clock.ticks = std::max(game_clock.ticks, mark + 1);
    return game_clock.ticks;
}

}  // namespace

void Load_object_pictures() {
    pictures.frames.clear();  // those of a game started before in the same run
    if (Fast_run()) title.paced = false;
    uint32_t mark = 0;
    for (Object& object : world.objects) {
        // Hardened: once the title has shown its last step the clock is no longer read, so the
        // ticks at the end of start-up do not depend on the speed of the disk.
        if (title.step < title_step_count) {
            uint32_t now = Title_clock(mark);
            if (now > mark) {
                Title_step();
                mark = now + 1;
            }
        }
        Read_object_picture(object);
    }
}

namespace {

// Step 2 for a tool or a test: the key source its mode names.
void Choose_keys_of(Run_mode mode) {
    switch (mode) {
        case RUN_RECORD: Choose_key_source(KEYS_RECORD, false); break;
        case RUN_PLAYBACK:
        case RUN_FAST: Choose_key_source(KEYS_PLAYBACK, mode == RUN_FAST); break;
        default: Choose_key_source(KEYS_KEYBOARD, false); break;
    }
}

}  // namespace

void Start_up(int argc, char** argv, const Start_up_options& options) {
    const bool play = options.mode == RUN_PLAY;
    Read_startup_file();  // 1
    if (play) {           // 2
        Parse_command_line(argc, argv);
    } else {
        Choose_keys_of(options.mode);
    }
    Init_speaker();       // 3
    Init_queue();         // 4
    Set_graphics_mode();  // 5
    platform::Start_up_moment("graphics were on");
    if (play) Install_break_handler();  // 6
    if (options.make_frames) {          // 7: the title sequence runs
        pictures.frames.clear();        //    between the files
        for (int i = 0; i < object_count; ++i) options.make_frames(world.objects[i], i);
    } else {
        Load_object_pictures();
    }
    platform::Start_up_moment("the sprites were loaded");
    Load_screen_pictures(0);                // 8
    world.max_score = Compute_max_score();  // 9
    Show_prompt();                          // 10
    Show_status();
    Seed_random(random_seed);                     // 11
    Enter_screen(0);                              // 12
    platform::Set_pointer_look(Pointer_look_at);  // the pointer shows what a click would do
    platform::Start_up_moment("start-up was over", true);
}

int Game_main(int argc, char** argv) {
    Program_options options = Parse_program_options(argc, argv);
    Settle_unknown_option(options);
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
        Offer_words_to_machine();
        Enter_data_directory(options.folders);
        New_game();
        Start_up(argc, argv);
        Main_loop();
    });
}
