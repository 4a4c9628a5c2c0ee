// Room for labels on a map of a real place: a border moved along a smooth curve (never a box
// added to the land), an island drawn larger in its own shape, and a territory neither can help
// left to a lens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/tools/placetexts/owner_grids.h"
#include "tools/placetexts/place_room.h"

namespace {

using place_grids::Paint;
using place_grids::Sea;
using placetexts::HasRoom;
using placetexts::MakeRoom;

int Count(const mapgen::OwnerGrid& g, int owner) {
    return static_cast<int>(std::count(g.owner.begin(), g.owner.end(), owner));
}

const raster::Rect kNowhere{0, 0, 0, 0};

// A small country on a large one's coast: its border with the large one moves along a smooth
// bump, row by row a pixel or two at a time (a box would step by its whole depth), the sea and
// the third territory beyond untouched.
TEST(Room, ASmallTerritoryMovesItsBorderWithALargeOneSmoothly) {
    mapgen::OwnerGrid g = Sea(200, 190);
    Paint(g, {20, 20, 120, 140}, 1);   // large
    Paint(g, {120, 50, 137, 90}, 2);   // small, on the coast east of it: 17 pixels wide
    Paint(g, {20, 140, 120, 175}, 3);  // south of the large one, which 2 does not touch
    const int sea = Count(g, 0), third = Count(g, 3);
    std::vector<std::pair<int, std::string>> log;
    EXPECT_TRUE(MakeRoom(g, 3, kNowhere, 1000, &log).empty());
    EXPECT_TRUE(HasRoom(g, 2));
    EXPECT_EQ(Count(g, 0), sea);
    EXPECT_EQ(Count(g, 3), third);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, 2);
    // Per row, where the border between 1 and 2 stands.
    int last = -1, steepest = 0;
    for (int y = 20; y < 140; ++y) {
        int border = 120;
        while (border > 20 && g.owner[static_cast<std::size_t>(g.At(border - 1, y))] == 2) --border;
        if (last >= 0) steepest = std::max(steepest, std::abs(border - last));
        last = border;
    }
    EXPECT_GT(Count(g, 2), 17 * 40);
    EXPECT_LE(steepest, 2);
}

// An island too small for its label is drawn larger about its middle: a disc stays a disc.
TEST(Room, AnIslandIsDrawnLargerInItsOwnShape) {
    mapgen::OwnerGrid g = Sea(200, 160);
    Paint(g, {20, 20, 120, 140}, 1);
    const double cx = 160, cy = 80, r = 11;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r)
                g.owner[static_cast<std::size_t>(g.At(x, y))] = 2;
    ASSERT_FALSE(HasRoom(g, 2));
    std::vector<std::pair<int, std::string>> log;
    EXPECT_TRUE(MakeRoom(g, 2, kNowhere, 1000, &log).empty());
    EXPECT_TRUE(HasRoom(g, 2));
    double farthest = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.owner[static_cast<std::size_t>(g.At(x, y))] == 2)
                farthest = std::max(farthest, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
    // All of it within the grown disc, and that disc nearly filled.
    EXPECT_NEAR(Count(g, 2), 3.14159 * farthest * farthest, 0.1 * 3.14159 * farthest * farthest);
    EXPECT_EQ(Count(g, 1), 100 * 120);
}

// A territory walled in by small ones, which give no land, is left as it is and named: it needs
// a lens.
TEST(Room, ATerritoryNoneCanHelpIsLeftForALens) {
    mapgen::OwnerGrid g = Sea(200, 160);
    Paint(g, {40, 40, 100, 100}, 1);
    Paint(g, {60, 60, 75, 80}, 2);
    const std::vector<int> before = g.owner;
    EXPECT_EQ(MakeRoom(g, 2, kNowhere, 100000, nullptr), std::vector<int>{2});
    EXPECT_EQ(g.owner, before);
}

}  // namespace
