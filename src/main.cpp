// Program entry: hands the command line to Game_main, which runs the game to its quit or fatal
// error and returns the exit status.
#include "core/startup.h"

int main(int argc, char** argv) { return Game_main(argc, argv); }
