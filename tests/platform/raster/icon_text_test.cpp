// AND/XOR icons and text drawn through a glyph source.
#include <gtest/gtest.h>

#include "platform/raster/icon.h"
#include "platform/raster/text_draw.h"
#include "tests/platform/raster/pattern.h"

namespace {

using rastertest::FromRows;
using rastertest::ToRows;
using Rows = std::vector<std::string>;

TEST(Icon, MaskKeepsTheBackgroundAndColourIsXoredOver) {
    // Left column: opaque red. Middle: see-through black (the background stays).
    // Right: see-through blue, which inverts the background's blue bits.
    const raster::Icon icon = raster::MakeIcon(FromRows({"rkb"}), FromRows({"k.."}));
    // Every column starts on the same 0x00808080 background, so each result shows only what its
    // mask and colour did there.
    raster::Surface s(3, 1, 0x00808080);
    raster::DrawIcon(s, 0, 0, icon);
    // The black mask clears the background to zero, and red XORed over zero is red.
    EXPECT_EQ(s.Pixel(0, 0), rastertest::kRed);
    EXPECT_EQ(s.Pixel(1, 0), 0x00808080u);
    // 0x00808080 XOR 0x00FF0000 gives 0x007F8080: the blue colour flips only the byte that kBlue
    // sets.
    EXPECT_EQ(s.Pixel(2, 0), 0x007F8080u);
}

TEST(Icon, ClippedAtTheEdgesAndRefusedWhenTheMaskDoesNotFit) {
    const raster::Icon icon = raster::MakeIcon(FromRows({"rr", "rr"}), FromRows({"kk", "kk"}));
    raster::Surface s = FromRows({"...", "..."});
    // At (-1, 1) the 2 x 2 icon covers x -1..0 and y 1..2, so only (0, 1) lands; at (2, -1) only
    // (2, 0) does.
    raster::DrawIcon(s, -1, 1, icon);
    raster::DrawIcon(s, 2, -1, icon);
    EXPECT_EQ(ToRows(s), (Rows{"..r", "r.."}));

    // A mask whose size differs from the colour picture's gives an icon with no mask at all.
    EXPECT_TRUE(raster::MakeIcon(FromRows({"rr"}), FromRows({"k"})).andMask.empty());
    raster::Icon broken = icon;
    broken.andMask.pop_back();
    // A mask one entry short is not drawn, so the picture from the two clipped draws stays as it
    // was.
    raster::DrawIcon(s, 0, 0, broken);
    EXPECT_EQ(ToRows(s), (Rows{"..r", "r.."}));
}

// Gives every text the same 3 x 2 mask, whatever the font.
class FixedGlyphs : public raster::GlyphSource {
  public:
    // Returns the same mask for any text and keeps the text, so a test can see exactly what the
    // drawing call passed on.
    raster::TextMask Render(const raster::FontDescription&, const std::string& text) override {
        lastText = text;
        return mask;
    }
    // Width 3 and height 2, with ink row by row: row 0 is 1 0 1 and row 1 is 0 1 0.
    raster::TextMask mask{3, 2, 2, {1, 0, 1, 0, 1, 0}};
    std::string lastText;
};

TEST(Text, InkTakesExactlyTheColourAndTheRestStays) {
    FixedGlyphs glyphs;
    raster::Surface s = FromRows({"....", "....", "...."});
    // Drawn at (1, 1), the ink at mask (0,0), (2,0) and (1,1) lands on (1,1), (3,1) and (2,2); the
    // extent is the mask's size, not the ink's.
    const raster::TextExtent e = raster::DrawText(
        s, 1, 1, "ab\xE9", raster::FontDescription{"Terminal", 8}, 0x0000FF, glyphs);
    EXPECT_EQ(e, (raster::TextExtent{3, 2}));
    // The byte 0xE9 reaches the glyph source unchanged.
    EXPECT_EQ(glyphs.lastText, "ab\xE9");
    EXPECT_EQ(ToRows(s), (Rows{"....", ".r.r", "..r."}));
}

TEST(Text, ClippedToTheSurfaceAndToTheClipRectangle) {
    FixedGlyphs glyphs;
    raster::Surface s = FromRows({"....", "...."});
    // From (-1, -1), only mask pixel (1, 1) lands on the surface, at (0, 0).
    raster::DrawText(s, -1, -1, "x", {}, rastertest::kRed, glyphs);
    EXPECT_EQ(ToRows(s), (Rows{"r...", "...."}));

    raster::Surface t = FromRows({"....", "...."});
    const raster::Rect clip{2, 0, 3, 2};
    // The clip {2, 0, 3, 2} leaves only column 2: of the ink at (1,0), (3,0) and (2,1), only (2,1)
    // is drawn.
    raster::DrawText(t, 1, 0, "x", {}, rastertest::kRed, glyphs, &clip);
    EXPECT_EQ(ToRows(t), (Rows{"....", "..r."}));
}

TEST(Text, AMaskThatDoesNotMatchItsSizeDrawsNothing) {
    FixedGlyphs glyphs;
    // Five ink entries for a 3 x 2 mask.
    glyphs.mask.ink.pop_back();
    raster::Surface s = FromRows({"...", "..."});
    raster::DrawText(s, 0, 0, "x", {}, rastertest::kRed, glyphs);
    EXPECT_EQ(ToRows(s), (Rows{"...", "..."}));
}

// The plate covers the cell and one pixel round it, clipped like the text; blank text has none.
TEST(Text, APlateStandsBehindTheTextAndItsClip) {
    FixedGlyphs glyphs;
    raster::Surface s = FromRows({"......", "......", "......", "......"});
    // The 3 x 2 cell at (1, 1) grows into a plate over x 0..4 and y 0..3, filled black under the
    // red ink.
    raster::DrawTextOnPlate(s, 1, 1, "x", {}, rastertest::kRed, rastertest::kBlack, glyphs);
    EXPECT_EQ(ToRows(s), (Rows{"kkkkk.", "krkrk.", "kkrkk.", "kkkkk."}));

    raster::Surface t = FromRows({"......", "......", "......", "......"});
    const raster::Rect clip{2, 0, 6, 3};
    // The clip keeps x 2..5 and y 0..2, which cuts the plate to x 2..4 and rows 0..2 and drops the
    // ink at (1, 1).
    raster::DrawTextOnPlate(t, 1, 1, "x", {}, rastertest::kRed, rastertest::kBlack, glyphs, &clip);
    EXPECT_EQ(ToRows(t), (Rows{"..kkk.", "..krk.", "..rkk.", "......"}));

    // With no ink left, the plate is not drawn either.
    glyphs.mask.ink.assign(glyphs.mask.ink.size(), 0);
    raster::Surface u = FromRows({"....", "...."});
    raster::DrawTextOnPlate(u, 0, 0, "   ", {}, rastertest::kRed, rastertest::kBlack, glyphs);
    EXPECT_EQ(ToRows(u), (Rows{"....", "...."}));
}

TEST(Text, ThePlateContrastsWithTheTextColour) {
    const raster::Colour light = raster::Rgb(0xD8, 0xD8, 0xD8);
    // Dark text gets the light grey plate and bright text a black one; std::hex prints the failing
    // colour.
    for (const raster::Colour dark :
         {raster::Rgb(0x40, 0x50, 0x80), raster::Rgb(0, 0, 0), raster::Rgb(0x10, 0x60, 0x40)})
        EXPECT_EQ(raster::ContrastingPlate(dark), light) << std::hex << dark;
    for (const raster::Colour bright :
         {raster::Rgb(0xFF, 0xFF, 0x80), raster::Rgb(0xFF, 0xFF, 0xFF),
          raster::Rgb(0xC0, 0xC0, 0xFF)})
        EXPECT_EQ(raster::ContrastingPlate(bright), 0u) << std::hex << bright;
}

// MeasureText answers the mask's width and height, the same extent that DrawText returns, without
// drawing.
TEST(Text, MeasureGivesTheMaskSize) {
    FixedGlyphs glyphs;
    EXPECT_EQ(raster::MeasureText({}, "abc", glyphs), (raster::TextExtent{3, 2}));
}

}  // namespace
