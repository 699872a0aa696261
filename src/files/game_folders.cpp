// The data directory's lookup, the player's save folder and the player's own directory.
#include "files/game_folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/game_exit.h"
#include "build_settings.h"
#include "files/startup_file.h"
#include "platform/platform.h"

// Gathers the candidate places into a Data_lookup, lets Find_data_directory walk them in order,
// then changes into the one found and records the outcome in `folders`. Player_file,
// Make_save_folder, Recording_file and Enter_player_directory work from that shared state, so
// Enter_data_directory has to run before them; until then its empty fields mean bare names in the
// current directory. Relative paths from the player are joined to the starting directory, because
// after the change of directory they would point somewhere else.
Folder_state folders;

namespace {

constexpr const char* data_environment = "GLOMWICK_DATA";
constexpr const char* own_folder = "glomwick";

bool Is_folder(const std::string& path) { return platform::Kind_of(path) == platform::PATH_FOLDER; }

// Hardened: why a place that is not a folder could not be looked at, when the reason is not
// simply that nothing is there: a path too long for the system (a relative folder taken from a
// current directory longer than it allows), a folder on the way this user may not enter. ""
// otherwise. The lookup's one line says it beside the place.
std::string Why_not_a_folder(const std::string& path) {
    if (path.empty()) return "";
    // Cleared first, so that a value left by an earlier call is not taken for the reason of this
    // lookup.
    errno = 0;
    if (platform::Kind_of(path) != platform::PATH_NONE || errno == 0 || errno == ENOENT) return "";
    return std::strerror(errno);
}

bool Holds_startup_file(const std::string& path) {
    return !path.empty() &&
           platform::Kind_of(platform::Join_path(path, startup_file_name)) == platform::PATH_FILE;
}

// A path the player gave, taken from `base` when it is relative.
std::string From(const std::string& base, const std::string& path) {
    // An empty path stays empty, since later code reads that as "not given"; with no known base
    // the path stays relative.
    if (path.empty() || platform::Is_absolute_path(path) || base.empty()) return path;
    return platform::Normal_path(platform::Join_path(base, path));
}

}  // namespace

Data_found Find_data_directory(const Data_lookup& lookup) {
    Data_found found;
    // Tries `path`; true when the lookup is over (found, or a folder the player named).
    auto take = [&found](const std::string& path, const char* reason, bool accepted, bool final) {
        // Each place tried is noted, accepted or not, in the order No_data_message lists them; the
        // problem is looked up only for a refused one.
        found.tried.push_back({path, reason, accepted ? "" : Why_not_a_folder(path)});
        if (accepted) found.directory = path;
        return accepted || final;
    };
    if (!lookup.data_option.empty()) {
        // The result can be dropped: the lookup ends here either way, and an empty `directory`
        // tells the caller that the named folder was refused.
        take(lookup.data_option, "--data-dir", Is_folder(lookup.data_option), true);
        return found;
    }
    if (!lookup.data_environment.empty()) {
        take(lookup.data_environment, data_environment, Is_folder(lookup.data_environment), true);
        return found;
    }
    if (platform::Is_inside(lookup.program_folder, lookup.build_folder)) {
        found.build_tree = true;
        // Being a folder is not enough here, as a current directory is one anyway; only the
        // startup file in it marks it as game data.
        if (take(lookup.current_folder, "the current directory",
                 Holds_startup_file(lookup.current_folder), false)) {
            return found;
        }
        if (take(lookup.build_data, "the build tree", Is_folder(lookup.build_data), false)) {
            return found;
        }
        // The flag is taken back so that it is true only together with a directory that was found.
        found.build_tree = false;
        return found;
    }
    if (!lookup.program_folder.empty() && !lookup.installed_relative.empty()) {
        const std::string beside = platform::Normal_path(
            platform::Join_path(lookup.program_folder, lookup.installed_relative));
        if (take(beside, "installed with the program", Is_folder(beside), false)) return found;
    }
    if (!lookup.installed_data.empty()) {
        take(lookup.installed_data, "installed", Is_folder(lookup.installed_data), false);
    }
    return found;
}

// One refused place "/x" gives, for example, "No game data found; tried /x (--data-dir: Permission
// denied)"; further places follow after commas.
std::string No_data_message(const Data_found& found) {
    std::string text = "No game data found; tried";
    for (std::size_t i = 0; i < found.tried.size(); ++i) {
        text += i == 0 ? " " : ", ";
        const Data_place& place = found.tried[i];
        text += place.path + " (" + place.reason;
        if (!place.problem.empty()) text += ": " + place.problem;
        text += ")";
    }
    if (found.tried.empty()) text += " nowhere";
    return text;
}

std::string Default_save_folder(const std::string& data_home) {
    return data_home.empty() ? "" : platform::Join_path(data_home, own_folder);
}

void Reset_folders() { folders = Folder_state{}; }

bool Enter_data_directory(const Folder_choices& choices, bool required) {
    platform::File_error error;
    const std::string start = platform::Current_folder(error);
    // getenv gives null for an unset variable; that becomes "" below, so unset and empty both skip
    // this step of the lookup.
    const char* environment = std::getenv(data_environment);
    Data_lookup lookup{
        .data_option = From(start, choices.data_dir),
        .data_environment = From(start, environment ? environment : ""),
        .program_folder = platform::Program_folder(),
        .current_folder = start,
        .build_folder = GLOMWICK_BUILD_FOLDER,
        .build_data = GLOMWICK_BUILD_DATA,
        .installed_relative = GLOMWICK_INSTALLED_DATA_RELATIVE,
        .installed_data = GLOMWICK_INSTALLED_DATA,
    };
    const Data_found found = Find_data_directory(lookup);
    if (found.directory.empty()) {
        if (!required) return false;
        Fatal_error(FATAL_MESSAGE, No_data_message(found).c_str());
    }
    // `folders` is filled only after this succeeds, so a false return leaves it as it was.
    if (const platform::File_error entered = platform::Enter_folder(found.directory)) {
        if (!required) return false;
        Fatal_error(FATAL_FILE, found.directory.c_str(), platform::Describe(entered));
    }
    folders.player_directory = start;
    // --save-dir wins even in a build tree. Data named by --data-dir or the environment leaves
    // `build_tree` false, so the player's files then go to the user's folder even when the program
    // runs from its build tree.
    if (!choices.save_dir.empty()) {
        folders.save_folder = From(start, choices.save_dir);
    } else if (!found.build_tree) {
        folders.save_folder =
            Default_save_folder(platform::User_folder(platform::User_files::program_data));
    }
    folders.playback_file = From(start, choices.playback_file);
    return true;
}

std::string Player_file(const std::string& name) {
    if (folders.save_folder.empty()) return name;
    return platform::Join_path(folders.save_folder, name);
}

bool Make_save_folder() {
    // With no save folder set there is nothing to make, and the current directory serves.
    return folders.save_folder.empty() || platform::Make_private_folder(folders.save_folder);
}

std::string Recording_file(bool for_writing) {
    if (!folders.playback_file.empty()) return folders.playback_file;
    // The bare name for reading finds the demo because the data directory is the current one by
    // then.
    return for_writing ? Player_file(recording_file_name) : recording_file_name;
}

void Enter_player_directory() {
    if (folders.player_directory.empty()) return;
    (void)platform::Enter_folder(folders.player_directory);
}
