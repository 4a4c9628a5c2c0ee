// Untying the grey knots of a strips drawing (maps::UntieGreyKnots): its one picture is the owner
// grid pixel for pixel, drawn as DrawOwnerGrid draws it.
#include "tools/mapgen/strip_knots.h"

#include <cstddef>

#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/drawing.h"
#include "tools/picture_rules/grey_knots.h"

namespace mapgen {
namespace {

// How far around a changed pixel a contact's support can change: its neighbours' white, the
// grey beside that, the grey pixel next to that grey.
constexpr int kSupportReach = 4;

class StripKnots : public maps::KnotDrawing {
  public:
    StripKnots(std::vector<int>& owner, const Layout& layout, const maps::PictureRules& rules)
        : owner_(owner), layout_(layout), rules_(rules) {
        const PictureSize board = BoardSize(rules.size);
        width_ = board.width;
        height_ = board.height;
        const Drawing d = Drawn();
        lane_.assign(owner.size(), false);
        for (std::size_t i = 0; i < lane_.size(); ++i)
            lane_[i] = d.picture.Pixels()[i] == kLaneGrey;
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int Owner(int x, int y) const override { return owner_[Index(x, y)]; }
    void SetOwner(int x, int y, int territory) override { owner_[Index(x, y)] = territory; }
    bool NearLane(int x, int y, int reach) const override {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (Inside(x + dx, y + dy) && lane_[Index(x + dx, y + dy)]) return true;
        return false;
    }

    int Pictures() const override { return 1; }
    raster::Rect Bounds(int) const override { return raster::Rect{0, 0, width_, height_}; }
    raster::Rect Around(int, int x, int y) const override {
        return raster::Rect{x - kSupportReach, y - kSupportReach, x + kSupportReach + 1,
                            y + kSupportReach + 1};
    }
    // A pixel whose eight neighbours are all its territory's, on the picture.
    int WhiteAt(int, int x, int y) const override {
        if (!Inside(x, y)) return 0;
        const int o = Owner(x, y);
        if (o <= 0) return 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!Inside(x + dx, y + dy) || Owner(x + dx, y + dy) != o) return 0;
        return o;
    }
    bool LandAt(int, int x, int y) const override { return Inside(x, y) && Owner(x, y) > 0; }

    std::vector<int> DrawnWhite() const override {
        return DrawOwnerGrid(owner_, rules_.size, layout_.territories).white;
    }
    std::vector<PairSet> Contacts() const override {
        const auto pairs = maps::ContactPairs(Drawn().picture, rules_);
        return {PairSet(pairs.begin(), pairs.end())};
    }
    int Faults() const override {
        return static_cast<int>(maps::ValidatePicture(Drawn().picture, rules_).size());
    }

  private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Drawing Drawn() const {
        Drawing d = DrawOwnerGrid(owner_, rules_.size, layout_.territories);
        DrawLanes(d, layout_);
        return d;
    }

    std::vector<int>& owner_;
    const Layout& layout_;
    const maps::PictureRules& rules_;
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> lane_;  // the pixels the lanes are drawn on, as the grid came
};

}  // namespace

int UntieStripKnots(std::vector<int>& owner, const Layout& layout,
                    const maps::PictureRules& rules) {
    StripKnots knots(owner, layout, rules);
    return maps::UntieGreyKnots(knots);
}

}  // namespace mapgen
