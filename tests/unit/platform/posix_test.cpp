// What every backend shares on a system with files: the listing of files by a shell pattern
// and the reading of a saved game.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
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

TEST(Posix_files, ASavedGameIsReadUpToItsLimit) {
    Temp_dir dir;
    Temp_dir::Write("QBX0.sav", std::vector<uint8_t>{1, 2, 3, 4, 5});
    std::vector<uint8_t> bytes{9};
    ASSERT_TRUE(platform::Read_saved_game("QBX0.sav", 3, bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(platform::Read_saved_game("QBX0.sav", 100, bytes));
    EXPECT_EQ(bytes.size(), 5u);
    errno = 0;
    EXPECT_FALSE(platform::Read_saved_game("QBX1.sav", 100, bytes));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(bytes.empty());
    fs::create_directory("QBX2.sav");
    EXPECT_FALSE(platform::Read_saved_game("QBX2.sav", 100, bytes)) << "a folder is no saved game";
}

}  // namespace
