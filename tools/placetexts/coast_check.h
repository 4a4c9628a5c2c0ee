// How far the drawn coast of a map of a real place strays from the real coast projected alike,
// measured both ways on the medium picture, so that no drawing can drift from the real place.
#pragma once

#include <vector>

namespace placetexts {

struct CoastMeasure {
    double drawnFromReal = 0;    // the farthest drawn coast pixel from the real coast
    double realFromDrawn = 0;    // the farthest real coast pixel from the drawn coast
    int drawnX = 0, drawnY = 0;  // where the drawn coast strays farthest
    int realX = 0, realY = 0;    // where the real coast is farthest from the drawn
    int islandsLeftOut = 0;      // real land pieces with no drawn land on them
};

// Land and sea of one picture, and the coast pixels each measure leaves aside.
struct CoastLand {
    int width = 0;
    int height = 0;
    std::vector<bool> land;
    std::vector<bool> skip;  // coast pixels here are not measured (moved land, creeks)
};

// A coast pixel is land with sea on one of its four sides (a piece of sea under 30 pixels, a lake
// or a small country no outline draws, counts as land). Every drawn coast pixel is measured
// to the nearest real one, and every real one to the nearest drawn one, except those of a real
// land piece the drawing leaves out whole (an islet drawn as sea, or an island too far from its
// territory to join it).
CoastMeasure MeasureCoast(const CoastLand& drawn, const CoastLand& real);

// Per pixel: the distance to the nearest pixel where `from` is set (exact, Euclidean); a large
// value when none is.
std::vector<double> DistanceTo(const std::vector<bool>& from, int width, int height);

}  // namespace placetexts
