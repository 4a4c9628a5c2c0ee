// Where the outlines of a map of a real place fall on the medium picture: the projection, the
// fit into the map's box, lenses and moved land, the rings filled into a grid of land, and that
// land cut into territories along real regions or around points.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/placetexts/coast_check.h"
#include "tools/placetexts/place_text_map.h"

namespace placetexts {

// Land still to be cut into cells or regions is kCellLand minus its `land` outline's index.
inline constexpr int kCellLand = -10;

// Albers equal-area conic, Miller, Mercator or plate carree of the inputs; y grows to the south.
places::Vec2 Project(const PlaceInputs& in, places::Vec2 lonLat);
// True when p lies inside the convex polygon (either orientation) or no polygon is given.
bool InsideConvex(const places::Ring& polygon, places::Vec2 p);
// The polygon with a point every quarter degree along its edges, so that it bends as the
// projection bends the lines of latitude.
places::Ring Densified(const places::Ring& polygon);
places::Vec2 Middle(const places::Ring& ring);

// The move of the inputs whose box holds `at` (degrees), or none.
const PlaceInputs::Move* MoveOf(const PlaceInputs& in, places::Vec2 at);
places::Vec2 Moved(const PlaceInputs::Move& move, places::Vec2 lonLat);

// Rings in degrees, each with its box, asked whether they hold a point (even-odd).
class RingSet {
  public:
    explicit RingSet(std::vector<places::Ring> rings);
    bool Holds(places::Vec2 p) const;
    const std::vector<places::Ring>& Rings() const { return rings_; }

  private:
    std::vector<places::Ring> rings_;
    std::vector<std::array<double, 4>> boxes_;  // west, south, east, north
};

// Projected points onto the medium picture: fitted into the inputs' box, then pushed by the
// lenses and fitted again, so that the lenses push nothing out of the box.
class BoardFit {
  public:
    BoardFit(const PlaceInputs& in, const std::vector<places::Vec2>& frame);
    places::Vec2 Board(places::Vec2 projected) const;  // as drawn
    places::Vec2 Real(places::Vec2 projected) const;   // the same fit without the lenses

  private:
    places::Vec2 Fitted(places::Vec2 projected) const;
    places::Vec2 Lensed(places::Vec2 fitted) const;  // through the lenses set so far
    const PlaceInputs& in_;
    double scale_ = 1, refit_ = 1;
    places::Vec2 offset_, reshift_;
    std::vector<places::Vec2> lenses_;
};

// A ring the map draws, projected, with the territory it fills.
struct DrawnRing {
    int territory = 0;  // 0: land to be cut into cells or regions
    int land = 0;       // which `land` outline
    places::Ring ring;  // where it is drawn (moved when a move takes it)
    places::Ring real;  // where it really is
    bool moved = false;
};

// The rings the map draws as they fall on the picture: where drawn, or where they really are.
struct BoardRings {
    const std::vector<DrawnRing>* rings;
    const RingSet* drop;                                // degrees: land left out
    std::function<places::Vec2(places::Vec2)> toBoard;  // projected -> medium units
    bool drawn;                                         // else where they really are
};

// The rings filled into a grid of the medium picture: each territory's outlines, then the land
// to be cut where no territory is, cut to the clip polygon, the dropped land left out.
mapgen::OwnerGrid Rasterise(const PlaceInputs& in, const BoardRings& rings);

// Cuts the land along the real regions of each territory (`regions`, projected): land outside
// every region goes to the nearest.
void CutRegions(mapgen::OwnerGrid& g, const std::vector<std::vector<places::Ring>>& regions,
                const BoardFit& fit);
// Cuts the land into cells around each cell territory's points; the reason when it cannot.
std::string CutCells(const PlaceInputs& in, const BoardFit& fit, mapgen::OwnerGrid& g);

// The land of a grid for the coast measure: the coast beside a creek (within two pixels) and
// the moved land are left aside.
CoastLand CoastOfGrid(const mapgen::OwnerGrid& g, const std::vector<bool>& creek,
                      const BoardRings& rings);

}  // namespace placetexts
