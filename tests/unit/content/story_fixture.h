// A new game run headless through the real main loop, for scenario tests of the scripts: the
// screens are plain black rooms walled at the screen's edges, every object has simple
// rectangular frames, and message boxes are answered by a stand-in player who presses Enter
// and types the answers a test gives. The fixture keeps a transcript of the scripts' messages.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/game_over.h"
#include "content/tables.h"
#include "core/game_state.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/compositor.h"
#include "display/graphics.h"
#include "display/pictures.h"
#include "display/title.h"
#include "display/video_mode.h"
#include "files/startup_file.h"
#include "input/recording.h"
#include "parser/command.h"
#include "parser/keyboard.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "saves/save_game.h"
#include "script/event_queue.h"
#include "sound/speaker.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"
#include "text/lines.h"
#include "text/screen_change.h"
#include "world/motion.h"
#include "world/random.h"
#include "world/screens.h"
#include "world/world.h"

namespace story {

constexpr int figure_width = 16;
constexpr int figure_height = 32;
// The machine's last two looks are taller: placed at 116,112 their feet stand in its box.
constexpr int tall_figure_height = 44;
constexpr int item_size = 8;

// A 320 x 200 background of colour 0: the PCX header, then runs of zero bytes.
inline std::string Black_background() {
    std::string file(128, '\0');
    file[0] = 10;  // manufacturer
    file[1] = 5;
    file[2] = 1;  // run-length encoding
    file[3] = 1;  // bits per pixel and plane
    const int data_bytes = 160 * 200;
    for (int left = data_bytes; left > 0; left -= 63) {
        file += static_cast<char>(0xFF);  // a run of 63
        file += '\0';
    }
    return file;
}

// Walls along the screen's edges: the top and bottom text rows' inner edges and the left and
// right columns.
inline std::string Edge_walls() {
    std::string map(8000, '\0');
    for (int x = 0; x < 40; ++x) {
        map[8 * 40 + x] = static_cast<char>(0xFF);
        map[191 * 40 + x] = static_cast<char>(0xFF);
    }
    for (int y = 8; y < 192; ++y) {
        map[y * 40] = static_cast<char>(map[y * 40] | 0x80);
        map[y * 40 + 39] = static_cast<char>(map[y * 40 + 39] | 0x01);
    }
    return map;
}

inline void Write_file(const std::string& name, const std::string& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr) << name;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class Story_test : public Engine_test {
protected:
    static void SetUpTestSuite() {
        data_dir_.emplace(Temp_dir::STAY_OUT, "glomwick-story");
        const std::vector<uint8_t> startup = Encode_startup_file(Startup_header{}, "Bye for now.");
        Write_file(data_dir() + "/" + startup_file_name,
                   std::string(startup.begin(), startup.end()));
        const std::string art = Black_background();
        const std::string walls = Edge_walls();
        const std::string empty(8000, '\0');
        for (const char* name : screen_names) {
            const std::string base = data_dir() + "/" + name;
            Write_file(base + ".ART", art);
            Write_file(base + ".B", walls);
            Write_file(base + ".O", empty);
            Write_file(base + ".OB", empty);
        }
    }

    static void TearDownTestSuite() { data_dir_.reset(); }

    void SetUp() override {
        ASSERT_EQ(chdir(data_dir().c_str()), 0);
        Start_new_game();
    }

    // A new game as the program starts one: a fresh game state, then start-up's steps with
    // made-up frames standing in for the object pictures (and so no title); no command line,
    // no break handler.
    void Start_new_game() {
        test_support::Fresh_game();
        platform::Init(platform::Options{});
        Start_up({.mode = RUN_TOOL,
                  .make_frames = [this](Object& o, int index) { Give_frames(o, index); }});
        platform::headless::Set_idle_hook([this] { Stand_in_player(); });
    }

    // What a game is at one moment, as far as play goes: the saved-game bytes (objects, score,
    // bonuses, events and clock), the page on view and the switches beside them.
    struct Game_picture {
        std::vector<uint8_t> saved;
        std::vector<uint8_t> page;
        uint8_t game_over;
        uint32_t random;
        bool operator==(const Game_picture&) const = default;
    };

    static Game_picture Picture_of_game() {
        Game_picture p;
        uint8_t bytes[saved_game_size];
        Encode_saved_game("", bytes);
        p.saved.assign(bytes, bytes + saved_game_size);
        const platform::Page& page = platform::video.pages[platform::video.visual_page];
        const uint8_t* first = &page.planes[0][0];
        p.page.assign(first, first + sizeof page.planes);
        p.game_over = core.game_over;
        p.random = random_generator.state;
        return p;
    }

    // --- Steps of a scenario -------------------------------------------------------------

    // Main-loop passes; a pass takes one tick of the game clock unless the game is over.
    static void Passes(int n) {
        for (int i = 0; i < n; ++i) Main_pass();
    }

    // Types a command as the player would: one key per pass, then Enter. A key the stand-in
    // player left waiting (an Enter, which does nothing on an empty line) goes first.
    static void Type(const std::string& command) {
        const int left_waiting = platform::headless::Keys_waiting();
        platform::headless::Feed_text(command + "\n");
        Passes(left_waiting + static_cast<int>(command.size()) + 1);
    }

    // Puts the hero on `screen` (loading it and queueing its entry lists, as a way in does).
    static void Go_to(int screen) { Change_screen(screen); }

    static void Place_hero(int16_t x, int16_t y) {
        hero().x = x;
        hero().y = y;
        hero().vx = 0;
        hero().vy = 0;
    }

    // The hero is stopped where he stands: the hotspot test of the motion code.
    static void Bump() { Touch(hero()); }

    static void Carry(int object) {
        Object& o = world.objects[object];
        o.carried = 1;
        o.screen = static_cast<uint8_t>(current_screen());
        o.anim_mode = ANIM_HIDDEN;
    }

    // Answers for the next questions the scripts ask, in order.
    void Answer(std::initializer_list<const char*> answers) {
        for (const char* a : answers) answers_.push_back(std::string(a) + "\n");
    }

    // Did a script show this message or ask this question?
    bool Said(const std::string& text) const {
        for (const std::string& t : transcript_) {
            if (t == text) return true;
        }
        return false;
    }

    bool Said_containing(const std::string& part) const {
        for (const std::string& t : transcript_) {
            if (t.find(part) != std::string::npos) return true;
        }
        return false;
    }

    static int Pending_events() {
        int n = 0;
        for (const Event* e = First_event(); e != nullptr; e = Next_event(e)) ++n;
        return n;
    }

    static bool Pending(Action_list list) {
        for (const Event* e = First_event(); e != nullptr; e = Next_event(e)) {
            for (Action_list a = list; *a; ++a) {
                if (e->action == *a) return true;
            }
        }
        return false;
    }

    std::vector<std::string> transcript_;

private:
    // The directory of the plain screens, made once for all the tests of a binary.
    static inline std::optional<Temp_dir> data_dir_;
    static std::string data_dir() { return data_dir_->path().string(); }

    // Frames of plain colour 7 for every sequence the object has: figures (the objects with
    // several sequences) 16 x 32, everything else 8 x 8.
    void Give_frames(Object& o, int index) {
        const bool figure = o.sequence_count >= 2 || index == 0;
        const int width = figure ? figure_width : item_size;
        int height = figure ? figure_height : item_size;
        if (index == 50 || index == 51) height = tall_figure_height;
        for (int s = 0; s < o.sequence_count; ++s) {
            Frame* first = nullptr;
            Frame* previous = nullptr;
            for (int f = 0; f < o.sequences[s].frame_count; ++f) {
                Frame& frame = pictures.frames.emplace_back();
                frame.bytes_per_row = static_cast<uint16_t>((width + 7) / 8);
                frame.height = static_cast<uint16_t>(height);
                frame.planes.assign(static_cast<size_t>(frame.bytes_per_row) * height * 4, 0);
                for (int r = 0; r < height; ++r) {
                    for (int p = 0; p < 3; ++p) {
                        for (int b = 0; b < frame.bytes_per_row; ++b) {
                            frame.planes[(r * 4 + p) * frame.bytes_per_row + b] = 0xFF;
                        }
                    }
                }
                frame.mask.assign(static_cast<size_t>(frame.bytes_per_row) * height, 0);
                frame.x1 = 0;
                frame.x2 = static_cast<uint8_t>(width - 1);
                frame.y1 = 0;
                frame.y2 = static_cast<uint8_t>(height - 1);
                if (previous) previous->next = &frame;
                if (!first) first = &frame;
                previous = &frame;
            }
            previous->next = first;
            o.sequences[s].first = first;
        }
        if (o.sequence_count) o.frame = o.sequences[0].first;
    }

    // Called whenever the game waits (a box's steps, a tick). With nothing typed ahead it keys
    // Enter, or the next answer while a question is being asked; it notes what the scripts
    // are showing.
    void Stand_in_player() {
        const Event* running = First_event();
        const bool running_now = running != nullptr && running->due <= Get_ticks(false);
        if (running_now && (running->action->kind == ACT_SAY || running->action->kind == ACT_ASK)) {
            const std::string text = running->action->text[0];
            if (transcript_.empty() || transcript_.back() != text) transcript_.push_back(text);
        }
        if (platform::headless::Keys_waiting() > 0) return;
        if (running_now && running->action->kind == ACT_ASK && !answers_.empty()) {
            platform::headless::Feed_text(answers_.front());
            answers_.pop_front();
        } else {
            platform::headless::Feed_text("\n");
        }
    }

    std::deque<std::string> answers_;
};

}  // namespace story
