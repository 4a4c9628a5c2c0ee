// The grey of a map text's pictures kept to border lines and coasts: no land that no territory's
// white owns.
#pragma once

#include "tools/mapgen/text_map_draw.h"

namespace mapgen {

// Land drawn grey but no border line: a pixel of a territory that touches no white of its own (a
// piece cut off from its white by a neck too thin for white, a wedge too thin for any, the knot
// where the lines of several territories meet). Each such pixel goes to a territory it touches,
// one whose white it touches first, or to the sea it touches, as long as both pictures show the
// same contacts as before; pixels beside a sea lane stay, so that every lane keeps its ends.
// Answers how many loose pixels are left.
int UntieGreyKnots(OwnerGrid& grid, int territories);

}  // namespace mapgen
