// The board's pieces: which pixels a border cuts apart (corners join, a 4-connected ring
// encloses), the pieces around a point, and following the board's writes.
#include "render/board_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/board_picture.h"
#include "platform/raster/fill.h"

namespace {

constexpr raster::Colour kLand = 0x2080C0;
constexpr raster::Colour kBorder = 0x808080;

// '#' a border pixel, any other character land.
raster::Surface Picture(const std::vector<std::string>& rows) {
    raster::Surface s(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.SetPixel(x, y,
                       rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'
                           ? kBorder
                           : kLand);
    return s;
}

TEST(BoardPieces, CornersJoinAndA4ConnectedRingEncloses) {
    ASSERT_TRUE(IsBorderPixel(kBorder));
    ASSERT_FALSE(IsBorderPixel(kLand));
    // A staircase drawn corner to corner at the top left, which a diagonal step crosses; a ring
    // drawn side to side at the right, which nothing crosses.
    const raster::Surface board = Picture({
        ".#...######",
        "#....#....#",
        ".....#....#",
        ".....#....#",
        ".....######",
        "...........",
    });
    render::BoardPieces pieces;
    pieces.Follow(board);
    EXPECT_EQ(pieces.At(1, 0), 0);
    EXPECT_NE(pieces.At(0, 0), 0);
    EXPECT_EQ(pieces.At(0, 0), pieces.At(1, 1));  // only their corners touch
    EXPECT_EQ(pieces.At(0, 0), pieces.At(10, 5));
    EXPECT_NE(pieces.At(6, 1), 0);
    EXPECT_EQ(pieces.At(6, 1), pieces.At(9, 3));
    EXPECT_NE(pieces.At(6, 1), pieces.At(0, 0));
    EXPECT_EQ(pieces.At(-1, 0), 0);
    EXPECT_EQ(pieces.At(11, 5), 0);
    // At the ring's corner: both sides around it, each once, and no border.
    const render::BoardPieces::Around around = pieces.PiecesAround({10, 4});
    EXPECT_EQ(around.count, 2u);
    EXPECT_TRUE(around.Holds(pieces.At(9, 3)));
    EXPECT_TRUE(around.Holds(pieces.At(9, 5)));
    EXPECT_FALSE(around.Holds(0));
}

TEST(BoardPieces, NumbersRepeatPastTheirRangeButNeverAsABorder) {
    // Single land pixels two apart each way: 75,000 pieces.
    raster::Surface board(600, 500, kBorder);
    for (int y = 0; y < 500; y += 2)
        for (int x = 0; x < 600; x += 2) board.SetPixel(x, y, kLand);
    render::BoardPieces pieces;
    pieces.Follow(board);
    EXPECT_EQ(pieces.At(0, 0), 1);
    EXPECT_EQ(pieces.At(2, 0), 2);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(pieces.At(x, y) == 0, x % 2 != 0 || y % 2 != 0) << x << ", " << y;
}

TEST(BoardPieces, FollowTheBoardsBordersAndNothingElse) {
    raster::Surface board = Picture({
        "..........",
        "..........",
        "..........",
    });
    render::BoardPieces pieces;
    pieces.Follow(board);
    const std::uint64_t built = pieces.Builds();
    // Land painted another land colour leaves the pieces as they were.
    raster::FillRect(board, {0, 0, 10, 3}, 0x40A040);
    board.SetPixel(3, 1, 0x104010);
    pieces.Follow(board);
    EXPECT_EQ(pieces.Builds(), built);
    EXPECT_EQ(pieces.At(0, 0), pieces.At(9, 2));
    // A border drawn across cuts the board in two; taken away again, it is whole again.
    raster::FillRect(board, {5, 0, 6, 3}, kBorder);
    pieces.Follow(board);
    EXPECT_EQ(pieces.At(5, 1), 0);
    EXPECT_NE(pieces.At(0, 0), pieces.At(9, 2));
    board.SetPixel(5, 1, kLand);
    pieces.Follow(board);
    EXPECT_EQ(pieces.At(0, 0), pieces.At(9, 2));
    // Another surface, even alike, is worked out anew.
    const std::uint64_t before = pieces.Builds();
    const raster::Surface other = board;
    pieces.Follow(other);
    EXPECT_EQ(pieces.Builds(), before + 1);
}

}  // namespace
