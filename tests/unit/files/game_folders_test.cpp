// Where the game's files are: the data directory's lookup in its order, the save folder (made
// on first need, open to the player only), saves and recordings among the player's files, save
// folders that cannot be used, and the boss key's shell in the player's own directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/game_folders.h"
#include "process/boss_key.h"
#include "saves/save_dialog.h"
#include "support/files_fixture.h"

namespace files_test {
namespace {

// A scratch tree of folders for the lookup: a build tree with its data, a current directory
// with the startup file and one without, an installed program with its data beside it, the
// compiled-in install place, a data folder of the player's and a plain file.
class Folder_tree {
public:
    // Members are initialised before the constructor body, so root_ already exists when the
    // folders are made below it. The lookup tests also use names that are absent here: gone,
    // nothing and share/glomwick. Creating any of them would turn an expected miss into a hit.
    Folder_tree() {
        for (const char* folder : {"build/data", "play-here", "somewhere", "usr/bin",
                                   "usr/share/glomwick", "opt/glomwick", "mine"}) {
            fs::create_directories(root_ / folder);
        }
        // An empty file is enough: the lookup case that picks play-here shows that the file's
        // presence counts there, not its content.
        Write_file(root_ / "play-here" / startup_file_name, "");
        // Stands in for a path that exists but is no directory, both for the lookup's option and
        // for Make_private_folder.
        Write_file(root_ / "a-file", "");
    }
    // `relative` inside the tree; "" stays "".
    std::string at(const std::string& relative) const {
        // An empty name has to stay empty because it means "not given". Joined to root_ it would
        // name the tree's root, an existing directory, and an unset option would look like a set
        // one.
        return relative.empty() ? "" : (root_ / relative).string();
    }

private:
    Temp_dir root_{Temp_dir::STAY_OUT, "glomwick-folders"};
};

// One row of the lookup table. The paths are relative to Folder_tree and pass through at(), except
// installed_relative, which is handed over as it is and counts from the program's folder: usr/bin
// with ../share/glomwick means usr/share/glomwick.
struct Lookup_case {
    const char* name;
    const char* option;
    const char* environment;
    const char* program;  // the program's folder
    const char* current;
    const char* build;  // the build tree the program was built in
    const char* installed_relative;
    const char* found;  // "" = none
    // True only in the rows where a program inside its build tree takes the current directory or
    // the build's data. An option or environment value leaves it false even when the program runs
    // from build.
    bool build_tree;
    // The search stops at its first hit, so the last reason belongs to the place found, or to the
    // one that ended the lookup in failure.
    std::vector<std::string> reasons;  // of the places tried, in order
};

// The rows fix the order of precedence. An option or an environment value decides alone, even when
// it leads nowhere. Otherwise a program in the build folder or below it tries the current
// directory and then the build's data, while any other program tries the place relative to itself
// and then the compiled-in one. With an empty build folder a program counts as installed, as the
// last row shows.
const Lookup_case lookup_cases[] = {
    {"the option first",
     "mine",
     "somewhere",
     "build",
     "play-here",
     "build",
     "../share/glomwick",
     "mine",
     false,
     {"--data-dir"}},
    {"an option that names a file ends the lookup",
     "a-file",
     "somewhere",
     "build",
     "play-here",
     "build",
     "../share/glomwick",
     "",
     false,
     {"--data-dir"}},
    {"an option that names nothing ends the lookup",
     "gone",
     "",
     "usr/bin",
     "somewhere",
     "build",
     "../share/glomwick",
     "",
     false,
     {"--data-dir"}},
    {"the environment next",
     "",
     "somewhere",
     "build",
     "play-here",
     "build",
     "../share/glomwick",
     "somewhere",
     false,
     {"GLOMWICK_DATA"}},
    {"an environment that names nothing ends the lookup",
     "",
     "gone",
     "usr/bin",
     "somewhere",
     "build",
     "../share/glomwick",
     "",
     false,
     {"GLOMWICK_DATA"}},
    {"from the build tree, a current directory with the data",
     "",
     "",
     "build",
     "play-here",
     "build",
     "../share/glomwick",
     "play-here",
     true,
     {"the current directory"}},
    {"from the build tree, else the build's data",
     "",
     "",
     "build",
     "somewhere",
     "build",
     "../share/glomwick",
     "build/data",
     true,
     {"the current directory", "the build tree"}},
    {"a tool or a test in the build tree",
     "",
     "",
     "build/data",
     "somewhere",
     "build",
     "../share/glomwick",
     "build/data",
     true,
     {"the current directory", "the build tree"}},
    {"installed, the data beside the program, wherever the player is",
     "",
     "",
     "usr/bin",
     "play-here",
     "build",
     "../share/glomwick",
     "usr/share/glomwick",
     false,
     {"installed with the program"}},
    {"installed and moved, the compiled-in place",
     "",
     "",
     "somewhere",
     "play-here",
     "build",
     "../share/glomwick",
     "opt/glomwick",
     false,
     {"installed with the program", "installed"}},
    {"a build that does not look in its tree",
     "",
     "",
     "build",
     "play-here",
     "",
     "../nothing",
     "opt/glomwick",
     false,
     {"installed with the program", "installed"}},
};

TEST(Data_lookup_test, FindsTheDataDirectoryInItsOrder) {
    const Folder_tree tree;
    for (const Lookup_case& c : lookup_cases) {
        SCOPED_TRACE(c.name);
        // Designated initialisers must follow the order in which Data_lookup declares its fields,
        // so a field moved there has to move here too.
        const Data_lookup lookup{
            .data_option = tree.at(c.option),
            .data_environment = tree.at(c.environment),
            .program_folder = tree.at(c.program),
            .current_folder = tree.at(c.current),
            .build_folder = tree.at(c.build),
            .build_data = tree.at("build/data"),
            .installed_relative = c.installed_relative,
            .installed_data = tree.at("opt/glomwick"),
        };
        const Data_found found = Find_data_directory(lookup);
        // The comparison is of plain strings, so the result must come back with its ".." resolved:
        // usr/bin/../share/glomwick has to read usr/share/glomwick.
        EXPECT_EQ(found.directory, tree.at(c.found));
        EXPECT_EQ(found.build_tree, c.build_tree);
        // Comparing the whole list of reasons checks the order and also that no place is tried
        // after the lookup has been decided.
        std::vector<std::string> reasons;
        for (const Data_place& place : found.tried) reasons.push_back(place.reason);
        EXPECT_EQ(reasons, c.reasons);
    }
}

// The current directory holds a startup file here, yet it is neither used nor listed, because the
// program's folder lies outside the build tree.
TEST(Data_lookup_test, NothingFoundIsOneLineNamingEveryPlaceTried) {
    const Folder_tree tree;
    const Data_found found = Find_data_directory({
        .data_option = "",
        .data_environment = "",
        .program_folder = tree.at("somewhere"),
        .current_folder = tree.at("play-here"),
        .build_folder = tree.at("build"),
        .build_data = tree.at("build/data"),
        .installed_relative = "../share/glomwick",
        .installed_data = tree.at("gone"),
    });
    ASSERT_TRUE(found.directory.empty());
    // The first path is somewhere/../share/glomwick with the ".." folded away, so the player reads
    // the place that was really looked at.
    EXPECT_EQ(No_data_message(found), "No game data found; tried " + tree.at("share/glomwick") +
                                          " (installed with the program), " + tree.at("gone") +
                                          " (installed)");
}

// A place that cannot even be looked at says why: from a current directory longer than the
// system allows a path to be, a relative --data-dir was "not found" without a reason.
TEST(Data_lookup_test, APlaceThatCannotBeLookedAtSaysWhy) {
    // 5000 characters exceed the limits for a single name and for a whole path on Linux, so the
    // system answers with an error other than "not found".
    const std::string too_long = "/tmp/" + std::string(5000, 'd') + "/data";
    Data_lookup lookup;
    // Setting the option alone is enough, since a given option ends the lookup before the other
    // fields matter.
    lookup.data_option = too_long;
    const Data_found found = Find_data_directory(lookup);
    ASSERT_TRUE(found.directory.empty());
    // The system's error text joins the reason inside the parentheses. Places that are merely
    // missing, as in the test before, show the reason alone.
    EXPECT_EQ(No_data_message(found),
              "No game data found; tried " + too_long + " (--data-dir: File name too long)");
}

TEST(Data_lookup_test, TheSaveFolderIsTheGamesOwnInTheFolderOfProgramsData) {
    EXPECT_EQ(Default_save_folder("/data/of/mine"), "/data/of/mine/glomwick");
    // Without a base the answer must stay empty; simply appending the name would give /glomwick in
    // the root of the file system.
    EXPECT_EQ(Default_save_folder(""), "") << "no folder of programs' data: none";
}

TEST(Data_lookup_test, APrivateFolderIsMadeWithItsParentsAndOpenToTheUserOnly) {
    const Folder_tree tree;
    // Under this mask a folder made with the usual 0777 would end up as 0755, so finding 0700
    // below proves that the mode is asked for explicitly. The mask belongs to the whole process,
    // hence the saved value.
    const mode_t old_mask = umask(022);
    const std::string folder = tree.at("home/.local/share/glomwick");
    EXPECT_TRUE(platform::Make_private_folder(folder));
    EXPECT_TRUE(platform::Make_private_folder(folder)) << "a folder that is there is fine";
    // The parents are checked one by one because a recursive creation could easily give the
    // private mode to the last folder alone.
    for (const char* made :
         {"home", "home/.local", "home/.local/share", "home/.local/share/glomwick"}) {
        struct stat status = {};
        ASSERT_EQ(stat(tree.at(made).c_str(), &status), 0) << made;
        // The mask 07777 drops the file type bits from st_mode and keeps the permissions with the
        // set-id and sticky bits.
        EXPECT_EQ(status.st_mode & 07777, 0700u) << made;
    }
    struct stat status = {};
    ASSERT_EQ(stat(tree.at("somewhere").c_str(), &status), 0);
    EXPECT_TRUE(platform::Make_private_folder(tree.at("somewhere")));
    struct stat after = {};
    ASSERT_EQ(stat(tree.at("somewhere").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, status.st_mode) << "a folder that is there keeps its mode";

    // Cleared first so that a value left by an earlier call cannot pass for the error expected
    // here.
    errno = 0;
    EXPECT_FALSE(platform::Make_private_folder(tree.at("a-file")));
    // A bare mkdir on an existing file reports EEXIST. ENOTDIR is required instead, since it is
    // what lets the failure box say "Not a directory".
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_FALSE(platform::Make_private_folder(tree.at("a-file/glomwick")));
    EXPECT_EQ(errno, ENOTDIR);
    umask(old_mask);
}

// Saved games and recordings in a save folder of their own, away from the data directory.
class Save_folder_test : public Files_test {
protected:
    // folders is global and outlives a test, so a save folder left set would redirect the files of
    // the next test in the same process.
    void TearDown() override {
        Reset_folders();
        Files_test::TearDown();
    }
    // Gives 0 for a path that cannot be examined, so a missing file fails the comparison with its
    // expected mode.
    mode_t Mode_of(const fs::path& path) {
        struct stat status = {};
        return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
};

// Three settings are checked from weakest to strongest. With nothing set, bare names resolve in
// the current directory. A save folder moves saves and new recordings, while playback (false)
// keeps its bare name. An explicit playback_file overrides both for reading and writing.
TEST_F(Save_folder_test, PlayerFilesGoToTheSaveFolderOrStayBesideTheData) {
    EXPECT_EQ(Player_file("QBX0.sav"), "QBX0.sav");
    EXPECT_EQ(Recording_file(false), "playback.dat");
    EXPECT_EQ(Recording_file(true), "playback.dat");
    folders.save_folder = "/saves";
    EXPECT_EQ(Player_file("QBX0.sav"), "/saves/QBX0.sav");
    EXPECT_EQ(Recording_file(false), "playback.dat") << "the demo stays in the data directory";
    EXPECT_EQ(Recording_file(true), "/saves/playback.dat");
    folders.playback_file = "/mine/run.dat";
    EXPECT_EQ(Recording_file(false), "/mine/run.dat");
    EXPECT_EQ(Recording_file(true), "/mine/run.dat");
}

TEST_F(Save_folder_test, TheFirstSaveMakesTheFolderAndTheDialogFindsItsGames) {
    // The mask separates the two rules: a file created with 0666 becomes 0640 under 027, while the
    // folders must come out as 0700.
    const mode_t old_mask = umask(027);
    const fs::path folder = dir.path() / "home/.local/share/glomwick";
    folders.save_folder = folder.string();
    world.score = 77;
    ASSERT_TRUE(Save_game(Player_file("QBX0.sav").c_str(), "in the save folder"));
    umask(old_mask);
    EXPECT_EQ(Mode_of(folder), 0700u);
    EXPECT_EQ(Mode_of(dir.path() / "home"), 0700u);
    EXPECT_EQ(Mode_of(folder / "QBX0.sav"), 0640u) << "written with the player's umask";
    EXPECT_FALSE(fs::exists(dir.path() / "QBX0.sav")) << "nothing beside the data";

    // The score is changed after saving, so that 77 can only return through a successful restore.
    world.score = 3;
    // The key is queued before the dialog opens, because the call does not return until the dialog
    // has been answered.
    platform::headless::Feed_keys({key_enter});
    Save_restore_dialog(false);
    EXPECT_EQ(world.score, 77);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(shown.empty()) << shown.front();

    // The same file copied beside the data restores there as well.
    folders.save_folder.clear();
    // The copy gets another number and another folder, which shows that a saved game depends on
    // neither.
    fs::copy_file(folder / "QBX0.sav", dir.path() / "QBX1.sav");
    world.score = 3;
    char description[description_size];
    ASSERT_TRUE(Restore_game("QBX1.sav", description));
    EXPECT_EQ(world.score, 77);
    EXPECT_STREQ(description, "in the save folder");
}

TEST_F(Save_folder_test, ASaveFolderThatIsAFileGivesTheSaveFailureBoxWithThePath) {
    const fs::path blocker = dir.path() / "a file where the save folder should be";
    Write_file(blocker, "not a folder");
    folders.save_folder = blocker.string();
    const std::string path = Player_file("QBX2.sav");
    EXPECT_FALSE(Save_game(path.c_str(), "lost?"));
    // A path of 36 characters or fewer would fit on one line and leave the line breaking below
    // untested.
    ASSERT_GT(path.size(), 36u) << "long enough to be broken over lines";
    std::string lines;
    // Builds the expected text by cutting the path into pieces of 36 characters with a newline
    // before each piece but the first. A path of 80 characters gives 36, 36 and 8; substr shortens
    // the last piece by itself.
    for (std::size_t at = 0; at < path.size(); at += 36) {
        lines += (at > 0 ? "\n" : "") + path.substr(at, 36);
    }
    EXPECT_EQ(shown, Texts{"The game could not be saved in\n" + lines + ":\nNot a directory."});
    // The failed save must leave the blocking file as it was. The extra parentheses keep the
    // commas of the braced list from being taken as separate macro arguments.
    EXPECT_EQ(Read_file(blocker),
              (Bytes{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'}));
}

TEST_F(Save_folder_test, AnUnwritableSaveFolderGivesTheSaveFailureBox) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const fs::path folder = dir.path() / "locked";
    fs::create_directory(folder);
    // Read and execute without write lets the folder be entered and listed, but creating a file in
    // it fails with a permission error.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    folders.save_folder = folder.string();
    EXPECT_FALSE(Save_game(Player_file("QBX2.sav").c_str(), "lost?"));
    // Write access returns before the checks, since a failed ASSERT leaves the test at once and a
    // locked folder could hinder the clean-up.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].ends_with(":\nPermission denied.")) << shown[0];
}

TEST_F(Save_folder_test, ARecordingGoesToTheSaveFolder) {
    const fs::path folder = dir.path() / "saves";
    folders.save_folder = folder.string();
    // The mode has to be set before Open_recording, which chooses between writing and playing by
    // it. The folder does not exist yet, so opening must also create it.
    recording.record_on = 1;
    Open_recording();
    ASSERT_TRUE(recording.file);
    Close_recording();
    EXPECT_TRUE(fs::is_regular_file(folder / recording_file_name));
    EXPECT_FALSE(fs::exists(dir.path() / recording_file_name));
}

TEST_F(Save_folder_test, StartUpEntersTheDataDirectoryAndTakesThePlayersPathsFromWhereTheyWere) {
    const fs::path start = dir.path() / "where the player is";
    // The player's directory is a child of the fixture's directory, which makes the relative
    // data_dir ".." below lead back to the data.
    fs::create_directory(start);
    fs::current_path(start);
    const fs::path xdg = dir.path() / "xdg";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // Entering the data directory changes what a relative path means, so mine.dat has to be made
    // absolute from the starting directory. The empty save_dir asks for the default, built from
    // XDG_DATA_HOME.
    Enter_data_directory({.data_dir = "..", .save_dir = "", .playback_file = "mine.dat"});
    EXPECT_EQ(fs::current_path(), dir.path());
    EXPECT_EQ(folders.player_directory, start.string());
    EXPECT_EQ(folders.save_folder, (xdg / "glomwick").string()) << "not the build tree's data";
    EXPECT_EQ(folders.playback_file, (start / "mine.dat").string());
    EXPECT_FALSE(fs::exists(xdg)) << "made only when first needed";

    // The call above left the process in the data directory. Going back makes the relative "saves"
    // count from the player's directory again.
    fs::current_path(start);
    Enter_data_directory(
        {.data_dir = dir.path().string(), .save_dir = "saves", .playback_file = ""});
    EXPECT_EQ(folders.save_folder, (start / "saves").string());
    unsetenv("XDG_DATA_HOME");
}

TEST_F(Save_folder_test, TheBossKeysShellStartsInThePlayersOwnDirectory) {
    const fs::path own = dir.path() / "the player's own";
    fs::create_directory(own);
    folders.player_directory = own.string();
    Boss_key();
    EXPECT_EQ(platform::headless::Shell_directory(), own.string());
    // Files of the game are opened by bare names, so staying in the shell's directory would make
    // later opens miss them.
    EXPECT_EQ(fs::current_path(), dir.path()) << "back in the data directory";
}

}  // namespace
}  // namespace files_test
