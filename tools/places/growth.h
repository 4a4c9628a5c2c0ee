// Territories grown over a map's real land on the fine grid: from their seeds and label
// footprints, by the cheapest paths under smooth noise, dearer across a unit's border, inside
// their continent, and never within reach of a territory that is not their neighbour.
#pragma once

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "tools/places/fine_grid.h"

namespace places {

struct GrowthRules {
    std::vector<int> continentOf;              // per territory 1..n, element 0 unused
    std::vector<std::vector<int>> neighbours;  // per territory 1..n, the map's table
    std::vector<std::vector<int>>
        reachUnits;  // per territory: units of other continents it may claim
    // In fine pixels: the noise's wavelength, the cost of crossing a unit border, the room
    // between territories that are not neighbours and the sea crossed to an island.
    double noiseWave = 90, noiseAmount = 0.5;
    int noiseSeed = 1;
    double unitBorder = 60;
    double apart = 18;
    // Pairs kept farther apart than that (fine pixels): where the territory between them is a
    // strip that must stay wide at the small size.
    std::vector<std::tuple<int, int, double>> farther;
    double hop = 12;
    double smallGap = 9;  // fine pixels: a gap smaller than this goes to its neighbours
    // Per territory: the continents where it has no neighbour (a bit each); per fine pixel: the
    // continents with land within the room kept apart (Chebyshev), so that a territory keeps
    // off the land beside continents it may not meet.
    std::vector<std::uint64_t> shunned;
    std::vector<std::uint64_t> nearContinents;
    // Per fine pixel: the continents with land within `reachWidth` fine pixels, so that a
    // territory reaching into another continent's unit keeps to a strip beside its own.
    double reachWidth = 24;
    std::vector<std::uint64_t> reachContinents;
};

// The rules' shunned and nearContinents from their table and the grid.
void MarkContinentRoom(const FineGrid& grid, GrowthRules& rules);

// A fine pixel given to a territory before the growth: a seed or part of a label's footprint.
struct FineClaim {
    int territory = 0;
    std::size_t pixel = 0;
};

struct Growth {
    std::vector<std::int16_t> owner;     // per fine pixel: the territory, 0 for sea or none
    std::vector<std::size_t> unclaimed;  // land that no territory could claim
};

// `fixed` claims (label footprints) are taken as they are, also where they jut into the sea;
// seeds only where their territory may stand. Islands that no seed reaches go whole to the
// territory of the nearest land within the hop that may have them. The same inputs give the same
// result.
Growth Grow(const FineGrid& grid, const GrowthRules& rules, std::span<const FineClaim> fixed,
            std::span<const FineClaim> seeds);

// The territories owning land within the room kept apart of fine pixel `i` that are not `t`'s
// neighbours: what keeps `t` off it.
std::vector<int> Blockers(const FineGrid& grid, const GrowthRules& rules,
                          const std::vector<std::int16_t>& owner, int t, std::size_t i);

// Whether territory `t` may stand on fine pixel `i`: land of its continent or of a unit it may
// reach, not within the room kept apart of a continent where it has no neighbour.
bool MayStand(const FineGrid& grid, const GrowthRules& rules, int t, std::size_t i);

}  // namespace places
