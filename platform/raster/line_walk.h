// The line walker: visits each pixel of a straight line, for hit tests along a line.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/raster/surface.h"

namespace raster {

// Calls `visit(x, y)` for every pixel of the line from `from` to `to` in order, stopping at the
// first pixel for which it returns false; whether it ran to the end. The start pixel is
// included, the end pixel left out (a line from a point to itself visits nothing). One pixel per
// step along the longer axis; step i's offset on the shorter axis is i * shorter / longer
// rounded to nearest, halves toward the start. Inline, with the offset kept as a running
// quotient: the hit test walks lines from dozens of labels on every click.
template <typename Visit>
bool WalkLineWhile(Point from, Point to, Visit&& visit) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t ax = std::llabs(dx);
    const std::int64_t ay = std::llabs(dy);
    const bool alongX = ax >= ay;
    const std::int64_t major = alongX ? ax : ay;
    const std::int64_t minor = alongX ? ay : ax;
    const int sMajor = (alongX ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (alongX ? dy : dx) < 0 ? -1 : 1;
    // offset = ceil((2 i minor - major) / (2 major)), held as offset * 2 major - (2 i minor -
    // major) = rest, 0 <= rest < 2 major; each step takes 2 minor <= 2 major off the rest.
    std::int64_t offset = 0;
    std::int64_t rest = major;
    for (std::int64_t i = 0; i < major; ++i) {
        const int along = static_cast<int>((alongX ? from.x : from.y) + sMajor * i);
        const int across = static_cast<int>((alongX ? from.y : from.x) + sMinor * offset);
        if (!(alongX ? visit(along, across) : visit(across, along))) return false;
        rest -= 2 * minor;
        if (rest < 0) {
            ++offset;
            rest += 2 * major;
        }
    }
    return true;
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
