// The save and restore dialog: which slot the marker can rest on, what the list shows, the
// description typed for a save, Esc, and the game's state after a restore.
#include <algorithm>
#include <vector>

#include "saves/save_dialog.h"
#include "support/files_fixture.h"

namespace files_test {
namespace {

constexpr int first_slot_row = 9;
constexpr int description_col = 9;
constexpr int marker_col = 7;
constexpr char marker = '\x10';
constexpr uint16_t beep_divisor = 6000;

int Beeps() {
    const auto& log = platform::headless::Tone_log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const auto& c) {
        return c.kind == platform::headless::TONE_DIVISOR && c.divisor == beep_divisor;
    }));
}

void Feed_down() { platform::headless::Feed_extended(scan_down); }
void Feed_up() { platform::headless::Feed_extended(scan_up); }
void Feed_enter() { platform::headless::Feed_keys({key_enter}); }

// The key that closed the last box stays waiting, as it would for the main loop.
void Drop_keys() {
    while (platform::headless::Keys_waiting() > 0) platform::Read_key();
}

// A game saved in slot `slot` whose score tells it apart.
void Save_slot(int slot, uint8_t score, const char* description) {
    const uint8_t kept = world.score;
    world.score = score;
    char name[slot_name_size];
    Slot_file_name(slot, name);
    ASSERT_TRUE(Save_game(name, description));
    world.score = kept;
}

class Save_dialog_test : public Files_test {
protected:
    // What the panel shows while the description is asked for, read at the first wait.
    struct Panel {
        std::string prompt[2];
        std::string slots[slot_count];
        int marker_slot = -1;
    };
    void Read_panel_then(std::initializer_list<int> key_list) {
        idles = 0;
        // The hook runs after this call has returned: it keeps its own copy of the keys.
        on_idle = [this, keys = std::vector<int>(key_list)] {
            // The blink: a blank, a wait, the marker, a wait: the second wait shows the marker.
            if (panel_read || ++idles < 2) return;
            panel_read = true;
            for (int i = 0; i < 2; ++i) panel.prompt[i] = Row_text(1, 5 + i, 40, box_text_colour);
            for (int k = 0; k < slot_count; ++k) {
                panel.slots[k] = Row_text(description_col, first_slot_row + k, 26, box_text_colour);
                if (Cell_char(Page_on_view(), marker_col, first_slot_row + k, box_text_colour) ==
                    marker)
                    panel.marker_slot = k;
            }
            platform::headless::Write_snapshot(GLOMWICK_BINARY_DIR "/save_dialog.png");
            for (int key : keys) platform::headless::Feed_keys({key});
        };
    }
    Panel panel;
    bool panel_read = false;
    int idles = 0;
};

TEST_F(Save_dialog_test, RestoringTheMarkerRestsOnlyOnSlotsThatHoldAGame) {
    struct Case {
        const char* keys;
        std::vector<void (*)()> feed;
        uint8_t score;
    };
    const Case cases[] = {
        {"Enter", {}, 10},
        {"Down", {Feed_down}, 30},
        {"Down Up: 2 is empty, forward to 3", {Feed_down, Feed_up}, 30},
        {"Down Down: through 4 to 7, then 0", {Feed_down, Feed_down}, 10},
        {"Up: 7 is empty, forward to 0", {Feed_up}, 10},
        {"Down Down Down", {Feed_down, Feed_down, Feed_down}, 30},
    };
    Save_slot(0, 10, "zero");
    Save_slot(3, 30, "three");
    for (const Case& c : cases) {
        world.score = 50;
        for (auto feed : c.feed) feed();
        Feed_enter();
        Save_restore_dialog(false);
        EXPECT_EQ(world.score, c.score) << c.keys;
        EXPECT_EQ(platform::headless::Keys_waiting(), 0) << c.keys;
    }
}

TEST_F(Save_dialog_test, ARestoreClearsGameOverAndAFailedOneChangesNothing) {
    Save_slot(0, 10, "zero");
    core.game_over = 1;
    Feed_enter();
    Save_restore_dialog(false);
    EXPECT_EQ(core.game_over, 0);
    EXPECT_EQ(world.score, 10);

    // Slot 1 starts with the tag but is cut short: listed, chosen, refused.
    Bytes cut = Read_file("QBX0.sav");
    cut.resize(100);
    Write_file("QBX1.sav", cut);
    fs::remove("QBX0.sav");
    core.game_over = 1;
    world.score = 50;
    Feed_enter();
    Save_restore_dialog(false);
    EXPECT_EQ(core.game_over, 1);
    EXPECT_EQ(world.score, 50);
    EXPECT_EQ(shown, Texts{"No game could be restored from\nQBX1.sav:\nit is not a saved game."});
}

TEST_F(Save_dialog_test, NothingToRestoreAndEscChangeNothing) {
    Write_file("QBX4.sav", std::string("2.1S and the rest"));
    Save_restore_dialog(false);
    EXPECT_EQ(shown, Texts{"No games to restore!"}) << "another tag is no game";
    Drop_keys();

    Save_slot(5, 10, "five");
    world.score = 50;
    platform::headless::Feed_keys({key_esc});
    Save_restore_dialog(false);
    EXPECT_EQ(world.score, 50);
    platform::headless::Feed_keys({key_esc});
    Save_restore_dialog(true);
    EXPECT_FALSE(fs::exists("QBX0.sav"));
    EXPECT_EQ(Read_file("QBX4.sav").size(), 17u);
}

TEST_F(Save_dialog_test, TheDescriptionHoldsTwentySixCharactersInLowerCase) {
    Feed_enter();  // slot 0
    platform::headless::Feed_text("Twenty-Six Characters Long!\n");
    const int beeps = Beeps();
    Save_restore_dialog(true);
    const Bytes b = Read_file("QBX0.sav");
    ASSERT_EQ(b.size(), saved_game_size);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[saved_description_at])),
              "twenty-six characters long");
    EXPECT_EQ(Beeps(), beeps + 1) << "the 27th key is refused";
}

TEST_F(Save_dialog_test, AnAbsentSlotSavesAnEmptyDescriptionListedAsDots) {
    Save_slot(1, 10, "first game");
    Write_file("QBX2.sav", std::string("2.1S another program's file"));
    Feed_down();
    Feed_down();
    Feed_enter();  // slot 2
    Read_panel_then({key_enter});
    Save_restore_dialog(true);
    ASSERT_TRUE(panel_read);
    EXPECT_EQ(panel.marker_slot, 2);
    EXPECT_EQ(panel.prompt[1].find("this game:"), 14u) << "centred: column 15";
    EXPECT_EQ(panel.slots[0], std::string(26, '.'));
    EXPECT_EQ(panel.slots[1], "first game                ");
    EXPECT_EQ(panel.slots[2], std::string(26, '.')) << "another tag lists as empty";
    const Bytes b = Read_file("QBX2.sav");
    ASSERT_EQ(b.size(), saved_game_size) << "overwritten by the save";
    EXPECT_EQ(b[saved_description_at], 0);

    // The slot now holds a game with no description: dots again, and Enter keeps it.
    panel_read = false;
    Feed_down();
    Feed_down();
    Feed_enter();
    Read_panel_then({key_enter});
    Save_restore_dialog(true);
    ASSERT_TRUE(panel_read);
    EXPECT_EQ(panel.slots[2], std::string(26, '.'));
    EXPECT_NE(panel.prompt[1].find("this game or hit return"), std::string::npos);
}

TEST_F(Save_dialog_test, SavingIntoAPresentSlotWithEnterKeepsItsDescription) {
    Save_slot(0, 10, "kept words");
    world.score = 60;
    Feed_enter();
    Feed_enter();
    Save_restore_dialog(true);
    const Bytes b = Read_file("QBX0.sav");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[saved_description_at])), "kept words");
    EXPECT_EQ(b[saved_score_at], 60);
}

}  // namespace
}  // namespace files_test
