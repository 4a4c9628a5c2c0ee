// The grey of a strips drawing (Worms, Lines II) kept to border lines and coasts: no land that no
// territory's white owns.
#pragma once

#include <vector>

#include "tools/mapgen/layout.h"
#include "tools/picture_rules/validate_picture.h"

namespace mapgen {

// The land of `owner` (the territory under each pixel of the picture of `rules.size`, 0 for sea)
// drawn grey that no white of its territory touches goes to a territory whose white it touches,
// else to the sea, else to a territory beside it, wherever the picture with the layout's lanes
// keeps its contacts and breaks no rule more (maps::UntieGreyKnots); the land beside a lane stays.
// Answers how many such pixels are left.
int UntieStripKnots(std::vector<int>& owner, const Layout& layout, const maps::PictureRules& rules);

}  // namespace mapgen
