// The strips of an imagined map bent onto the board: continents moved whole (tapered, bowed,
// scaled, turned, shifted), then a smooth flow of the whole plane that turns, swells and shifts
// regions, so that straight rows of strips become lands of natural shapes.
#pragma once

#include <string>
#include <vector>

#include "tools/mapgen/layout.h"

namespace mapgen {

// One move line: from the plane before it to the plane after it, and back.
class Move {
  public:
    // About (cx, cy), the land `half` long along the move's axis, as `m` asks.
    Move(const MoveInputs& m, double cx, double cy, double half);
    Vec Forward(Vec p) const;
    // False where no point of the plane before lands on p.
    bool Back(Vec p, Vec* out) const;
    void Shift(double dx, double dy) { tx_ += dx, ty_ += dy; }

  private:
    double cx_, cy_, half_;
    double axisCos_, axisSin_;  // the local frame: a along the axis, b to its right
    double taper_, curvature_;
    double scale_, cos_, sin_;  // the turn after the axis is turned back
    double tx_, ty_;
};

// False, with the error, when a move names no continent of the layout, or an anchor that is not
// a neighbour of its continents' territories, is one of them, or is moved by a later line.
bool CheckMoves(const Layout& layout, std::string* error);

class BentStrips {
  public:
    // `strips`: the territory under each pixel of the strips' medium drawing, which the bent
    // strips are read from (to the nearest medium pixel: they only seed the organic drawing).
    BentStrips(const Layout& layout, const std::vector<int>& strips);
    // The territory under board point (x, y) in medium units, 0 for sea.
    int OwnerAt(double x, double y) const;
    // The territory under every pixel of the board of screen size `size`.
    std::vector<int> Owners(int size) const;

  private:
    struct Box {
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        void Add(Vec p);
    };
    Vec Forward(int continent, Vec p) const;
    bool Back(int continent, Vec p, Vec* out) const;
    Vec BeforeBends(double x, double y) const;
    // The territory of the strips' medium drawing under p, 0 off the board.
    int StripAt(Vec p) const;

    const MapInputs& inputs_;
    const std::vector<int>& continentOf_;   // per territory 1..n
    const std::vector<int>& strips_;        // the strips' medium drawing
    std::vector<std::vector<int>> chains_;  // per continent: the moves it takes, in order
    std::vector<Move> moves_;
    std::vector<int> moved_;  // the moved continents, ascending
    std::vector<Box> boxes_;  // per continent: where its moves take its land
    // The bends' flow carried backwards at the nodes of a coarse grid over the board.
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Vec> grid_;
};

}  // namespace mapgen
