// The grey of a map's pictures kept to border lines and coasts: the land drawn grey that no
// white of its territory owns is untied, whatever drawing made it.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/raster/surface.h"

namespace maps {

// A map's drawing as the untying sees it: the owner grid that it changes pixel by pixel, and the
// pictures drawn from that grid (the first one pixel for pixel).
class KnotDrawing {
  public:
    using PairSet = std::set<std::pair<int, int>>;

    virtual ~KnotDrawing() = default;

    // The owner grid: 0 for sea, else a territory (or a value below 0, a lane, that is neither).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int Owner(int x, int y) const = 0;
    virtual void SetOwner(int x, int y, int territory) = 0;
    // Whether a sea lane is drawn on grid pixel (x, y), which lies on the grid.
    virtual bool LaneAt(int x, int y) const = 0;
    // Whether a sea lane lies within `reach` grid pixels of (x, y).
    bool NearLane(int x, int y, int reach) const;
    // Whether the loose grid pixel (x, y) may go to the sea (as the first picture was drawn when
    // DrawnWhite was last asked): a drawing of real places keeps its thin capes and spits.
    virtual bool MaySink(int, int) const { return true; }

    // The pictures drawn from the grid, and the area of each (from 0, 0); by default one, the
    // grid pixel for pixel.
    virtual int Pictures() const { return 1; }
    virtual raster::Rect Bounds(int) const { return raster::Rect{0, 0, Width(), Height()}; }
    // The area of `picture` where a change of grid pixel (x, y) can change whose white lies beside
    // which grey: its neighbours' white, the grey beside that and the grey next to that grey (by
    // default kSupportReach pixels around it, as on a picture that is the grid).
    static constexpr int kSupportReach = 4;
    virtual raster::Rect Around(int, int x, int y) const {
        return raster::Rect{x - kSupportReach, y - kSupportReach, x + kSupportReach + 1,
                            y + kSupportReach + 1};
    }
    // At pixel (x, y) of `picture`, off it too (where there is sea): the territory whose white the
    // drawing's rule puts there, every piece of it (0: grey, sea or lane), and whether it is land.
    virtual int WhiteAt(int picture, int x, int y) const = 0;
    virtual bool LandAt(int picture, int x, int y) const = 0;
    // Whether each white piece of the pictures counts as claimed (by a paint point or a fill
    // seed), so that two must not join; else a territory's pieces beyond its largest are grey.
    virtual bool PiecesClaimed() const { return false; }

    // The first picture's white as it is drawn (only the pieces that count), per grid pixel.
    virtual std::vector<int> DrawnWhite() const = 0;
    // The contacts every picture shows as drawn, and how many drawing rules the pictures break:
    // the untying leaves the contacts as they were and breaks no rule more.
    virtual std::vector<PairSet> Contacts() const = 0;
    virtual int Faults() const { return 0; }
};

// The white of a drawing that draws a pixel white where its eight neighbours are all of its
// territory: the territory at (x, y), or 0. `owner(x, y)` answers 0 for sea and off the picture.
template <class OwnerAt>
int WhereAllOwn(const OwnerAt& owner, int x, int y) {
    const int o = owner(x, y);
    if (o <= 0) return 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (owner(x + dx, y + dy) != o) return 0;
    return o;
}

// Land drawn grey that is no border line: a grid pixel of a territory that no white of its own
// touches on the first picture (a piece cut off from its white by a neck too thin for white, a
// wedge too thin for any, the knot where the lines of several territories meet, a crumb drawn all
// grey). Each such pixel goes to a territory it touches, one whose white it touches first, or to
// the sea it touches, as long as every picture shows the same contacts as before and no white
// pixel of any picture turns grey; pixels beside a sea lane stay, so that every lane keeps its
// ends. Answers how many such pixels are left.
int UntieGreyKnots(KnotDrawing& drawing);

}  // namespace maps
