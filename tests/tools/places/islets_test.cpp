// Land that a border line cuts off from its territory's piece: drawn grey, or given a seed of its
// own when the map asks; and kept off a territory it must not touch by turning the land between
// them to sea.
#include <gtest/gtest.h>

#include <vector>

#include "tools/places/draw.h"

namespace islets_test {
namespace {

using places::Board;

constexpr raster::Colour kBorder = 0x404040;
constexpr raster::Colour kWhite = 0xFFFFFF;

// A medium board 40 x 12: territory 1 as two blocks (x 2..12 and 14..24, rows 2..9) joined by a
// one-pixel neck at (13, 5), which its border line covers; territory 2 from x = `second` on.
Board TwoBlocks(int second) {
    Board b;
    b.size = 2;
    b.width = 40;
    b.height = 12;
    b.id.assign(static_cast<std::size_t>(b.width) * b.height, 0);
    b.grey.assign(b.id.size(), false);
    b.division.assign(b.id.size(), 0);
    for (int y = 2; y <= 9; ++y) {
        for (int x = 2; x <= 24; ++x)
            if (x != 13) b.At(x, y) = 1;
        for (int x = second; x < b.width - 2; ++x) b.At(x, y) = 2;
    }
    b.At(13, 5) = 1;
    return b;
}

maps::PictureRules Rules() {
    maps::PictureRules rules;
    rules.paintPoints = {{-1, -1}, {6, 5}, {34, 5}};
    return rules;
}

TEST(Islets, APieceBehindABorderLineIsGreyUnlessTheMapClaimsIt) {
    const maps::PictureRules rules = Rules();
    std::vector<std::string> warnings;

    Board grey = TwoBlocks(30);
    places::DropUnclaimedPieces(grey, rules, kBorder, warnings);
    EXPECT_EQ(places::Render(grey, kBorder).Pixel(19, 5), kBorder);

    Board claimed = TwoBlocks(30);
    std::vector<maps::FillSeed> hanging;
    places::DropUnclaimedPieces(claimed, rules, kBorder, warnings, &hanging);
    ASSERT_EQ(hanging.size(), 1u);
    EXPECT_EQ(hanging[0].territory, 1);
    EXPECT_GE(hanging[0].x, 15);
    EXPECT_LE(hanging[0].x, 23);
    const raster::Surface picture = places::Render(claimed, kBorder);
    EXPECT_EQ(picture.Pixel(hanging[0].x, hanging[0].y), kWhite);
    EXPECT_EQ(picture.Pixel(19, 5), kWhite);
}

TEST(Islets, ACutPieceIsKeptOffATerritoryItMustNotTouch) {
    Board board = TwoBlocks(25);  // the second block meets territory 2 along x = 24 | 25
    const raster::Surface picture = places::Render(board, kBorder);
    const int turned = places::CutApart(board, picture, maps::FillSeed{1, 19, 5}, 2, 2);
    EXPECT_EQ(turned, 2 * 8);  // columns 23 and 24 of rows 2..9
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            if (board.At(x, y) != 1) continue;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (board.Inside(x + dx, y + dy)) {
                        EXPECT_NE(board.At(x + dx, y + dy), 2) << x << " " << y;
                    }
        }
    // The first block, far from territory 2, keeps its land; a seed off white cuts nothing.
    EXPECT_EQ(board.At(12, 5), 1);
    EXPECT_EQ(board.At(22, 5), 1);
    Board untouched = TwoBlocks(25);
    EXPECT_EQ(places::CutApart(untouched, picture, maps::FillSeed{1, 0, 0}, 2, 2), 0);
}

}  // namespace
}  // namespace islets_test
