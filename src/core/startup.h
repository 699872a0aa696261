// Start-up in its fixed order, then the main loop; the program leaves only through the exit
// routines (Quit_game, Fatal_error).
#pragma once

// The whole program with its command line. Returns an exit status only for --help and
// --version; every other run ends inside, through Quit_game or Fatal_error.
int Game_main(int argc, char** argv);
