// Surface flood fill: recolours one 4-connected area of exactly one colour.
#pragma once

#include "platform/raster/region.h"
#include "platform/raster/surface.h"

namespace raster {

// Replaces with `fill` every pixel of colour `surfaceColour` that is 4-connected (left, right,
// up, down; never diagonally) to the seed through pixels of that colour. Nothing happens when
// the seed is off the surface or not of `surfaceColour`. Returns whether any pixel changed.
// Iterative (row spans on an explicit stack), so no area is too large for it.
bool FloodFillSurface(Surface& surface, int x, int y, Colour surfaceColour, Colour fill);

// A flood fill that keeps the area it recoloured, so that the next fill from the same seed need
// not search for it: when every pixel of the kept area has the surface colour again and no pixel
// beside it has, the connected area is that same area, and it is only written. Otherwise the area
// is searched for and kept anew. Either way exactly the pixels FloodFillSurface would recolour
// are recoloured, and the answer is the same.
class FloodArea {
  public:
    bool Fill(Surface& surface, int x, int y, Colour surfaceColour, Colour fill);
    // How many fills searched for their area (for tests).
    int Searches() const { return searches_; }

  private:
    bool StillTheArea(const Surface& surface, int x, int y, Colour surfaceColour) const;

    Region area_;  // empty: nothing kept
    Point seed_;
    int width_ = 0;
    int height_ = 0;
    int searches_ = 0;
};

}  // namespace raster
