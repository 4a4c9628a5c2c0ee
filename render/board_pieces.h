// The composed board's pieces for the hit test: the 8-connected areas of pixels that are no
// border, worked out again whenever the board's pixels change.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace render {

// A line that crosses no border steps from pixel to 8-adjacent pixel, so it never leaves the piece
// of its start pixel, and its end pixel lies in or beside that piece: a line whose start lies in
// none of the pieces around its end cannot be clear, and needs no walk.
class BoardPieces {
  public:
    // Piece numbers: 0 for a border pixel (IsBorderPixel) or a point off the board, else 1 to
    // 65535. Past that many pieces numbers are shared, which only lets more lines through to a
    // walk.
    using Piece = std::uint16_t;
    // The pieces (not 0) of the nine pixels at and around a point, each once.
    struct Around {
        std::array<Piece, 9> pieces{};
        std::size_t count = 0;
        bool Holds(Piece piece) const {
            for (std::size_t i = 0; i < count; ++i)
                if (pieces[i] == piece) return true;
            return false;
        }
    };

    // Follows `board`, a surface object that outlives the following: works the pieces out
    // again when it is another object than last time, or when the pixels written since (its
    // revision and written areas tell) changed which pixels are borders.
    void Follow(const raster::Surface& board);

    Piece At(std::int64_t x, std::int64_t y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return pieces_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    Around PiecesAround(raster::Point point) const;
    // How many times the pieces were worked out: what is kept from them is kept with it.
    std::uint64_t Builds() const { return builds_; }

  private:
    void Build(const raster::Surface& board);
    // Whether every pixel of `areas` is a border exactly where the pieces have one.
    bool BordersStayIn(const raster::Surface& board, const std::vector<raster::Rect>& areas) const;

    const raster::Surface* board_ = nullptr;
    std::uint64_t revision_ = 0;
    std::uint64_t builds_ = 0;
    std::int64_t width_ = 0;
    std::int64_t height_ = 0;
    std::vector<Piece> pieces_;  // row by row
};

}  // namespace render
