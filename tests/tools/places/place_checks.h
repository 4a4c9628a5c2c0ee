// What the tests of the maps of real places share: the generated pictures read back, and the
// checks that several maps' label tables must pass alike.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "maps/map_catalogue.h"
#include "maps/map_content.h"
#include "maps/place_art.h"
#include "maps/world_art.h"
#include "platform/raster/bmp.h"
#include "tools/places/draw.h"
#include "tools/places/geo.h"
#include "tools/places/place_map.h"
#include "tools/places/region_check.h"

namespace places_test {

// The artwork data of the built-in map whose flag is `flag`; nullptr for none.
inline const maps::MapArt* PlaceArt(const bool* flag) {
    const BuiltinMap* map = BuiltinMapByFlag(flag);
    return map != nullptr ? maps::ArtOf(*map) : nullptr;
}

// The artwork data of the map a test is about: a failure, and empty data, when it has none.
inline const maps::MapArt& ExpectedArt(const bool* flag) {
    const maps::MapArt* art = PlaceArt(flag);
    EXPECT_NE(art, nullptr);
    static const maps::MapArt none{};
    return art ? *art : none;
}

// Territory t's neighbours in the content, without its empty slots.
inline std::vector<std::int32_t> NeighboursOf(const CodeMapContent& content, std::int32_t t) {
    std::vector<std::int32_t> out;
    for (const std::int32_t n : content.territories[static_cast<std::size_t>(t) - 1].neighbours)
        if (n > 0) out.push_back(n);
    return out;
}

inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The map's board picture at screen size 1..3, as the build generated it.
inline std::optional<raster::Surface> MapPicture(const BuiltinMap& map, int size,
                                                 std::string* error) {
    return raster::ReadBmp(ReadAll(std::string(MAROVEK_RES_DIR) + "/bitmaps/" +
                                   std::to_string(map.bitmaps[size - 1]) + ".bmp"),
                           error);
}

// A map whose labels the game draws at its contents' label points: every size's row is that
// point.
inline void ExpectLabelsAtContentPoints(const maps::MapArt& art, const CodeMapContent& content) {
    for (std::size_t t = 1; t <= content.territories.size(); ++t)
        for (int size = 1; size <= 3; ++size) {
            std::int32_t x = 0, y = 0;
            ASSERT_TRUE(maps::LabelRow(art, size, static_cast<std::int32_t>(t), &x, &y));
            EXPECT_EQ(x, content.territories[t - 1].x) << t;
            EXPECT_EQ(y, content.territories[t - 1].y) << t;
        }
}

// Count rows at every size; icon rows only at sizes 2 and 3, each undoing its count row.
inline void ExpectIconRowsUndoCountRows(const maps::MapArt& art) {
    for (int size = 1; size <= 3; ++size)
        EXPECT_TRUE(std::any_of(art.countOffsets.begin(), art.countOffsets.end(),
                                [&](const maps::ArtOffset& o) { return o.size == size; }))
            << size;
    std::size_t countRows23 = 0;
    for (const maps::ArtOffset& count : art.countOffsets) {
        const maps::ArtOffset* icon =
            maps::FindOffset(art.iconOffsets, count.size, count.territory);
        if (count.size == 1) {
            EXPECT_EQ(icon, nullptr) << count.territory;
            continue;
        }
        ++countRows23;
        ASSERT_NE(icon, nullptr) << count.size << " " << count.territory;
        EXPECT_EQ(icon->dx, -count.dx);
        EXPECT_EQ(icon->dy, -count.dy);
        EXPECT_EQ(icon->dyLargeFonts, -count.dyLargeFonts);
    }
    EXPECT_EQ(art.iconOffsets.size(), countRows23);
}

// The extra fill seeds: `wanted` seeds per territory, the same territories in the same order at
// every size.
inline void ExpectSeedsPerTerritory(const maps::MapArt& art,
                                    const std::map<std::int32_t, int>& wanted,
                                    bool drawingClaimsMore = false) {
    std::size_t total = 0;
    for (const auto& [territory, count] : wanted) total += static_cast<std::size_t>(count);
    const auto medium = maps::SeedsFor(art, 2);
    for (int size = 1; size <= 3; ++size) {
        const auto seeds = maps::SeedsFor(art, size);
        // A map whose drawing claims the land its border lines cut off (`islets`) has the seeds
        // of those pieces after the wanted ones, different at each size, none twice.
        if (drawingClaimsMore) {
            ASSERT_GE(seeds.size(), total) << size;
            for (std::size_t i = total; i < seeds.size(); ++i) {
                EXPECT_GT(seeds[i].territory, 0) << size << " " << i;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(seeds[j].x == seeds[i].x && seeds[j].y == seeds[i].y)
                        << size << " " << i;
            }
        } else {
            ASSERT_EQ(seeds.size(), total) << size;
        }
        std::map<std::int32_t, int> got;
        for (std::size_t i = 0; i < total; ++i) {
            ++got[seeds[i].territory];
            EXPECT_EQ(seeds[i].territory, medium[i].territory) << size << " " << i;
        }
        EXPECT_EQ(got, wanted) << size;
    }
}

// The pairs of continents (1-based, lower first) that some neighbours join.
inline std::set<std::pair<int, int>> ContinentContacts(const BuiltinMap& map,
                                                       const CodeMapContent& content) {
    std::vector<int> continentOf{0};
    for (std::size_t c = 0; c < map.continentRuns.size(); ++c)
        for (int i = 0; i < map.continentRuns[c].members; ++i)
            continentOf.push_back(static_cast<int>(c) + 1);
    std::set<std::pair<int, int>> met;
    for (std::size_t t = 1; t <= content.territories.size() && t < continentOf.size(); ++t)
        for (const std::int32_t n : content.territories[t - 1].neighbours) {
            if (n <= 0 || static_cast<std::size_t>(n) >= continentOf.size()) continue;
            const int a = continentOf[t], b = continentOf[static_cast<std::size_t>(n)];
            if (a != b) met.insert({std::min(a, b), std::max(a, b)});
        }
    return met;
}

// Each real division (a county, a prefecture, a province) of the outlines of the map in `folder`
// of MAROVEK_PLACES_DIR by the region (continent) that its layout draws it in: every division drawn
// whole, none cut by a straight line, none drawn twice and none left out. Empty when the inputs do
// not load.
inline std::map<std::string, int> WholeDivisionRegions(const std::string& folder) {
    const std::string dir = std::string(MAROVEK_PLACES_DIR) + "/" + folder;
    std::string error;
    const auto countries = places::LoadCountries(dir + "/countries.txt", &error);
    const auto layout = countries ? places::LoadLayout(dir + "/layout.txt", &error) : std::nullopt;
    EXPECT_TRUE(layout) << error;
    std::map<std::string, int> regionOf;
    if (!layout) return regionOf;
    for (const places::Part& part : layout->parts) {
        if (part.territory < places::kRegionBase) continue;
        EXPECT_TRUE(part.clip.empty()) << part.country << " is cut by a straight line";
        EXPECT_TRUE(regionOf.emplace(part.country, part.territory - places::kRegionBase).second)
            << part.country << " is drawn twice";
    }
    for (const places::Country& division : *countries)
        EXPECT_EQ(regionOf.count(division.name), 1u) << division.name << " is in no region";
    EXPECT_EQ(regionOf.size(), countries->size());
    return regionOf;
}

// Every label's footprint stands mostly on its own region's land, drawn from the same outlines and
// layout as the map's pictures (it may jut out over the sea, where its clearing makes land): a
// cell grows from its footprint, so a label standing in the next region over would draw its cell
// from the wrong divisions.
inline void ExpectLabelsOnTheirOwnRegions(const char* folder, const bool* flag) {
    const BuiltinMap* map = BuiltinMapByFlag(flag);
    ASSERT_NE(map, nullptr);
    const places::PlaceMap place{folder, map};
    std::string error;
    const auto reference = places::RegionReference::Load(MAROVEK_PLACES_DIR, place, &error);
    ASSERT_TRUE(reference) << error;
    const std::vector<int> continent = reference->At(2);
    const places::Board medium = places::Board::Blank(2);
    ASSERT_EQ(continent.size(), medium.id.size());
    const maps::MapArt* art = PlaceArt(flag);
    ASSERT_NE(art, nullptr);
    for (std::int32_t t = 1; t <= static_cast<std::int32_t>(art->labelsSize23.size()); ++t) {
        const int own = reference->ContinentOf()[static_cast<std::size_t>(t)];
        int on = 0, off = 0;
        for (const raster::Rect& r : maps::LabelFootprint(*art, 2, t, place.ShiftY(2)))
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    if (!medium.Inside(x, y)) continue;
                    const int c = continent[static_cast<std::size_t>(y) * medium.width + x];
                    if (c != 0) ++(c == own ? on : off);
                }
        EXPECT_GT(on, off) << folder << " territory " << t;
    }
}

}  // namespace places_test
