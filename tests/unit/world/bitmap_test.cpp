// The byte-wise baseline routines: marking and clearing baselines, and the horizontal and
// vertical step limits against walls, solid baselines and the screen's edges.
#include <array>
#include <utility>

#include "motion_fixture.h"

namespace {

// Tests the routines that work on one-bit-per-pixel maps, where pixel (x, y) is in byte y * 40 + x
// / 8 and the leftmost pixel is the highest bit. The clip tests draw walls into the boundary map,
// or mark a baseline in the occupancy map, and check how much of a wanted step is allowed. The
// mark tests compare the occupancy map with expected bytes, then clear the same baseline and
// expect empty maps. Most checks are table-driven, with each fixture bound to its own table.
constexpr int row = 100;

struct Pixel {
    int x, y;
};

// A baseline from x1 to x2 on row, a wanted step d, and the signed step expected back. The result
// can have the opposite sign to d when the baseline already overlaps an obstacle.
struct Clip_case {
    const char* name;
    int x1, x2, d, row;
    std::vector<Pixel> walls;
    int expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const Clip_case& c, std::ostream* os) { *os << c.name; }

// Two fixtures share one case type because a table is instantiated per fixture, and the two axes
// need different cases.
class Clip_x_test : public Motion_test, public ::testing::WithParamInterface<Clip_case> {};
class Clip_y_test : public Motion_test, public ::testing::WithParamInterface<Clip_case> {};

TEST_P(Clip_x_test, StepAllowed) {
    const Clip_case& c = GetParam();
    for (Pixel p : c.walls) Wall(p.x, p.y);
    EXPECT_EQ(Clip_x(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.x2),
                     static_cast<int16_t>(c.d), static_cast<int16_t>(c.row)),
              c.expected);
}

TEST_P(Clip_y_test, StepAllowed) {
    const Clip_case& c = GetParam();
    for (Pixel p : c.walls) Wall(p.x, p.y);
    EXPECT_EQ(Clip_y(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.x2),
                     static_cast<int16_t>(c.d), static_cast<int16_t>(c.row)),
              c.expected);
}

// Generic, so it serves both Clip_case and Mark_case. GoogleTest needs names that are unique
// within a table and made of letters and digits, which is why the case names have no spaces.
auto Case_name = [](const auto& info) { return std::string(info.param.name); };

// A step ends on the last free pixel: with the right end at 20 and a wall at 24, a step of 5
// becomes 3 and ends at 23. An obstacle at 18, under the leading half, gives -3, which moves the
// right end back to 17. At the screen edge, 317 + 2 = 319.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clip_x_test,
    ::testing::Values(
        Clip_case{"NoStep", 10, 20, 0, row, {{21, row}}, 0},
        Clip_case{"FourPixelsFromWallMovingFive", 10, 20, 5, row, {{24, row}}, 3},
        Clip_case{"FourPixelsFromWallMovingLeftFive", 30, 40, -5, row, {{26, row}}, -3},
        Clip_case{"WallTouchingBaseline", 10, 20, 5, row, {{21, row}}, 0},
        Clip_case{"WallJustOutOfReach", 10, 20, 5, row, {{26, row}}, 5},
        Clip_case{"WallBeyondTestedBytes", 10, 20, 5, row, {{40, row}}, 5},
        Clip_case{"WallOnAnotherRow", 10, 20, 5, row, {{24, row + 1}}, 5},
        Clip_case{"ObstacleUnderLeftHalfIgnoredMovingRight", 10, 20, 5, row, {{12, row}}, 5},
        Clip_case{"ObstacleUnderRightHalfPushesBack", 10, 20, 5, row, {{18, row}}, -3},
        Clip_case{"ObstacleUnderRightHalfIgnoredMovingLeft", 10, 20, -5, row, {{18, row}}, -5},
        Clip_case{"ObstacleUnderLeftHalfPushesBackMovingLeft", 10, 20, -5, row, {{12, row}}, 3},
        // Quirk: only each byte's leftmost set pixel counts, so pixel 15 is passed over.
        Clip_case{
            "ByteWithLeftmostPixelBeforeBaselineSkipped", 10, 13, 5, row, {{9, row}, {15, row}}, 5},
        Clip_case{"RightScreenEdge", 300, 317, 5, row, {}, 2},
        Clip_case{"LeftScreenEdge", 2, 12, -5, row, {}, -2}),
    Case_name);

// Only rows beyond the baseline's own are tested, up to the full step: from row 100 with a step of
// 5, a wall on row 105 allows 4 and one on row 106 allows all 5. In the end bytes, pixels 9 and 21
// are masked off for a baseline from 10 to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clip_y_test,
    ::testing::Values(
        Clip_case{"NoStep", 10, 20, 0, row, {{15, row + 1}}, 0},
        Clip_case{"WallThreeRowsBelow", 10, 20, 5, row, {{15, row + 3}}, 2},
        Clip_case{"WallThreeRowsAbove", 10, 20, -5, row, {{15, row - 3}}, -2},
        Clip_case{"WallOnLastTestedRow", 10, 20, 5, row, {{15, row + 5}}, 4},
        Clip_case{"WallOutOfReach", 10, 20, 5, row, {{15, row + 6}}, 5},
        Clip_case{"WallOnOwnRowIgnored", 10, 20, 3, row, {{15, row}}, 3},
        Clip_case{"WallLeftOfBaselineInSameByte", 10, 20, 5, row, {{9, row + 1}}, 5},
        Clip_case{"WallRightOfBaselineInSameByte", 10, 20, 5, row, {{21, row + 1}}, 5},
        Clip_case{"WallUnderBaselineEnd", 10, 20, 5, row, {{20, row + 2}}, 1},
        // Quirk: a baseline within one byte is tested from the byte's left edge.
        Clip_case{"OneByteBaselineTestedFromByteEdge", 10, 13, 5, row, {{8, row + 1}}, 0},
        Clip_case{"BottomScreenEdge", 10, 20, 5, 197, {}, 2},
        Clip_case{"TopScreenEdge", 10, 20, -5, 2, {}, -2}),
    Case_name);

// Marks go to the occupancy map, not the boundary map, so this shows that both clip routines read
// the two together. Going down from row 97, two rows reach 99, just above the mark.
TEST_F(Motion_test, SolidBaselinesBlockLikeWalls) {
    Mark_baseline(24, 40, row);
    EXPECT_EQ(Clip_x(10, 20, 5, row), 3);
    EXPECT_EQ(Clip_y(24, 30, 5, row - 3), 2);
}

struct Mark_case {
    const char* name;
    int x1, x2, y;
    std::vector<std::pair<int, uint8_t>> bytes;  // offset, expected occupancy byte
};

void PrintTo(const Mark_case& c, std::ostream* os) { *os << c.name; }

class Mark_test : public Motion_test, public ::testing::WithParamInterface<Mark_case> {};

TEST_P(Mark_test, SetsExactlyTheBaselineBits) {
    const Mark_case& c = GetParam();
    // Starts as all zeros, so comparing the whole map also catches a bit set in a byte the case
    // does not list.
    std::array<uint8_t, map_bytes> expected{};
    for (auto [offset, value] : c.bytes) expected[offset] = value;

    Mark_baseline(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.x2),
                  static_cast<int16_t>(c.y));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), maps.occupancy_bitmap));

    // Clearing takes the same arguments as marking and must undo exactly the same bits, including
    // after cutting at the screen edges.
    Clear_baseline(static_cast<int16_t>(c.x1), static_cast<int16_t>(c.x2),
                   static_cast<int16_t>(c.y));
    EXPECT_TRUE(Occupancy_empty());
    // The bitmaps around the occupancy map are never written.
    const uint8_t* const all = reinterpret_cast<const uint8_t*>(&maps);
    EXPECT_TRUE(std::all_of(all, all + sizeof maps, [](uint8_t b) { return b == 0; }));
}

// Row 10 starts at byte 400. Pixels 3 to 20 take the low five bits of byte 400 (0x1F), all of 401
// and the high five bits of 402 (0xF8). Columns are cut to 0 to 319, while a row outside 0 to 199
// marks nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mark_test,
    ::testing::Values(Mark_case{"ThreeBytes", 3, 20, 10, {{400, 0x1F}, {401, 0xFF}, {402, 0xF8}}},
                      Mark_case{"WholeBytes", 8, 23, 10, {{401, 0xFF}, {402, 0xFF}}},
                      // Quirk: within one byte the mark starts at the byte's left edge.
                      Mark_case{"OneByteFromByteEdge", 10, 13, 10, {{401, 0xFC}}},
                      Mark_case{"PastLeftEdge", -5, 4, 10, {{400, 0xF8}}},
                      Mark_case{"PastRightEdge", 315, 330, 10, {{439, 0x1F}}},
                      Mark_case{"LastPixel", 312, 319, 199, {{7999, 0xFF}}},
                      Mark_case{"RowAboveScreen", 0, 319, -1, {}},
                      Mark_case{"RowBelowScreen", 0, 319, 200, {}},
                      Mark_case{"FarOutside", -30000, 30000, 32000, {}}),
    Case_name);

TEST_F(Motion_test, ClearLeavesOtherBitsOfTheBytes) {
    std::fill(maps.occupancy_bitmap + 400, maps.occupancy_bitmap + 403, 0xFF);
    Clear_baseline(3, 20, 10);
    // Pixels 0 to 2 lie before the baseline and stay set, as do pixels 21 to 23 in the last byte,
    // which leaves 0x07.
    EXPECT_EQ(maps.occupancy_bitmap[400], 0xE0);
    EXPECT_EQ(maps.occupancy_bitmap[401], 0x00);
    EXPECT_EQ(maps.occupancy_bitmap[402], 0x07);
}

}  // namespace
