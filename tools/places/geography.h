// The inputs of a map of real places drawn from its real divisions: geography.txt (units,
// projection, continents, growth settings) and seeds.txt (label points and territory seeds).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/places/geo.h"
#include "tools/places/place_map.h"
#include "tools/places/projection.h"

namespace places {

// Units moved together by a distance in kilometres (an inset of a remote island group).
struct Inset {
    Vec2 byKm;
    std::vector<std::string> units;
};

struct RealPlan {
    std::string unitsFile = "units.txt";  // beside geography.txt
    Projection projection;
    // The medium-picture box the kept land (insets aside) is fitted into, one scale both ways,
    // centred: left, top, right, bottom.
    std::array<double, 4> frame{0, 0, 954, 632};
    int fine = 3;  // fine pixels per medium pixel
    std::vector<std::string> dropUnits;
    std::vector<std::array<double, 4>> dropBoxes;  // rings whose middle lies inside are left out
    std::vector<Inset> insets;
    double islet = 8;  // islands smaller than this (medium pixels) are sea
    double coast = 3;  // the drawn coast keeps this near the real one (medium pixels)
    // The growth: noise wavelength (medium pixels), amplitude (share of a step's cost), seed;
    // the cost of crossing a unit border (medium pixels); the room between territories that are
    // not neighbours (medium pixels); the sea it crosses to islands (medium pixels).
    double noiseWave = 30, noiseAmount = 0.5;
    int noiseSeed = 1;
    double unitBorder = 20;
    double apart = 6;
    std::vector<std::tuple<int, int, double>> farther;  // `farther a b room`: more room for a pair
    double hop = 4;
    std::vector<std::pair<int, int>> lanes;
    int border = 64, lane = 176, labelMargin = 2;  // greys and the room around labels (`style`)
    // The share of a territory's land that stands in its real region (`least <share>`), and
    // lower shares for named territories (`least <territory> <share>`).
    double least = 0.9;
    std::vector<std::pair<int, double>> leastOf;
    // Territories that may also claim land of units of another continent, within `reachWidth`
    // medium pixels of their own continent's land.
    std::vector<std::pair<int, std::string>> reach;
    double reachWidth = 8;
    std::vector<std::vector<std::string>> continents;  // 1-based, element 0 unused
    CellPlan art;  // the label-table lines: count, size1dy, size3, narrow, icons
};

std::optional<RealPlan> LoadRealPlan(const std::string& path, std::string* error);

// A territory's label point and seeds, in medium units.
struct SeedPlan {
    std::vector<std::pair<int, Vec2>> labels;
    std::vector<std::pair<int, Vec2>> seeds;
};

std::optional<SeedPlan> LoadSeeds(const std::string& path, std::string* error);
// The seed file's lines for `seeds` (labels, then seeds by territory), under `header`.
std::string SeedsText(const SeedPlan& seeds, const std::string& header);

}  // namespace places
