// The title sequence on the game's title fonts: its steps, centring, the distributor line,
// font registration of damaged or foreign files, and the pacing of start-up in game ticks.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "clock/clock.h"
#include "core/startup.h"
#include "display/title.h"
#include "display_fixture.h"
#include "files/startup_file.h"
#include "input/recording.h"
#include "pcx_writer.h"
#include "support/child_process.h"
#include "support/game_exit.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

class Title : public Display_test {
protected:
    void SetUp() override {
        Display_test::SetUp();
        std::memset(startup_header.distributor, 0, sizeof startup_header.distributor);
        std::strcpy(startup_header.distributor, "Moonlit Software");
        dir = temp.emplace(Temp_dir::ENTER, "glomwick-title").path();
    }
    void TearDown() override {
        Reset_recording();
        temp.reset();
    }

    // The game's title fonts from the built data directory.
    void Copy_title_fonts() {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(GLOMWICK_DATA_DIR))
            if (entry.path().extension() == ".fon") {
                fs::copy_file(entry.path(), dir / entry.path().filename());
                ++n;
            }
        ASSERT_GT(n, 0) << "no title fonts in " GLOMWICK_DATA_DIR;
    }

    void Run_steps(int n) {
        for (int i = 0; i < n; ++i) Title_step();
    }

    // Pixels of `colour` on page 0 inside the box, corners included.
    static int Count(int colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Pixel_at(0, x, y) == colour;
        return n;
    }

    static void Snapshot(const char* name) {
        fs::path out = fs::path(GLOMWICK_BINARY_DIR) / "tests" / name;
        platform::headless::Write_snapshot(out.c_str());
    }

    std::optional<Temp_dir> temp;
    fs::path dir;
};

TEST_F(Title, StepsDrawTheFrameTitleAndCredits) {
    Copy_title_fonts();
    Run_steps(1);
    EXPECT_EQ(Count(5, 0, 0, 319, 199), 64000 - 300 * 180);
    EXPECT_EQ(Count(0, 10, 10, 309, 189), 300 * 180);
    EXPECT_EQ(title.screen_width, 320);

    Run_steps(1);
    Snapshot("title-step-1.png");
    // The diamonds: left halves light magenta, right halves magenta.
    for (int x : {20, 250}) {
        EXPECT_EQ(Pixel_at(0, x + 21, 92 + 24), 13) << x;
        EXPECT_EQ(Pixel_at(0, x + 27, 92 + 24), 5) << x;
        EXPECT_EQ(Pixel_at(0, x + 23, 92), 13) << x;
        EXPECT_EQ(Pixel_at(0, x + 24, 92 + 46), 5) << x;
        EXPECT_EQ(Pixel_at(0, x - 1, 92 + 23), 0) << x;
    }
    EXPECT_GT(Count(5, 10, 20, 309, 45), 0);          // "Quib's"
    EXPECT_GT(Count(13, 10, 50, 309, 80), 0);         // "Glomwick !"
    EXPECT_GT(Count(5, 10, 75, 309, 90), 0);          // the distributor
    EXPECT_GT(Count(13, 10, 176, 309, 189), 0);       // the maker's notice
    EXPECT_EQ(Count(0, 82, 92, 237, 138), 156 * 47);  // the credits area is still empty

    Run_steps(3);  // up to step 4: "P r o d u c e d  b y :" alone in the credits area
    EXPECT_GT(Count(5, 82, 92, 237, 112), 0);
    EXPECT_EQ(Count(13, 82, 92, 237, 138), 0);
    EXPECT_FALSE(gfx::font_registry.fonts.empty());

    Run_steps(1);
    Snapshot("title-step-5.png");
    EXPECT_GT(Count(13, 82, 115, 237, 138), 0);  // "Vanterm !"

    Run_steps(5);
    Snapshot("title-step-10.png");
    EXPECT_EQ(title.step, 11);
    EXPECT_TRUE(gfx::font_registry.fonts.empty());
    EXPECT_GT(Count(13, 82, 100, 237, 125), 0);  // "E n j o y !"
    EXPECT_EQ(Count(5, 82, 92, 237, 138), 0);
    const platform::Page done = platform::video.pages[0];
    Run_steps(3);
    EXPECT_EQ(std::memcmp(&done, &platform::video.pages[0], sizeof done), 0);
}

TEST_F(Title, DistributorLineIsLeftOutForTheMakerInAnyCase) {
    Copy_title_fonts();
    std::strcpy(startup_header.distributor, "vAnTeRm");
    Run_steps(2);
    EXPECT_EQ(Count(5, 10, 75, 309, 90), 0);
}

TEST_F(Title, TextsAreCentredWithBothHalvesTruncated) {
    Copy_title_fonts();
    Run_steps(1);
    for (const char* face_and_text : {"Glomwick !", "Quib !", "i", "M u s i c   b y :", "ab"}) {
        for (auto [h, w] : {std::pair{16, 9}, std::pair{30, 24}, std::pair{10, 5}}) {
            Set_title_font(2, h, w);
            int extent = gfx::_getgtextextent(face_and_text);
            ASSERT_GT(extent, 0);
            Center_text(95, face_and_text);
            EXPECT_EQ(gfx::_getcurrentposition().xcoord - extent, 160 - extent / 2)
                << face_and_text << " " << h;
            EXPECT_EQ(gfx::_getcurrentposition().ycoord, 95);
        }
    }
}

TEST_F(Title, BestFitPrefersTheFaceThenTheHeight) {
    Copy_title_fonts();
    ASSERT_GT(gfx::_registerfonts("*.FON"), 0);  // letter case of the pattern does not matter
    struct Case {
        const char* options;
        const char* face;
        int height;
    } cases[] = {
        {"t'tms rmn'h30w24b", "tms rmn", 30},
        {"t'script'h24w16b", "script", 24},
        {"t'TMS RMN'h16w9b", "tms rmn", 16},
        {"t'tms rmn'h29w20b", "tms rmn", 30},  // nearest height
        {"t'courier'h24w16b", "script", 24},   // an unknown face: best fit over all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        int16_t index = gfx::_setfont(c.options);
        ASSERT_GE(index, 0);
        EXPECT_EQ(gfx::font_registry.fonts[index].face, c.face);
        EXPECT_EQ(gfx::font_registry.fonts[index].height, c.height);
    }
    EXPECT_EQ(gfx::_setfont("t'courier'h24w16"), -1);  // no best fit asked: nothing chosen
}

TEST_F(Title, DamagedAndForeignFontFilesAreSkipped) {
    Copy_title_fonts();
    int good = gfx::_registerfonts("*.fon");
    gfx::_unregisterfonts();
    ASSERT_GT(good, 0);
    // Beside the real fonts: noise, a truncated font, an outline font under a .fon name.
    std::ofstream("noise.fon") << std::string(3000, '\x5A');
    std::ofstream("empty.fon");
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() == "tmsrmn.fon") {
            std::string bytes(fs::file_size(entry.path()), '\0');
            std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), bytes.size());
            for (size_t cut : {size_t{64}, bytes.size() / 2, bytes.size() - 7})
                std::ofstream("cut" + std::to_string(cut) + ".fon", std::ios::binary)
                    .write(bytes.data(), static_cast<std::streamsize>(cut));
        }
    fs::copy_file("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
                  "outline.fon");
    int with_bad = gfx::_registerfonts("*.fon");
    EXPECT_GE(with_bad, good);
    for (const gfx::Registered_font& f : gfx::font_registry.fonts) {
        EXPECT_GT(f.height, 0);
        EXPECT_LE(f.height, 255);
    }
}

TEST_F(Title, NoUsableFontFileIsFatal) {
    const Exit_seen none = See_exit([] { Title_step(); });
    EXPECT_EQ(none.status, exit_status_fatal);
    EXPECT_EQ(none.out, "Fatal error: Register fonts: No such file or directory\n");
    std::ofstream("noise.fon") << std::string(300, 'x');
    Reset_title();
    const Exit_seen noise = See_exit([] { Title_step(); });
    EXPECT_EQ(noise.status, exit_status_fatal);
    EXPECT_EQ(noise.out, "Fatal error: Register fonts: Invalid argument\n");
}

// A font file that cannot be read is fatal error 1 with its name and the reason: it was passed
// over, and the title was then drawn in the other font, off the screen. Read by a user other
// than root, whom a file's permissions do not stop.
TEST_F(Title, AFontFileThatCannotBeReadIsFatalWithItsName) {
    Copy_title_fonts();
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions("script.fon", fs::perms::none);
    const Child_result end = Run_in_child([] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(98);
        Title_step();
    });
    EXPECT_EQ(end.status, exit_status_fatal);
    EXPECT_EQ(end.out, "Fatal error: ./script.fon: Permission denied\n");
}

// Small sprite files for every object with pictures: one 8 x 1 frame per frame of its
// sequences, under its canonical noun.
void Write_sprite_files() {
    std::map<std::string, int> frames_of;
    for (const Object& o : world.objects) {
        if (!o.sequence_count) continue;
        int frames = 0;
        for (int s = 0; s < o.sequence_count; ++s) frames += o.sequences[s].frame_count;
        int& n = frames_of[o.names->canonical()];
        n = std::max(n, frames);
    }
    for (const auto& [noun, frames] : frames_of) {
        Pcx_bytes pcx;
        for (int i = 0; i < frames; ++i) pcx.Frame(8, 1, 1, {0x80, 0, 0, 0});
        pcx.Write(noun + ".PIX");
    }
}

TEST_F(Title, StartUpEndsAtTheSameTickPacedSkippedOrFast) {
    Copy_title_fonts();
    Reset_world();
    Write_sprite_files();
    struct Case {
        const char* name;
        bool paced;
        bool key;            // a key waiting when the loading starts
        bool fast;           // --fast
        bool click = false;  // a click waiting when the loading starts
    } cases[] = {{"paced", true, false, false},
                 {"unpaced", false, false, false},
                 {"--fast", true, false, true},
                 {"skipped by a key", true, true, false},
                 {"skipped by a click", true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::Fresh_game();
        gfx::_setvideomode(gfx::MRES16COLOR);
        title.paced = c.paced;
        recording.fast = c.fast;
        if (c.key) platform::headless::Feed_keys({0, 59});  // F1, an extended key
        if (c.click) platform::headless::Feed_click(100, 100);
        uint64_t start = platform::headless::Now_ms();
        Load_object_pictures();
        EXPECT_EQ(title.step, title_step_count);
        EXPECT_EQ(game_clock.ticks, 21u);  // step k at tick 2k + 1
        EXPECT_EQ(platform::headless::Keys_waiting(), 0);
        platform::Click left{};
        EXPECT_FALSE(platform::Next_click(left))
            << "the click that skipped the title walks nowhere";
        uint64_t took = platform::headless::Now_ms() - start;
        if (c.paced && !c.key && !c.fast && !c.click) {
            EXPECT_GE(took, 20u * 125);  // the sequence is seen: about three seconds
        } else {
            EXPECT_LT(took, 200u);
        }
        for (const Object& o : world.objects) {
            if (o.sequence_count && o.anim_mode >= ANIM_HIDDEN && o.anim_mode <= ANIM_BACKWARD) {
                EXPECT_NE(o.frame, nullptr);
            }
        }
    }
}

}  // namespace
