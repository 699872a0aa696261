// Games saved by earlier builds, whose files name no numbering of the story's records (1d74cde,
// the last of numbering 1, and b86d8f4, whose machine's run moved the records after it: their
// lab, lake and bat cave saves in tests/saved-games): restored here, each is the game that
// build saved, with its pending events carried onto today's records, and plays on as that
// build played it.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/script.h"
#include "saves/save_dialog.h"
#include "support/files_fixture.h"
#include "support/world_dump.h"

namespace files_test {
namespace {

const fs::path fixtures = fs::path(GLOMWICK_SOURCE_DIR) / "tests/saved-games";

std::string Text_of(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump without the lines of `objects` (those that move at random: the random generator is
// not part of a saved game).
std::string Without_objects(const std::string& dump, const std::set<int>& objects) {
    std::istringstream in(dump);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        int object = -1;
        if (std::sscanf(line.c_str(), "object %d:", &object) == 1 && objects.contains(object))
            continue;
        kept += line + '\n';
    }
    return kept;
}

// Which of the earlier build's restores is the game's: for the lab and the lake, a new run's
// (as this test restores, into a new game); for the bat cave, the same run's, the only one in
// which that build kept the whistle's cancel (its new runs let the bats kill the hero).
struct Earlier_save {
    const char* build;
    const char* name;
    const char* run;
    std::set<int> wandering;  // objects whose way is random
};

using Earlier_saves_test = Files_test;

TEST_F(Earlier_saves_test, RestoreAndPlayOnAsTheEarlierBuildDid) {
    const Earlier_save saves[] = {
        {"1d74cde", "lab-machine-running", "new-run", {OBJ_IGOR}},
        {"1d74cde", "lake-crossing", "new-run", {}},
        {"1d74cde", "bat-cave-whistled", "same-run", {OBJ_BAT_1, OBJ_BAT_2, OBJ_BAT_3, OBJ_BAT_4}},
        {"b86d8f4", "lab-machine-running", "new-run", {OBJ_IGOR}},
        {"b86d8f4", "lake-crossing", "new-run", {}},
        {"b86d8f4", "bat-cave-whistled", "same-run", {OBJ_BAT_1, OBJ_BAT_2, OBJ_BAT_3, OBJ_BAT_4}},
    };
    for (const Earlier_save& s : saves) {
        SCOPED_TRACE(std::string(s.build) + "/" + s.name);
        const std::string stem = (fixtures / s.build / s.name).string();
        test_support::Start_fresh_game();
        platform::headless::Set_idle_hook([] {  // Enter closes a box, should one come
            if (platform::headless::Keys_waiting() == 0) platform::headless::Feed_text("\n");
        });
        char description[description_size];
        ASSERT_TRUE(Restore_game((stem + ".sav").c_str(), description));
        EXPECT_EQ(test_support::Dump_world(), Text_of(stem + ".restored-" + s.run + ".txt"));

        const std::string after = Text_of(stem + ".after-idle-" + s.run + ".txt");
        int idle_passes = 0;
        ASSERT_EQ(std::sscanf(after.c_str(), "idle passes %d", &idle_passes), 1);
        test_support::Idle_passes(idle_passes);
        EXPECT_EQ(core.game_over, 0);
        const std::string now =
            "idle passes " + std::to_string(idle_passes) + "\n" + test_support::Dump_world();
        EXPECT_EQ(Without_objects(now, s.wandering), Without_objects(after, s.wandering));
    }
}

}  // namespace
}  // namespace files_test
