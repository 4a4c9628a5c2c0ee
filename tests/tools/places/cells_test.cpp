// How the generator cuts real regions into cells. Cells measured along the land meet on a real
// division's line where one lies between their sites, wander where a division is cut, and take
// no band along a coast that faces another region across water.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tools/places/cells.h"

namespace place_cells_test {
namespace {

using places::Board;
using places::CellStyle;
using places::Site;

// A medium board `width` x 40 of one region's land, divided into two divisions at x = `split`
// (or undivided when split is 0), with sea in the columns of `sea`.
Board Land(int width, int split, std::set<int> sea = {}, int rightRegion = 1) {
    Board b;
    b.size = 2;
    b.width = width;
    b.height = 40;
    b.id.assign(static_cast<std::size_t>(width) * 40, 0);
    b.grey.assign(b.id.size(), false);
    b.division.assign(b.id.size(), 0);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < width; ++x) {
            if (sea.count(x)) continue;
            const bool right = split > 0 && x >= split;
            b.At(x, y) = places::kRegionBase + (right ? rightRegion : 1);
            b.division[static_cast<std::size_t>(y) * width + x] = right ? 2 : 1;
        }
    return b;
}

Site At(int territory, int region, double x, double y, bool edge = false) {
    return Site{territory, region, places::Vec2{x, y}, edge, places::Vec2{0, 0}};
}

// Where territory 2's land starts along row y.
int FirstOf2(const Board& b, int y) {
    for (int x = 0; x < b.width; ++x)
        if (b.At(x, y) == 2) return x;
    return -1;
}

TEST(MeasuredCells, MeetOnTheDivisionLineInsteadOfHalfwayAndWanderWhereNoneLies) {
    const std::vector<Site> sites = {At(1, 1, 10, 20), At(2, 1, 70, 20)};
    struct Case {
        int split;
        CellStyle style;
        int from, to;  // where territory 2 may start on every row
    };
    const Case cases[] = {
        {25, CellStyle{}, 40, 40},                               // straight, halfway
        {25, CellStyle{30, 0, 12, {}}, 25, 25},                  // on the division line
        {0, CellStyle{0, 0.6, 8, {}}, 30, 50},                   // wandering about halfway
        {25, CellStyle{0.001, 0, 12, {{1, {60, 20}}}}, 65, 66},  // pulled to 60
    };
    for (const Case& c : cases) {
        Board b = Land(80, c.split);
        places::AssignCells(b, sites, 1, c.style);
        std::set<int> starts;
        for (int y = 0; y < b.height; ++y) {
            const int x = FirstOf2(b, y);
            EXPECT_GE(x, c.from) << c.split << " row " << y;
            EXPECT_LE(x, c.to) << c.split << " row " << y;
            starts.insert(x);
        }
        if (c.style.wander > 0) {
            EXPECT_GT(starts.size(), 3u) << "a wandering line";
        }
    }
}

TEST(MeasuredCells, ABandFollowsLandBordersOnlyNotCoastsAcrossWater) {
    // Region 1 left of the sea (columns 38..41), region 2 right of it; region 1's edge site
    // (territory 1) far from the coast, its other site (territory 2) beside it.
    const std::vector<Site> sites = {At(1, 1, 5, 20, true), At(2, 1, 30, 20),
                                     At(3, 2, 60, 20, true)};
    for (const bool measured : {false, true}) {
        Board b = Land(80, 42, {38, 39, 40, 41}, 2);
        places::AssignCells(b, sites, 6, measured ? CellStyle{1, 0, 12, {}} : CellStyle{});
        // Straight, the band within 6 pixels of region 2's land (across the water) goes to the
        // far edge site; measured, that coast goes to the nearer site like the land behind it.
        EXPECT_EQ(b.At(37, 20), measured ? 2 : 1);
        EXPECT_EQ(b.At(36, 20), measured ? 2 : 1);
        EXPECT_EQ(b.At(20, 20), 2);
    }
}

}  // namespace
}  // namespace place_cells_test
