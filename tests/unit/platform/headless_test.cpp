// The headless machine: fed keys with one push-back, the PNG snapshot of the page on view.
#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

TEST(Headless, FedKeysComeOutInOrderWithOnePushBackAndEscWhenStarved) {
    platform::headless::Reset();
    platform::headless::Feed_text("a\n");
    platform::headless::Feed_extended(0x3B);
    EXPECT_EQ(platform::Read_key(), 'a');
    platform::Push_back_key('a');
    EXPECT_EQ(platform::headless::Keys_waiting(), 4);
    const int expected[] = {'a', 13, 0, 0x3B};
    for (int code : expected) EXPECT_EQ(platform::Read_key(), code);
    EXPECT_FALSE(platform::Key_ready());
    EXPECT_EQ(platform::Read_key(), 27);
    EXPECT_EQ(platform::headless::Starved_reads(), 1);
    EXPECT_FALSE(platform::Keys_ran_out()) << "a box may close on the Esc of an empty keyboard";
}

// The keyboard runs out after 200 reads in a row that find nothing; a key fed starts the count
// again. A whole run (glomwick-headless) has run out as soon as nothing is waiting.
TEST(Headless, KeysRunOutAfterTwoHundredEmptyReadsOrAtOnceForAWholeRun) {
    platform::headless::Reset();
    for (int i = 0; i < 199; ++i) platform::Read_key();
    EXPECT_FALSE(platform::Keys_ran_out());
    platform::headless::Feed_keys({'a'});
    EXPECT_FALSE(platform::Keys_ran_out());
    platform::Read_key();
    for (int i = 0; i < 199; ++i) platform::Read_key();
    EXPECT_FALSE(platform::Keys_ran_out()) << "the count starts again after a key";
    platform::Read_key();
    EXPECT_TRUE(platform::Keys_ran_out());

    platform::headless::Reset();
    platform::headless::End_run_when_keys_run_out();
    platform::headless::Feed_keys({'a'});
    EXPECT_FALSE(platform::Keys_ran_out());
    platform::Read_key();
    EXPECT_TRUE(platform::Keys_ran_out());
    platform::headless::Reset();
    EXPECT_FALSE(platform::Keys_ran_out()) << "Reset puts the tests' rule back";
}

// Reads a PNG with libpng's own reader: width, height and RGB rows.
bool Read_png(const char* path, int& width, int& height, std::vector<uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    bool ok = png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return ok;
}

TEST(Headless, SnapshotShowsThePageOnViewWithThePalette) {
    platform::headless::Reset();
    platform::video.visual_page = 2;
    // Pixel (9, 3) gets colour 12 (planes 2 and 3), pixel (0, 0) of page 0 colour 15 (not shown).
    platform::video.pages[2].planes[2][3 * 40 + 1] = 0x40;
    platform::video.pages[2].planes[3][3 * 40 + 1] = 0x40;
    for (auto& plane : platform::video.pages[0].planes) plane[0] = 0x80;
    platform::video.palette[0] = {0, 0, 0xAA};  // a changed background colour shows too
    // A directory of this run's own: runs of the suite side by side must not share the file.
    const Temp_dir dir(Temp_dir::STAY_OUT, "glomwick-snapshot");
    const std::string path = (dir / "snapshot.png").string();
    ASSERT_TRUE(platform::headless::Write_snapshot(path.c_str()));
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(Read_png(path.c_str(), width, height, rgb));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    auto at = [&](int x, int y) { return &rgb[(y * 320 + x) * 3]; };
    EXPECT_EQ(at(9, 3)[0], 0xFF);
    EXPECT_EQ(at(9, 3)[1], 0x55);
    EXPECT_EQ(at(9, 3)[2], 0x55);
    EXPECT_EQ(at(0, 0)[2], 0xAA);
    EXPECT_EQ(at(8, 3)[2], 0xAA);
    EXPECT_FALSE(platform::headless::Write_snapshot("/nonexistent-dir/x.png"));
}

}  // namespace
