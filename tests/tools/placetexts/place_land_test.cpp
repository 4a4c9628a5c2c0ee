// The drawn land of a map of a real place held to the real one: the coast measure both ways, a
// drawing that drifts from its real place refused, the grey islets a territory would leave
// joined or sunk, and contacts the text does not want parted or made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/placetexts/owner_grids.h"
#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/text_map_draw.h"
#include "tools/placetexts/coast_check.h"
#include "tools/placetexts/place_land.h"
#include "tools/placetexts/place_text_map.h"

namespace {

using place_grids::Paint;

using placetexts::CoastLand;

// A picture's land: the rectangles given are land, the rest sea.
CoastLand Land(int w, int h, const std::vector<raster::Rect>& rects) {
    CoastLand c{w, h, std::vector<bool>(static_cast<std::size_t>(w * h), false),
                std::vector<bool>(static_cast<std::size_t>(w * h), false)};
    for (const raster::Rect& r : rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                c.land[static_cast<std::size_t>(y * w + x)] = true;
    return c;
}

TEST(CoastMeasure, DistancesAreExact) {
    std::vector<bool> from(40 * 30, false);
    from[static_cast<std::size_t>(5 * 40 + 7)] = true;
    from[static_cast<std::size_t>(22 * 40 + 31)] = true;
    const std::vector<double> d = placetexts::DistanceTo(from, 40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_DOUBLE_EQ(d[static_cast<std::size_t>(y * 40 + x)],
                             std::min(std::hypot(x - 7, y - 5), std::hypot(x - 31, y - 22)))
                << x << ", " << y;
}

// The same land measures nothing; land moved off by three pixels measures three both ways; a real
// islet the drawing leaves out whole is counted apart, not measured; what is skipped is not seen.
TEST(CoastMeasure, MeasuresBothWaysAndLeavesOutWholeIslets) {
    const CoastLand real = Land(80, 60, {{10, 10, 40, 40}, {60, 10, 63, 13}});
    const placetexts::CoastMeasure same = MeasureCoast(Land(80, 60, {{10, 10, 40, 40}}), real);
    EXPECT_DOUBLE_EQ(same.drawnFromReal, 0);
    EXPECT_DOUBLE_EQ(same.realFromDrawn, 0);
    EXPECT_EQ(same.islandsLeftOut, 1);

    const placetexts::CoastMeasure moved = MeasureCoast(Land(80, 60, {{13, 10, 43, 40}}), real);
    EXPECT_DOUBLE_EQ(moved.drawnFromReal, 3);
    EXPECT_DOUBLE_EQ(moved.realFromDrawn, 3);

    // A spit drawn where there is none, then the same with its pixels left aside.
    CoastLand spit = Land(80, 60, {{10, 10, 40, 40}, {40, 20, 50, 22}});
    EXPECT_DOUBLE_EQ(MeasureCoast(spit, real).drawnFromReal, 10);
    for (int y = 18; y < 24; ++y)
        for (int x = 39; x < 52; ++x) spit.skip[static_cast<std::size_t>(y * 80 + x)] = true;
    EXPECT_LE(MeasureCoast(spit, real).drawnFromReal, 1);
}

class PlaceMapInputs : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "marovek-placeland-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::copy(std::filesystem::path(MAROVEK_PLACETEXTS_DIR) / "Ireland", folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::optional<mapgen::TextMap> Make(const std::string& extraLine, std::string* error,
                                        placetexts::CoastMeasure* measure) {
        if (!extraLine.empty()) std::ofstream(folder_ / "map.txt", std::ios::app) << extraLine;
        auto in = placetexts::LoadPlaceInputs(folder_.string(), error);
        if (!in) return std::nullopt;
        const auto outlines = placetexts::LoadPlaceOutlines(folder_.string(), *in, error);
        if (!outlines) return std::nullopt;
        return placetexts::MakePlaceTextMap(*in, *outlines, error, measure);
    }

    std::filesystem::path folder_;
};

// Ireland's inputs make a map within their stated distance of the real coast; a lens added to its
// map.txt moves the drawing off the real place, and the same inputs are refused.
TEST_F(PlaceMapInputs, ADrawingThatDriftsFromTheRealCoastIsRefused) {
    std::string error;
    placetexts::CoastMeasure measure;
    ASSERT_TRUE(Make("", &error, &measure).has_value()) << error;
    EXPECT_GT(measure.drawnFromReal, 0);
    EXPECT_LE(std::max(measure.drawnFromReal, measure.realFromDrawn), 10);

    EXPECT_FALSE(Make("magnify -6.2 53.3 60 1.8\n", &error, &measure).has_value());
    EXPECT_NE(error.find("the drawn coast strays"), std::string::npos) << error;
    EXPECT_GT(measure.drawnFromReal, 10);
}

// The medium picture's grid, all sea.
mapgen::OwnerGrid Sea() {
    const mapgen::PictureSize size = mapgen::BoardSize(2);
    return place_grids::Sea(size.width, size.height);
}

// An islet on a one-pixel neck (white at both sizes apart from its land's) is joined to its land
// over the sea; a knot of land cut off where three others meet is not given whole to one of
// them, which would make contacts the others did not have: they grow over it as far as they stay
// clear of those they do not meet, and only what is left between them becomes a lake.
TEST(StrayWhites, AreJoinedOverTheSeaOrSunk) {
    mapgen::OwnerGrid g = Sea();
    Paint(g, {5, 5, 25, 35}, 1);
    Paint(g, {25, 19, 30, 20}, 1);                        // the neck
    Paint(g, {30, 15, 37, 24}, 1);                        // the islet
    ASSERT_EQ(placetexts::StrayWhites(g, 1).size(), 2u);  // at each size
    std::vector<bool> creek(g.owner.size(), false);
    EXPECT_EQ(placetexts::JoinStrayWhites(g, 1, raster::Rect{0, 0, 0, 0}, 20, creek), 0);
    EXPECT_TRUE(placetexts::StrayWhites(g, 1).empty());
    EXPECT_EQ(g.owner[static_cast<std::size_t>(g.At(33, 19))], 1);

    // Four quadrants, 1 and 3, 2 and 5 meeting only where the knot of 4 stands.
    mapgen::OwnerGrid knot = Sea();
    Paint(knot, {0, 0, 30, 20}, 1);
    Paint(knot, {30, 0, 60, 20}, 2);
    Paint(knot, {30, 20, 60, 40}, 3);
    Paint(knot, {0, 20, 30, 40}, 5);
    Paint(knot, {5, 5, 20, 15}, 4);   // territory 4's land
    Paint(knot, {20, 9, 27, 10}, 4);  // its neck
    Paint(knot, {26, 10, 27, 16}, 4);
    Paint(knot, {26, 16, 34, 24}, 4);  // the knot
    std::vector<bool> sunk(knot.owner.size(), false);
    EXPECT_EQ(placetexts::JoinStrayWhites(knot, 5, raster::Rect{0, 0, 0, 0}, 20, sunk), 0);
    EXPECT_EQ(knot.owner[static_cast<std::size_t>(knot.At(30, 20))], 0);
    EXPECT_TRUE(sunk[static_cast<std::size_t>(knot.At(30, 20))]);
    EXPECT_EQ(knot.owner[static_cast<std::size_t>(knot.At(10, 10))], 4);
    EXPECT_EQ(knot.owner[static_cast<std::size_t>(knot.At(33, 23))], 3);
    EXPECT_EQ(knot.owner[static_cast<std::size_t>(knot.At(33, 17))], 2);
    EXPECT_EQ(knot.owner[static_cast<std::size_t>(knot.At(27, 23))], 5);
    for (int y = 0; y + 1 < knot.height; ++y)
        for (int x = 0; x + 1 < knot.width; ++x)
            for (const int q : {knot.At(x + 1, y), knot.At(x, y + 1)}) {
                const int a = knot.owner[static_cast<std::size_t>(knot.At(x, y))];
                const int b = knot.owner[static_cast<std::size_t>(q)];
                EXPECT_FALSE((a == 1 && b == 3) || (a == 3 && b == 1) || (a == 2 && b == 5) ||
                             (a == 5 && b == 2))
                    << "a contact made at (" << x << ", " << y << ")";
            }
}

// A creek parts two territories where they meet, at both sizes; a strip of one reaches another it
// did not touch, at both sizes.
TEST(Contacts, ACreekPartsAndAStripJoins) {
    mapgen::OwnerGrid g = Sea();
    Paint(g, {2, 2, 30, 38}, 1);
    Paint(g, {30, 2, 58, 38}, 2);
    std::vector<bool> creek(g.owner.size(), false);
    placetexts::KeepApart(g, 1, 2, creek);
    for (int size : {2, 3})
        EXPECT_FALSE(mapgen::TouchingTerritories(mapgen::DrawTextMap(g, size, 2)).contains({1, 2}));
    EXPECT_TRUE(creek[static_cast<std::size_t>(g.At(30, 20))]);

    mapgen::OwnerGrid apart = Sea();
    Paint(apart, {2, 2, 25, 38}, 1);
    Paint(apart, {30, 2, 58, 38}, 2);
    ASSERT_TRUE(placetexts::Join(apart, 1, 2, raster::Rect{0, 0, 0, 0}));
    for (int size : {2, 3})
        EXPECT_TRUE(
            mapgen::TouchingTerritories(mapgen::DrawTextMap(apart, size, 2)).contains({1, 2}));
}

}  // namespace
