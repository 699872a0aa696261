// The command line: the game's own arguments ("-s" and the playback switch word) and the
// program's options, which all start with "--" and take the form --name or --name=value.
#pragma once

#include <string>

#include "files/game_folders.h"
#include "platform/platform.h"

// What the program options ask for.
struct Program_options {
    platform::Options platform;
    bool help = false;
    bool version = false;
    bool fast = false;  // no waiting: a playback runs as fast as the machine allows
    // Empty, or one line naming the first option given wrongly (unknown, a value missing, given
    // or unusable) and what is allowed; the program then prints it and ends with status 2.
    std::string error;
    // The first "--" argument that names no option: an error, unless it is the playback switch
    // word (Settle_unknown_option).
    std::string unknown;
    Folder_choices folders;
};

// Reads the "--" options; other arguments are the game's own and left to Parse_command_line.
Program_options Parse_program_options(int argc, char** argv);

// Makes `unknown` the usage error unless it equals the playback switch word of the data the
// game would play from (in any letter case); the current folder stays as it was. Called by
// Game_main after Parse_program_options.
void Settle_unknown_option(Program_options& options);

// Prints the usage text (for --help) on standard output.
void Print_usage();

// The game's arguments: one equal to the playback switch word, in any letter case, switches
// playback on; one exactly "-s" clears `sound_on`; the hidden "--record" switches recording
// on; "--fast" makes a playback run without waiting; others are ignored. Fatal error 0 when
// recording and playback are both on; opens the recording when either is. Called by start-up
// after Read_startup_file.
void Parse_command_line(int argc, char** argv);
