// Entry of the game in the web browser. The game's waits return to the browser, so the runtime
// takes main's first return (at the first wait) as the program's end and loses the exit status
// of a later one: the game's end ends the runtime itself, which prints the last lines and
// tells the page the exit status. The build has no C++ exceptions (they would cost a
// JavaScript call around every call that might throw), so the end is finished where it is met.
#include <cstdlib>

#include "core/run_to_exit.h"
#include "core/startup.h"

int main(int argc, char** argv) {
    End_game_in_place([](const Game_exit& exit) { std::exit(Finish_game(exit)); });
    std::exit(Game_main(argc, argv));
}
