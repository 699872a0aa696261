// What every backend shares on a system with files: the listing of files by a shell pattern,
// files opened, read and written with their errors as values, the folders of the user's files,
// and the shell the boss key runs.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/posix/shell.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(Posix_files, MatchingFilesAreRegularFilesOfThePatternsFolderInNameOrder) {
    Temp_dir dir;
    fs::create_directories("fonts/inner.fon");  // a folder, however it is named
    for (const char* name : {"b.fon", "A.FON", "c.txt", "fonts/z.fon", "fonts/Y.Fon"})
        Temp_dir::Write(name, "x");
    struct Case {
        const char* pattern;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"*.fon", {"./A.FON", "./b.fon"}},  // letter case ignored, names sorted as bytes
        {"*.FON", {"./A.FON", "./b.fon"}},
        {"fonts/*.fon", {"fonts/Y.Fon", "fonts/z.fon"}},
        {"?.txt", {"./c.txt"}},
        {"*.pix", {}},
        {"missing/*.fon", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Matching_files(c.pattern), c.found) << c.pattern;
}

TEST(Posix_files, AFileIsReadWholeUpToItsLimit) {
    Temp_dir dir;
    Temp_dir::Write("QBX0.sav", std::vector<uint8_t>{1, 2, 3, 4, 5});
    std::vector<uint8_t> bytes{9};
    ASSERT_FALSE(platform::Read_whole_file("QBX0.sav", 3, bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_FALSE(platform::Read_whole_file("QBX0.sav", 100, bytes));
    EXPECT_EQ(bytes.size(), 5u);
    EXPECT_EQ(platform::Read_whole_file("QBX1.sav", 100, bytes),
              (platform::File_error{platform::FILE_SYSTEM, ENOENT}));
    EXPECT_TRUE(bytes.empty());
}

// Only a regular file opens for reading; a FIFO with no writer is refused at once instead of
// holding the game in open() for ever (this test would hang), and so is a device.
TEST(Posix_files, OnlyARegularFileOpensForReading) {
    Temp_dir dir;
    Temp_dir::Write("file", "x");
    fs::create_directory("folder");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    struct Case {
        const char* path;
        platform::File_error error;
        const char* reason;
    };
    const Case cases[] = {
        {"file", {}, ""},
        {"missing", {platform::FILE_SYSTEM, ENOENT}, "No such file or directory"},
        {"folder", {platform::FILE_SYSTEM, EISDIR}, "Is a directory"},
        {"fifo", {platform::FILE_NOT_REGULAR, 0}, "Not a regular file"},
        {"/dev/null", {platform::FILE_NOT_REGULAR, 0}, "Not a regular file"},
    };
    for (const Case& c : cases) {
        platform::File file;
        const platform::File_error error = platform::Open_for_reading(c.path, file);
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(platform::Describe(error), c.reason) << c.path;
        EXPECT_EQ(static_cast<bool>(file), !error) << c.path;
        EXPECT_FALSE(platform::Close_file(file));
        std::vector<uint8_t> bytes;
        EXPECT_EQ(platform::Read_whole_file(c.path, 10, bytes), c.error) << c.path;
    }
}

TEST(Posix_files, AShortReadSaysTheFileEndedAndHowFarItReached) {
    Temp_dir dir;
    Temp_dir::Write("three", std::vector<uint8_t>{1, 2, 3});
    platform::Scoped_file file;
    ASSERT_FALSE(platform::Open_for_reading("three", file.file));
    uint8_t bytes[5] = {};
    std::size_t done = 0;
    EXPECT_EQ(platform::Read_bytes(file.file, bytes, 2, done), platform::File_error{});
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(platform::Read_bytes(file.file, bytes, 5, done),
              (platform::File_error{platform::FILE_ENDED, 0}));
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(bytes[0], 3);
    ASSERT_FALSE(platform::Seek_to(file.file, 1));
    EXPECT_FALSE(platform::Read_bytes(file.file, bytes, 2, done));
    EXPECT_EQ(bytes[0], 2);
}

// A write that the system cannot keep is an error when the buffered bytes go out at the close.
TEST(Posix_files, AWriteToAFullDeviceFailsAtTheLatestWhenClosed) {
    platform::File file;
    ASSERT_FALSE(platform::Open_for_writing("/dev/full", file));
    const std::vector<uint8_t> bytes(100, 7);
    const platform::File_error written = platform::Write_bytes(file, bytes.data(), bytes.size());
    const platform::File_error closed = platform::Close_file(file);
    EXPECT_EQ(written ? written : closed, (platform::File_error{platform::FILE_SYSTEM, ENOSPC}));
    EXPECT_FALSE(file);
}

TEST(Posix_files, TheUsersFoldersFollowTheBaseDirectoryRules) {
    using platform::User_files;
    struct Case {
        User_files kind;
        const char* environment;
        const char* value;  // nullptr: unset
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {User_files::program_data, "XDG_DATA_HOME", "/data/of/mine", "/home/me", "/data/of/mine"},
        {User_files::program_data, "XDG_DATA_HOME", nullptr, "/home/me", "/home/me/.local/share"},
        {User_files::program_data, "XDG_DATA_HOME", "", "/home/me", "/home/me/.local/share"},
        // A relative path is not to be used, as the base directory rules say.
        {User_files::program_data, "XDG_DATA_HOME", "relative", "/home/me",
         "/home/me/.local/share"},
        {User_files::settings, "XDG_CONFIG_HOME", "/etc/mine", "/home/me", "/etc/mine"},
        {User_files::settings, "XDG_CONFIG_HOME", nullptr, "/home/me", "/home/me/.config"},
        {User_files::pictures, "XDG_PICTURES_DIR", "/shots", "/home/me", "/shots"},
        {User_files::pictures, "XDG_PICTURES_DIR", "shots", "/home/me", "/home/me/Pictures"},
    };
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + "=" + (c.value ? c.value : "(unset)"));
        const char* old = std::getenv(c.environment);
        const std::string saved = old ? old : "";
        setenv("HOME", c.home, 1);
        if (c.value) {
            setenv(c.environment, c.value, 1);
        } else {
            unsetenv(c.environment);
        }
        EXPECT_EQ(platform::User_folder(c.kind), c.folder);
        if (old) {
            setenv(c.environment, saved.c_str(), 1);
        } else {
            unsetenv(c.environment);
        }
    }
    if (old_home) setenv("HOME", saved_home.c_str(), 1);
}

// A relative $HOME is no home: taken from the current folder (the data directory once the game
// has started) it put the saved games inside the data. The user database's home is used.
TEST(Posix_files, ARelativeHomeIsPassedOverForTheUsersOwn) {
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    setenv("HOME", "relative/home", 1);
    EXPECT_EQ(platform::Home_folder(), entry->pw_dir);
    setenv("HOME", "/an/absolute/home", 1);
    EXPECT_EQ(platform::Home_folder(), "/an/absolute/home");
    if (old_home) {
        setenv("HOME", saved_home.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

// The boss key's shell: $SHELL when it can be run, else /bin/sh with a line that says why (an
// unusable $SHELL came back at once without a word).
TEST(Posix_shell, AShellThatCannotBeRunIsSaidAndTheSystemsRunsInstead) {
    Temp_dir dir;
    Temp_dir::Write("not-a-program", "echo\n");
    chmod("not-a-program", 0644);
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        const char* shell;
        const char* program;
        const char* reason;  // nullptr: no complaint
    };
    const std::string not_a_program = here + "/not-a-program";
    const Case cases[] = {
        {nullptr, "/bin/sh", nullptr},
        {"", "/bin/sh", nullptr},
        {"/bin/sh", "/bin/sh", nullptr},
        {"/no/such/shell", "/bin/sh", "No such file or directory"},
        {not_a_program.c_str(), "/bin/sh", "Permission denied"},
        {here.c_str(), "/bin/sh", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shell ? c.shell : "(unset)");
        std::string complaint;
        EXPECT_EQ(platform::posix::Shell_program(c.shell, complaint), c.program);
        if (c.reason == nullptr) {
            EXPECT_EQ(complaint, "");
        } else {
            EXPECT_EQ(complaint, std::string("glomwick: cannot run the shell ") + c.shell + ": " +
                                     c.reason + "; running /bin/sh instead");
        }
    }
}

// A file written through a temporary keeps its owner's reading and writing whatever the umask:
// the browser's file system reports 0777 and its saves came out with mode 0, unreadable.
TEST(Posix_files, AWriteThroughATemporaryStaysTheOwnersUnderAnyUmask) {
    Temp_dir dir;
    struct Case {
        mode_t mask;
        fs::perms mode;
    };
    const Case cases[] = {
        {022, fs::perms(0644)},
        {077, fs::perms(0600)},
        {0777, fs::perms(0600)},
    };
    for (const Case& c : cases) {
        fs::remove("slot");
        const mode_t old_mask = umask(c.mask);
        const uint8_t bytes[] = {1, 2, 3};
        const platform::File_error error = platform::Write_through_temporary("slot", bytes, 3);
        umask(old_mask);
        EXPECT_FALSE(error) << std::oct << c.mask;
        EXPECT_EQ(fs::status("slot").permissions(), c.mode) << std::oct << c.mask;
    }
}

}  // namespace
