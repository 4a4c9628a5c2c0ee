// Untying the grey knots of a map text's owner grid (maps::UntieGreyKnots): its medium picture is
// the grid pixel for pixel, its large one the grid widened.
#include "tools/mapgen/text_map_knots.h"

#include <cstddef>

#include "tools/mapgen/board_rules.h"
#include "tools/picture_rules/grey_knots.h"

namespace mapgen {
namespace {

// How far around a changed grid pixel a contact's support can change (medium pixels): its
// neighbours' white, the grey beside that, the grey pixel next to that grey; a quarter more,
// and one for the rounding, on the large picture.
constexpr int kReach = 4;
constexpr int kReachLarge = 6;

class GridKnots : public maps::KnotDrawing {
  public:
    GridKnots(OwnerGrid& grid, int territories) : grid_(grid), territories_(territories) {}

    int Width() const override { return grid_.width; }
    int Height() const override { return grid_.height; }
    int Owner(int x, int y) const override { return grid_.owner[Index(x, y)]; }
    void SetOwner(int x, int y, int territory) override { grid_.owner[Index(x, y)] = territory; }
    bool NearLane(int x, int y, int reach) const override {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (grid_.Inside(x + dx, y + dy) && Owner(x + dx, y + dy) == kLanePixel)
                    return true;
        return false;
    }

    int Pictures() const override { return 2; }
    raster::Rect Bounds(int picture) const override {
        const PictureSize board = BoardSize(SizeOf(picture));
        return raster::Rect{0, 0, board.width, board.height};
    }
    raster::Rect Around(int picture, int x, int y) const override {
        if (picture == 0)
            return raster::Rect{x - kReach, y - kReach, x + kReach + 1, y + kReach + 1};
        return raster::Rect{x * 5 / 4 - kReachLarge, y * 5 / 4 - kReachLarge,
                            x * 5 / 4 + kReachLarge + 2, y * 5 / 4 + kReachLarge + 2};
    }
    // A pixel whose eight neighbours are all its territory's, as DrawTextMap draws it.
    int WhiteAt(int picture, int x, int y) const override {
        const int o = OwnerUnder(picture, x, y);
        if (o <= 0) return 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (OwnerUnder(picture, x + dx, y + dy) != o) return 0;
        return o;
    }
    bool LandAt(int picture, int x, int y) const override { return OwnerUnder(picture, x, y) > 0; }

    std::vector<int> DrawnWhite() const override {
        return DrawTextMap(grid_, 2, territories_).white;
    }
    std::vector<PairSet> Contacts() const override {
        return {TouchingTerritories(DrawTextMap(grid_, 2, territories_)),
                TouchingTerritories(DrawTextMap(grid_, 3, territories_))};
    }

  private:
    static int SizeOf(int picture) { return picture == 0 ? 2 : 3; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(grid_.At(x, y)); }
    int OwnerUnder(int picture, int x, int y) const {
        const PictureSize board = BoardSize(SizeOf(picture));
        if (x < 0 || y < 0 || x >= board.width || y >= board.height) return 0;
        return grid_.owner[static_cast<std::size_t>(GridPixelUnder(grid_, SizeOf(picture), x, y))];
    }

    OwnerGrid& grid_;
    int territories_;
};

}  // namespace

int UntieGreyKnots(OwnerGrid& grid, int territories) {
    GridKnots knots(grid, territories);
    return maps::UntieGreyKnots(knots);
}

}  // namespace mapgen
