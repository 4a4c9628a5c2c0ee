// Owner grids for the tests of the maps of real places: a grid of sea, and rectangles of land.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/mapgen/text_map_land.h"

namespace place_grids {

inline mapgen::OwnerGrid Sea(int w, int h) {
    return mapgen::OwnerGrid{w, h, std::vector<int>(static_cast<std::size_t>(w * h), 0)};
}

inline void Paint(mapgen::OwnerGrid& g, const raster::Rect& r, int owner) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            g.owner[static_cast<std::size_t>(g.At(x, y))] = owner;
}

}  // namespace place_grids
