// Start-up in its fixed order, then the main loop; the program leaves only through the exit
// routines (Quit_game, Fatal_error).
#pragma once

int Game_main(int argc, char** argv);
