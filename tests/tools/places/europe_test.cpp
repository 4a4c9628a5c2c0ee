// Europe's own rows: codes, the size-1 and size-3 positions, narrow code boxes, count and icon
// offsets, the extra fill seeds, the countries it draws and the land its pictures show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/game_state.h"
#include "maps/map_catalogue.h"
#include "maps/place_art.h"
#include "tests/tools/places/place_checks.h"
#include "tools/places/region_check.h"

namespace europe_test {
namespace {

const maps::MapArt& Art() {
    return places_test::ExpectedArt(&g_isMapEurope);
}

const CodeMapContent& Content() {
    return PlaceMapContent(*BuiltinMapByFlag(&g_isMapEurope));
}

std::vector<std::int32_t> NeighboursOf(std::int32_t t) {
    return places_test::NeighboursOf(Content(), t);
}

TEST(Europe, CodesAreTwoOrThreeLettersAndWholeAtEverySize) {
    const maps::MapArt& art = Art();
    ASSERT_EQ(art.labelsSize1.size(), 44u);
    ASSERT_EQ(art.labelsSize23.size(), 44u);
    ASSERT_EQ(Content().territories.size(), 44u);
    for (std::int32_t t = 1; t <= 44; ++t) {
        const auto i = static_cast<std::size_t>(t) - 1;
        const std::string_view code = art.labelsSize23[i].code;
        EXPECT_TRUE(code.size() == 2 || code.size() == 3) << t;
        EXPECT_EQ(Content().territories[i].code, code) << t;
        EXPECT_EQ(art.labelsSize1[i].code, code) << t;
    }
    EXPECT_EQ(art.labelsSize23[4].code, "den");
    EXPECT_EQ(art.labelsSize23[7].code, "swi");
    EXPECT_EQ(art.labelsSize23[25].code, "mac");
    EXPECT_EQ(art.labelsSize23[9].code, "nl");
    EXPECT_EQ(art.labelsSize23[0].code, "ice");
}

TEST(Europe, SmallRowsStandLowerAndThreeRowsHaveALargePositionOfTheirOwn) {
    const maps::MapArt& art = Art();
    ASSERT_EQ(art.labelsSize23.size(), 44u);
    const std::vector<std::int32_t> own = {9, 21, 35};
    for (std::int32_t t = 1; t <= 44; ++t) {
        const maps::ArtLabel& medium = art.labelsSize23[static_cast<std::size_t>(t) - 1];
        const maps::ArtLabel& small = art.labelsSize1[static_cast<std::size_t>(t) - 1];
        EXPECT_EQ(small.x, medium.x) << t;
        EXPECT_EQ(small.y, medium.y + 14) << t;
        std::int32_t x = 0, y = 0;
        ASSERT_TRUE(maps::LabelRow(art, 3, t, &x, &y));
        const bool has = std::find(own.begin(), own.end(), t) != own.end();
        EXPECT_EQ(x, has ? medium.x + 2 : medium.x) << t;
        EXPECT_EQ(y, medium.y) << t;
        EXPECT_EQ(medium.y, Content().territories[static_cast<std::size_t>(t) - 1].y) << t;
    }
}

TEST(Europe, NarrowCodeBoxesAndOffsetsHoldTheFixedRows) {
    const maps::MapArt& art = Art();
    // The Netherlands' two letters need no more room on the Small board.
    ASSERT_EQ(art.narrowCodeBoxes.size(), 1u);
    EXPECT_EQ(art.narrowCodeBoxes[0].territory, 10);
    EXPECT_EQ(art.narrowCodeBoxes[0].size, 1);
    EXPECT_EQ(art.narrowCodeBoxes[0].width, 8);
    EXPECT_EQ(art.narrowCodeBoxes[0].height, 6);
    const maps::ArtOffset* telling = maps::FindOffset(art.countOffsets, 2, 27);
    ASSERT_NE(telling, nullptr);
    EXPECT_FALSE(telling->absolute);
    EXPECT_EQ(telling->dx, 2);
    EXPECT_EQ(telling->dy, -40);
    places_test::ExpectIconRowsUndoCountRows(art);
}

TEST(Europe, ExtraSeedsNameTheSameTerritoriesAtEverySize) {
    const maps::MapArt& art = Art();
    const std::map<std::int32_t, int> wanted = {{2, 1},  {3, 1},  {5, 1},  {7, 1},
                                                {11, 4}, {14, 2}, {15, 3}, {28, 8},
                                                {36, 1}, {37, 1}, {41, 1}};
    places_test::ExpectSeedsPerTerritory(art, wanted, true);
}

// A few neighbours a player of Europe expects, by land and by sea lane.
TEST(Europe, NeighboursFollowTheRealBordersAndLanes) {
    ASSERT_EQ(Content().territories.size(), 44u);
    const std::pair<std::int32_t, std::int32_t> pairs[] = {
        {5, 9},    // Denmark, Germany
        {15, 7},   // Spain, France
        {1, 4},    // Iceland, Norway (lane)
        {11, 6},   // United Kingdom, Ireland
        {11, 7},   // United Kingdom, France (lane)
        {28, 38},  // Greece, Egypt (lane)
        {27, 41},  // Bulgaria, Turkey
        {3, 37},   // Finland, Russia
        {14, 18},  // Italy, Tunisia (lane)
    };
    for (const auto& [a, b] : pairs) {
        const auto na = NeighboursOf(a), nb = NeighboursOf(b);
        EXPECT_NE(std::find(na.begin(), na.end(), b), na.end()) << a << "-" << b;
        EXPECT_NE(std::find(nb.begin(), nb.end(), a), nb.end()) << b << "-" << a;
    }
    // Serbia has the most neighbours, and Libya and Egypt do not meet.
    EXPECT_EQ(NeighboursOf(22).size(), 8u);
    const auto libya = NeighboursOf(19);
    EXPECT_EQ(std::find(libya.begin(), libya.end(), 38), libya.end());
}

// The white piece (4-connected) of the picture at `from`: a mask over the picture.
std::vector<bool> WhitePiece(const raster::Surface& picture, raster::Point from) {
    const int w = picture.Width(), h = picture.Height();
    const raster::Colour white = raster::Rgb(255, 255, 255);
    std::vector<bool> in(static_cast<std::size_t>(w) * h, false);
    std::vector<raster::Point> stack{from};
    while (!stack.empty()) {
        const raster::Point p = stack.back();
        stack.pop_back();
        if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
        const std::size_t i = static_cast<std::size_t>(p.y) * w + p.x;
        if (in[i] || picture.Pixel(p.x, p.y) != white) continue;
        in[i] = true;
        for (const raster::Point d : {raster::Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            stack.push_back(raster::Point{p.x + d.x, p.y + d.y});
    }
    return in;
}

// Libya and Egypt, no neighbours, are parted along their real border, down to the board's edge,
// by a line of sea two pixels wide (as where a river parts territories), not by a broad slot:
// on the rows below the coast, the sea between Libya's easternmost white and Egypt's westernmost
// is under four pixels wide on average (two, more where the line runs aslant).
TEST(Europe, LibyaAndEgyptArePartedByAThinLineAlongTheirBorder) {
    const BuiltinMap& map = *BuiltinMapByFlag(&g_isMapEurope);
    const places::PlaceMap place{"europe", &map};
    for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        std::string error;
        const auto picture = places_test::MapPicture(map, size, &error);
        ASSERT_TRUE(picture) << error;
        const maps::PictureRules rules = places::PaintedRules(place, size);
        const std::vector<bool> libya = WhitePiece(*picture, rules.paintPoints[19]);
        const std::vector<bool> egypt = WhitePiece(*picture, rules.paintPoints[38]);
        const int w = picture->Width(), h = picture->Height();
        std::vector<int> sea;  // per row both share, from the coast down
        for (int y = 0; y < h; ++y) {
            int east = -1, west = w;  // Libya's easternmost white, Egypt's westernmost
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (libya[i]) east = std::max(east, x);
                if (egypt[i]) west = std::min(west, x);
            }
            if (east < 0 || west == w) continue;
            int black = 0;
            for (int x = east + 1; x < west; ++x) black += picture->Pixel(x, y) == 0;
            sea.push_back(black);
        }
        // Their border runs from the coast to the board's edge; the top third of those rows
        // reaches the coast, where the sea opens.
        ASSERT_GE(sea.size(), static_cast<std::size_t>(h / 12));
        const std::size_t from = sea.size() / 3;
        double sum = 0;
        for (std::size_t k = from; k < sea.size(); ++k) sum += sea[k];
        EXPECT_LT(sum / static_cast<double>(sea.size() - from), 4.0);
    }
}

// Every piece of land a player sees is some territory's white: grey is only the lines of coasts
// and borders (a few pixels thick at most where capes, straits and borders meet), never an islet,
// a lake or an island drawn all grey.
TEST(Europe, NoLandIsDrawnAllGrey) {
    constexpr int kMostThickGrey = 8;  // pixels with grey all round, in one 8-connected clump
    const BuiltinMap& map = *BuiltinMapByFlag(&g_isMapEurope);
    const raster::Colour grey = raster::Rgb(64, 64, 64), white = raster::Rgb(255, 255, 255);
    for (int size = 1; size <= 3; ++size) {
        std::string error;
        const auto picture = places_test::MapPicture(map, size, &error);
        ASSERT_TRUE(picture) << error;
        const int w = picture->Width(), h = picture->Height();
        auto at = [&](int x, int y) {
            return x < 0 || y < 0 || x >= w || y >= h ? raster::Colour{0} : picture->Pixel(x, y);
        };
        // The 8-connected clumps of pixels that match `in`, each reported to `check` with its
        // first pixel, its size and whether a white pixel touches it.
        auto clumps = [&](auto in, auto check) {
            std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
            for (int start = 0; start < w * h; ++start) {
                if (seen[start] || !in(start % w, start / w)) continue;
                int count = 0;
                bool touchesWhite = false;
                std::vector<int> stack{start};
                seen[start] = true;
                while (!stack.empty()) {
                    const int i = stack.back();
                    stack.pop_back();
                    ++count;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int x = i % w + dx, y = i / w + dy;
                            touchesWhite = touchesWhite || at(x, y) == white;
                            if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || !in(x, y))
                                continue;
                            seen[y * w + x] = true;
                            stack.push_back(y * w + x);
                        }
                }
                check(start % w, start / w, count, touchesWhite);
            }
        };
        clumps([&](int x, int y) { return at(x, y) == grey; },
               [&](int x, int y, int, bool touchesWhite) {
                   EXPECT_TRUE(touchesWhite)
                       << "size " << size << ": grey islet at " << x << "," << y;
               });
        auto thick = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (at(x + dx, y + dy) != grey) return false;
            return true;
        };
        clumps(thick, [&](int x, int y, int count, bool) {
            EXPECT_LE(count, kMostThickGrey)
                << "size " << size << ": grey blob at " << x << "," << y;
        });
    }
}

}  // namespace
}  // namespace europe_test
