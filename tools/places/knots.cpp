// Untying the grey knots of a map of real places (maps::UntieGreyKnots): its one picture is the
// board pixel for pixel, drawn as Render draws it.
#include "tools/places/knots.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "tools/picture_rules/grey_knots.h"
#include "tools/places/finish.h"

namespace places {
namespace {

constexpr raster::Colour kWhitePixel = raster::Rgb(255, 255, 255);

class BoardKnots : public maps::KnotDrawing {
  public:
    // `drawn`: the board drawn as it comes (DrawBoard), where it is at hand.
    BoardKnots(Board& board, const Layout& layout, const maps::PictureRules& rules,
               std::optional<Finished> drawn)
        : board_(board),
          layout_(layout),
          rules_(rules),
          id_(board.id),
          grey_(board.grey),
          lane_(board.id.size(), false),
          drawn_(std::move(drawn)),
          sinkable_(board.id.size(), false) {
        for (const raster::Point p : LanePixels(board, layout))
            lane_[static_cast<std::size_t>(p.y) * board.width + p.x] = true;
    }

    int Width() const override { return board_.width; }
    int Height() const override { return board_.height; }
    int Owner(int x, int y) const override { return board_.At(x, y); }
    // Land that changes hands is drawn by the rule, no longer as a piece drawn all grey; given
    // back, it is drawn as it was.
    void SetOwner(int x, int y, int territory) override {
        const std::size_t i = Index(x, y);
        board_.id[i] = territory;
        board_.grey[i] = territory == id_[i] && grey_[i];
        drawn_.reset();
    }
    bool LaneAt(int x, int y) const override { return lane_[Index(x, y)]; }

    // As Render draws it (RendersWhite).
    int WhiteAt(int, int x, int y) const override {
        if (!board_.Inside(x, y)) return 0;
        const int id = board_.At(x, y);
        return id > 0 && RendersWhite(board_, x, y) ? id : 0;
    }
    bool LandAt(int, int x, int y) const override {
        return board_.Inside(x, y) && board_.At(x, y) > 0;
    }
    bool PiecesClaimed() const override { return true; }

    // Land goes to the sea only where its grey touched no white at all on the board as it came,
    // or on the rim of thick grey (beside a pixel with grey all round) where the land around
    // stays in one piece: a thin cape, spit or isthmus stays a line of coast, and a thick one
    // thins to such a line, still joined to the land it hangs on.
    bool MaySink(int x, int y) const override {
        return islet_[Index(x, y)] || (sinkable_[Index(x, y)] && LandAroundStaysWhole(x, y));
    }

    // The white of Render with the corners closed: DrawBoard's, whose lanes and greyed lakes lie
    // on the sea, where the board is drawn already.
    std::vector<int> DrawnWhite() const override {
        raster::Surface rendered;
        if (!drawn_) {
            const raster::Colour border =
                raster::Rgb(layout_.border, layout_.border, layout_.border);
            rendered = Render(board_, border);
            CloseCorners(rendered, border);
        }
        const raster::Surface& picture = drawn_ ? drawn_->picture : rendered;
        std::vector<int> white(board_.id.size(), 0);
        for (std::size_t i = 0; i < white.size(); ++i)
            if (picture.Pixels()[i] == kWhitePixel) white[i] = board_.id[i];
        FindSinkable(white);
        return white;
    }
    std::vector<PairSet> Contacts() const override {
        const auto pairs = maps::ContactPairs(Drawn().picture, rules_);
        return {PairSet(pairs.begin(), pairs.end())};
    }
    int Faults() const override {
        auto e = maps::ValidatePicture(Drawn().picture, rules_);
        for (auto& x : maps::ValidateOutlines(Drawn().picture, Drawn().outlines, rules_))
            e.push_back(x);
        return static_cast<int>(e.size());
    }

  private:
    // Whether the land among the eight neighbours of (x, y) is one 8-connected run, so that
    // sinking (x, y) cuts no land apart.
    bool LandAroundStaysWhole(int x, int y) const {
        static constexpr int kRing[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                            {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
        auto land = [&](int k) {
            const int nx = x + kRing[k % 8][0], ny = y + kRing[k % 8][1];
            return board_.Inside(nx, ny) && board_.At(nx, ny) > 0;
        };
        // Round the ring, neighbouring pixels touch, and so do two sides with one corner
        // between them: the land is one run when the sea breaks the ring at most once, not
        // counting a lone sea corner.
        int breaks = 0, sea = 0;
        for (int k = 0; k < 8; ++k) {
            if (land(k)) continue;
            ++sea;
            if (land(k + 7) && !(k % 2 == 0 && land(k + 1))) ++breaks;
        }
        return sea > 0 && (sea == 8 || breaks <= 1);
    }

    // The grey land that may go to the sea, by the picture whose white is `white`. It is asked
    // once a pass over the whole board, so it works row by row on flat grids.
    void FindSinkable(const std::vector<int>& white) const {
        const int w = board_.width, h = board_.height;
        const std::size_t n = white.size();
        std::vector<char> grey(n);
        for (std::size_t i = 0; i < n; ++i) grey[i] = board_.id[i] > 0 && white[i] == 0;
        // Thick grey: a pixel with grey all round, the board's edge counting as no grey. Three
        // in a row first, then three such rows.
        std::vector<char> row(n, 0), thick(n, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                const std::size_t i = Index(x, y);
                row[i] = grey[i - 1] && grey[i] && grey[i + 1];
            }
        for (int y = 1; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                const std::size_t i = Index(x, y);
                thick[i] = row[i - w] && row[i] && row[i + w];
            }
        // The rim of thick grey, so that it thins to a line a pass: the pixels not thick with a
        // thick one among their eight neighbours.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = Index(x, y);
                row[i] = thick[i] || (x > 0 && thick[i - 1]) || (x + 1 < w && thick[i + 1]);
            }
        sinkable_.assign(n, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = Index(x, y);
                sinkable_[i] =
                    !thick[i] && (row[i] || (y > 0 && row[i - w]) || (y + 1 < h && row[i + w]));
            }
        // Grey heaps, 8-connected, that no white touches on the board as it came: land that no
        // territory can show as its own. A heap cut off by the untying itself stays, so that a
        // cape is not lost whole for a knot at its neck.
        if (islet_.empty()) FindIslets(white, grey);
        for (std::size_t i = 0; i < n; ++i) sinkable_[i] = sinkable_[i] || islet_[i];
    }

    void FindIslets(const std::vector<int>& white, const std::vector<char>& grey) const {
        const int w = board_.width;
        islet_.assign(white.size(), false);
        std::vector<bool> seen(white.size(), false);
        std::vector<std::size_t> heap, stack;
        for (std::size_t start = 0; start < white.size(); ++start) {
            if (seen[start] || !grey[start]) continue;
            bool touchesWhite = false;
            heap.clear();
            seen[start] = true;
            stack.push_back(start);
            while (!stack.empty()) {
                const std::size_t i = stack.back();
                stack.pop_back();
                heap.push_back(i);
                const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!board_.Inside(x + dx, y + dy)) continue;
                        const std::size_t j = Index(x + dx, y + dy);
                        touchesWhite = touchesWhite || white[j] != 0;
                        if (!seen[j] && grey[j]) seen[j] = true, stack.push_back(j);
                    }
            }
            if (!touchesWhite)
                for (const std::size_t i : heap) islet_[i] = true;
        }
    }

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * board_.width + x; }
    const Finished& Drawn() const {
        if (!drawn_) {
            std::vector<std::string> ignored;
            drawn_ = DrawBoard(board_, layout_, rules_, ignored);
        }
        return *drawn_;
    }

    Board& board_;
    const Layout& layout_;
    const maps::PictureRules& rules_;
    const std::vector<int> id_;     // the board as it came
    const std::vector<bool> grey_;  // and its pieces drawn all grey
    std::vector<bool> lane_;        // the pixels its sea lanes are drawn on
    mutable std::optional<Finished> drawn_;
    mutable std::vector<bool> sinkable_;  // by the picture DrawnWhite last drew
    mutable std::vector<bool> islet_;     // grey islets of the board as it came
};

// Sea that `picture` (the board drawn) draws grey, a lake inside a territory's outline, becomes
// the land of the territory all round it. Answers whether any did.
bool FillLakes(Board& board, const raster::Surface& picture, const maps::PictureRules& rules) {
    bool filled = false;
    const int w = board.width;
    auto lake = [&](std::size_t i) {
        return board.id[i] == 0 && picture.Pixels()[i] != 0 &&
               picture.Pixels()[i] != rules.laneColour;
    };
    std::vector<bool> seen(board.id.size(), false);
    std::vector<std::size_t> pixels, stack;
    for (std::size_t start = 0; start < board.id.size(); ++start) {
        if (seen[start] || !lake(start)) continue;
        int around = 0;  // the one territory round the lake, -1 for more or the sea
        pixels.clear();
        seen[start] = true;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            pixels.push_back(i);
            const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                if (!board.Inside(x + dx, y + dy)) {
                    around = -1;
                    continue;
                }
                const std::size_t j = static_cast<std::size_t>(y + dy) * w + x + dx;
                const int t = board.id[j];
                if (t == 0 && !lake(j)) around = -1;
                if (t == 0 && lake(j) && !seen[j]) seen[j] = true, stack.push_back(j);
                if (t > 0 && around >= 0) around = around == 0 || around == t ? t : -1;
            }
        }
        if (around > 0) {
            for (const std::size_t i : pixels) board.id[i] = around;
            filled = true;
        }
    }
    return filled;
}

}  // namespace

int UntieGreyKnots(Board& board, const Layout& layout, const maps::PictureRules& rules) {
    std::vector<std::string> ignored;
    Finished drawn = DrawBoard(board, layout, rules, ignored);
    const bool filled = FillLakes(board, drawn.picture, rules);
    BoardKnots knots(board, layout, rules,
                     filled ? std::nullopt : std::optional<Finished>(std::move(drawn)));
    return maps::UntieGreyKnots(knots);
}

}  // namespace places
