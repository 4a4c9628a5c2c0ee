// Room for the labels of a map of a real place: which territories have none, and the two ways
// the drawing makes it without a lens: an island drawn larger in its own shape, or a border with
// a large neighbour moved a little along a smooth curve.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/mapgen/text_map_land.h"

namespace placetexts {

// A label's footprint (code, count and icons) fits inside a rectangle this large, in medium
// pixels, at both picture sizes.
inline constexpr int kRoomW = 21, kRoomH = 28;

// Whether territory t's largest piece holds a kRoomW x kRoomH rectangle all of its own.
bool HasRoom(const mapgen::OwnerGrid& g, int t);

// The pixel of territory t's largest piece farthest from every pixel outside it.
std::size_t DeepestPixel(const mapgen::OwnerGrid& g, int t);

// Gives room to each territory without it, in order: an island (land that meets no other
// territory's) is drawn up to twice as large about its deepest point, its shape kept; another
// moves its border with a large neighbour (at least `largeArea` pixels, that has not moved a
// border itself) outward by a smooth bump, at most kMostBulge pixels, over no sea and beside no
// territory it does not touch. Nothing is taken within `keepClear`. Returns the territories
// still without room (they need a lens); what was done goes to `log` when given.
inline constexpr int kMostBulge = 10;
std::vector<int> MakeRoom(mapgen::OwnerGrid& g, int territories, const raster::Rect& keepClear,
                          int largeArea, std::vector<std::pair<int, std::string>>* log);

}  // namespace placetexts
