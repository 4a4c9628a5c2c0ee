// Label points of a map drawn from real divisions placed all together: every label's footprint
// (with its margin) on land its territory may stand on, none over another, those of territories
// that are not neighbours far enough apart for a third territory between, each near its anchor.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tools/places/real_map.h"

namespace places {

// Label points (medium units) for territories 1..n, from `start` (one per territory), drawn
// towards `anchors` (territory, point); a deterministic annealing of `moves` moves from `seed`.
// `faults` gets the number of footprints left off their land, over another or too near one.
std::vector<std::pair<int, Vec2>> PackLabels(const PlaceMap& place, const RealMap& real,
                                             const std::vector<std::pair<int, Vec2>>& start,
                                             const std::vector<std::pair<int, Vec2>>& anchors,
                                             int moves, std::uint64_t seed, int* faults);

}  // namespace places
