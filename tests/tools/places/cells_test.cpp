// The cells cut out of real regions: a warp bends the cuts between them, but every contact, the
// band along another region and each label's own pixel stay where the straight cuts have them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tools/places/cells.h"

namespace {

using places::Board;
using places::CellWarp;
using places::kRegionBase;
using places::Site;
using places::Vec2;

// A medium board: sea around two regions that meet along x = 150; region 1 reaches down to
// y = 101 only, where two of its cells meet the coast by a cut six pixels short (a cut that a
// move of the junction above it would drown), region 2 runs on to y = 150.
struct TwoRegions {
    Board board;
    std::vector<Site> sites;
    TwoRegions() {
        board.size = 2;
        board.width = 240;
        board.height = 160;
        board.id.assign(static_cast<std::size_t>(board.width * board.height), 0);
        for (int y = 10; y < 150; ++y)
            for (int x = 10; x < 230; ++x)
                if (x >= 150 || y < 101) board.At(x, y) = kRegionBase + (x < 150 ? 1 : 2);
        // The middles of the labels' footprints, and whether the cell is an edge cell.
        const struct {
            Vec2 middle;
            int region;
            bool edge;
        } cells[] = {{{40, 95}, 1, false}, {{80, 95}, 1, false}, {{60, 75}, 1, false},
                     {{30, 30}, 1, false}, {{90, 30}, 1, false}, {{125, 70}, 1, true},
                     {{175, 45}, 2, true}, {{190, 120}, 2, true}};
        for (const auto& c : cells) {
            Site s{static_cast<int>(sites.size()) + 1, c.region, c.middle, c.edge};
            s.at = Vec2{c.middle.x - s.middle.x, c.middle.y - s.middle.y};
            sites.push_back(s);
        }
    }
};

// The pairs of cells that share an edge of at least two pixels (a corner alone is no contact).
std::set<std::pair<int, int>> Contacts(const Board& b) {
    std::map<std::pair<int, int>, int> length;
    for (int y = 0; y + 1 < b.height; ++y)
        for (int x = 0; x + 1 < b.width; ++x)
            for (const int other : {b.At(x + 1, y), b.At(x, y + 1)})
                if (b.At(x, y) > 0 && other > 0 && other != b.At(x, y))
                    ++length[{std::min(b.At(x, y), other), std::max(b.At(x, y), other)}];
    std::set<std::pair<int, int>> pairs;
    for (const auto& [pair, n] : length)
        if (n >= 2) pairs.insert(pair);
    return pairs;
}

TEST(PlaceCells, NoAmplitudeLeavesTheStraightCuts) {
    TwoRegions straight, warped;
    places::AssignCells(straight.board, straight.sites, 6);
    places::AssignCells(warped.board, warped.sites, 6, CellWarp{0, 60, 7});
    EXPECT_EQ(straight.board.id, warped.board.id);
}

TEST(PlaceCells, TheWarpBendsTheCutsAndKeepsEveryContact) {
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        TwoRegions straight, warped;
        places::AssignCells(straight.board, straight.sites, 6);
        places::AssignCells(warped.board, warped.sites, 6, CellWarp{12, 60, seed});
        EXPECT_EQ(Contacts(straight.board), Contacts(warped.board));
        int moved = 0;
        for (std::size_t i = 0; i < straight.board.id.size(); ++i) {
            moved += straight.board.id[i] != warped.board.id[i] ? 1 : 0;
            // The band beside the other region stays as the straight cuts have it.
            const int x = static_cast<int>(i) % straight.board.width;
            if (x >= 148 && x < 152) {
                EXPECT_EQ(straight.board.id[i], warped.board.id[i]) << x;
            }
        }
        EXPECT_GT(moved, 200);  // the cuts wander, not merely shift a pixel
        for (const Site& s : warped.sites) {
            const Vec2 m = s.Middle();
            EXPECT_EQ(warped.board.At(static_cast<int>(m.x), static_cast<int>(m.y)), s.territory);
        }
    }
}

}  // namespace
