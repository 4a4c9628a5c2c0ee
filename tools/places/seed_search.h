// The offline search that repairs a map's seeds and label points until its drawing keeps every
// rule: each round draws the map, reads its faults and makes the repairs they call for.
#pragma once

#include <cstdint>

#include "tools/places/real_map.h"

namespace places {

// The seeds of `real` repaired for at most `rounds` rounds (a round's repairs drawn at random
// from `seed`); the seeds of the drawing with the fewest faults, `faults` set to their count.
// Each round's faults are reported on stderr.
SeedPlan SearchSeeds(const PlaceMap& place, RealMap real, int rounds, std::uint64_t seed,
                     std::size_t* faults);

}  // namespace places
