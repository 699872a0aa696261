// Program entry: hands the command line to the engine's start-up, which never returns.
#include "core/startup.h"

int main(int argc, char** argv) { return Game_main(argc, argv); }
