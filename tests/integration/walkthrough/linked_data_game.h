// A game started on the built data from a directory of the test's own: the data files linked
// into it (no saved games, no recording of the data directory's), so that what the game writes
// (a saved game, its recording) stays there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "game_run.h"
#include "support/temp_dir.h"

class Linked_data_game : public ::testing::Test {
protected:
    explicit Linked_data_game(const char* name) : work_(Temp_dir::ENTER, name) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& e : fs::directory_iterator(GLOMWICK_DATA_DIR)) {
            if (e.path().extension() == ".sav" || e.path().filename() == "playback.dat") continue;
            fs::create_symlink(e.path(), work_.path() / e.path().filename());
        }
        Start_game(RUN_RECORD);
    }

    Temp_dir work_;
};
