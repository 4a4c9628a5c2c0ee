// Whether the territories of a finished picture stand within their real regions: a reference
// map of the continents' real units, projected alike, against each territory's white pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/picture_rules/validate_picture.h"
#include "tools/places/fine_grid.h"

namespace places {

// The continent of every pixel of the board at screen size 1..3 (0 at sea), sampled from the
// fine grid's units.
std::vector<int> ReferenceContinents(const FineGrid& grid, int size, int width, int height);

// One line for every territory (paint points and fill seeds of `rules` name its pieces) whose
// white pixels stand less than `least` (per territory) on its continent (continentOf, per
// territory) of the reference map, or whose paint point stands off it.
std::vector<std::string> RegionMisses(const std::vector<int>& reference,
                                      const raster::Surface& picture,
                                      const maps::PictureRules& rules,
                                      const std::vector<int>& continentOf,
                                      const std::vector<double>& least);

}  // namespace places
