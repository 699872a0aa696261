// The boss key: text mode and the user's shell, then back to the game as it was.
#include "process/boss_key.h"

#include "display/pictures.h"
#include "display/video_mode.h"
#include "files/game_folders.h"
#include "platform/platform.h"
#include "sound/speaker.h"
#include "text/lines.h"
#include "world/world.h"

void Boss_key() {
    Speaker_off();
    Set_text_mode();
    // Hardened: the current directory (the data directory) is kept whole (a path of any
    // length) and made current again after the shell, which starts in the player's own.
    platform::File_error error;
    const std::string directory = platform::Current_folder(error);
    Enter_player_directory();
    platform::Run_shell();
    if (!error) (void)platform::Enter_folder(directory);
    Set_graphics_mode();
    Freeze_display();
    Load_screen_pictures(current_screen());
    Show_status();
    // Hardened: the line half typed before the shell is written again, so that what the prompt
    // shows is what Enter will run.
    Redraw_line();
}
