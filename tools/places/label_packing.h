// Label points of a map drawn from real divisions placed all together: every label's footprint
// (with its margin) on land its territory may stand on, none over another, those of territories
// that are not neighbours far enough apart for a third territory between, each near its anchor.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/places/real_map.h"

namespace places {

// The continents where territory `t` has no neighbour: its label keeps the room kept apart
// from their land.
std::vector<int> ShunnedContinents(const RealMap& real, int t);

// The medium pixels on which a label of `t` may stand: land of its continent (the fine pixel at
// the middle; not the units it may reach), not within the room kept apart of land of its
// shunned continents.
std::vector<bool> LabelLand(const RealMap& real, int t);

// What a drawing asks of the next packing: neighbours whose territories do not meet, drawn
// together, and territories that touch but may not, kept farther apart.
struct PackHints {
    std::vector<std::pair<int, int>> together;
    std::vector<std::pair<int, int>> apart;
    std::vector<int> movable;  // the territories whose labels may move; empty: all
};

// Label points (medium units) for territories 1..n, from `start` (one per territory), drawn
// towards `anchors` (territory, point); a deterministic annealing of `moves` moves from `seed`.
// `faults` gets the number of footprints left off their land, over another or too near one.
std::vector<std::pair<int, Vec2>> PackLabels(const PlaceMap& place, const RealMap& real,
                                             const std::vector<std::pair<int, Vec2>>& start,
                                             const std::vector<std::pair<int, Vec2>>& anchors,
                                             int moves, std::uint64_t seed, int* faults,
                                             const PackHints& hints = {});

}  // namespace places
