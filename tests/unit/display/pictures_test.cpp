// Picture files: sprite frames (line padding, edge clearing, runs across lines, overshoot,
// masks and boxes, circles, starting frames), backgrounds, maps, and damaged files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/tables.h"
#include "display/video_mode.h"
#include "display_fixture.h"
#include "pcx_writer.h"
#include "support/game_exit.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

// Each test writes a file into its own temporary directory and loads it into the fixture's one
// `object` or into the global pages and maps. Helpers that return a reference share that one
// object.
class Pictures : public Display_test {
protected:
    void SetUp() override {
        Display_test::SetUp();
        // A new directory for each test, so file names such as a.PIX can be reused without meeting
        // a file of another test.
        dir = temp.emplace(Temp_dir::STAY_OUT, "glomwick-display").path();
        // Value-initialised so that sequence_count starts at 0; one test relies on that to show
        // that no file is opened.
        object = Object{};
    }
    // Destroys the Temp_dir here and not with the fixture; the optional exists so that both its
    // start and its end fall inside SetUp and TearDown.
    void TearDown() override { temp.reset(); }

    // The string is returned by value, so `File(...).c_str()` is valid only within the same full
    // expression. Tests that need the name later, in a lambda or an expected message, keep it in a
    // local string first.
    std::string File(const char* name) const { return (dir / name).string(); }

    // An object of `frame_counts` sequences.
    Object& With_sequences(std::vector<int> frame_counts, int16_t mode = ANIM_STILL) {
        // The counts tell Read_image how many frames to take from the file and how to group them:
        // {3, 2} gives two sequences and needs five frames in a row.
        object.sequence_count = static_cast<uint8_t>(frame_counts.size());
        for (size_t s = 0; s < frame_counts.size(); ++s)
            object.sequences[s].frame_count = static_cast<uint16_t>(frame_counts[s]);
        object.anim_mode = mode;
        // This is the fixture's object and not a copy: a second call overwrites the counts of the
        // first, while `frame` keeps its earlier value.
        return object;
    }

    // Runs `read`, which must end the game with status 1 and `message`.
    template <typename Read>
    static void Expect_fatal(Read read, const std::string& message) {
        const Exit_seen end = See_exit(read);
        EXPECT_EQ(end.status, exit_status_fatal);
        // The whole output is compared, so `message` must include the "Fatal error: " prefix and
        // the final newline.
        EXPECT_EQ(end.out, message);
    }

    std::optional<Temp_dir> temp;
    fs::path dir;
    Object object;
};

std::vector<uint8_t> Repeat(std::vector<uint8_t> line, int times) {
    std::vector<uint8_t> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), line.begin(), line.end());
    return all;
}

TEST_F(Pictures, ThirteenPixelFrameDropsLinePaddingAndClearsTheEdge) {
    // BytesPerLine 4 for 13 pixels: two bytes kept per plane line, the edge byte ANDed 0xF8.
    Pcx_bytes().Frame(13, 2, 4, Repeat({0xFF, 0xFF, 0x5A, 0xA5}, 8)).Write(File("a.PIX"));
    // 13 pixels need two bytes, and the second holds 13 - 8 = 5 of them, hence 0xF8. The 0x5A and
    // 0xA5 of every plane line are padding and must not turn up in `planes`.
    Read_image(File("a.PIX").c_str(), With_sequences({1}));
    const Frame& f = *object.frame;
    EXPECT_EQ(f.bytes_per_row, 2);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(f.planes, Repeat({0xFF, 0xF8}, 8));
    // The mask has one line per row, not per plane, and a set bit means transparent: the planes
    // together give FF F8, whose inverse is 00 07.
    EXPECT_EQ(f.mask, Repeat({0x00, 0x07}, 2));
    EXPECT_EQ(f.x1, 0);
    EXPECT_EQ(f.x2, 12);
    EXPECT_EQ(f.y1, 0);
    EXPECT_EQ(f.y2, 1);
}

// With no opaque pixel the box is never narrowed. 20 pixels take 3 bytes, so x1 stays at 3 * 8 =
// 24 and y1 at the height 5, with x2 and y2 at 0; x1 > x2 marks the empty box.
TEST_F(Pictures, TransparentFrameKeepsTheStartingBox) {
    Pcx_bytes().Frame(20, 5, 4, std::vector<uint8_t>(5 * 4 * 4, 0)).Write(File("a.PIX"));
    Read_image(File("a.PIX").c_str(), With_sequences({1}));
    const Frame& f = *object.frame;
    EXPECT_EQ(f.x1, 24);
    EXPECT_EQ(f.x2, 0);
    EXPECT_EQ(f.y1, 5);
    EXPECT_EQ(f.y2, 0);
    EXPECT_EQ(f.mask, std::vector<uint8_t>(15, 0xFF));
}

TEST_F(Pictures, BoxAndMaskCoverTheOpaquePixelsOfAnyPlane) {
    // 16 x 3; row 1 has plane 2's pixel 3 and plane 0's pixel 14; row 2 plane 3's pixel 9.
    std::vector<uint8_t> data(3 * 4 * 2, 0);
    // The index is (row * 4 + plane) * 2 + byte, and bit 0x80 is the leftmost pixel. So 0x10 in
    // byte 0 is pixel 3, 0x02 in byte 1 is pixel 8 + 6 = 14, and 0x40 in byte 1 is pixel 8 + 1 =
    // 9.
    data[(1 * 4 + 2) * 2 + 0] = 0x10;
    data[(1 * 4 + 0) * 2 + 1] = 0x02;
    data[(2 * 4 + 3) * 2 + 1] = 0x40;
    Pcx_bytes().Frame(16, 3, 2, data).Write(File("a.PIX"));
    Read_image(File("a.PIX").c_str(), With_sequences({1}));
    const Frame& f = *object.frame;
    EXPECT_EQ(f.x1, 3);
    EXPECT_EQ(f.x2, 14);
    EXPECT_EQ(f.y1, 1);
    EXPECT_EQ(f.y2, 2);
    // Each pair is one row, the inverse of its four planes ORed together: row 1 has 0x10 and 0x02
    // set, giving EF FD, and row 2 has only 0x40 in its second byte, giving FF BF.
    EXPECT_EQ(f.mask, (std::vector<uint8_t>{0xFF, 0xFF, 0xEF, 0xFD, 0xFF, 0xBF}));
}

TEST_F(Pictures, LastRunsSurplusIsDroppedAndTheNextFrameFollowsTheRun) {
    // Frame 1: 80 x 1 (10 bytes a plane line, 40 in all): 30 literals, then a run of 63 that
    // starts at the last plane line and overshoots the data by 53 bytes. Frame 2's header
    // comes right after that run.
    Pcx_bytes pcx;
    pcx.Header(0, 0, 79, 0, 10);
    std::vector<uint8_t> first(30);
    for (int i = 0; i < 30; ++i) first[i] = static_cast<uint8_t>(i + 1);
    pcx.Literals(first).Run(63, 0x77);
    pcx.Frame(8, 1, 1, {0x81, 0x42, 0x24, 0x18});
    pcx.Write(File("a.PIX"));
    Read_image(File("a.PIX").c_str(), With_sequences({2}));
    const Frame& f = *object.sequences[0].first;
    std::vector<uint8_t> want = first;
    want.resize(40, 0x77);
    // Only 10 of the run's 63 bytes fit after the 30 literals. If the other 53 were carried over,
    // the second header would be read from the wrong place.
    EXPECT_EQ(f.planes, want);
    const Frame& g = *f.next;
    EXPECT_EQ(g.planes, (std::vector<uint8_t>{0x81, 0x42, 0x24, 0x18}));
    // Two frames in one sequence form a circle, so the second leads back to the first.
    EXPECT_EQ(g.next, &f);
}

TEST_F(Pictures, RunOfSixtyThreeContinuesIntoTheNextPlaneLines) {
    // 32 x 2 with BytesPerLine 16, of which 4 bytes are kept: 6 literals, then a run of 63
    // that starts 10 bytes before the end of plane line 0 and ends at byte 4 of line 4.
    Pcx_bytes()
        .Header(0, 0, 31, 1, 16)
        .Literals(std::vector<uint8_t>(6, 0x01))
        .Run(63, 0x3C)
        .Literals(std::vector<uint8_t>(128 - 69, 0x02))
        .Write(File("a.PIX"));
    Read_image(File("a.PIX").c_str(), With_sequences({1}));
    std::vector<uint8_t> want;
    for (uint8_t v : {0x01, 0x3C, 0x3C, 0x3C, 0x3C, 0x02, 0x02, 0x02})
        want.insert(want.end(), 4, v);
    EXPECT_EQ(object.frame->planes, want);
}

TEST_F(Pictures, FramesChainIntoCirclesAndTheModeChoosesTheStart) {
    // The number in plane 0 identifies the frame, so the checks can tell which of the five they
    // have reached.
    auto frame = [](uint8_t v) { return Pcx_bytes().Frame(8, 1, 1, {v, 0, 0, 0}).bytes; };
    std::vector<uint8_t> file;
    for (uint8_t v = 1; v <= 5; ++v) {
        auto b = frame(v);
        file.insert(file.end(), b.begin(), b.end());
    }
    Pcx_bytes all;
    all.bytes = file;
    all.Write(File("a.PIX"));
    struct Case {
        int16_t mode;
        uint8_t first_plane_byte;  // 0: frame left unchanged
    } cases[] = {{ANIM_HIDDEN, 1},   {ANIM_HIDE, 1}, {ANIM_STILL, 1}, {ANIM_FORWARD, 1},
                 {ANIM_BACKWARD, 5}, {7, 0},         {-1, 0}};
    // With {3, 2}, frames 1 to 3 belong to sequence 0 and frames 4 and 5 to sequence 1. Backward
    // starts at 5, the last frame of the last sequence; the values 7 and -1 choose no start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Object& o = With_sequences({3, 2}, c.mode);
        // The object is shared by all cases; without this, the frame chosen by the case before
        // would still be there when a mode is expected to set none.
        o.frame = nullptr;
        Read_image(File("a.PIX").c_str(), o);
        if (!c.first_plane_byte) {
            EXPECT_EQ(o.frame, nullptr);
        } else {
            ASSERT_NE(o.frame, nullptr);
            EXPECT_EQ(o.frame->planes[0], c.first_plane_byte);
        }
        const Frame* s0 = o.sequences[0].first;
        EXPECT_EQ(s0->planes[0], 1);
        EXPECT_EQ(s0->next->next->planes[0], 3);
        EXPECT_EQ(s0->next->next->next, s0);
        const Frame* s1 = o.sequences[1].first;
        EXPECT_EQ(s1->planes[0], 4);
        EXPECT_EQ(s1->next->next, s1);
    }
}

TEST_F(Pictures, ObjectWithoutPicturesOpensNothingAndSharedFilesGiveSeparateFrames) {
    Frame kept;
    object.frame = &kept;
    Read_image(File("missing.PIX").c_str(), object);  // sequence_count 0: no fatal error
    EXPECT_EQ(object.frame, &kept);

    Pcx_bytes().Frame(8, 1, 1, {1, 2, 3, 4}).Write(File("door.PIX"));
    // Copies of the fixture's object, so that each load fills an Object of its own and the frame
    // pointers can be compared.
    Object a = With_sequences({1});
    Object b = a;
    Read_image(File("door.PIX").c_str(), a);
    Read_image(File("door.PIX").c_str(), b);
    ASSERT_NE(a.frame, b.frame);
    EXPECT_EQ(a.frame->planes, b.frame->planes);
}

TEST_F(Pictures, ManyFramesAcrossBlockBoundaries) {
    // 60 frames of 128 + 40 bytes: the file spans four 2500-byte blocks.
    Pcx_bytes pcx;
    for (int i = 0; i < 60; ++i) {
        std::vector<uint8_t> data(40);
        // Values below 0xC0 are stored as a single byte, which keeps every frame at exactly 168
        // bytes in the file.
        for (int k = 0; k < 40; ++k) data[k] = static_cast<uint8_t>((i * 40 + k) % 0xC0);
        pcx.Frame(80, 1, 10, data);
    }
    pcx.Write(File("a.PIX"));
    ASSERT_GT(pcx.bytes.size(), 3u * 2500);
    Read_image(File("a.PIX").c_str(), With_sequences({20, 25, 15}));
    int i = 0;
    // `i` runs on across the sequences, as the frames do in the file: sequence 1 starts at frame
    // 20 and sequence 2 at frame 45.
    for (int s = 0; s < 3; ++s) {
        const Frame* f = object.sequences[s].first;
        for (int n = 0; n < object.sequences[s].frame_count; ++n, ++i, f = f->next)
            EXPECT_EQ(f->planes[39], (i * 40 + 39) % 0xC0) << i;
        // After frame_count steps `f` must be back at the first frame, which shows that each
        // circle closes at its own sequence's length.
        EXPECT_EQ(f, object.sequences[s].first);
    }
}

struct Damaged_case {
    const char* name;
    Pcx_bytes file;
    const char* message;
};

TEST_F(Pictures, DamagedSpriteFilesAreFatal) {
    auto header_only = [](int xmin, int ymin, int xmax, int ymax, int line) {
        return Pcx_bytes().Header(xmin, ymin, xmax, ymax, line);
    };
    // The box is inclusive: 0..248 is 249 pixels wide, 0..200 is 201 high, 10..9 is 0 wide and
    // 5..3 is -1 high. The 100 bytes of the short header are all 10, so its first byte is a valid
    // manufacturer and only the length is wrong.
    Damaged_case cases[] = {
        {"bad manufacturer", Pcx_bytes().Header(0, 0, 7, 0, 1, 9).Literals({1, 2, 3, 4}),
         "Corrupt"},
        {"header cut short",
         [] {
             Pcx_bytes p;
             p.bytes.assign(100, 10);
             return p;
         }(),
         "Corrupt"},
        {"data cut short", Pcx_bytes().Header(0, 0, 15, 3, 2).Literals({1, 2, 3}), "Corrupt"},
        {"second frame missing", Pcx_bytes().Frame(8, 1, 1, {1, 2, 3, 4}), "Corrupt"},
        {"wider than 248", header_only(0, 0, 248, 0, 32), "Corrupt"},
        {"taller than 200", header_only(0, 0, 7, 200, 1), "Corrupt"},
        {"Xmax below Xmin", header_only(10, 0, 9, 0, 1), "Corrupt"},
        {"Ymax below Ymin", header_only(0, 5, 7, 3, 1), "Corrupt"},
    };
    for (Damaged_case& c : cases) {
        SCOPED_TRACE(c.name);
        c.file.Write(File("bad.PIX"));
        const std::string name = File("bad.PIX");
        // Two frames are asked for, so that the file holding a single good frame runs out at the
        // second header.
        Expect_fatal([&] { Read_image(name.c_str(), With_sequences({2})); },
                     "Fatal error: Corrupt image data file! " + name + "\n");
    }
}

TEST_F(Pictures, LargestFrameTheFieldsHoldIsAccepted) {
    // 248 x 200: 24,800 data bytes as runs of 62 zero bytes.
    Pcx_bytes big;
    // The size comes from the differences, 249 - 2 + 1 = 248 and 202 - 3 + 1 = 200, and not from
    // Xmax and Ymax, which are above the limits here. Each run of 62 fills two plane lines of 31
    // bytes.
    big.Header(2, 3, 249, 202, 31);
    for (int n = 0; n < 400; ++n) big.Run(62, 0);
    big.Write(File("a.PIX"));
    Read_image(File("a.PIX").c_str(), With_sequences({1}));
    EXPECT_EQ(object.frame->bytes_per_row, 31);
    EXPECT_EQ(object.frame->height, 200);
    EXPECT_EQ(object.frame->x1, 248);
}

TEST_F(Pictures, MissingSpriteFileIsFatalWithTheSystemsReason) {
    const std::string name = File("nobody.PIX");
    // One sequence is needed here: an object without sequences never gets as far as opening the
    // file.
    Expect_fatal([&] { Read_image(name.c_str(), With_sequences({1})); },
                 "Fatal error: " + name + ": No such file or directory\n");
}

// A background file: header, then the 32,000 bytes of 200 scan lines as given by `line_of`.
template <typename Line_of>
Pcx_bytes Background(Line_of line_of) {
    Pcx_bytes pcx;
    pcx.Header(0, 0, 319, 199, 40);
    // `line_of` must return 160 bytes, 40 for each of the four planes, or the rows after it shift.
    for (int row = 0; row < 200; ++row) pcx.Literals(line_of(row));
    return pcx;
}

std::vector<uint8_t> Line_of_row(int row) {
    std::vector<uint8_t> line(160);
    // The factor 3 makes neighbouring rows differ, so a row put in the wrong place shows. Staying
    // below 0xC0 also makes one file byte equal one data byte.
    for (int i = 0; i < 160; ++i) line[i] = static_cast<uint8_t>((row * 3 + i) % 0xC0);
    return line;
}

TEST_F(Pictures, BackgroundFillsPageZeroAndIsCopiedToPagesOneAndTwo) {
    Pcx_bytes pcx = Background(Line_of_row);
    pcx.Run(63, 0xEE);  // surplus beyond 32,000 bytes is never written
    pcx.Write(File("Hall.ART"));
    Pattern_page(3, 8);
    // A full copy of page 3, taken after it is given a pattern, to prove that the load leaves that
    // page alone.
    const platform::Page save = platform::video.pages[3];
    Read_background(File("Hall.ART").c_str());
    for (int row : {0, 1, 99, 199}) {
        std::vector<uint8_t> line = Line_of_row(row);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(std::memcmp(&platform::video.pages[0].planes[p][row * 40], &line[p * 40], 40),
                      0)
                << row << " " << p;
    }
    for (int page : {1, 2})
        EXPECT_EQ(std::memcmp(&platform::video.pages[page], &platform::video.pages[0], sizeof save),
                  0);
    EXPECT_EQ(std::memcmp(&platform::video.pages[3], &save, sizeof save), 0);
}

TEST_F(Pictures, BackgroundRunsMaySpanLines) {
    Pcx_bytes pcx;
    pcx.Header(0, 0, 319, 199, 40);
    // 640 runs of 50 make 32,000 bytes. As 160 is not a multiple of 50, runs cross the ends of
    // scan lines; run numbers above 255 wrap in the byte.
    for (int n = 0; n < 32000 / 50; ++n) pcx.Run(50, static_cast<uint8_t>(n));
    pcx.Write(File("a.ART"));
    Read_background(File("a.ART").c_str());
    // Data byte 150 .. 199 (run 3) straddles scan lines 0 and 1: plane 3's last 10 bytes of
    // line 0 and plane 0's first 40 of line 1.
    EXPECT_EQ(platform::video.pages[0].planes[3][39], 3);
    EXPECT_EQ(platform::video.pages[0].planes[0][40], 3);
    EXPECT_EQ(platform::video.pages[0].planes[0][79], 3);
    EXPECT_EQ(platform::video.pages[0].planes[1][40], 4);
}

TEST_F(Pictures, ShortOrDamagedBackgroundIsFatal) {
    Pcx_bytes short_file = Background(Line_of_row);
    // The data holds no byte of 0xC0 or more, so dropping the last file byte removes exactly one
    // data byte, leaving 31,999.
    short_file.bytes.resize(short_file.bytes.size() - 1);
    short_file.Write(File("short.ART"));
    const std::string name = File("short.ART");
    Expect_fatal([&] { Read_background(name.c_str()); },
                 "Fatal error: Corrupt image data file! " + name + "\n");
    Pcx_bytes bad = Background(Line_of_row);
    bad.bytes[0] = 11;
    bad.Write(File("bad.ART"));
    const std::string bad_name = File("bad.ART");
    Expect_fatal([&] { Read_background(bad_name.c_str()); },
                 "Fatal error: Corrupt image data file! " + bad_name + "\n");
}

TEST_F(Pictures, ShortBitmapLeavesTheRestAndMissingOneIsFatal) {
    // A fill that the file does not contain, so that bytes the load did not touch can be
    // recognised.
    std::memset(maps.overlay_bitmap, 0xAB, sizeof maps.overlay_bitmap);
    Pcx_bytes part;
    // Bitmap files are plain bytes without header or runs; Pcx_bytes serves here only to write
    // them.
    part.bytes.assign(100, 0x11);
    part.Write(File("a.O"));
    Read_bitmap(File("a.O").c_str(), maps.overlay_bitmap);
    EXPECT_EQ(maps.overlay_bitmap[99], 0x11);
    EXPECT_EQ(maps.overlay_bitmap[100], 0xAB);
    const std::string name = File("none.O");
    Expect_fatal([&] { Read_bitmap(name.c_str(), maps.overlay_bitmap); },
                 "Fatal error: " + name + ": No such file or directory\n");
}

// A directory or a FIFO in a picture's or a map's place is fatal error 1 with the file's name
// and the reason (a map read nothing and the screen had no walls; a FIFO held the game in
// open() for ever).
TEST_F(Pictures, AFileThatCannotBeReadIsFatalWithTheReason) {
    struct Kind {
        const char* suffix;
        // The ASSERT in the FIFO's function leaves only that function, so the loop goes on to the
        // load even when mkfifo fails.
        void (*make)(const std::string& name);
        const char* reason;
    };
    const Kind kinds[] = {
        {"d", [](const std::string& name) { fs::create_directory(name); }, "Is a directory"},
        {"f", [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); },
         "Not a regular file"},
    };
    for (const Kind& kind : kinds) {
        for (const char* extension : {".B", ".O", ".OB", ".ART"}) {
            // Kind and extension together make each name unique (d.B, f.B and so on), as neither a
            // directory nor a FIFO can be made over an existing entry.
            const std::string name = File((std::string(kind.suffix) + extension).c_str());
            kind.make(name);
            const bool map = std::string_view(extension) != ".ART";
            Expect_fatal(
                [&] {
                    if (map)
                        Read_bitmap(name.c_str(), maps.boundary_bitmap);
                    else
                        Read_background(name.c_str());
                },
                "Fatal error: " + name + ": " + kind.reason + "\n");
        }
    }
}

TEST_F(Pictures, ScreenLoadReadsTheFourFilesOfTheScreensName) {
    const int screen = 1;
    const std::string base = screen_names[screen];
    Background(Line_of_row).Write(dir / (base + ".ART"));
    const char* suffixes[] = {".B", ".O", ".OB"};
    for (int i = 0; i < 3; ++i) {
        Pcx_bytes map;
        // A different fill for each map, 0x10, 0x11 and 0x12, shows below that no suffix was
        // loaded into another map's array.
        map.bytes.assign(8000, static_cast<uint8_t>(0x10 + i));
        map.Write(dir / (base + suffixes[i]));
    }
    // Loaded behind a frozen display: the picture on view does not change.
    Pattern_page(compositor.hidden_page ^ 1, 3);
    Freeze_display();
    // Copied after the freeze, since this is the page on view from then on and the one that must
    // stay the same.
    const platform::Page frozen = platform::video.pages[save_page];
    const fs::path before = fs::current_path();
    // Load_screen_pictures gets only a screen number and finds its files relative to the current
    // directory. The old directory is restored straight after the call, before the checks and
    // before the temporary one is removed.
    fs::current_path(dir);
    Load_screen_pictures(screen);
    fs::current_path(before);
    EXPECT_EQ(platform::video.visual_page, save_page);
    EXPECT_EQ(std::memcmp(&frozen, &platform::video.pages[save_page], sizeof frozen), 0);
    EXPECT_EQ(maps.boundary_bitmap[7999], 0x10);
    EXPECT_EQ(maps.overlay_bitmap[0], 0x11);
    EXPECT_EQ(maps.overlay_base_bitmap[4000], 0x12);
    // Byte 40 of a line is the first of plane 1; for row 7 the value is 7 * 3 + 40 = 61.
    EXPECT_EQ(platform::video.pages[2].planes[1][40 * 7], Line_of_row(7)[40]);
    EXPECT_EQ(
        std::memcmp(&platform::video.pages[1], &platform::video.pages[2], sizeof(platform::Page)),
        0);
}

// Pixel 0 is bit 0x80 and pixel 7 is bit 0x01, so 0x18 gives 3 and 4. A byte with no bit set gives
// 8 from both functions, one past the last pixel.
TEST(Pixel_scans, LeftmostAndRightmostSetBits) {
    struct Case {
        uint8_t b, left, right;
    } cases[] = {{0x00, 8, 8}, {0x80, 0, 0}, {0x01, 7, 7}, {0x81, 0, 7},
                 {0x18, 3, 4}, {0xFF, 0, 7}, {0x20, 2, 2}};
    for (const Case& c : cases) {
        // The cast makes a failure print the byte as a number and not as a character.
        EXPECT_EQ(Leftmost_pixel(c.b), c.left) << int{c.b};
        EXPECT_EQ(Rightmost_pixel(c.b), c.right) << int{c.b};
    }
}

TEST_F(Pictures, ScanlinesGoToTheChosenPagesOnly) {
    uint8_t line[scanline_bytes];
    // Each byte holds its own index, so a value on a page tells where in the line it came from:
    // plane 2, byte 3 is 2 * 40 + 3 = 83.
    for (int i = 0; i < scanline_bytes; ++i) line[i] = static_cast<uint8_t>(i);
    Write_scanline(5, line, 1);
    EXPECT_EQ(platform::video.pages[1].planes[2][5 * 40 + 3], 83);
    EXPECT_EQ(platform::video.pages[0].planes[2][5 * 40 + 3], 0);
    Write_scanline(6, line, all_display_pages);
    for (int page : {0, 1, 2}) EXPECT_EQ(platform::video.pages[page].planes[3][6 * 40], 120);
    EXPECT_EQ(platform::video.pages[3].planes[3][6 * 40], 0);
    // Rows just outside 0..199 at either end. The byte checked afterwards, the first of page 1, is
    // one that the calls for rows 5 and 6 do not reach.
    Write_scanline(200, line, all_display_pages);
    Write_scanline(-1, line, 0);
    EXPECT_EQ(platform::video.pages[1].planes[0][0], 0);
}

}  // namespace
