// The line walker: visits each pixel of a straight line, for hit tests along a line.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/raster/surface.h"

namespace raster {

namespace line_walk_detail {

// The walk along one axis: `along` advances each step, `across` whenever the rest runs out.
// offset = ceil((2 i minor - major) / (2 major)), held as offset * 2 major - (2 i minor - major)
// = rest, 0 <= rest < 2 major; each step takes 2 minor <= 2 major off the rest.
template <typename Visit>
bool Walk(std::int64_t along, std::int64_t across, int sAlong, int sAcross, std::int64_t major,
          std::int64_t minor, Visit&& visit) {
    std::int64_t rest = major;
    for (std::int64_t i = 0; i < major; ++i) {
        if (!visit(static_cast<int>(along), static_cast<int>(across))) return false;
        along += sAlong;
        rest -= 2 * minor;
        // Without a branch: whether the offset moves on is as good as random along most lines.
        const std::int64_t moves = rest >> 63;  // all ones when the rest ran out
        across += moves & sAcross;
        rest += moves & (2 * major);
    }
    return true;
}

}  // namespace line_walk_detail

// Calls `visit(x, y)` for every pixel of the line from `from` to `to` in order, stopping at the
// first pixel for which it returns false; whether it ran to the end. The start pixel is
// included, the end pixel left out (a line from a point to itself visits nothing). One pixel per
// step along the longer axis; step i's offset on the shorter axis is i * shorter / longer
// rounded to nearest, halves toward the start. Inline, with the offset kept as a running
// quotient, one loop for each longer axis and no branch on the offset: the hit test walks lines
// on every click, and its check against the plain lookup walks billions of steps.
template <typename Visit>
bool WalkLineWhile(Point from, Point to, Visit&& visit) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t ax = std::llabs(dx);
    const std::int64_t ay = std::llabs(dy);
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    if (ax >= ay) return line_walk_detail::Walk(from.x, from.y, sx, sy, ax, ay, visit);
    return line_walk_detail::Walk(from.y, from.x, sy, sx, ay, ax,
                                  [&](int along, int across) { return visit(across, along); });
}

// The same walk to its end.
template <typename Visit>
void WalkLine(Point from, Point to, Visit&& visit) {
    WalkLineWhile(from, to, [&](int x, int y) {
        visit(x, y);
        return true;
    });
}

}  // namespace raster
