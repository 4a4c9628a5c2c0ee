// Great Britain's fixed rows: labels where the game draws them, counts moved onto the room the
// drawing kept, neighbours that keep the islands apart except by their two sea lanes, and every
// territory standing on its real region of a reference map drawn from the same divisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/model/game_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_content.h"
#include "maps/place_art.h"
#include "render/board_rules.h"
#include "tests/tools/places/place_checks.h"
#include "tools/places/place_map.h"
#include "tools/places/real_map.h"
#include "tools/places/region_check.h"

namespace greatbritain_test {
namespace {

const BuiltinMap& GreatBritain() {
    return *BuiltinMapByFlag(&g_isMapGreatBritain);
}

const maps::MapArt& Art() {
    return places_test::ExpectedArt(&g_isMapGreatBritain);
}

// The game draws Great Britain's labels at its contents' label points at every size.
TEST(GreatBritain, LabelsStandWhereTheGameDrawsThem) {
    const CodeMapContent& content = PlaceMapContent(GreatBritain());
    ASSERT_EQ(content.territories.size(), 83u);
    places_test::ExpectLabelsAtContentPoints(Art(), content);
    EXPECT_TRUE(Art().iconOffsets.empty());
}

// The game draws only the count on this map: every territory's count moves up onto the code's
// place on the small board and onto the icons' square on the others, in code boxes as narrow as
// the count, where the drawing kept its room.
TEST(GreatBritain, CountsStandWhereTheDrawingKeptTheirRoom) {
    struct Row {
        int size, dy, dyLargeFonts, width, height;
    };
    const Row rows[] = {{1, -11, -10, 8, 6}, {2, -10, -9, 15, 8}, {3, -11, -10, 15, 10}};
    const maps::MapArt& art = Art();
    EXPECT_EQ(art.countOffsets.size(), 3u * 83);
    EXPECT_EQ(art.narrowCodeBoxes.size(), 3u * 83);
    for (const Row& r : rows)
        for (std::int32_t t = 1; t <= 83; ++t) {
            const maps::ArtOffset* row = maps::FindOffset(art.countOffsets, r.size, t);
            ASSERT_NE(row, nullptr) << r.size << " " << t;
            EXPECT_FALSE(row->absolute);
            EXPECT_EQ(row->dx, 0);
            EXPECT_EQ(row->dy, r.dy) << r.size << " " << t;
            EXPECT_EQ(row->dyLargeFonts, r.dyLargeFonts) << r.size << " " << t;
            const auto box = std::find_if(
                art.narrowCodeBoxes.begin(), art.narrowCodeBoxes.end(),
                [&](const maps::CodeBoxSize& b) { return b.size == r.size && b.territory == t; });
            ASSERT_NE(box, art.narrowCodeBoxes.end()) << r.size << " " << t;
            EXPECT_EQ(box->width, r.width);
            EXPECT_EQ(box->height, r.height);
        }
}

// Ireland's continents (Northern Ireland, Leinster, Connacht, Munster) meet Britain's only by the
// lanes Northern Ireland - Scotland and Leinster - Wales; Scotland's other neighbours are the
// North East and the North West.
TEST(GreatBritain, NeighboursKeepTheIslandsApartButForTheirLanes) {
    const BuiltinMap& map = GreatBritain();
    const CodeMapContent& content = PlaceMapContent(map);
    ASSERT_EQ(content.territories.size(), 83u);
    const std::set<std::pair<int, int>> met = places_test::ContinentContacts(map, content);
    constexpr int kScotland = 1, kNorthEast = 2, kNorthWest = 3, kWales = 10, kNorthernIreland = 11,
                  kLeinster = 12;
    std::set<std::pair<int, int>> across, scotland;
    for (const auto& pair : met) {
        // Continents from Northern Ireland on lie on Ireland.
        if ((pair.first < kNorthernIreland) != (pair.second < kNorthernIreland))
            across.insert(pair);
        if (pair.first == kScotland) scotland.insert(pair);
    }
    const std::set<std::pair<int, int>> lanes{{kScotland, kNorthernIreland}, {kWales, kLeinster}};
    EXPECT_EQ(across, lanes);
    const std::set<std::pair<int, int>> scots{
        {kScotland, kNorthEast}, {kScotland, kNorthWest}, {kScotland, kNorthernIreland}};
    EXPECT_EQ(scotland, scots);
}

// Side by side with a reference map of the continents' real divisions, projected alike from the
// same units, every territory of the shipped pictures stands on its real region: its paint point
// on it and at least its share (geography.txt's `least`) of its white pixels, at every size.
TEST(GreatBritain, TerritoriesStandOnTheirRealRegions) {
    const BuiltinMap& map = GreatBritain();
    const places::PlaceMap place{"greatbritain", &map};
    std::string error;
    const auto real =
        places::LoadRealMap(std::string(MAROVEK_PLACES_DIR) + "/greatbritain", place, &error);
    ASSERT_TRUE(real) << error;
    const std::vector<int> continentOf = places::ContinentsOf(map);
    const std::vector<double> least = places::LeastShares(real->plan, map.territories);
    for (int size = 1; size <= 3; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        const auto picture = places_test::MapPicture(map, size, &error);
        ASSERT_TRUE(picture) << error;
        const auto reference =
            places::ReferenceContinents(real->grid, size, picture->Width(), picture->Height());
        EXPECT_EQ(places::RegionMisses(reference, *picture, places::PaintedRules(place, size),
                                       continentOf, least),
                  std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace greatbritain_test
