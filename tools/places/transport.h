// The first seeds of a map redrawn from its real divisions, taken once, offline, from its old
// drawing (outlines warped onto the board and cut into cells), so that the new territories keep
// the old ones' places and contacts.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/places/place_map.h"
#include "tools/places/real_map.h"

namespace places {

// The old territory of every fine pixel: its longitude and latitude put through the old warp
// onto the old medium board, kept where that territory's continent is the pixel's real one (or
// it may reach the pixel's unit); 0 elsewhere.
std::vector<std::int16_t> TransportOld(const RealMap& real, const CellDrawing& old);

// Seeds from the carried territories: a unit that one territory holds at least `whole` of goes
// to it whole, the others keep the carried cut; seeds stand `spacing` medium pixels apart on a
// square grid (none with spacing 0: the labels alone seed the growth). Each label point goes
// where its footprint has most room on that assignment, then all are packed together.
SeedPlan SeedsFromOld(const PlaceMap& place, const RealMap& real,
                      const std::vector<std::int16_t>& carried, double spacing, double whole);

}  // namespace places
