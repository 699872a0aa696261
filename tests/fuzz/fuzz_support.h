// What the fuzz targets of the game's readers share: a working copy of the data directory in
// which one file at a time is replaced by the fuzzer's bytes, a game started up once on the
// headless machine to go back to before every input, and a way to run a reader that may end
// the game with a fatal error (which is how a reader refuses a damaged file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/game_exit.h"

namespace fuzz {

// Called from LLVMFuzzerInitialize with the data directory as the current directory: links
// every file of it into a fresh temporary directory (removed at exit) and makes that the
// current directory and the home of saved games, sends standard output to /dev/null (quit
// lines, exit texts) and, with `start_up`, starts a game there on the headless machine and
// keeps it as the start. With GLOMWICK_FUZZ_SEEDS naming a directory, the real files named by
// `seed_pattern` (a shell pattern such as "*.ART", matched in the data directory) are copied
// there to start the corpus.
void Start(bool start_up, const char* seed_pattern);

// Ends the target with a word on standard error unless the current directory holds the
// startup file (the target was started in the data directory). Start begins with it.
void Require_data_directory();

// The data directory the target was started in.
const std::string& Data_directory();

// Adds `bytes` to the starting corpus as the file `name` when GLOMWICK_FUZZ_SEEDS names its
// directory (a target whose inputs are not plain copies of real files makes its own seeds).
void Write_seed(const std::string& name, const std::string& bytes);
// The whole of the data directory's file `name`; empty when it cannot be read.
std::string Read_data_file(const char* name);

// Replaces `name` in the working directory with the bytes (a file of their own, not a link).
void Write_file(const char* name, const uint8_t* data, std::size_t size);
// Puts the real `name` back (a link to the data directory's file).
void Restore_file(const char* name);

// The game kept by Start, back in play, with the headless keyboard empty, the clock where it
// stood and no idle hook.
void Back_to_start();

// Runs `routine`; true when it returned, false when it ended the game (a fatal error, a quit,
// a headless run whose keys ran out). A fatal error must name a reason: an empty message
// aborts.
template <class Routine>
bool Run(Routine routine) {
    try {
        routine();
        return true;
    } catch (const Game_exit& exit) {
        if (exit.fatal && exit.message.empty()) __builtin_trap();
        return false;
    }
}

}  // namespace fuzz
