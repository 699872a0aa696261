// The boss key: text mode and the user's shell, then back to the game as it was.
#include "process/boss_key.h"

#include <filesystem>
#include <system_error>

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
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    Enter_player_directory();
    platform::Run_shell();
    if (!error) std::filesystem::current_path(directory, error);
    Set_graphics_mode();
    Freeze_display();
    Load_screen_pictures(current_screen());
    Show_prompt();
    Show_status();
}
