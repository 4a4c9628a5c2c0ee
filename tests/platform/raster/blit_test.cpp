// Copies between surfaces: clipping at every edge, raster ops, stretching, colour keys.
#include "platform/raster/blit.h"

#include <gtest/gtest.h>

#include "tests/platform/raster/pattern.h"

namespace {

using rastertest::FromRows;
using rastertest::ToRows;
using Rows = std::vector<std::string>;

// A 2 x 2 source: r and b on top, k and # below.
const Rows kSource{"rb", "k#"};

// One clipping case: the destination point, the source rectangle and the expected rows of the 4 x
// 3 destination.
struct ClipCase {
    const char* name;
    int x, y;
    // Left, top, right, bottom with right and bottom exclusive: {0, 0, 2, 2} covers two columns
    // and two rows.
    raster::Rect from;
    Rows after;
};

// Lets the test runner print a case by its name.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class BlitClipping : public testing::TestWithParam<ClipCase> {};

TEST_P(BlitClipping, CopiesOnlyWhatLiesOnBothSurfaces) {
    const ClipCase& c = GetParam();
    raster::Surface dest = FromRows({"....", "....", "...."});
    // Copies the from rectangle of the source to the destination at x, y, at the same size.
    raster::Blit(dest, c.x, c.y, FromRows(kSource), c.from);
    EXPECT_EQ(ToRows(dest), c.after);
}

// DestLeft at x = -1 loses the source's left column, so b and # land in column 0; DestFarAway
// lands wholly off the surface and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitClipping,
    testing::Values(
        ClipCase{"Inside", 1, 1, {0, 0, 2, 2}, {"....", ".rb.", ".k#."}},
        ClipCase{"DestLeft", -1, 0, {0, 0, 2, 2}, {"b...", "#...", "...."}},
        ClipCase{"DestTop", 0, -1, {0, 0, 2, 2}, {"k#..", "....", "...."}},
        ClipCase{"DestRight", 3, 0, {0, 0, 2, 2}, {"...r", "...k", "...."}},
        ClipCase{"DestBottom", 0, 2, {0, 0, 2, 2}, {"....", "....", "rb.."}},
        ClipCase{"DestFarAway", 10, 10, {0, 0, 2, 2}, {"....", "....", "...."}},
        // Source rectangles reaching past the source keep their offset to the destination.
        ClipCase{"SourceLeftTop", 0, 0, {-1, -1, 2, 2}, {"....", ".rb.", ".k#."}},
        ClipCase{"SourceRightBottom", 0, 0, {1, 1, 4, 4}, {"#...", "....", "...."}},
        ClipCase{"EmptySource", 0, 0, {1, 1, 1, 2}, {"....", "....", "...."}}),
    [](const testing::TestParamInfo<ClipCase>& param) { return std::string(param.param.name); });

// The same cases through the keyed copy of equal sizes: black is see-through.
class KeyedBlitClipping : public testing::TestWithParam<ClipCase> {};

TEST_P(KeyedBlitClipping, CopiesOnlyWhatLiesOnBothSurfacesLeavingTheKey) {
    const ClipCase& c = GetParam();
    raster::Surface dest = FromRows({"....", "....", "...."});
    // The target rectangle has the source rectangle's size, so the stretch copies one to one.
    const raster::Rect to{c.x, c.y, c.x + c.from.Width(), c.y + c.from.Height()};
    // With kBlack as the key, k pixels are skipped: where Blit writes k, these expectations keep
    // '.'.
    raster::StretchBlitKeyed(dest, to, FromRows(kSource), c.from, rastertest::kBlack);
    EXPECT_EQ(ToRows(dest), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedBlitClipping,
    testing::Values(ClipCase{"Inside", 1, 1, {0, 0, 2, 2}, {"....", ".rb.", "..#."}},
                    ClipCase{"DestLeft", -1, 0, {0, 0, 2, 2}, {"b...", "#...", "...."}},
                    ClipCase{"DestTop", 0, -1, {0, 0, 2, 2}, {".#..", "....", "...."}},
                    ClipCase{"DestRight", 3, 0, {0, 0, 2, 2}, {"...r", "....", "...."}},
                    ClipCase{"DestBottom", 0, 2, {0, 0, 2, 2}, {"....", "....", "rb.."}},
                    ClipCase{"DestFarAway", 10, 10, {0, 0, 2, 2}, {"....", "....", "...."}},
                    ClipCase{"SourceLeftTop", 0, 0, {-1, -1, 2, 2}, {"....", ".rb.", "..#."}},
                    ClipCase{"SourceRightBottom", 0, 0, {1, 1, 4, 4}, {"#...", "....", "...."}},
                    ClipCase{"SourceFarAway", 0, 0, {5, 5, 7, 7}, {"....", "....", "...."}}),
    [](const testing::TestParamInfo<ClipCase>& param) { return std::string(param.param.name); });

TEST(KeyedBlit, WithinOneSurfaceReadsTheOriginal) {
    raster::Surface s = FromRows({"rkb#", "...."});
    // Within one surface: r goes to column 1, k is skipped so column 2 keeps its original b, and b
    // goes to column 3, giving "rrbb"; reading already-written pixels would give another result.
    raster::StretchBlitKeyed(s, raster::Rect{1, 0, 4, 1}, s, raster::Rect{0, 0, 3, 1},
                             rastertest::kBlack);
    EXPECT_EQ(ToRows(s), (Rows{"rrbb", "...."}));
}

TEST(Blit, OverlappingCopyWithinOneSurfaceReadsTheOriginal) {
    raster::Surface s = FromRows({"rbk#", "...."});
    // Shifting right by one gives "rrbk" only if each pixel is read before it is overwritten.
    raster::Blit(s, 1, 0, s, raster::Rect{0, 0, 3, 1});
    EXPECT_EQ(ToRows(s), (Rows{"rrbk", "...."}));
    // Shifting the result left by one gives "rbkk", the other overlap direction.
    raster::Blit(s, 0, 0, s, raster::Rect{1, 0, 4, 1});
    EXPECT_EQ(ToRows(s), (Rows{"rbkk", "...."}));
}

TEST(Blit, AndThenXorDrawsAMaskedPicture) {
    // The mask clears where the icon is opaque; the XOR then sets the icon's colours there.
    raster::Surface dest(2, 1, 0x123456);
    const raster::Surface mask = FromRows({"k."});
    const raster::Surface icon = FromRows({"rk"});
    // The k of the mask clears the first pixel; the '.' leaves 0x123456 on the second.
    raster::Blit(dest, 0, 0, mask, raster::RasterOp::kAnd);
    // XOR puts red on the cleared first pixel; the icon's k leaves the second pixel unchanged.
    raster::Blit(dest, 0, 0, icon, raster::RasterOp::kXor);
    EXPECT_EQ(dest.Pixel(0, 0), rastertest::kRed);
    EXPECT_EQ(dest.Pixel(1, 0), 0x123456u);
    // OR adds blue to the red pixel, so the first pixel holds both colours' bits.
    raster::Blit(dest, 0, 0, FromRows({"bb"}), raster::RasterOp::kOr);
    EXPECT_EQ(dest.Pixel(0, 0), rastertest::kRed | rastertest::kBlue);
}

TEST(StretchBlit, DoublesEachPixelAndHalvesByTakingTheFirst) {
    raster::Surface big(4, 4);
    // A 2 x 2 source over a 4 x 4 target maps each source pixel to a 2 x 2 block.
    raster::StretchBlit(big, raster::Rect{0, 0, 4, 4}, FromRows(kSource), raster::Rect{0, 0, 2, 2});
    EXPECT_EQ(ToRows(big), (Rows{"rrbb", "rrbb", "kk##", "kk##"}));

    raster::Surface small(2, 1);
    // Four columns into two take source columns 0 and 2, r and k.
    raster::StretchBlit(small, raster::Rect{0, 0, 2, 1}, FromRows({"rbk#"}),
                        raster::Rect{0, 0, 4, 1});
    EXPECT_EQ(ToRows(small), (Rows{"rk"}));
}

TEST(StretchBlit, ClippingTheDestinationKeepsTheMapping) {
    // Three source columns over six destination columns, the first two off the surface.
    raster::Surface dest = FromRows({"...."});
    // Six target columns from three source columns give two each: r to -2 and -1, off the surface,
    // then b to 0 and 1 and k to 2 and 3.
    raster::StretchBlit(dest, raster::Rect{-2, 0, 4, 1}, FromRows({"rbk"}),
                        raster::Rect{0, 0, 3, 1});
    EXPECT_EQ(ToRows(dest), (Rows{"bbkk"}));
}

TEST(StretchBlit, EmptyOrInvertedRectanglesCopyNothing) {
    raster::Surface dest = FromRows({".."});
    // A zero-width target, a source whose right lies left of its left, and a target whose right
    // lies left of its left.
    for (const auto& [to, from] : {std::pair{raster::Rect{0, 0, 0, 1}, raster::Rect{0, 0, 1, 1}},
                                   std::pair{raster::Rect{0, 0, 2, 1}, raster::Rect{1, 0, 0, 1}},
                                   std::pair{raster::Rect{2, 0, 0, 1}, raster::Rect{0, 0, 1, 1}}})
        raster::StretchBlit(dest, to, FromRows({"r"}), from);
    EXPECT_EQ(ToRows(dest), (Rows{".."}));
}

TEST(KeyedBlit, TheKeyColourIsSeeThrough) {
    raster::Surface dest = FromRows({"bbb", "bbb"});
    // At x = 1 the k pixels are skipped: the top row keeps b in column 1 and the bottom row keeps
    // b in column 2.
    raster::BlitKeyed(dest, 1, 0, FromRows({"kr", "#k"}), rastertest::kBlack);
    EXPECT_EQ(ToRows(dest), (Rows{"bbr", "b#b"}));
}

TEST(KeyedBlit, StretchedWithAKey) {
    raster::Surface dest = FromRows({"bbbb", "bbbb"});
    // The k column stretched to columns 0 and 1 is skipped in both rows; # fills columns 2 and 3.
    raster::StretchBlitKeyed(dest, raster::Rect{0, 0, 4, 2}, FromRows({"k#"}),
                             raster::Rect{0, 0, 2, 1}, rastertest::kBlack);
    EXPECT_EQ(ToRows(dest), (Rows{"bb##", "bb##"}));
}

// Rows long enough for the copy's blocks, with key pixels at block edges and in the tail, and
// shifted against the destination: every pixel lands where a pixel-by-pixel copy puts it.
TEST(KeyedBlit, WideRowsKeepTheKeyInEveryBlockAndTheTail) {
    // A colour other than black as the key, so nothing here depends on black.
    constexpr raster::Colour kKey = 0x00123456u;
    // Widths of 1 and of 15, 16 and 17 sit on either side of 16, and 53 leaves a tail; width 1 is
    // a single key pixel, so nothing is copied.
    for (const int width : {1, 15, 16, 17, 53}) {
        raster::Surface src(width, 2);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < 2; ++y)
                src.SetPixel(x, y,
                             x % 5 == 0 || x == 15 || x == width - 1
                                 ? kKey
                                 : static_cast<raster::Colour>(x + 100 * y));
        // The destination is three columns wider and one row taller, so the copy at 2, 1 leaves a
        // border of the fill colour.
        raster::Surface dest(width + 3, 3, 0x00ABCDEFu);
        raster::BlitKeyed(dest, 2, 1, src, kKey);
        for (int x = 0; x < width + 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                // Outside the source Pixel gives kInvalidColour, so border pixels must keep the
                // fill, like the key pixels.
                const raster::Colour from = src.Pixel(x - 2, y - 1);
                const bool copied = from != raster::kInvalidColour && from != kKey;
                EXPECT_EQ(dest.Pixel(x, y), copied ? from : 0x00ABCDEFu)
                    << "width " << width << " at " << x << "," << y;
            }
        }
    }
}

TEST(PixelRead, OutsideTheSurfaceIsInvalid) {
    const raster::Surface s = FromRows({"r."});
    EXPECT_EQ(s.Pixel(0, 0), rastertest::kRed);
    // Coordinates past each edge, including the most negative and largest int, give kInvalidColour
    // rather than an out-of-range read.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 1},
                               std::pair{-2147483647 - 1, 2147483647}})
        EXPECT_EQ(s.Pixel(x, y), raster::kInvalidColour) << x << "," << y;
    // A default-made surface has no pixels, so even 0, 0 is invalid.
    EXPECT_EQ(raster::Surface().Pixel(0, 0), raster::kInvalidColour);
}

}  // namespace
