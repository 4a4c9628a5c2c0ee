// A surface's revisions and the areas its writes note: by SetPixel and the drawing operations,
// the whole surface for the writes that do not say where, and nothing for no write.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/raster/blit.h"
#include "platform/raster/fill.h"
#include "platform/raster/surface.h"

namespace {

using Rects = std::vector<raster::Rect>;

// 100 x 70 pixels: tiles of 32 make four columns (the last 4 wide) and three rows (the last 6).
raster::Surface Board() {
    // Each case starts from a fresh board filled with one colour.
    return raster::Surface(100, 70, 0x123456);
}

struct WriteCase {
    const char* name;
    // The write to perform on a fresh board.
    std::function<void(raster::Surface&)> write;
    // The areas that WrittenSince should answer, in order; an empty list also means the revision
    // must not change.
    Rects written;
};

// gtest calls this to print each parameter by its name instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SurfaceWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(SurfaceWrites, NoteWhereTheyWrote) {
    const WriteCase& c = GetParam();
    raster::Surface surface = Board();
    const std::uint64_t before = surface.Revision();
    c.write(surface);
    // Areas are expected in 32-pixel tiles clipped to the surface, with one rectangle per row of
    // tiles written.
    EXPECT_EQ(surface.WrittenSince(before), c.written);
    EXPECT_EQ(surface.Revision() != before, !c.written.empty());
    // Asked from the current revision, the surface reports nothing written.
    EXPECT_EQ(surface.WrittenSince(surface.Revision()), Rects{});
}

const raster::Rect kAll{0, 0, 100, 70};

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceWrites,
    testing::Values(
        WriteCase{"Nothing", [](raster::Surface& s) { (void)s.Pixel(1, 1); }, {}},
        WriteCase{
            "PixelInOneTile", [](raster::Surface& s) { s.SetPixel(40, 3, 0); }, {{32, 0, 64, 32}}},
        WriteCase{"PixelInTheCornerTile",
                  [](raster::Surface& s) { s.SetPixel(99, 69, 0); },
                  {{96, 64, 100, 70}}},
        WriteCase{"PixelOffTheSurface", [](raster::Surface& s) { s.SetPixel(100, 3, 0); }, {}},
        WriteCase{"RectangleOverTiles",
                  [](raster::Surface& s) {
                      // x 10..69 spans tile columns 0 to 2, and y 30..39 spans tile rows 0 and 1,
                      // giving one rectangle 0..96 wide per tile row.
                      raster::FillRect(s, {10, 30, 70, 40}, 0);
                  },
                  {{0, 0, 96, 32}, {0, 32, 96, 64}}},
        WriteCase{"RectanglePartlyOff",
                  [](raster::Surface& s) {
                      // Clipped to x 90..99 and y 0..1, this touches tile columns 2 and 3 of row
                      // 0, the last only 4 wide.
                      raster::FillRect(s, {90, -5, 200, 2}, 0);
                  },
                  {{64, 0, 100, 32}}},
        WriteCase{"RectangleOff",
                  [](raster::Surface& s) {
                      // Its right edge is 0, so none of it is on the surface and the revision
                      // stays the same.
                      raster::FillRect(s, {-9, 0, 0, 9}, 0);
                  },
                  {}},
        WriteCase{"Copy",
                  [](raster::Surface& s) { raster::Blit(s, 64, 33, raster::Surface(5, 5)); },
                  {{64, 32, 96, 64}}},
        WriteCase{"Stretch",
                  [](raster::Surface& s) {
                      // Only the destination counts: x and y 1..4 lie in the first tile.
                      raster::StretchBlit(s, {1, 1, 5, 5}, raster::Surface(2, 2), {0, 0, 2, 2});
                  },
                  {{0, 0, 32, 32}}},
        WriteCase{"WritablePixels", [](raster::Surface& s) { s.Pixels()[5] = 0; }, {kAll}},
        WriteCase{"Fill", [](raster::Surface& s) { s.Fill(0); }, {kAll}},
        WriteCase{"Resize", [](raster::Surface& s) { s.Resize(100, 70); }, {kAll}},
        WriteCase{"Assigned", [](raster::Surface& s) { s = Board(); }, {kAll}},
        WriteCase{"AssignedItsCopy",
                  [](raster::Surface& s) {
                      // Even an assignment of identical pixels is noted as a write of everything.
                      const raster::Surface copy = s;
                      s = copy;
                  },
                  {kAll}}));

TEST(SurfaceRevision, EachReaderGetsTheWritesSinceItsOwnReading) {
    raster::Surface surface = Board();
    const std::uint64_t first = surface.Revision();
    surface.SetPixel(1, 1, 0);
    const std::uint64_t second = surface.Revision();
    // (1, 1) and (1, 40) lie in tile rows 0 and 1 of column 0.
    surface.SetPixel(1, 40, 0);
    EXPECT_EQ(surface.WrittenSince(first), (Rects{{0, 0, 32, 32}, {0, 32, 32, 64}}));
    // The later reader sees only the write made after its reading.
    EXPECT_EQ(surface.WrittenSince(second), (Rects{{0, 32, 32, 64}}));
}

TEST(SurfaceRevision, AMovedSurfaceLeavesAnEmptyOneThatChanged) {
    raster::Surface surface = Board();
    const std::uint64_t before = surface.Revision();
    raster::Surface taken = std::move(surface);
    EXPECT_TRUE(surface.Empty());  // NOLINT: what a move leaves is the point
    // The moved-from surface gets a new revision, so a reader holding the old one sees a change.
    EXPECT_NE(surface.Revision(), before);
    EXPECT_EQ(taken.Width(), 100);
    // Moved back, the surface reads as written all over, even with its own pixels.
    surface = std::move(taken);
    // Moving the pixels back still counts as writing the whole surface.
    EXPECT_EQ(surface.WrittenSince(before), Rects{kAll});
}

}  // namespace
