// The command line: the game's own arguments ("-s" and the playback switch word) and the
// program's options, which all start with "--" and take the form --name or --name=value.
#pragma once

#include "platform/platform.h"

// What the program options ask for.
struct Program_options {
    platform::Options platform;
    bool help = false;
    bool version = false;
};

// Reads the "--" options; any other argument, and an option with an unusable value, is ignored.
Program_options Parse_program_options(int argc, char** argv);

// Prints the usage text (for --help) on standard output.
void Print_usage();

// The game's arguments: one equal to the playback switch word, in any letter case, switches
// playback on; one exactly "-s" switches sound off; others are ignored. Opens the recording when
// playback is on. Called by start-up after Read_startup_file.
void Parse_command_line(int argc, char** argv);

// "-s" was given. Read by start-up, which hands it to the sound switch.
struct Argument_state {
    bool silent = false;
};
extern Argument_state arguments;
