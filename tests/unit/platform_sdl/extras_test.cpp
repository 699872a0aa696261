// The window's extras on SDL's dummy video driver: the player's settings file (read, written,
// damaged), the screenshot key's picture, the volume keys and the pause on focus loss, and the
// keys typed as a pause ends.
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/ega_palette.h"
#include "platform/platform.h"
#include "platform/sdl/extras.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/settings.h"
#include "sdl_events.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::sdl::Settings;
using namespace sdl_events;

namespace {

// Reads in binary mode, so the CR LF pairs of a settings file and the samples of a WAV file come
// through unchanged. A file that cannot be opened gives an empty string, not an error.
std::string Read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders first, since an ofstream creates none. The stream is a temporary that
// closes at the end of its statement, so the text is in the file before the backend starts and
// looks for it.
void Write_text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Settings_file, ReadsWhatItWritesAndRefusesDamage) {
    Settings all{3, true, false, 70,
                 platform::SETTING_SCALE | platform::SETTING_FULLSCREEN | platform::SETTING_ASPECT |
                     platform::SETTING_VOLUME};
    // A volume of 0 is a real setting: only the bit in `present` tells it from a volume that was
    // never given, so the round trip has to keep both.
    Settings volume_only{};
    volume_only.volume = 0;
    volume_only.present = platform::SETTING_VOLUME;
    for (const Settings& s : {all, volume_only}) {
        Settings back;
        std::string error;
        ASSERT_TRUE(platform::sdl::Parse_settings(platform::sdl::Format_settings(s), back, error))
            << error;
        EXPECT_EQ(back, s);
    }

    struct Case {
        const char* name;
        const char* text;
        const char* error;  // nullptr: good
    };
    const Case cases[] = {
        {"empty", "", nullptr},
        {"comments, sections, blanks, CRLF", "; a\r\n# b\r\n[window]\r\n\r\n  scale = 4 \r\n",
         nullptr},
        {"scale out of range", "scale = 17\n", "line 1: scale must be 1 to 16"},
        {"scale zero", "scale = 0\n", "line 1: scale must be 1 to 16"},
        {"volume not a number", "\nvolume = loud\n", "line 2: volume must be 0 to 100"},
        {"volume with trailing junk", "volume = 50%\n", "line 1: volume must be 0 to 100"},
        {"fullscreen not a truth", "fullscreen = yes\n",
         "line 1: fullscreen must be true or false"},
        {"unknown name", "colour = 3\n", "line 1: unknown setting colour"},
        {"no equals sign", "scale 3\n", "line 1: not a setting"},
        {"binary garbage",
         "\x7f"
         "ELF\x01\x02",
         "line 1: not a setting"},
    };
    for (const Case& c : cases) {
        // In-range values that differ from those in the texts, so that a parser which stored
        // anything before it met the error would show up against `before`.
        Settings s{2, false, true, 40, 0};
        const Settings before = s;
        std::string error;
        const bool ok = platform::sdl::Parse_settings(c.text, s, error);
        EXPECT_EQ(ok, c.error == nullptr) << c.name;
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.name;
            EXPECT_EQ(s, before) << c.name << ": a damaged file changes nothing";
        }
    }
}

// The backend up on the dummy driver, with the player's folders in a temporary directory.
class Window_extras : public ::testing::Test {
protected:
    // The variables must be set before Start(), as SDL picks its drivers when it is initialised.
    // Both XDG folders point into the temporary directory, which keeps the settings and pictures
    // of whoever runs the tests out of play.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
        setenv("XDG_PICTURES_DIR", (home.path() / "pictures").c_str(), 1);
    }
    // Some tests have already shut the backend down when this runs, so Shutdown() has to bear a
    // second call in a row. The driver variables stay set; the two folders are unset, because the
    // directory they name belongs to this test alone.
    void TearDown() override {
        platform::Shutdown();
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_PICTURES_DIR");
    }
    // Starts the backend as the game does, with `options` as the command line left them.
    void Start(platform::Options options = {}) {
        options.remember_settings = true;
        platform::Init(options);
        ASSERT_TRUE(platform::Set_graphics(true)) << SDL_GetError();
    }
    // Has to match the path the backend builds from XDG_CONFIG_HOME as SetUp() leaves it: the
    // tests plant files here and read back what the backend wrote.
    fs::path Settings_file() const { return home.path() / "config" / "glomwick" / "settings.ini"; }

    // A member, so it is made before SetUp() needs its path and goes only after TearDown() has
    // shut the backend down.
    Temp_dir home{Temp_dir::STAY_OUT, "glomwick-extras"};
};

TEST_F(Window_extras, SettingsFileIsReadAndTheCommandLineWins) {
    Write_text(Settings_file(), "[window]\nscale = 3\naspect = false\n[sound]\nvolume = 20\n");
    platform::Options options;
    options.volume = 90;
    // The bit in `given` marks the volume as the command line's, so 90 beats the file's 20. The
    // bits for scale and aspect are clear, and those two come from the file.
    options.given = platform::SETTING_VOLUME;
    Start(options);
    const platform::Options& now = platform::sdl::machine.options;
    EXPECT_EQ(now.scale, 3);
    EXPECT_FALSE(now.aspect);
    EXPECT_EQ(now.volume, 90) << "the command line's volume";
    EXPECT_FALSE(now.fullscreen) << "not in the file: the default";
}

TEST_F(Window_extras, DamagedSettingsFileIsIgnoredWithOneLine) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each text opens with a good scale of 2, which must not be taken either. The second is 10 +
    // 5000 + 1 = 5011 bytes, and its long line is a comment, so its length is the only thing wrong
    // with it.
    const Case cases[] = {
        {"scale = 2\nvolume = 400\n", "line 2: volume must be 0 to 100"},
        {"scale = 2\n" + std::string(5000, '#') + "\n", "longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        Write_text(Settings_file(), c.text);
        // The capture starts before Start() because the complaint is printed while the backend
        // comes up. Comparing the whole text also shows that nothing else was printed.
        testing::internal::CaptureStderr();
        Start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "glomwick: ignoring the damaged settings file " + Settings_file().string() +
                            " (" + c.reason + ")\n");
        EXPECT_EQ(platform::sdl::machine.options.scale, 0) << c.reason << ": nothing of it taken";
        EXPECT_EQ(platform::sdl::machine.options.volume, 50) << c.reason;
        EXPECT_EQ(Read_text(Settings_file()), c.text)
            << c.reason << ": left as it was until a setting changes";
        // Each case needs a start of its own, since the file is read as the backend comes up.
        platform::Shutdown();
    }
}

// A settings file that cannot be read is ignored with one line and the reason, as a damaged one
// is: a directory in its place was passed over without a word, and a FIFO held the window in
// open() for ever.
TEST_F(Window_extras, ASettingsFileThatCannotBeReadIsIgnoredWithOneLine) {
    struct Case {
        const char* kind;
        void (*make)(const fs::path& file);
        const char* reason;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& file) { fs::create_directories(file); },
         "Is a directory"},
        {"a FIFO",
         [](const fs::path& file) {
             // The FIFO has no writer, so a plain blocking open for reading would never return and
             // the test would hang here instead of failing.
             fs::create_directories(file.parent_path());
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         },
         "Not a regular file"},
    };
    for (const Case& c : cases) {
        // Whatever the last case left, directory or FIFO, must go before the next kind can be made
        // under the same name. On the first pass there is nothing to remove, which is no error.
        fs::remove_all(Settings_file());
        c.make(Settings_file());
        testing::internal::CaptureStderr();
        Start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "glomwick: ignoring the settings file " + Settings_file().string() + ": " +
                            c.reason + "\n")
            << c.kind;
        EXPECT_EQ(platform::sdl::machine.options.scale, 0) << c.kind << ": the defaults hold";
        platform::Shutdown();
    }
}

TEST_F(Window_extras, VolumeKeysStepByTenWithinRangeAndAreRemembered) {
    platform::Options options;
    options.volume = 95;
    options.given = platform::SETTING_VOLUME;
    options.scale = 2;
    options.given |= platform::SETTING_SCALE;
    Start(options);
    EXPECT_FALSE(fs::exists(Settings_file())) << "the command line alone writes nothing";
    struct Case {
        SDL_Scancode code;
        SDL_Keycode sym;
        int volume;
    };
    // From 95 a step up would give 105 and is held at 100, and a second one stays there. The steps
    // down then count from 100, not from 105: 90, 80, and back up to 90.
    const Case cases[] = {
        {SDL_SCANCODE_UP, SDLK_UP, 100},
        {SDL_SCANCODE_UP, SDLK_UP, 100},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 90},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 80},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 90},
    };
    for (const Case& c : cases) {
        Key(c.code, c.sym, KMOD_LCTRL);
        // The key is only queued until the backend looks for events, so Drain() has to come before
        // the volume and the notice are checked.
        EXPECT_TRUE(Drain().empty()) << "the game gets no key";
        EXPECT_EQ(platform::sdl::machine.options.volume, c.volume);
        EXPECT_EQ(platform::sdl::machine.notice, "Volume " + std::to_string(c.volume));
    }
    // From 90 the ninth step reaches 0; the other three show that it stays there. The right Ctrl
    // key serves as well as the left one used above.
    for (int i = 0; i < 12; ++i) Key(SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_RCTRL);
    Drain();
    EXPECT_EQ(platform::sdl::machine.options.volume, 0);
    EXPECT_EQ(Read_text(Settings_file()),
              "# Quib's Glomwick: the window and the sound as last left "
              "(the command line wins)\n[window]\n[sound]\nvolume = 0\n")
        << "the volume changed in play is kept; the scale of the command line is not";
    // Without Ctrl the same key is the game's again, as the pair 0 and then the key's code.
    Key(SDL_SCANCODE_UP, SDLK_UP);
    EXPECT_EQ(Drain(), (std::vector<int>{0, 0x48})) << "Up without Ctrl steers";
}

// The pixels of a PNG file, RGB, with its size.
struct Png_picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// Reads through libpng's simplified interface. A failure at either step gives a picture of size 0
// by 0, so a caller must check the size before it indexes `rgb`.
Png_picture Read_png(const fs::path& path) {
    Png_picture p;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
    // The format is set between the two calls: libpng then converts to three bytes a pixel
    // whatever the file holds, and PNG_IMAGE_SIZE, which depends on it, comes out right. The row
    // stride of 0 below means rows packed without gaps.
    image.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) return {};
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    return p;
}

TEST_F(Window_extras, ScreenshotKeyWritesThePictureOnViewAt640By480) {
    Start();
    // A picture whose every pixel tells where it came from: colour (x / 8 + y) mod 16.
    platform::Page& page = platform::video.pages[1];
    for (int y = 0; y < platform::screen_height; ++y) {
        for (int x = 0; x < platform::screen_width; ++x) {
            // For x = 17, y = 3 the colour is 17 / 8 + 3 = 5, binary 0101, so planes 0 and 2 get
            // the pixel's bit and planes 1 and 3 lose it. The bit is 0x80 >> 1 = 0x40 in the third
            // byte of the row, the leftmost pixel being the top bit.
            const int colour = (x / 8 + y) % 16;
            const int byte = y * platform::bytes_per_line + x / 8;
            const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
            for (int k = 0; k < platform::plane_count; ++k) {
                if (colour & (1 << k))
                    page.planes[k][byte] |= bit;
                else
                    page.planes[k][byte] &= static_cast<uint8_t>(~bit);
            }
        }
    }
    // The pattern is on page 1 only, so a picture taken from page 0 would not match it. The
    // backend learns of the flip through the call that follows.
    platform::video.visual_page = 1;
    platform::Visual_page_changed();
    Key(SDL_SCANCODE_F12, SDLK_F12);
    EXPECT_TRUE(Drain().empty()) << "the game gets no key";
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(home.path() / "pictures"))
        shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    // 28 characters are "glomwick-" (9), a stamp of date and time (15) and ".png" (4), which
    // leaves no room for a number after the stamp.
    EXPECT_TRUE(name.starts_with("glomwick-") && name.ends_with(".png") && name.size() == 28)
        << name;
    EXPECT_EQ(platform::sdl::machine.notice, "Saved " + name);
    const Png_picture shot = Read_png(shots[0]);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // Mismatches are counted and checked once, as a check for each of the 307200 pixels could bury
    // the log.
    int wrong = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Columns doubled; rows of 2 and 3 pixels, as the monitor's 4:3 shape shows them.
            const int source_x = x / 2, source_y = y * 200 / 480;
            // The formula the page was drawn with. Output pixel x = 34, y = 8 comes from 17 and 8
            // * 200 / 480 = 3, the pixel of colour 5 above. Output rows 0 to 2 show source row 0,
            // and rows 3 and 4 show source row 1.
            const platform::Rgb& c = platform::video.palette[(source_x / 8 + source_y) % 16];
            const uint8_t* got = &shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3];
            if (got[0] != c.r || got[1] != c.g || got[2] != c.b) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    Key(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN);
    Drain();
    EXPECT_EQ(
        std::distance(fs::directory_iterator(home.path() / "pictures"), fs::directory_iterator{}),
        2)
        << "Print Screen takes another, under a name of its own within the same second";
    // The video state is global and outlives this test, so the page on view is put back.
    platform::video.visual_page = 0;
}

// When every name of the second is taken, F12 takes no picture: it wrote over the last one.
TEST_F(Window_extras, AScreenshotNeverWritesOverOne) {
    Start();
    const fs::path folder = home.path() / "pictures";
    fs::create_directories(folder);
    // Every name of this second and the next two, so that the key finds them all taken.
    const std::time_t now = std::time(nullptr);
    // Makes 300 empty files: for each second the plain name and then "-2" to "-100", the names the
    // backend would try. The key must be handled before the three seconds are over, or it would
    // find a free name.
    for (std::time_t second = now; second < now + 3; ++second) {
        std::tm local{};
        localtime_r(&second, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        for (int n = 1; n <= 100; ++n) {
            const std::string suffix = n > 1 ? "-" + std::to_string(n) : "";
            std::ofstream(folder / (std::string("glomwick-") + stamp + suffix + ".png"));
        }
    }
    Key(SDL_SCANCODE_F12, SDLK_F12);
    Drain();
    EXPECT_EQ(platform::sdl::machine.notice, "No screenshot: 100 this second");
    int written = 0;
    // The planted files are all empty, so a single file with bytes in it means that a picture was
    // written, over one of them or beside them.
    for (const auto& entry : fs::directory_iterator(folder)) written += fs::file_size(entry) > 0;
    EXPECT_EQ(written, 0);
}

// The longest run of silent samples of a captured WAV file (16-bit mono after a 44-byte
// header), in samples.
size_t Longest_silence(const fs::path& wav) {
    const std::string bytes = Read_text(wav);
    constexpr size_t header = 44;
    size_t longest = 0, run = 0;
    for (size_t i = header; i + 1 < bytes.size(); i += 2) {
        // Samples are stored low byte first: 0x34, 0x12 is 0x1234. Without the casts to uint8_t a
        // low byte of 0x80 or more could be sign-extended and spoil the high one.
        const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                                 static_cast<uint8_t>(bytes[i + 1]) << 8);
        run = sample == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(Window_extras, FocusLostHoldsTheGameSilentlyUntilTheFocusIsBack) {
    platform::Options options;
    const fs::path capture = home.path() / "voice.wav";
    options.audio_capture = capture.string();
    Start(options);
    platform::Tone_divisor(1193);  // 1 kHz
    platform::Tone_on();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    constexpr auto away = std::chrono::milliseconds(400);
    // Key_ready() does not return while the pause lasts, so the event that ends it has to come
    // from another thread.
    std::thread back([away] {
        std::this_thread::sleep_for(away);
        Window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::Key_ready());
    const auto held = std::chrono::steady_clock::now() - start;
    back.join();
    EXPECT_GE(held, away) << "the game was held while the window had lost the focus";
    EXPECT_EQ(platform::sdl::machine.pause, platform::sdl::PAUSE_NONE);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    platform::Tone_off();
    // The file is measured only after this, when the capture is complete.
    platform::Shutdown();  // finishes the capture
    // The tone, then silence for the pause (less a little at its edges), then the tone again.
    constexpr size_t samples_per_ms = 48;
    // The pause of 400 ms is 19200 samples at 48 a millisecond; the bounds are 16800 and 28800,
    // which leaves room for the edges and for a late wake-up.
    const size_t silence = Longest_silence(capture);
    EXPECT_GE(silence, 350 * samples_per_ms);
    EXPECT_LT(silence, 600 * samples_per_ms) << "the tone sounds again after the pause";

    // Pause and F11: any key goes on, and is not the game's.
    Start();
    for (SDL_Scancode code : {SDL_SCANCODE_PAUSE, SDL_SCANCODE_F11}) {
        // Neither key types a character, so SDL's macro gives the right key code straight from the
        // scancode. Drain() is held by the pause, hence the second thread to press B.
        Key(code, SDL_SCANCODE_TO_KEYCODE(code));
        std::thread key([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            Key(SDL_SCANCODE_B, SDLK_b);
        });
        const auto paused = std::chrono::steady_clock::now();
        EXPECT_TRUE(Drain().empty());
        key.join();
        EXPECT_GE(std::chrono::steady_clock::now() - paused, std::chrono::milliseconds(200));
        EXPECT_EQ(platform::sdl::machine.pause, platform::sdl::PAUSE_NONE);
    }
}

// A pause's end takes the text of the key that ended it, and only that: the keys typed right
// behind it, in the queue before the game looked (a slow game, a busy machine), reach the game.
TEST_F(Window_extras, KeysTypedRightBehindThePausesEndReachTheGame) {
    Start();
    struct Case {
        const char* name;
        void (*pause_and_end)();
    };
    // Here the end of the pause is already queued behind its start, so no second thread is needed.
    // In the second case the x and its text both belong to the pause; neither may reach the game.
    const Case cases[] = {
        {"the focus back",
         [] {
             Window_event(SDL_WINDOWEVENT_FOCUS_LOST);
             Window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
         }},
        {"a key after F11",
         [] {
             Key(SDL_SCANCODE_F11, SDLK_F11);
             Key(SDL_SCANCODE_X, SDLK_x);
             Text("x");
         }},
    };
    for (const Case& c : cases) {
        c.pause_and_end();
        // Queued before the first look at the events, so ending the pause by emptying the whole
        // queue would lose this b.
        Key(SDL_SCANCODE_B, SDLK_b);
        Text("b");
        EXPECT_EQ(Drain(), std::vector<int>{'b'}) << c.name;
        EXPECT_EQ(platform::sdl::machine.pause, platform::sdl::PAUSE_NONE) << c.name;
    }
}

TEST_F(Window_extras, NoFocusPauseOptionPlaysOn) {
    platform::Options options;
    options.focus_pause = false;
    Start(options);
    // No event brings the focus back in this test; the letter has to arrive all the same.
    Window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    Key(SDL_SCANCODE_A, SDLK_a);
    Text("a");
    EXPECT_EQ(Drain(), std::vector<int>{'a'});
    EXPECT_EQ(platform::sdl::machine.pause, platform::sdl::PAUSE_NONE);
}

}  // namespace
