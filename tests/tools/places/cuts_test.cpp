// How the layout of a map of real places cuts and parts its land: parts cut along outlines of
// real regions (`within`), borders parted by a line of sea (`apart`), seeds that add no land of
// their own (`disks off`), and the cells file's seeds moved onto their island's white.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/places/draw.h"
#include "tools/places/geo.h"

namespace cuts_test {
namespace {

using places::Board;
using places::Layout;

constexpr raster::Colour kBorder = 0x404040;
constexpr raster::Colour kWhite = 0xFFFFFF;

// A warp that maps degrees to medium pixels one to one, then the lines of `rest`.
const std::string kControls =
    "control 0 0 0 0\ncontrol 900 0 900 0\ncontrol 0 600 0 600\ncontrol 900 600 900 600\n";

std::optional<Layout> Read(const std::string& rest, std::string* error) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("marovek_cuts_test_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << kControls << rest;
    auto layout = places::LoadLayout(path.string(), error);
    std::filesystem::remove(path);
    return layout;
}

places::Ring Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The board of the layout's parts over `countries` at screen size 1..3, nothing else drawn.
Board Drawn(const std::vector<places::Country>& countries, const Layout& layout, int size,
            const std::vector<maps::FillSeed>& seeds = {}) {
    std::string error;
    const auto shapes = places::PlacedShapes(countries, layout, &error);
    EXPECT_FALSE(shapes.empty()) << error;
    const maps::MapArt none{};
    return places::Rasterise(shapes, layout, none, seeds, size, false, 0);
}

int At(const Board& b, double x, double y) {
    const double s = b.size == 1 ? 0.7 : b.size == 3 ? 1.25 : 1.0;
    return b.At(static_cast<int>(x * s), static_cast<int>(y * s));
}

// A country 200 x 100 cut along two regions that overreach its coast and leave a gap between
// them (as two data draw a border apart): each pixel of its land goes to the region nearest it;
// the west's enclave in the east (a ring that the east's outline holds as a hole) stays west's.
TEST(PlaceCuts, APartWithinRegionsTakesTheLandNearestThem) {
    const std::vector<places::Country> countries{
        {"Land", {Box(300, 200, 500, 300)}},
        {"West", {Box(280, 180, 390, 320), Box(440, 240, 460, 260)}},
        {"East", {Box(410, 180, 520, 320), Box(440, 240, 460, 260)}},
    };
    std::string error;
    const auto layout = Read("part 1 Land within West\npart 2 Land within East\n", &error);
    ASSERT_TRUE(layout) << error;
    ASSERT_EQ(layout->parts.size(), 2u);
    EXPECT_EQ(layout->parts[1].within, std::vector<std::string>{"East"});
    for (const int size : {1, 2, 3}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Board b = Drawn(countries, *layout, size);
        EXPECT_EQ(At(b, 350, 250), 1);
        EXPECT_EQ(At(b, 396, 250), 1);  // in neither region: nearer the west's
        EXPECT_EQ(At(b, 404, 250), 2);
        EXPECT_EQ(At(b, 430, 230), 2);
        EXPECT_EQ(At(b, 450, 250), 1);  // the enclave
        EXPECT_EQ(At(b, 490, 290), 2);
        EXPECT_EQ(At(b, 350, 190), 0);  // the regions draw no land of their own
        EXPECT_EQ(At(b, 510, 250), 0);
    }
}

TEST(PlaceCuts, LayoutLinesOfCutsAndPartsAreReadOrRefused) {
    std::string error;
    const auto boxed = Read(
        "part 3 Land 0 0 10 0 10 10\napart 1 2\napart 1 2 5 6 7 8\n"
        "disks off\n",
        &error);
    ASSERT_TRUE(boxed) << error;
    EXPECT_EQ(boxed->parts[0].clip.size(), 3u);
    EXPECT_TRUE(boxed->parts[0].within.empty());
    ASSERT_EQ(boxed->apart.size(), 2u);
    EXPECT_EQ(boxed->apart[0].b, 2);
    EXPECT_EQ(boxed->apart[1].right, 7);
    EXPECT_FALSE(boxed->seedDisks);
    for (const char* bad :
         {"part 1 Land within\n", "part 1 Land wherever West\n", "apart 1 1\n", "apart 0 2\n",
          "apart 1 2 5 6\n", "apart 1 2 9 6 7 8\n", "disks maybe\n"}) {
        error.clear();
        EXPECT_FALSE(Read(bad, &error)) << bad;
        EXPECT_NE(error.find("cannot read"), std::string::npos) << bad;
    }
}

// Two countries that meet along x = 400 parted by `apart`: at every size no pixel of one touches
// the other's, and the sea between them is two pixels wide; within a box, only there.
TEST(PlaceCuts, ApartPartsABorderByALineOfSeaTwoPixelsWide) {
    const std::vector<places::Country> countries{
        {"A", {Box(300, 200, 400, 300)}},
        {"B", {Box(400, 200, 500, 300)}},
    };
    std::string error;
    const auto whole = Read("part 1 A\npart 2 B\napart 1 2\n", &error);
    const auto boxed = Read("part 1 A\npart 2 B\napart 2 1 350 100 450 250\n", &error);
    ASSERT_TRUE(whole && boxed) << error;
    for (const int size : {1, 2, 3}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const Board b = Drawn(countries, *whole, size);
        int touching = 0;
        for (int y = 1; y + 1 < b.height; ++y)
            for (int x = 1; x + 1 < b.width; ++x) {
                if (b.At(x, y) != 1) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) touching += b.At(x + dx, y + dy) == 2;
            }
        EXPECT_EQ(touching, 0);
        const double s = size == 1 ? 0.7 : size == 3 ? 1.25 : 1.0;
        const int row = static_cast<int>(250 * s);
        int sea = 0;
        for (int x = static_cast<int>(350 * s); x < static_cast<int>(450 * s); ++x)
            sea += b.At(x, row) == 0;
        EXPECT_EQ(sea, 2);

        const Board part = Drawn(countries, *boxed, size);
        EXPECT_EQ(At(part, 399.6, 220), 0);
        EXPECT_EQ(At(part, 399, 280), 1);  // below the box the two still meet
        EXPECT_EQ(At(part, 401, 280), 2);
    }
}

// A seed in the sea draws a small disk of its territory's land, unless the layout says
// `disks off` (its islands are drawn large enough to show white of their own).
TEST(PlaceCuts, SeedsAddLandOnlyWithDisksOn) {
    const std::vector<places::Country> countries{{"A", {Box(300, 200, 400, 300)}}};
    std::string error;
    const auto on = Read("part 1 A\n", &error);
    const auto off = Read("part 1 A\ndisks off\n", &error);
    ASSERT_TRUE(on && off) << error;
    const std::vector<maps::FillSeed> seeds{{1, 600, 100}};
    EXPECT_EQ(Drawn(countries, *on, 2, seeds).At(600, 100), 1);
    EXPECT_EQ(Drawn(countries, *off, 2, seeds).At(600, 100), 0);
    EXPECT_EQ(Drawn(countries, *off, 2, seeds).At(350, 250), 1);
}

// An island 21 pixels square: a seed on its grey coast moves to its innermost white pixel, one on
// its white stays, and one with no land of its territory within reach stays where it is.
TEST(PlaceCuts, SeedsOnAnIslandsCoastMoveOntoItsWhite) {
    Board b;
    b.size = 2;
    b.width = 40;
    b.height = 40;
    b.id.assign(static_cast<std::size_t>(b.width) * b.height, 0);
    b.grey.assign(b.id.size(), false);
    for (int y = 10; y <= 30; ++y)
        for (int x = 10; x <= 30; ++x) b.At(x, y) = 1;
    std::vector<maps::FillSeed> seeds{{1, 10, 20}, {1, 14, 15}, {1, 37, 37}, {2, 11, 11}};
    places::SeedsOntoWhite(b, seeds, kBorder, 3);
    const raster::Surface picture = places::Render(b, kBorder);
    EXPECT_EQ(picture.Pixel(seeds[0].x, seeds[0].y), kWhite);
    EXPECT_NEAR(seeds[0].x, 20, 1);
    EXPECT_NEAR(seeds[0].y, 20, 1);
    EXPECT_EQ(seeds[1].x, 14);  // on white already
    EXPECT_EQ(seeds[1].y, 15);
    EXPECT_EQ(seeds[2].x, 37);  // nothing of its territory near
    EXPECT_EQ(seeds[3].x, 11);  // another territory's seed on this island's coast
    EXPECT_EQ(seeds[3].y, 11);
}

}  // namespace
}  // namespace cuts_test
