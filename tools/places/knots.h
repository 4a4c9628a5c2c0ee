// The grey of a map of real places kept to border lines and coasts at one screen size.
#pragma once

#include "tools/picture_rules/validate_picture.h"
#include "tools/places/draw.h"
#include "tools/places/geo.h"

namespace places {

// Each pixel of the board that the picture would draw grey with no white of its territory beside
// it (a thin cape or neck, the knot where borders meet, a piece drawn all grey because it hangs
// on its territory by a border line) goes to a territory whose white it touches, else to the
// sea, else to a territory beside it, wherever the picture keeps its contacts, every white pixel
// of the others and every rule it keeps (maps::UntieGreyKnots); the land beside the layout's sea
// lanes stays. Answers how many such pixels are left.
int UntieGreyKnots(Board& board, const Layout& layout, const maps::PictureRules& rules);

}  // namespace places
