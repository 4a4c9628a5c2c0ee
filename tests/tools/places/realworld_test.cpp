// Real World's own rows: its telling label row, its extra fill seeds, its moved paint points,
// checked on the tables and the generated pictures, and its territories cut along real regions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "maps/map_catalogue.h"
#include "maps/place_art.h"
#include "tests/tools/places/place_checks.h"
#include "tools/picture_rules/validate_picture.h"
#include "tools/places/draw.h"
#include "tools/places/geo.h"
#include "tools/places/place_map.h"
#include "tools/places/region_check.h"

namespace realworld_test {
namespace {

constexpr raster::Colour kWhite = raster::Rgb(255, 255, 255);

const maps::MapArt& Art() {
    return places_test::ExpectedArt(&g_isMapRealWorld);
}

raster::Surface Picture(int size) {
    std::string error;
    auto picture = places_test::MapPicture(*BuiltinMapByFlag(&g_isMapRealWorld), size, &error);
    EXPECT_TRUE(picture) << error;
    return picture ? *picture : raster::Surface(1, 1, 0);
}

// Whether `to` lies in the white piece (4-connected) of `from`.
bool SameWhitePiece(const raster::Surface& picture, raster::Point from, raster::Point to) {
    auto white = [&](raster::Point p) {
        return p.x >= 0 && p.y >= 0 && p.x < picture.Width() && p.y < picture.Height() &&
               picture.Pixel(p.x, p.y) == kWhite;
    };
    if (!white(from) || !white(to)) return false;
    std::vector<bool> seen(static_cast<std::size_t>(picture.Width()) * picture.Height(), false);
    std::vector<raster::Point> stack{from};
    seen[static_cast<std::size_t>(from.y) * picture.Width() + from.x] = true;
    while (!stack.empty()) {
        const raster::Point p = stack.back();
        stack.pop_back();
        if (p == to) return true;
        for (const raster::Point n : {raster::Point{p.x + 1, p.y}, raster::Point{p.x - 1, p.y},
                                      raster::Point{p.x, p.y + 1}, raster::Point{p.x, p.y - 1}}) {
            if (!white(n)) continue;
            auto&& mark = seen[static_cast<std::size_t>(n.y) * picture.Width() + n.x];
            if (!mark) mark = true, stack.push_back(n);
        }
    }
    return false;
}

TEST(RealWorld, LabelTablesHoldTheTellingRowAndNoCodes) {
    const maps::MapArt& art = Art();
    ASSERT_EQ(art.labelsSize1.size(), 86u);
    ASSERT_EQ(art.labelsSize23.size(), 86u);
    std::int32_t x = 0, y = 0;
    ASSERT_TRUE(maps::LabelRow(art, 2, 86, &x, &y));
    EXPECT_EQ(x, 859);
    EXPECT_EQ(y, 481);
    ASSERT_TRUE(maps::LabelRow(art, 1, 86, &x, &y));
    EXPECT_EQ(x, 859);
    EXPECT_EQ(y, 488);
    for (std::size_t t = 0; t < 86; ++t) {
        EXPECT_TRUE(art.labelsSize1[t].code.empty()) << t + 1;
        EXPECT_TRUE(art.labelsSize23[t].code.empty()) << t + 1;
        EXPECT_EQ(art.labelsSize23[t].x3, -1) << t + 1;  // no size-3 rows of their own
        EXPECT_EQ(art.labelsSize1[t].x, art.labelsSize23[t].x) << t + 1;
        EXPECT_GT(art.labelsSize1[t].y, art.labelsSize23[t].y) << t + 1;
    }
    for (const maps::ArtOffset& row : art.countOffsets) EXPECT_EQ(row.size, 1);
}

TEST(RealWorld, SeedsNameTheIslandsOfTheListedTerritoriesAtEverySize) {
    const maps::MapArt& art = Art();
    const std::map<std::int32_t, int> wanted = {{2, 6},  {13, 1}, {55, 1}, {59, 1}, {62, 1},
                                                {65, 1}, {66, 1}, {67, 1}, {69, 3}, {78, 1},
                                                {80, 3}, {84, 8}, {85, 1}, {86, 1}};
    places_test::ExpectSeedsPerTerritory(art, wanted, true);
    const int widths[3] = {740, 954, 1193}, heights[3] = {471, 632, 790};
    for (int size = 1; size <= 3; ++size)
        for (const maps::FillSeed& s : maps::SeedsFor(art, size))
            EXPECT_TRUE(s.x >= 0 && s.x < widths[size - 1] && s.y >= 0 && s.y < heights[size - 1])
                << size;
    // Tasmania's seed is World's, the last of the listed ones.
    const auto medium = maps::SeedsFor(art, 2);
    ASSERT_GE(medium.size(), 30u);
    EXPECT_EQ(medium[29].territory, 86);
    EXPECT_EQ(medium[29].x, 851);
    EXPECT_EQ(medium[29].y, 573);
}

// The game paints Real World's labels two pixels right of and below the usual paint point at
// size 3, and starts its fills one row above the paint point: both places must lie in the
// territory's white area, the same piece as the usual paint point.
TEST(RealWorld, MovedPaintAndFillPointsStandOnTheirTerritory) {
    const maps::MapArt& art = Art();
    for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        const raster::Surface picture = Picture(size);
        for (std::int32_t t = 1; t <= 86; ++t) {
            const raster::Point usual = maps::PaintPoint(art, size, t, 0);
            const int shift = size == 3 ? 2 : 0;
            const raster::Point label{usual.x + shift, usual.y + shift};
            const raster::Point fill{label.x, label.y - 1};
            EXPECT_TRUE(SameWhitePiece(picture, usual, label)) << t;
            EXPECT_TRUE(SameWhitePiece(picture, usual, fill)) << t;
        }
    }
}

// The territories cut out of large countries stand on the real regions they are cut along,
// groups of admin-1 divisions (regions.txt, placed as the layout places their countries): no box
// or ruler-straight line cuts Canada, Brazil, European Russia, Siberia, China, Australia, Algeria
// or Libya. The reference is each region's own outline, not the drawing's cut.
TEST(RealWorld, CutTerritoriesStandOnTheirRealRegions) {
    struct Cut {
        int territory;
        const char* country;
        const char* region;
    };
    const Cut cuts[] = {
        {2, "Canada", "Canadian_Territories"},  {4, "Canada", "Canadian_Provinces"},
        {10, "Brazil", "Northern_Brazil"},      {11, "Brazil", "Southern_Brazil"},
        {55, "Russia", "Arkhangelsk"},          {56, "Russia", "Central_Russia"},
        {58, "Russia", "Volga_Russia"},         {59, "Russia", "Northwestern_Russia"},
        {60, "Russia", "Southern_Russia"},      {69, "Russia", "Northern_Siberia"},
        {70, "Russia", "Southern_Siberia"},     {71, "Russia", "Chukotka_Kamchatka"},
        {75, "China", "Western_China"},         {76, "China", "Eastern_China"},
        {81, "Australia", "Western_Australia"}, {86, "Australia", "Eastern_Australia"},
        {43, "Algeria", "Northern_Algeria"},    {48, "Algeria", "Southern_Algeria"},
        {45, "Libya", "Tripolitania"},          {46, "Libya", "Cyrenaica"},
        {48, "Libya", "Fezzan_and_Kufra"},
    };
    // Measured (least of the medium and large pictures, held a little under): 95.3% or more,
    // but for the territories whose label's room is larger than their region on this board
    // (Tripolitania's and Cyrenaica's over the sea, European Russia's over their neighbours;
    // Southern Russia 90.7% since the grey knots at its borders went to it).
    constexpr double kLeast = 0.95;
    const std::map<int, double> less = {{43, 0.93}, {45, 0.55}, {46, 0.81}, {55, 0.77},
                                        {56, 0.86}, {58, 0.83}, {59, 0.94}, {60, 0.90}};
    const std::string places = MAROVEK_PLACES_DIR;
    std::string error;
    const auto countries = places::LoadMapCountries(places, "realworld", &error);
    ASSERT_TRUE(countries) << error;
    auto layout = places::LoadLayout(places + "/realworld/layout.txt", &error);
    ASSERT_TRUE(layout) << error;
    // The regions placed as the layout places their countries (warp, wrap, enlargements); each
    // region's outline filled with its territory, nothing else drawn.
    layout->parts.clear();
    for (const Cut& c : cuts)
        layout->parts.push_back(places::Part{c.territory, c.country, {}, {c.region}});
    std::vector<places::Shape> outlines;
    for (places::Shape shape : places::PlacedShapes(*countries, *layout, &error))
        if (shape.mask) shape.mask = false, shape.cut = 0, outlines.push_back(shape);
    ASSERT_FALSE(outlines.empty()) << error;
    std::vector<int> own(87, -1);
    for (const Cut& c : cuts) own[static_cast<std::size_t>(c.territory)] = c.territory;
    const BuiltinMap& map = *BuiltinMapByFlag(&g_isMapRealWorld);
    const places::PlaceMap place{"realworld", &map};
    for (const int size : {2, 3}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const places::Board regions = places::RegionBoard(outlines, places::Layout{}, size);
        const auto shares =
            places::RegionShares(regions.id, Picture(size), places::PaintedRules(place, size), own);
        for (const Cut& c : cuts) {
            const auto it = less.find(c.territory);
            EXPECT_GE(shares[static_cast<std::size_t>(c.territory)].share,
                      it == less.end() ? kLeast : it->second)
                << c.territory << " on " << c.region;
        }
    }
}

}  // namespace
}  // namespace realworld_test
