// The army counts as the game draws them on the built-in boards, in the pixel faces the program
// draws them with: inside the room the drawing keeps for each label in its territory, below or
// beside the territory's code, near the label at Large, and at Large at least as tall as at
// Small.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "maps/map_catalogue.h"
#include "maps/place_art.h"
#include "place_checks.h"
#include "platform/posix/posix_files.h"
#include "platform/raster/pixel_fonts.h"
#include "render/army_labels.h"
#include "render/board_rules.h"
#include "tools/picture_rules/validate_picture.h"

namespace {

// The program's glyphs for its small faces: the X11 misc-fixed pixel fonts.
class PixelGlyphs : public raster::GlyphSource {
  public:
    PixelGlyphs() { loaded_ = fonts_.Load(posix::PosixFiles(""), raster::kMiscFontFolder); }
    bool Loaded() const {
        return loaded_ == static_cast<int>(raster::PixelFonts::FileNames().size());
    }
    raster::TextMask Render(const raster::FontDescription& font,
                            const std::string& latin1Text) override {
        const raster::BitmapFont* face = fonts_.For(font);
        return face != nullptr ? face->Render(latin1Text, font.bold, font.underline)
                               : raster::TextMask{};
    }

  private:
    raster::PixelFonts fonts_;
    int loaded_ = 0;
};

constexpr raster::Colour kPaper = 0x123456;
constexpr raster::Colour kFill = 0x00ABCDEF;

struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
    bool Empty() const { return right < 0; }
};

// Where the label of `territory` puts pixels of `colour` (any colour but the paper when 0).
Ink InkOf(const raster::Surface& s, raster::Colour colour) {
    Ink ink;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const raster::Colour c = s.Pixel(x, y);
            if (c == kPaper || (colour != 0 && c != colour)) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

class BoardCounts : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!glyphs_.Loaded()) GTEST_SKIP() << "no misc-fixed pixel fonts";
        g_fontSansSerif6 = {"MS Sans Serif", 6, 6};
        g_fontSerif6 = {"MS Serif", 6, 6};
        g_fontTerminal8 = {"Terminal", 8, 0};
        g_fontTerminal10 = {"Terminal", 10, 0};
        g_screenWidth = 1280;
        g_isGradientPaint = g_isSmiliesOn = g_isSafeMode = g_isLargeFonts = false;
    }
    void TearDown() override {
        ClearMapFlags();
        g_isMapWorld = true;
        g_screenSize = 2;
    }

    // The label of `territory` alone on blank paper, at the paint point the drawing used.
    raster::Surface Draw(const maps::MapArt& art, std::int32_t territory, const std::string& code,
                         const std::string& count, int shift = 0) {
        raster::Surface paper(1600, 1200, kPaper);
        render::LabelRequest label;
        label.at = maps::PaintPoint(art, g_screenSize, territory, shift);
        label.fill = kFill;
        label.code = code;
        label.count = count;
        label.owner = 1;
        label.territory = territory;
        label.armies = 99;
        render::DrawTerritoryLabel(paper, &glyphs_, label);
        return paper;
    }

    PixelGlyphs glyphs_;
};

struct MapCase {
    const char* name;
    bool* flag;
};

const MapCase kMaps[] = {{"World", &g_isMapWorld},
                         {"Europe", &g_isMapEurope},
                         {"China", &g_isMapChina},
                         {"Great Britain", &g_isMapGreatBritain}};

// Each label's ink, code and widest two-digit count, lies in the room the drawing keeps for it
// in its territory's white area (which the drawing rules check on the generated pictures).
TEST_F(BoardCounts, EveryLabelStaysInTheRoomItsTerritoryKeepsForIt) {
    for (const MapCase& m : kMaps) {
        ClearMapFlags();
        *m.flag = true;
        const maps::MapArt* art = places_test::PlaceArt(m.flag);
        ASSERT_NE(art, nullptr) << m.name;
        const std::int32_t territories = static_cast<std::int32_t>(art->labelsSize23.size());
        for (int size = 1; size <= 3; ++size) {
            g_screenSize = size;
            for (std::int32_t t = 1; t <= territories; ++t) {
                std::int32_t x = 0, y = 0;
                const maps::ArtLabel* row = maps::LabelRow(*art, size, t, &x, &y);
                ASSERT_NE(row, nullptr);
                const raster::Surface paper = Draw(*art, t, std::string(row->code), "99");
                const std::vector<raster::Rect> room = maps::LabelFootprint(*art, size, t, 0);
                int outside = 0;
                for (int py = 0; py < paper.Height(); ++py)
                    for (int px = 0; px < paper.Width(); ++px) {
                        if (paper.Pixel(px, py) == kPaper) continue;
                        const bool in = std::any_of(room.begin(), room.end(), [&](const auto& r) {
                            return px >= r.left && px < r.right && py >= r.top && py < r.bottom;
                        });
                        outside += in ? 0 : 1;
                    }
                EXPECT_EQ(outside, 0) << m.name << " size " << size << " territory " << t;
            }
        }
    }
}

// On the maps with codes the count stands below its code or beside it, never above it; at
// Large it stays within 30 pixels of the label point. At Medium, Western Europe on World and
// Bulgaria on Europe keep the places their rows give them.
TEST_F(BoardCounts, ACountStandsBelowOrBesideItsCodeAndNearItsLabel) {
    for (const MapCase& m : kMaps) {
        ClearMapFlags();
        *m.flag = true;
        if (!render::HasCodeLayout()) continue;
        const maps::MapArt* art = places_test::PlaceArt(m.flag);
        ASSERT_NE(art, nullptr);
        const std::int32_t territories = static_cast<std::int32_t>(art->labelsSize23.size());
        for (int size = 2; size <= 3; ++size) {
            g_screenSize = size;
            for (std::int32_t t = 1; t <= territories; ++t) {
                SCOPED_TRACE(std::string(m.name) + " size " + std::to_string(size) + " territory " +
                             std::to_string(t));
                std::int32_t x = 0, y = 0;
                const maps::ArtLabel* row = maps::LabelRow(*art, size, t, &x, &y);
                ASSERT_NE(row, nullptr);
                const raster::Colour text = render::LabelTextColour({});
                const Ink code = InkOf(Draw(*art, t, std::string(row->code), ""), text);
                const Ink count = InkOf(Draw(*art, t, "", "99"), text);
                ASSERT_FALSE(code.Empty());
                ASSERT_FALSE(count.Empty());
                const bool ownRow = size == 2 && ((m.flag == &g_isMapEurope && t == 27) ||
                                                  (m.flag == &g_isMapWorld && t == 25));
                if (!ownRow) {
                    EXPECT_TRUE(count.top > code.bottom || count.left > code.right);
                }
                if (size != 3) continue;
                const raster::Point p = maps::PaintPoint(*art, size, t, 0);
                EXPECT_LE(std::abs(count.left - p.x), 30);
                EXPECT_LE(std::abs(count.top - p.y), 30);
            }
        }
    }
}

// China and Great Britain show counts without codes: each count's digits stand on their
// territory's white, a pixel clear of the border lines beside them and two above and below.
TEST_F(BoardCounts, ACountWithoutACodeStandsClearOfItsBorders) {
    for (bool* flag : {&g_isMapChina, &g_isMapGreatBritain}) {
        ClearMapFlags();
        *flag = true;
        const BuiltinMap& map = *BuiltinMapByFlag(flag);
        const maps::MapArt* art = places_test::PlaceArt(flag);
        ASSERT_NE(art, nullptr);
        const std::int32_t territories = static_cast<std::int32_t>(art->labelsSize23.size());
        for (int size = 2; size <= 3; ++size) {
            g_screenSize = size;
            std::string error;
            const std::optional<raster::Surface> picture =
                places_test::MapPicture(map, size, &error);
            ASSERT_TRUE(picture) << error;
            const int shift = render::PaintPointShiftOf(&map, size);
            int touching = 0;
            for (std::int32_t t = 1; t <= territories; ++t) {
                const raster::Surface paper = Draw(*art, t, "", "99", shift);
                const Ink digits = InkOf(paper, render::LabelTextColour({}));
                ASSERT_FALSE(digits.Empty());
                // A pixel all round, and two above and below the digits.
                bool clear = true;
                for (int y = digits.top - 2; y <= digits.bottom + 2; ++y)
                    for (int x = digits.left - 1; x <= digits.right + 1; ++x) {
                        const bool farRow = y < digits.top - 1 || y > digits.bottom + 1;
                        if (farRow && (x < digits.left || x > digits.right)) continue;
                        clear = clear && x >= 0 && y >= 0 && x < picture->Width() &&
                                y < picture->Height() && picture->Pixel(x, y) == 0xFFFFFF;
                    }
                if (!clear) {
                    ++touching;
                    ADD_FAILURE() << map.name << " size " << size << " territory " << t;
                }
            }
            EXPECT_EQ(touching, 0) << map.name << " size " << size;
        }
    }
}

TEST_F(BoardCounts, CountsAtLargeAreAtLeastAsTallAsAtSmall) {
    auto height = [&](int size) {
        g_screenSize = size;
        const raster::TextMask mask = glyphs_.Render(render::LabelFont(88), "88");
        int top = mask.height, bottom = -1;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.ink[static_cast<std::size_t>(y * mask.width + x)] != 0)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        return bottom - top + 1;
    };
    const int small = height(1);
    EXPECT_GE(height(3), small);
    EXPECT_GE(height(2), small);
    // The smallest face's figures, which the Small board's rooms hold.
    EXPECT_GE(small, 5);
}

}  // namespace
