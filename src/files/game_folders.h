// Where the game's files are: the data directory it reads its pictures, fonts, help, startup
// file and demo from (made the current directory at start-up), the folder the player's saved
// games and recordings go to, and the player's own current directory, where the boss key's
// shell runs.
#pragma once

#include <string>
#include <vector>

// The keystroke recording's name: the demo's in the data directory, a recording's among the
// player's files.
constexpr const char* recording_file_name = "playback.dat";

// What the command line says about the folders; "" when an option is not given.
struct Folder_choices {
    std::string data_dir;       // --data-dir
    std::string save_dir;       // --save-dir
    std::string playback_file;  // --playback-file
};

// Everything the data lookup looks at, gathered by the caller so that the lookup itself can be
// tried on any folders.
struct Data_lookup {
    std::string data_option;         // --data-dir
    std::string data_environment;    // $GLOMWICK_DATA
    std::string program_folder;      // where the running program lies
    std::string current_folder;      // the current directory
    std::string build_folder;        // the build tree the program was built in; "" = none
    std::string build_data;          // that build tree's data directory
    std::string installed_relative;  // the installed data, relative to the installed program
    std::string installed_data;      // the installed data, as an absolute path
};

// One place the lookup looked at, and why it looked there.
struct Data_place {
    std::string path;
    std::string reason;
    std::string problem;  // the system's reason it could not be looked at; "" when none
};

struct Data_found {
    std::string directory;    // "" when none was found
    bool build_tree = false;  // the build tree's data: the player's files stay beside it
    std::vector<Data_place> tried;
};

// Finds the data directory, in this order: --data-dir; $GLOMWICK_DATA; then, for a program that
// runs from its build tree (its folder is the tree's or one below it), the current directory when
// it holds the startup file, else the build's data directory; for any other program, the data
// installed beside it, else where the build installs it. A folder the player named (option or
// environment) ends the lookup, found or not: the game never plays from another folder than the one
// asked for.
Data_found Find_data_directory(const Data_lookup& lookup);

// The one line that says where the lookup looked (and, beside a place, why it could not be
// looked at when it was not simply absent), for a lookup that found nothing.
std::string No_data_message(const Data_found& found);

// The folder of the player's files when they do not stay beside the data: "glomwick" in the
// folder of programs' data `data_home` (platform::User_folder); "" when there is none.
std::string Default_save_folder(const std::string& data_home);

// What start-up settled about the folders; all "" for a game started in its data directory by
// a test or a tool, whose files then stay in the current directory.
struct Folder_state {
    std::string player_directory;  // the current directory the player started the game in
    std::string save_folder;       // the saved games and recordings; "" = the current directory
    std::string playback_file;     // the recording --playback-file names; "" = playback.dat
};

extern Folder_state folders;

void Reset_folders();

// Finds the data directory (Find_data_directory, with the environment and the program's place),
// makes it the current directory and settles the save folder and the recording's file from
// `choices`; paths the player gave are taken from the directory the game was started in.
// When no data directory is found: a fatal error with the places tried, or when it is not
// `required`, false with nothing changed. Called by Game_main before start-up (and for --help,
// which shows the data's switch word).
bool Enter_data_directory(const Folder_choices& choices, bool required = true);

// The path of one of the player's files (a saved game, a recording): in the save folder, or the
// bare name when the player's files stay in the data directory.
std::string Player_file(const std::string& name);

// Makes the save folder (open to the player only, parents included) when it is not there yet.
// True when it is a folder afterwards; errno tells why not. Called before a save or a recording
// is written.
bool Make_save_folder();

// The recording to play back (`for_writing` false) or to write: the file --playback-file names;
// else the demo playback.dat in the data directory, or for --record playback.dat among the
// player's files.
std::string Recording_file(bool for_writing);

// Makes the player's own directory current (the boss key's shell starts there); the caller
// makes the data directory current again afterwards.
void Enter_player_directory();
