// Surface flood fill: exactly one colour, 4-connected, and seeds that do nothing.
#include "platform/raster/flood_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "tests/platform/raster/pattern.h"

namespace {

using rastertest::FromRows;
using rastertest::ToRows;

struct FloodCase {
    const char* name;
    std::vector<std::string> before;
    raster::Point seed;
    raster::Colour surfaceColour;
    std::vector<std::string> after;
    bool changed;
};

void PrintTo(const FloodCase& c, std::ostream* os) {
    *os << c.name;
}

class FloodFill : public testing::TestWithParam<FloodCase> {};

TEST_P(FloodFill, RecoloursExactlyTheConnectedArea) {
    const FloodCase& c = GetParam();
    raster::Surface s = FromRows(c.before);
    EXPECT_EQ(raster::FloodFillSurface(s, c.seed.x, c.seed.y, c.surfaceColour, rastertest::kRed),
              c.changed);
    EXPECT_EQ(ToRows(s), c.after);
    // A kept area recolours the same picture the same, the second time without searching.
    raster::FloodArea area;
    for (int round = 0; round < 2; ++round) {
        raster::Surface again = FromRows(c.before);
        EXPECT_EQ(area.Fill(again, c.seed.x, c.seed.y, c.surfaceColour, rastertest::kRed),
                  c.changed)
            << round;
        EXPECT_EQ(ToRows(again), c.after) << round;
    }
    EXPECT_LE(area.Searches(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloodFill,
    testing::Values(
        // A border drawn 4-connected holds; the near-white grey outside is another colour.
        FloodCase{"Closed4Border",
                  {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"},
                  {2, 2},
                  rastertest::kWhite,
                  {"......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......"},
                  true},
        // A diamond drawn with diagonal steps only: inside and outside touch only at corners,
        // which a 4-connected fill never crosses.
        FloodCase{"DiagonalBorderHolds",
                  {"...#...", "..#.#..", ".#...#.", "..#.#..", "...#..."},
                  {3, 2},
                  rastertest::kWhite,
                  {"...#...", "..#r#..", ".#rrr#.", "..#r#..", "...#..."},
                  true},
        // Border pixels that touch only diagonally are separate areas of their colour.
        FloodCase{"DiagonalPixelsAreNotConnected",
                  {"#..", ".#.", "..#"},
                  {1, 1},
                  rastertest::kGrey,
                  {"#..", ".r.", "..#"},
                  true},
        // A one-pixel gap in a straight wall is a 4-connected opening.
        FloodCase{"GapInWallLeaks",
                  {"..#..", "..#..", ".....", "..#.."},
                  {0, 0},
                  rastertest::kWhite,
                  {"rr#rr", "rr#rr", "rrrrr", "rr#rr"},
                  true},
        // Only the exact colour is replaced: black and grey pixels inside the area stay.
        FloodCase{"ExactColourOnly",
                  {"..k", "#.#", "..."},
                  {0, 0},
                  rastertest::kWhite,
                  {"rrk", "#r#", "rrr"},
                  true},
        // A winding corridor needs spans pushed above and below, in both directions.
        FloodCase{"Spiral",
                  {".......", "######.", ".......", ".######", "...#...", ".#...#."},
                  {0, 0},
                  rastertest::kWhite,
                  {"rrrrrrr", "######r", "rrrrrrr", "r######", "rrr#rrr", "r#rrr#r"},
                  true},
        FloodCase{"SeedOnAnotherColour",
                  {"...", ".#.", "..."},
                  {1, 1},
                  rastertest::kWhite,
                  {"...", ".#.", "..."},
                  false},
        FloodCase{"SeedLeftOfSurface",
                  {"...", "..."},
                  {-1, 0},
                  rastertest::kWhite,
                  {"...", "..."},
                  false},
        FloodCase{
            "SeedBelowSurface", {"...", "..."}, {0, 2}, rastertest::kWhite, {"...", "..."}, false},
        FloodCase{"SeedRightOfSurface",
                  {"...", "..."},
                  {3, 1},
                  rastertest::kWhite,
                  {"...", "..."},
                  false},
        // The colour off the surface is never an area, even on a surface that holds it.
        FloodCase{
            "InvalidColourIsNoArea", {"..."}, {0, 0}, raster::kInvalidColour, {"..."}, false}),
    [](const testing::TestParamInfo<FloodCase>& param) { return std::string(param.param.name); });

TEST(FloodFillLarge, FillsAWholeLargeSurfaceWithoutRecursion) {
    // A serpentine maze of 1-pixel corridors across a large surface: a recursive fill would
    // go hundreds of thousands of calls deep.
    const int size = 801;
    raster::Surface s(size, size, rastertest::kWhite);
    for (int y = 1; y < size; y += 2)
        for (int x = 0; x < size; ++x)
            if ((y / 2) % 2 == 0 ? x != size - 1 : x != 0) s.SetPixel(x, y, rastertest::kGrey);
    ASSERT_TRUE(raster::FloodFillSurface(s, 0, 0, rastertest::kWhite, rastertest::kRed));
    EXPECT_EQ(s.Pixel(size - 1, size - 1), rastertest::kRed);
    EXPECT_EQ(std::count(s.Pixels().begin(), s.Pixels().end(), rastertest::kWhite), 0);
}

TEST(FloodFillLarge, FillWithTheSameColourChangesNothing) {
    raster::Surface s = FromRows({"..", ".#"});
    EXPECT_TRUE(raster::FloodFillSurface(s, 0, 0, rastertest::kWhite, rastertest::kWhite));
    EXPECT_EQ(ToRows(s), (std::vector<std::string>{"..", ".#"}));
}

// An area kept from one seed is never filled for another seed, even where it still holds, nor
// on a surface of another size.
TEST(FloodArea, AKeptAreaServesOnlyItsOwnSeedAndSize) {
    const std::vector<std::string> before{"..#..", "..#..", "..#.."};
    raster::FloodArea area;
    raster::Surface s = FromRows(before);
    ASSERT_TRUE(area.Fill(s, 0, 0, rastertest::kWhite, rastertest::kRed));
    s = FromRows(before);
    ASSERT_TRUE(area.Fill(s, 4, 2, rastertest::kWhite, rastertest::kRed));
    EXPECT_EQ(ToRows(s), (std::vector<std::string>{"..#rr", "..#rr", "..#rr"}));
    EXPECT_EQ(area.Searches(), 2);

    s = FromRows({"....."});
    ASSERT_TRUE(area.Fill(s, 0, 0, rastertest::kWhite, rastertest::kRed));
    s = FromRows({"...", "..."});
    ASSERT_TRUE(area.Fill(s, 0, 0, rastertest::kWhite, rastertest::kRed));
    EXPECT_EQ(ToRows(s), (std::vector<std::string>{"rrr", "rrr"}));
}

// The connected area recoloured one pixel at a time, breadth first: what a fill must do.
void ReferenceFill(raster::Surface& s, raster::Point seed, raster::Colour from, raster::Colour to) {
    if (from == to || s.Pixel(seed.x, seed.y) != from) return;
    std::deque<raster::Point> queue{seed};
    s.SetPixel(seed.x, seed.y, to);
    while (!queue.empty()) {
        const raster::Point p = queue.front();
        queue.pop_front();
        for (const raster::Point n : {raster::Point{p.x - 1, p.y}, raster::Point{p.x + 1, p.y},
                                      raster::Point{p.x, p.y - 1}, raster::Point{p.x, p.y + 1}}) {
            if (s.Pixel(n.x, n.y) != from) continue;
            s.SetPixel(n.x, n.y, to);
            queue.push_back(n);
        }
    }
}

// Every pixel that differs between the two lies in what `after` says it wrote since `revision`.
bool WritesNoted(const raster::Surface& before, const raster::Surface& after,
                 std::uint64_t revision) {
    const std::vector<raster::Rect> written = after.WrittenSince(revision);
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (before.Pixel(x, y) != after.Pixel(x, y) &&
                std::none_of(written.begin(), written.end(),
                             [&](const raster::Rect& r) { return r.Contains(x, y); }))
                return false;
    return true;
}

// Random boards of three colours, painted over and over from the same seeds as a board's
// territories are: the area recoloured back (kept), a pixel inside it changed (a label), a pixel
// beside it given its colour (a border opened), or one changed anywhere. Both fills recolour
// exactly what the reference does, note where they wrote, and a kept area that still holds is
// not searched again.
TEST(FloodFillRandom, BothFillsMatchTheReferenceAndAKeptAreaIsOnlyCheckedWhileItHolds) {
    std::mt19937 random(20240531);
    const raster::Colour colours[] = {rastertest::kWhite, rastertest::kGrey, rastertest::kBlack};
    constexpr raster::Colour kFill = rastertest::kRed;
    for (int board = 0; board < 40; ++board) {
        const int width = 8 + static_cast<int>(random() % 64);
        const int height = 8 + static_cast<int>(random() % 48);
        raster::Surface s(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                s.SetPixel(x, y, random() % 3 == 0 ? colours[random() % 3] : rastertest::kWhite);
        const raster::Point seed{static_cast<int>(random() % width),
                                 static_cast<int>(random() % height)};
        const raster::Colour from = s.Pixel(seed.x, seed.y);
        raster::FloodArea area;
        int searches = 0;
        for (int round = 0; round < 12; ++round) {
            raster::Surface expected = s;
            ReferenceFill(expected, seed, from, kFill);
            raster::Surface plain = s;
            ASSERT_TRUE(raster::FloodFillSurface(plain, seed.x, seed.y, from, kFill));
            ASSERT_TRUE(plain.Pixels() == expected.Pixels()) << board << "/" << round;
            raster::Surface kept = s;
            const std::uint64_t revision = kept.Revision();
            ASSERT_TRUE(area.Fill(kept, seed.x, seed.y, from, kFill));
            ASSERT_TRUE(kept.Pixels() == expected.Pixels()) << board << "/" << round;
            EXPECT_TRUE(WritesNoted(s, kept, revision)) << board << "/" << round;
            const bool unchanged = round > 0 && round % 4 == 0;
            if (unchanged) {
                EXPECT_EQ(area.Searches(), searches) << board << "/" << round;
            }
            searches = area.Searches();
            // The next round's board: this one with its area recoloured back, then changed.
            s = kept;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (s.Pixel(x, y) == kFill) s.SetPixel(x, y, from);
            if ((round + 1) % 4 == 0) continue;
            std::vector<raster::Point> inside, beside;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    if (kept.Pixel(x, y) == kFill) {
                        if (raster::Point{x, y} != seed) inside.push_back({x, y});
                    } else if (kept.Pixel(x - 1, y) == kFill || kept.Pixel(x + 1, y) == kFill ||
                               kept.Pixel(x, y - 1) == kFill || kept.Pixel(x, y + 1) == kFill) {
                        beside.push_back({x, y});
                    }
                }
            const int change = round % 4;
            if (change == 0 && !inside.empty()) {
                const raster::Point p = inside[random() % inside.size()];
                s.SetPixel(p.x, p.y, rastertest::kBlack);
            } else if (change == 1 && !beside.empty()) {
                const raster::Point p = beside[random() % beside.size()];
                s.SetPixel(p.x, p.y, from);
            } else {
                s.SetPixel(static_cast<int>(random() % width), static_cast<int>(random() % height),
                           colours[random() % 3]);
            }
            if (s.Pixel(seed.x, seed.y) != from) s.SetPixel(seed.x, seed.y, from);
        }
    }
}

}  // namespace
