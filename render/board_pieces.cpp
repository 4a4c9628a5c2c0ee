// The board's pieces: stretches of each row that are no border, joined with the stretches of
// the row above that touch them (diagonally too), then numbered pixel by pixel.
#include "render/board_pieces.h"

#include <algorithm>

#include "core/model/board_picture.h"

namespace render {
namespace {

// Territories and backgrounds come in stretches of one colour: each stretch is judged once.
class BorderJudge {
  public:
    bool IsBorder(raster::Colour c) {
        if (c != judged_) {
            judged_ = c;
            border_ = IsBorderPixel(c);
        }
        return border_;
    }

  private:
    raster::Colour judged_ = raster::kInvalidColour;
    bool border_ = true;
};

// A row's stretch of pixels that are no border, [left, right), and the run it joins: the runs
// of a piece are a tree, whose root is its first run.
struct Run {
    std::int32_t left;
    std::int32_t right;
    std::uint32_t parent;
};

std::uint32_t Root(std::vector<Run>& runs, std::uint32_t run) {
    while (runs[run].parent != run) {
        runs[run].parent = runs[runs[run].parent].parent;
        run = runs[run].parent;
    }
    return run;
}

}  // namespace

void BoardPieces::Follow(const raster::Surface& board) {
    if (board_ == &board && revision_ == board.Revision()) return;
    // The pieces change only where a pixel became a border or stopped being one: a territory
    // painted again in another colour, with its count and icon, mostly leaves them as they were.
    if (board_ != &board || width_ != board.Width() || height_ != board.Height() ||
        !BordersStayIn(board, board.WrittenSince(revision_))) {
        Build(board);
        ++builds_;
    }
    board_ = &board;
    revision_ = board.Revision();
}

bool BoardPieces::BordersStayIn(const raster::Surface& board,
                                const std::vector<raster::Rect>& areas) const {
    BorderJudge judge;
    const raster::Colour* pixels = board.Pixels().data();
    for (const raster::Rect& area : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            for (std::size_t i = row + area.left; i < row + area.right; ++i)
                if (judge.IsBorder(pixels[i]) != (pieces_[i] == 0)) return false;
        }
    }
    return true;
}

BoardPieces::Around BoardPieces::PiecesAround(raster::Point point) const {
    Around around;
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            const Piece piece = At(point.x + dx, point.y + dy);
            if (piece != 0 && !around.Holds(piece)) around.pieces[around.count++] = piece;
        }
    }
    return around;
}

void BoardPieces::Build(const raster::Surface& board) {
    const int width = board.Width();
    const int height = board.Height();
    width_ = width;
    height_ = height;
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowStarts(static_cast<std::size_t>(height) + 1, 0);
    BorderJudge judge;
    const raster::Colour* pixels = board.Pixels().data();
    for (int y = 0; y < height; ++y) {
        const raster::Colour* row = pixels + static_cast<std::size_t>(y) * width;
        // The row above's runs, from the first that may still touch a run of this row.
        std::uint32_t next = y > 0 ? rowStarts[static_cast<std::size_t>(y) - 1] : 0;
        const std::uint32_t aboveEnd = rowStarts[static_cast<std::size_t>(y)] =
            static_cast<std::uint32_t>(runs.size());
        for (int x = 0; x < width;) {
            while (x < width && judge.IsBorder(row[x])) ++x;
            if (x == width) break;
            const int left = x;
            while (x < width && !judge.IsBorder(row[x])) ++x;
            const auto run = static_cast<std::uint32_t>(runs.size());
            runs.push_back({left, x, run});
            // The runs above that touch [left - 1, x] join it; the smaller number stays the root,
            // so that a root is numbered before every run under it.
            while (next < aboveEnd && runs[next].right < left) ++next;
            for (std::uint32_t a = next; a < aboveEnd && runs[a].left <= x; ++a) {
                const std::uint32_t r = Root(runs, a), own = Root(runs, run);
                if (r != own) runs[std::max(r, own)].parent = std::min(r, own);
            }
        }
    }
    rowStarts[static_cast<std::size_t>(height)] = static_cast<std::uint32_t>(runs.size());
    pieces_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Each root's piece number, given when its run (the first of its piece) is reached.
    std::vector<Piece> numbers(runs.size(), 0);
    std::uint32_t count = 0;
    for (int y = 0; y < height; ++y) {
        Piece* row = pieces_.data() + static_cast<std::size_t>(y) * width;
        for (std::uint32_t i = rowStarts[static_cast<std::size_t>(y)];
             i < rowStarts[static_cast<std::size_t>(y) + 1]; ++i) {
            const std::uint32_t root = Root(runs, i);
            if (root == i) numbers[i] = static_cast<Piece>(1 + count++ % 65535);
            std::fill(row + runs[i].left, row + runs[i].right, numbers[root]);
        }
    }
}

}  // namespace render
