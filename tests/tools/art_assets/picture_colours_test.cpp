// The drawn pictures' colours: clear of the board's click test, icons that match their mask,
// and pictures that can be told apart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/dialog.h"
#include "platform/raster/icon.h"
#include "tools/art/art.h"
#include "tools/art/hit_colours.h"
#include "tools/art/player_icons.h"

namespace {

using raster::Colour;
using raster::Rgb;

// The click test's border rule, written out here on its own so that the art's copy is checked
// against it: greys but black, R 0x80 G 0 B 0x40, pure blue, and near-greys.
bool StopsClickLine(Colour c) {
    // Checks the drawn art's colours against a separate copy of the board's click-test border
    // rule, StopsClickLine: art::BlocksHitTest must agree with it on every 24-bit colour, and
    // art::HitNeutral must turn each colour into one that does not stop, changing only the top
    // byte by at most 8. The DrawnArt fixture draws every picture once per suite and keys them by
    // folder and id. The remaining tests check that backgrounds and player icons hold no stopping
    // colour, the mask is pure black and white, icons drawn through it show the board where it is
    // white, icons differ pairwise, dialog icons have dialog-face corners, and the three seas
    // differ while each stays alike across sizes.
    const int r = raster::RedOf(c), g = raster::GreenOf(c), b = raster::BlueOf(c);
    // Any exact grey stops a click line except black.
    if (r == g && g == b && r != 0) return true;
    if (r == 0x80 && g == 0 && b == 0x40) return true;
    if (r == 0 && g == 0 && b == 0xFF) return true;
    // The near-grey band: green from 21 to 239, with red and blue each within 3 of it. Example:
    // (100, 102, 99) stops because 99 > 98, while (100, 102, 97) does not.
    return g >= 21 && g <= 239 && r > g - 4 && r < g + 4 && b > g - 4 && b < g + 4;
}

class DrawnArt : public ::testing::Test {
  protected:
    // Runs once for the whole suite, so DrawAll is called once and its surfaces are moved into the
    // shared map.
    static void SetUpTestSuite() {
        for (art::Picture& p : art::DrawAll()) {
            // The key's first part is true for the bitmaps folder and false for icons, so a bitmap
            // and an icon may share an id.
            pictures_[{p.folder == art::Folder::kBitmaps, p.id}] = std::move(p.surface);
        }
    }
    // at() throws for an id that was not drawn, which fails the test instead of reading an empty
    // picture.
    static const raster::Surface& Bitmap(int id) { return pictures_.at({true, id}); }
    static const raster::Surface& Icon(int id) { return pictures_.at({false, id}); }

    static inline std::map<std::pair<bool, int>, raster::Surface> pictures_;
};

const int kBackgrounds[] = {338, 339, 340, 341, 214, 215, 274, 365, 366, 367};
const int kPlayerIcons[] = {131, 132, 133, 134, 135, 249, 250, 251, 252, 253, 138};
const int kDialogIcons[] = {140, 141, 142, 143, 370, 371};
constexpr int kMask = 137;

TEST(HitNeutral, EveryColourComesOutClearAndClearColoursStayTheSame) {
    // Covers all 16,777,216 colours; ASSERT stops at the first mismatch so a failure prints one
    // colour rather than millions.
    for (Colour c = 0; c <= 0xFFFFFFu; ++c) {
        ASSERT_EQ(art::BlocksHitTest(c), StopsClickLine(c)) << std::hex << c;
        const Colour out = art::HitNeutral(c);
        ASSERT_FALSE(StopsClickLine(out)) << std::hex << c;
        if (!StopsClickLine(c)) {
            ASSERT_EQ(out, c) << std::hex << c;
        }
        // Only blue moves, and only a little, so a picture keeps its look.
        ASSERT_EQ(out & 0x00FFFFu, c & 0x00FFFFu) << std::hex << c;
        ASSERT_LE(std::abs(raster::BlueOf(out) - raster::BlueOf(c)), 8) << std::hex << c;
    }
}

TEST_F(DrawnArt, BoardPicturesNeverStopAClickLine) {
    std::vector<int> ids(std::begin(kBackgrounds), std::end(kBackgrounds));
    ids.insert(ids.end(), std::begin(kPlayerIcons), std::end(kPlayerIcons));
    for (int id : ids) {
        const raster::Surface& picture = Bitmap(id);
        int blocking = 0;
        // Counts every stopping pixel, so one stray pixel anywhere fails the picture.
        for (Colour c : picture.Pixels()) blocking += StopsClickLine(c) ? 1 : 0;
        EXPECT_EQ(blocking, 0) << "bitmap " << id;
    }
}

TEST_F(DrawnArt, MaskIsBlackOverTheFaceAndWhiteAround) {
    const raster::Surface& mask = Bitmap(kMask);
    int opaque = 0;
    for (Colour c : mask.Pixels()) {
        ASSERT_TRUE(c == Rgb(0, 0, 0) || c == Rgb(255, 255, 255)) << std::hex << c;
        // Rgb(0, 0, 0) equals 0, so this counts the black pixels checked just above.
        opaque += c == 0 ? 1 : 0;
    }
    // A face that fills most of the square but leaves its corners to the board.
    EXPECT_GT(opaque, 15 * 15 * 2 / 3);
    EXPECT_EQ(mask.Pixel(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(mask.Pixel(14, 14), Rgb(255, 255, 255));
    EXPECT_EQ(mask.Pixel(7, 7), Rgb(0, 0, 0));
}

TEST_F(DrawnArt, IconsDrawnWithTheMaskKeepTheBoardAroundAndShowTheFace) {
    const raster::Surface& mask = Bitmap(kMask);
    const Colour territory = Rgb(64, 80, 128);
    for (int id : kPlayerIcons) {
        SCOPED_TRACE(id);
        const raster::Surface& colour = Bitmap(id);
        const raster::Icon icon = raster::MakeIcon(colour, mask);
        ASSERT_FALSE(icon.andMask.empty());
        // A 21 by 21 board of one territory colour with the 15 by 15 icon drawn at (3, 3), so the
        // icon sits fully inside a three-pixel margin.
        raster::Surface board(21, 21, territory);
        raster::DrawIcon(board, 3, 3, icon);
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                // White mask pixels must leave the board colour showing; black ones must show the
                // colour bitmap's pixel. Pixels outside the icon square are not checked.
                const bool seeThrough = mask.Pixel(x, y) == Rgb(255, 255, 255);
                EXPECT_EQ(board.Pixel(x + 3, y + 3), seeThrough ? territory : colour.Pixel(x, y))
                    << x << "," << y;
            }
        }
    }
}

TEST_F(DrawnArt, EveryIconHasItsOwnLook) {
    for (const int* ids : {kPlayerIcons, kDialogIcons}) {
        // Pointer comparison picks which array is being walked; player icons are bitmaps and
        // dialog icons are in the icons folder, hence Bitmap against Icon below.
        const bool player = ids == kPlayerIcons;
        // Matches the array lengths, 11 and 6, giving 55 and 15 pairs.
        const int count = player ? 11 : 6;
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                const raster::Surface& a = player ? Bitmap(ids[i]) : Icon(ids[i]);
                const raster::Surface& b = player ? Bitmap(ids[j]) : Icon(ids[j]);
                EXPECT_NE(a.Pixels(), b.Pixels()) << ids[i] << " and " << ids[j];
            }
        }
    }
}

TEST(PlayerIcons, CodesWithoutAnIconGiveNothing) {
    // Only these codes are checked to give an empty surface.
    for (int code : {0, 11, 25, 98, 100, -1}) {
        EXPECT_TRUE(art::DrawPlayerIcon(code).Empty()) << code;
    }
}

TEST_F(DrawnArt, DialogIconsSitOnTheDialogFace) {
    for (int id : kDialogIcons) {
        const raster::Surface& icon = Icon(id);
        // Their upper corners are open: the dialog's own colour, so no box shows around them.
        EXPECT_EQ(icon.Pixel(0, 0), kDialogFace) << id;
        EXPECT_EQ(icon.Pixel(31, 0), kDialogFace) << id;
    }
}

struct MeanColour {
    double r = 0, g = 0, b = 0;
};
// Averages each channel over all pixels; on an empty surface n is 0 and the means come out NaN.
MeanColour Mean(const raster::Surface& s) {
    MeanColour m;
    for (Colour c : s.Pixels())
        m.r += raster::RedOf(c), m.g += raster::GreenOf(c), m.b += raster::BlueOf(c);
    const double n = static_cast<double>(s.Pixels().size());
    return {m.r / n, m.g / n, m.b / n};
}
// Sum of the absolute channel differences. Example: means (10, 20, 30) and (12, 18, 30) give 4.
double Distance(MeanColour a, MeanColour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(DrawnArt, ThreeDistinctSeasEachTheSameAtEverySize) {
    // Each row is one sea at sizes small, medium and large, going by the widths listed for the
    // generator's files.
    const int seas[3][3] = {{341, 339, 338}, {215, 214, 274}, {365, 366, 367}};
    for (const auto& sizes : seas) {
        // One sea at three sizes: nearly the same overall colour.
        EXPECT_LT(Distance(Mean(Bitmap(sizes[0])), Mean(Bitmap(sizes[2]))), 6) << sizes[0];
        EXPECT_LT(Distance(Mean(Bitmap(sizes[1])), Mean(Bitmap(sizes[2]))), 6) << sizes[1];
    }
    // The medium picture of each sea stands for it when checking that the three differ pairwise.
    EXPECT_GT(Distance(Mean(Bitmap(339)), Mean(Bitmap(214))), 30);
    EXPECT_GT(Distance(Mean(Bitmap(339)), Mean(Bitmap(366))), 30);
    EXPECT_GT(Distance(Mean(Bitmap(214)), Mean(Bitmap(366))), 30);
}

TEST_F(DrawnArt, FewColourOceanIsTheTrueColourOneReduced) {
    const raster::Surface& full = Bitmap(338);
    const raster::Surface& reduced = Bitmap(340);
    ASSERT_EQ(reduced.Width(), full.Width());
    ASSERT_EQ(reduced.Height(), full.Height());
    std::map<Colour, int> distinct;
    for (std::size_t i = 0; i < full.Pixels().size(); ++i) {
        const Colour a = full.Pixels()[i], b = reduced.Pixels()[i];
        // Red and green may drift by 8 per pixel, blue by 12.
        ASSERT_LE(std::abs(raster::RedOf(a) - raster::RedOf(b)), 8) << i;
        ASSERT_LE(std::abs(raster::GreenOf(a) - raster::GreenOf(b)), 8) << i;
        ASSERT_LE(std::abs(raster::BlueOf(a) - raster::BlueOf(b)), 12) << i;
        ++distinct[b];
    }
    // distinct counts occurrences per colour, but only the number of keys is used.
    EXPECT_LT(distinct.size(), 2000u);  // a handful of levels per channel, not a smooth ramp
}

}  // namespace
