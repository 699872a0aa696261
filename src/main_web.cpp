// Entry of the game in the web browser. The game's waits return to the browser, so the runtime
// takes main's first return (at the first wait) as the program's end and loses the exit status
// of a later one: the game's end ends the runtime itself, which prints the last lines and
// tells the page the exit status.
#include <cstdlib>

#include "core/startup.h"

int main(int argc, char** argv) { std::exit(Game_main(argc, argv)); }
