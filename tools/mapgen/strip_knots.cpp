// Untying the grey knots of a strips drawing (maps::UntieGreyKnots): its one picture is the owner
// grid pixel for pixel, drawn as DrawOwnerGrid draws it.
#include "tools/mapgen/strip_knots.h"

#include <cstddef>
#include <optional>

#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/drawing.h"
#include "tools/picture_rules/grey_knots.h"

namespace mapgen {
namespace {

class StripKnots : public maps::KnotDrawing {
  public:
    StripKnots(std::vector<int>& owner, const Layout& layout, const maps::PictureRules& rules)
        : owner_(owner), layout_(layout), rules_(rules) {
        const PictureSize board = BoardSize(rules.size);
        width_ = board.width;
        height_ = board.height;
        const Drawing& d = Drawn();
        lane_.assign(owner.size(), false);
        for (std::size_t i = 0; i < lane_.size(); ++i)
            lane_[i] = d.picture.Pixels()[i] == kLaneGrey;
    }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int Owner(int x, int y) const override { return owner_[Index(x, y)]; }
    void SetOwner(int x, int y, int territory) override {
        owner_[Index(x, y)] = territory;
        drawn_.reset();
    }
    bool LaneAt(int x, int y) const override { return lane_[Index(x, y)]; }

    // A pixel whose eight neighbours are all its territory's, on the picture.
    int WhiteAt(int, int x, int y) const override {
        return maps::WhereAllOwn([&](int nx, int ny) { return Inside(nx, ny) ? Owner(nx, ny) : 0; },
                                 x, y);
    }
    bool LandAt(int, int x, int y) const override { return Inside(x, y) && Owner(x, y) > 0; }

    // The lanes lie on the sea: the drawing's white is DrawOwnerGrid's.
    std::vector<int> DrawnWhite() const override { return Drawn().white; }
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
    // The picture with its lanes, drawn once for each state of the grid it is asked of.
    const Drawing& Drawn() const {
        if (!drawn_) {
            drawn_ = DrawOwnerGrid(owner_, rules_.size, layout_.territories);
            DrawLanes(*drawn_, layout_);
        }
        return *drawn_;
    }

    std::vector<int>& owner_;
    const Layout& layout_;
    const maps::PictureRules& rules_;
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> lane_;  // the pixels the lanes are drawn on, as the grid came
    mutable std::optional<Drawing> drawn_;
};

}  // namespace

int UntieStripKnots(std::vector<int>& owner, const Layout& layout,
                    const maps::PictureRules& rules) {
    StripKnots knots(owner, layout, rules);
    return maps::UntieGreyKnots(knots);
}

}  // namespace mapgen
