// How far a drawn coastline strays from the real one: every drawn coast pixel from the real
// coast, and every real coast point from the drawn coast, on the medium picture.
#pragma once

#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "tools/places/fine_grid.h"

namespace places {

// Squared Euclidean distance of every pixel of a w x h grid to the nearest pixel marked in
// `from` (a large value where none is marked).
std::vector<double> SquaredDistances(int w, int h, const std::vector<bool>& from);

// The real coast of a grid (its land as kept: dropped islands and islets aside, sea and land
// narrower than two medium pixels closed and opened): the squared distance of every fine pixel
// to it.
struct RealCoast {
    std::vector<double> toCoast;
};
RealCoast MakeRealCoast(const FineGrid& grid);

struct CoastFit {
    double drawnToReal = 0;  // the farthest drawn coast pixel from the real coast, medium pixels
    double realToDrawn = 0;  // the farthest real coast point from the drawn coast
    Vec2 worstDrawn, worstReal;  // where they stand (medium units)
    int sparedIslands = 0;       // small islands the picture sank, whose coast is not compared
};

// The drawn coast is every pixel of the medium picture that is not sea or lane beside one that
// is (or beside the picture's edge); small islands (up to 60 medium pixels) that the medium
// picture shows nothing of, being too thin for a white pixel there, are not compared.
CoastFit CompareCoasts(const FineGrid& grid, const RealCoast& real, const raster::Surface& medium,
                       raster::Colour lane);

// The fit's faults against the most it may stray, one line each (none when within).
std::vector<std::string> CoastMisses(const CoastFit& fit, double most);

}  // namespace places
