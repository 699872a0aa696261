// The picture files against readers we did not write: netpbm's pcxtoppm and ImageMagick read
// every background and every sprite frame of the data directory and give back the pixels of
// its source (the SVG's art, the XPM frame with its transparent padding) exactly. Also the
// codec's own edge cases: widths that are not whole bytes, runs at their limits, literal bytes
// that look like counts.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/pcx.h"
#include "output_file.h"
#include "screen_svg.h"
#include "sprite_file.h"
#include "xpm_picture.h"

namespace {

const std::string data_dir = GLOMWICK_DATA_DIR;
const std::string assets = std::string(GLOMWICK_SOURCE_DIR) + "/assets";

// A scratch file of this test's own (the tests may run at the same time).
std::string Temporary_path(const std::string& name) {
    // The test's name keeps tests apart, but one test asking twice for the same name gets the same
    // path; callers remove the file before the next round.
    return std::string(GLOMWICK_BINARY_DIR) + "/pipeline-test-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name;
}

// Runs `command` and returns its standard output; empty when it fails.
std::string Output_of(const std::string& command) {
    // The pipe is closed by pclose on every way out, and a null pipe is never passed to it. The
    // command's exit status is not looked at: callers judge by the output alone.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, got);
    return out;
}

// A binary PPM (P6, maxval 255) as palette indices; false when it is not one or holds a colour
// outside the palette.
bool Parse_ppm(const std::string& ppm, Pcx_picture& picture) {
    int width = 0, height = 0, maxval = 0, used = 0;
    // %n stores how many characters were read and does not add to sscanf's result, so three
    // conversions mean a complete header.
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &maxval, &used) != 3 ||
        maxval != 255) {
        return false;
    }
    // One whitespace byte parts the header from the samples. For "P6 7 3 255" `used` is 10, so the
    // samples start at 11 and a 7 x 3 picture needs 11 + 63 = 74 bytes.
    size_t at = static_cast<size_t>(used) + 1;
    if (ppm.size() < at + static_cast<size_t>(width) * height * 3) return false;
    picture = Pcx_picture(width, height);
    for (int i = 0; i < width * height; ++i) {
        auto r = static_cast<uint8_t>(ppm[at + 3 * i]),
             g = static_cast<uint8_t>(ppm[at + 3 * i + 1]),
             b = static_cast<uint8_t>(ppm[at + 3 * i + 2]);
        int index = -1;
        // Turns a colour back into its index by searching the whole palette; if two entries were
        // equal the later one would win.
        for (int k = 0; k < pcx_colour_count; ++k) {
            if (pcx_palette[k].r == r && pcx_palette[k].g == g && pcx_palette[k].b == b) index = k;
        }
        // The picture already has its size here and is partly filled, so a false result leaves it
        // unfit for use.
        if (index < 0) return false;
        picture.pixels[i] = static_cast<uint8_t>(index);
    }
    return true;
}

enum Reader { PCXTOPPM, IMAGEMAGICK };

Pcx_picture Read_with(Reader reader, const std::string& path) {
    // Input is named pcx: because the backgrounds end in .ART, which tells ImageMagick nothing of
    // the format. A depth of 8 gives the maxval of 255 that Parse_ppm insists on.
    std::string command = reader == PCXTOPPM
                              ? "pcxtoppm '" + path + "' 2>/dev/null"
                              : "convert 'pcx:" + path + "' -depth 8 ppm:- 2>/dev/null";
    Pcx_picture picture;
    // gtest's ASSERT macros cannot be used in a function that returns a value, so a failed read is
    // recorded here and the caller still gets a picture to compare.
    EXPECT_TRUE(Parse_ppm(Output_of(command), picture))
        << (reader == PCXTOPPM ? "pcxtoppm" : "convert") << " cannot read " << path;
    return picture;
}

// An ASSERT here leaves only this function, at the first difference; the calling test carries on.
// Sizes are compared first so that at() stays inside both pictures.
void Expect_same_pixels(const Pcx_picture& got, const Pcx_picture& want, const std::string& what) {
    ASSERT_EQ(got.width, want.width) << what;
    ASSERT_EQ(got.height, want.height) << what;
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            ASSERT_EQ(got.at(x, y), want.at(x, y)) << what << " at (" << x << ", " << y << ")";
        }
    }
}

// A folder that cannot be opened gives an empty list, not an error, so the caller has to check
// that it found something. Names come in the order readdir gives them.
std::vector<std::string> Folder_names(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name[0] != '.' && e->d_type == DT_DIR) names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

// A picture whose pixels follow `rule`: every colour, runs, and single bytes at or above 0xC0.
Pcx_picture Pattern(int width, int height, int kind) {
    Pcx_picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            switch (kind) {
                // Neighbouring pixels differ and each row starts three colours further on, so rows
                // differ too.
                case 0: p.at(x, y) = static_cast<uint8_t>((x + 3 * y) % pcx_colour_count); break;
                // Colour 15 sets all four of its bits. At 600 pixels wide that is 75 bytes of 0xFF
                // in a plane's line, more than the 63 one count can hold.
                case 1: p.at(x, y) = 15; break;  // runs longer than 63
                // The first two pixels of each eight set the top two bits, 0xC0. PCX marks a count
                // by those same bits, so such a byte has to be written as a run of one.
                case 2: p.at(x, y) = static_cast<uint8_t>(x % 8 < 2 ? 15 : 0); break;  // 0xC0 bytes
                // Only the last pixel is set. At width 9 it sits alone in the top bit of the
                // second byte, so a reader that drops the partial byte loses it.
                default: p.at(x, y) = static_cast<uint8_t>(x == width - 1 ? 9 : 0); break;
            }
        }
    }
    return p;
}

TEST(Pcx_codec, RoundTripsThroughOurDecoderAndBothIndependentReaders) {
    struct Case {
        int width, height, kind;
    };
    const Case cases[] = {{1, 1, 0},     {7, 3, 0},   {8, 2, 0},   {13, 5, 0}, {16, 4, 2},
                          {320, 200, 0}, {320, 3, 1}, {248, 2, 1}, {9, 9, 3},  {600, 2, 1}};
    for (const Case& c : cases) {
        std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + " kind " +
                           std::to_string(c.kind);
        Pcx_picture picture = Pattern(c.width, c.height, c.kind);
        std::vector<uint8_t> bytes = Encode_pcx(picture);
        ASSERT_EQ(bytes[0], pcx_manufacturer);
        // Bytes 66 and 67 hold the bytes per plane line, low byte first. The number must be even,
        // so 248 pixels, which fill 31 bytes, still need a padding byte.
        EXPECT_EQ(bytes[66] | (bytes[67] << 8), Pcx_bytes_per_line(c.width)) << what;
        EXPECT_EQ((bytes[66] | (bytes[67] << 8)) % 2, 0) << what;
        Pcx_picture back;
        size_t used = 0;
        std::string error;
        ASSERT_TRUE(Decode_pcx(bytes.data(), bytes.size(), back, used, error))
            << what << ": " << error;
        // The decoder must report exactly what it consumed: the frames of a .PIX file follow one
        // another, and this count is how the next one is found.
        EXPECT_EQ(used, bytes.size()) << what;
        Expect_same_pixels(back, picture, what + " (our decoder)");
        std::string path = Temporary_path("codec.pcx");
        Write_file_whole(path, bytes);
        Expect_same_pixels(Read_with(PCXTOPPM, path), picture, what + " (pcxtoppm)");
        Expect_same_pixels(Read_with(IMAGEMAGICK, path), picture, what + " (ImageMagick)");
        std::remove(path.c_str());
    }
}

TEST(Pcx_codec, DecoderRefusesDamagedPictures) {
    std::vector<uint8_t> good = Encode_pcx(Pattern(13, 5, 0));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each copy is damaged in one respect only, so a refusal can be put down to that field.
    std::vector<uint8_t> wrong_maker = good, wrong_planes = good, cut = good, huge = good;
    wrong_maker[0] = 11;
    wrong_planes[65] = 1;
    // The header stays whole and still promises all five rows, but the data runs out before the
    // last of them is complete.
    cut.resize(good.size() - 3);
    // With Xmin at 16 and Xmax at 0 the width works out as 0 - 16 + 1 = -15.
    huge[8] = 0x00, huge[9] = 0x00, huge[4] = 0x10;  // Xmax below Xmin
    // A header claiming the largest picture (65,536 x 65,536, 65,535 bytes a line: 17 GB of
    // plane lines) over two bytes of data: refused before anything is allocated for it.
    std::vector<uint8_t> giant(good.begin(), good.begin() + 130);
    giant[4] = giant[5] = giant[6] = giant[7] = 0x00;
    // The maxima are inclusive: 65,535 - 0 + 1 gives 65,536 each way.
    giant[8] = giant[9] = giant[10] = giant[11] = 0xFF;
    giant[66] = giant[67] = 0xFF;
    // 0xFF is a count of 63 and the zero after it the value, so the data yields 63 bytes at most,
    // far short of a single line.
    giant[128] = 0xFF, giant[129] = 0x00;
    const Case cases[] = {{"manufacturer", wrong_maker},
                          {"planes", wrong_planes},
                          {"short data", cut},
                          {"size", huge},
                          {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
                          {"size beyond the data", giant}};
    for (const Case& c : cases) {
        Pcx_picture picture;
        size_t used = 0;
        std::string error;
        EXPECT_FALSE(Decode_pcx(c.bytes.data(), c.bytes.size(), picture, used, error)) << c.what;
        // A refusal must also say why, since callers print this text.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(Data_pictures, EveryBackgroundReadsBackAsItsSvgArt) {
    for (const char* name :
         {"House", "Hall", "Bed1", "Diningrm", "Bathroom", "Kitchen", "Garden", "Storerm",
          "Basement", "Batcave", "Mummyrm", "Lakeroom", "Deadend", "Jail", "The_end", "Lab"}) {
        Screen_sources source = Read_screen_svg(assets + "/screens/" + name + ".svg");
        std::string art = data_dir + "/" + name + ".ART";
        Expect_same_pixels(Read_with(PCXTOPPM, art), source.art, art + " (pcxtoppm)");
        Expect_same_pixels(Read_with(IMAGEMAGICK, art), source.art, art + " (ImageMagick)");
        for (int kind = 0; kind < map_kind_count; ++kind) {
            std::string map = data_dir + "/" + name + map_extensions[kind];
            // The maps have no outside reader, so they are compared byte for byte with the SVG's;
            // the four-iterator std::equal also fails when the lengths differ.
            std::vector<uint8_t> bytes = Read_file(map);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), source.maps[kind].begin(),
                                   source.maps[kind].end()))
                << map;
        }
    }
}

TEST(Data_pictures, EverySpriteFrameReadsBackAsItsXpmWithTransparentPadding) {
    int frames_checked = 0;
    for (const std::string& noun : Folder_names(assets + "/sprites")) {
        std::string pix = data_dir + "/" + noun + ".PIX";
        std::vector<uint8_t> bytes = Read_file(pix);
        // The file is walked as PCX pictures laid end to end; `at` is the start of the current
        // one.
        size_t at = 0;
        int sequence = 0, frame = 0;
        while (at < bytes.size()) {
            // The source files tell where a sequence ends. If sequence 0 has frames 0 to 2, frame
            // 3 is not found and the walk moves to sequence 1, frame 0. This relies on the .PIX
            // holding its frames in that order, with no sequence number skipped.
            if (!std::ifstream(Frame_path(assets + "/sprites/" + noun, sequence, frame)))
                ++sequence, frame = 0;
            std::string source_path = Frame_path(assets + "/sprites/" + noun, sequence, frame);
            SCOPED_TRACE(source_path);
            Pcx_picture decoded;
            size_t used = 0;
            std::string error;
            // Must stop on failure, because `used` is what moves the walk forward.
            ASSERT_TRUE(Decode_pcx(bytes.data() + at, bytes.size() - at, decoded, used, error))
                << error;
            std::string one_frame = Temporary_path(noun + ".pcx");
            // Our decoder serves only to find where the frame ends; its exact bytes go into a file
            // of their own for pcxtoppm, whose pixels are the ones compared.
            Write_file_whole(one_frame, {bytes.begin() + static_cast<long>(at),
                                         bytes.begin() + static_cast<long>(at + used)});
            Pcx_picture read = Read_with(PCXTOPPM, one_frame);
            std::remove(one_frame.c_str());

            Pcx_picture source = Read_xpm(source_path);
            EXPECT_EQ(read.width % 8, 0);
            EXPECT_GE(read.width - source.width, frame_min_padding);
            // Rounding up to whole bytes adds at most 7 pixels beyond the minimum padding.
            EXPECT_LT(read.width - source.width, frame_min_padding + 8);
            Expect_same_pixels(read, Pad_frame(source), pix);
            at += used;
            ++frame;
            ++frames_checked;
        }
    }
    // With no sprite folders found, or empty .PIX files, the loops above would check nothing and
    // pass.
    EXPECT_GT(frames_checked, 100);
}

}  // namespace
