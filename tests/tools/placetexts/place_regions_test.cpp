// The map texts of real places side by side with a reference of their real regions, drawn from
// the same inputs: every territory of the shipped pictures stands on its own continent's region.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "maps/place_texts.h"
#include "platform/raster/bmp.h"
#include "tools/places/region_check.h"
#include "tools/placetexts/place_text_map.h"

namespace {

// What each map's pictures measure at both sizes, held a little under: the share of its white
// pixels that every territory has on its continent's region, how far a paint point may stand off
// it, and the territories known to reach over, with their own share.
struct TextRow {
    const char* name;
    double least;
    int reach;
    std::vector<std::pair<int, double>> over;
};

const TextRow kRows[] = {
    // Measured: 91.6% (Belgium) but for the small countries the drawing gives room to over their
    // neighbours (the Netherlands 78.2%, Slovenia 80.9%, Moldova 80.6%) and Cyprus, drawn up to
    // twice as large (29.1%); labels 7 pixels off (Cyprus).
    {"Europe2", 0.91, 7, {{13, 0.78}, {22, 0.80}, {33, 0.80}, {43, 0.29}}},
    // Measured: 92.3% but for the islands drawn larger (the Caribbean 41.8%, the British Isles
    // 43.9%, Madagascar 31.7%, Japan 37.5%, Indonesia 85.9%, the Philippines 28.8%, New
    // Zealand 56.2%); labels 6 pixels off (the Philippines).
    {"WorldII",
     0.92,
     6,
     {{10, 0.41}, {18, 0.43}, {33, 0.31}, {51, 0.37}, {52, 0.85}, {53, 0.28}, {57, 0.56}}},
    {"Ireland", 0.97, 0, {}},  // measured 97.6%
    // Measured 92.4%: its regions are the cells around each subject's seat and towns (the
    // inputs hold no outline of the subjects), as are Romania's and France's.
    {"Russia", 0.92, 0, {}},
    {"africa", 0.99, 0, {}},   // measured 99.6%
    {"USA", 0.98, 0, {}},      // measured 98.9%
    {"Romania", 0.99, 0, {}},  // measured 100.0%
    // Measured 90.4% but for Versailles (89.0%), whose land reaches over its region's edge.
    {"France", 0.90, 0, {{28, 0.88}}},
};

std::optional<raster::Surface> Picture(const std::string& file, std::string* error) {
    std::ifstream in(std::filesystem::path(MAROVEK_RES_DIR) / "mapfiles" / file, std::ios::binary);
    return raster::ReadBmp({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                           error);
}

TEST(PlaceTextRegions, TerritoriesStandOnTheirRealRegions) {
    for (const TextRow& row : kRows) {
        SCOPED_TRACE(row.name);
        std::string error;
        const std::string folder = std::string(MAROVEK_PLACETEXTS_DIR) + "/" + row.name;
        const auto inputs = placetexts::LoadPlaceInputs(folder, &error);
        ASSERT_TRUE(inputs) << error;
        const auto outlines = placetexts::LoadPlaceOutlines(folder, *inputs, &error);
        ASSERT_TRUE(outlines) << error;
        const auto reference = placetexts::PlaceReference(*inputs, *outlines, &error);
        ASSERT_TRUE(reference) << error;
        const MapTextContent* text = PlaceTextContent(row.name);
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(placetexts::TextTerritories(*text).size(), inputs->territories.size());
        std::vector<int> continentOf{0};
        for (const placetexts::PlaceTerritory& t : inputs->territories)
            continentOf.push_back(t.continent);
        std::vector<double> least(continentOf.size(), row.least);
        for (const auto& [t, share] : row.over) least.at(static_cast<std::size_t>(t)) = share;
        for (const auto& [size, file] : {std::pair{2, ".bmp"}, std::pair{3, "_2.bmp"}}) {
            SCOPED_TRACE("size " + std::to_string(size));
            const auto picture = Picture(std::string(row.name) + file, &error);
            ASSERT_TRUE(picture) << error;
            const maps::PictureRules rules = placetexts::TextPaintRules(*text, size);
            const std::vector<int> regions =
                placetexts::ReferenceContinents(*reference, *inputs, size);
            EXPECT_EQ(places::RegionMisses(regions, *picture, rules, continentOf, least, row.reach),
                      std::vector<std::string>{});
        }
    }
}

}  // namespace
