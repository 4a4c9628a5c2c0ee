// Untying the grey knots of a map text's owner grid (maps::UntieGreyKnots): its medium picture is
// the grid pixel for pixel, its large one the grid widened.
#include "tools/mapgen/text_map_knots.h"

#include <cstddef>
#include <optional>

#include "tools/mapgen/board_rules.h"
#include "tools/picture_rules/grey_knots.h"

namespace mapgen {
namespace {

// How far around a changed grid pixel a contact's support can change on the large picture: the
// medium's reach a quarter more, and one for the rounding.
constexpr int kReachLarge = 6;

class GridKnots : public maps::KnotDrawing {
  public:
    GridKnots(OwnerGrid& grid, int territories) : grid_(grid), territories_(territories) {}

    int Width() const override { return grid_.width; }
    int Height() const override { return grid_.height; }
    int Owner(int x, int y) const override { return grid_.owner[Index(x, y)]; }
    void SetOwner(int x, int y, int territory) override {
        grid_.owner[Index(x, y)] = territory;
        medium_.reset();
    }
    bool LaneAt(int x, int y) const override { return Owner(x, y) == kLanePixel; }

    int Pictures() const override { return 2; }
    raster::Rect Bounds(int picture) const override {
        const PictureSize board = BoardSize(SizeOf(picture));
        return raster::Rect{0, 0, board.width, board.height};
    }
    raster::Rect Around(int picture, int x, int y) const override {
        if (picture == 0) return KnotDrawing::Around(picture, x, y);
        return raster::Rect{x * 5 / 4 - kReachLarge, y * 5 / 4 - kReachLarge,
                            x * 5 / 4 + kReachLarge + 2, y * 5 / 4 + kReachLarge + 2};
    }
    // A pixel whose eight neighbours are all its territory's, as DrawTextMap draws it.
    int WhiteAt(int picture, int x, int y) const override {
        return maps::WhereAllOwn([&](int nx, int ny) { return OwnerUnder(picture, nx, ny); }, x, y);
    }
    bool LandAt(int picture, int x, int y) const override { return OwnerUnder(picture, x, y) > 0; }

    std::vector<int> DrawnWhite() const override { return Medium().white; }
    std::vector<PairSet> Contacts() const override {
        return {TouchingTerritories(Medium()),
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
    // The medium picture, drawn once for each state of the grid it is asked of.
    const TextDrawing& Medium() const {
        if (!medium_) medium_ = DrawTextMap(grid_, 2, territories_);
        return *medium_;
    }

    OwnerGrid& grid_;
    int territories_;
    mutable std::optional<TextDrawing> medium_;
};

}  // namespace

int UntieGreyKnots(OwnerGrid& grid, int territories) {
    GridKnots knots(grid, territories);
    return maps::UntieGreyKnots(knots);
}

}  // namespace mapgen
