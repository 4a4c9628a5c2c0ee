// China's continents drawn from its real provinces: where its cities fall, and which provinces
// are cut between two continents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "maps/place_art.h"
#include "tools/places/draw.h"
#include "tools/places/geo.h"

namespace china_test {
namespace {

using places::Vec2;

// The medium board of China's continents (territory 1000 + continent) as its layout places its
// provinces, and the warp that places them.
struct Continents {
    places::Layout layout;
    places::Warp warp;
    places::Board board;
    std::string error;

    Continents() {
        const std::string dir = std::string(MAROVEK_PLACES_DIR) + "/china";
        const auto countries = places::LoadCountries(dir + "/countries.txt", &error);
        const auto loaded = places::LoadLayout(dir + "/layout.txt", &error);
        if (!countries || !loaded) return;
        layout = *loaded;
        std::vector<Vec2> from, to;
        for (const auto& [geo, placed] : layout.controls) from.push_back(geo), to.push_back(placed);
        if (!warp.Fit(from, to)) {
            error = "no warp";
            return;
        }
        const auto shapes = places::BuildShapes(*countries, layout, warp, &error);
        const maps::MapArt none{};
        board = places::Rasterise(shapes, layout, none, {}, 2, false, 0);
    }

    // The continent at a point given in degrees (0: sea, or outside the board).
    int At(double lon, double lat) const {
        const Vec2 p = warp.Map(Vec2{lon, lat});
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (!board.Inside(x, y)) return 0;
        const int id = board.At(x, y);
        return id >= places::kRegionBase ? id - places::kRegionBase : 0;
    }
};

const Continents& China() {
    static const Continents c;
    return c;
}

// Each continent stands where the province of its name and its neighbours stand: the cities
// below lie in the continent of their province (Hailar in Inner Mongolia's eastern leagues, Alxa
// Left Banner in the west, Yan'an in Shaanxi's north).
TEST(China, CitiesLieInTheContinentsOfTheirProvinces) {
    const Continents& china = China();
    ASSERT_TRUE(china.error.empty()) << china.error;
    struct City {
        const char* name;
        double lon, lat;
        int continent;
    } const cities[] = {
        {"Harbin", 126.6, 45.8, 1},   {"Changchun", 125.3, 43.9, 1}, {"Shenyang", 123.4, 41.8, 1},
        {"Hailar", 119.7, 49.2, 1},   {"Beijing", 116.4, 39.9, 2},   {"Hohhot", 111.7, 40.8, 2},
        {"Taiyuan", 112.5, 37.9, 2},  {"Yan'an", 109.5, 36.6, 2},    {"Jinan", 117.0, 36.7, 3},
        {"Qingdao", 120.4, 36.1, 3},  {"Nanjing", 118.8, 32.1, 4},   {"Xi'an", 108.9, 34.3, 4},
        {"Wuhan", 114.3, 30.6, 4},    {"Changsha", 112.9, 28.2, 4},  {"Ganzhou", 114.9, 25.8, 4},
        {"Hangzhou", 120.2, 30.3, 4}, {"Guangzhou", 113.3, 23.1, 5}, {"Nanning", 108.4, 22.8, 5},
        {"Guiyang", 106.7, 26.6, 5},  {"Fuzhou", 119.3, 26.1, 5},    {"Haikou", 110.3, 20.0, 5},
        {"Chengdu", 104.1, 30.7, 6},  {"Chongqing", 106.5, 29.6, 6}, {"Lanzhou", 103.8, 36.1, 7},
        {"Xining", 101.8, 36.6, 7},   {"Golmud", 94.9, 36.4, 7},     {"Yinchuan", 106.3, 38.5, 7},
        {"Bayanhot", 105.7, 38.8, 7}, {"Urumqi", 87.6, 43.8, 8},     {"Kashgar", 76.0, 39.5, 8},
        {"Lhasa", 91.1, 29.7, 9},     {"Kunming", 102.7, 25.0, 9},
    };
    for (const City& c : cities) EXPECT_EQ(china.At(c.lon, c.lat), c.continent) << c.name;
}

// The continents meet along province borders: every province lies in one continent, save the
// two that the neighbours ask to cut (Inner Mongolia between three, Shaanxi between two). The
// board numbers a pixel's division by the order of its province's first part in the layout.
TEST(China, EveryProvinceLiesInOneContinentSaveTheTwoCut) {
    const Continents& china = China();
    ASSERT_TRUE(china.error.empty()) << china.error;
    std::vector<std::string> provinces;
    for (const places::Part& part : china.layout.parts) {
        bool known = false;
        for (const std::string& p : provinces) known = known || p == part.country;
        if (!known) provinces.push_back(part.country);
    }
    std::map<std::string, std::set<int>> continents;
    for (std::size_t i = 0; i < china.board.id.size(); ++i) {
        const int id = china.board.id[i], division = china.board.division[i];
        if (id < places::kRegionBase || division <= 0) continue;
        ASSERT_LE(static_cast<std::size_t>(division), provinces.size());
        continents[provinces[static_cast<std::size_t>(division) - 1]].insert(id -
                                                                             places::kRegionBase);
    }
    EXPECT_EQ(continents.size(), 31u);  // every province but the Paracel Islands
    for (const auto& [province, in] : continents) {
        const std::size_t want = province == "Inner_Mongol" ? 3 : province == "Shaanxi" ? 2 : 1;
        EXPECT_EQ(in.size(), want) << province;
    }
    EXPECT_EQ(continents["Inner_Mongol"], (std::set<int>{1, 2, 7}));
    EXPECT_EQ(continents["Shaanxi"], (std::set<int>{2, 4}));
}

// Where a province is cut, the continents' border wanders like a real one instead of running
// straight (the layout writes the cuts with cuts.py).
TEST(China, TheCutsThroughProvincesWander) {
    const Continents& china = China();
    ASSERT_TRUE(china.error.empty()) << china.error;
    const places::Board& b = china.board;
    struct Cut {
        int a, b;         // the continents either side
        double lon, lat;  // a point of the province cut
        bool northSouth;  // the way the cut runs
    } const cuts[] = {
        {1, 2, 119.0, 44.0, true}, {2, 7, 106.5, 41.0, true}, {2, 4, 109.0, 35.5, false}};
    for (const Cut& cut : cuts) {
        const Vec2 at = china.warp.Map(Vec2{cut.lon, cut.lat});
        const int division =
            b.division[static_cast<std::size_t>(at.y) * b.width + static_cast<std::size_t>(at.x)];
        // Pixels of `a` beside `b` within the province, by their place along the cut.
        std::map<int, std::vector<double>> across;
        for (int y = 1; y + 1 < b.height; ++y)
            for (int x = 1; x + 1 < b.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * b.width + x;
                if (b.id[i] != places::kRegionBase + cut.a || b.division[i] != division) continue;
                for (const std::size_t j : {i + 1, i - 1, i + b.width, i - b.width})
                    if (b.id[j] == places::kRegionBase + cut.b && b.division[j] == division) {
                        across[cut.northSouth ? y : x].push_back(cut.northSouth ? x : y);
                        break;
                    }
            }
        // Where the border crosses a row (column) once, it bends: the place across at a step
        // differs from the mean of those six steps before and after by more than a pixel and a
        // half, at many steps (a straight cut only where it meets the province's border).
        std::map<int, double> line;
        for (const auto& [along, crossing] : across)
            if (crossing.back() - crossing.front() <= 3)
                line[along] = (crossing.front() + crossing.back()) / 2;
        ASSERT_GE(line.size(), 24u) << cut.a << "|" << cut.b;
        int straying = 0;
        for (const auto& [along, place] : line) {
            const auto before = line.find(along - 6), after = line.find(along + 6);
            if (before == line.end() || after == line.end()) continue;
            straying += std::abs(place - (before->second + after->second) / 2) > 1.5 ? 1 : 0;
        }
        EXPECT_GE(straying, 4) << cut.a << "|" << cut.b;
    }
}

}  // namespace
}  // namespace china_test
