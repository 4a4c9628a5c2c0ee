// Polygon regions filled by the even-odd rule, for clipping fills to a territory's outline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/raster/surface.h"

namespace raster {

// The pixels inside a closed polygon under the even-odd (alternate) rule. A pixel belongs to
// the region when its centre (x + 0.5, y + 0.5) lies inside; vertices are whole numbers, so a
// centre never lies on an edge's end and every pixel is decided exactly, without rounding.
// A polygon with an edge along a rectangle's sides therefore covers exactly the half-open
// rectangle.
class Region {
  public:
    struct Span {
        int left = 0;   // first pixel inside
        int right = 0;  // first pixel outside
    };

    // Coordinates beyond this magnitude make no region (nothing a board could hold).
    static constexpr int kCoordinateLimit = 32767;

    // One span of one row.
    struct RowSpan {
        int y = 0;
        Span span;
    };

    Region() = default;
    // Fewer than 3 points, coordinates beyond the limit, or no enclosed pixel: an empty region.
    static Region FromPolygon(const std::vector<Point>& points);
    static Region FromPolygon(const Point* points, int count);
    // The pixels of `spans`, in any order; spans of one row must neither overlap nor touch, and
    // rows must lie within the coordinate limit. Empty spans are left out.
    static Region FromSpans(std::vector<RowSpan> spans);

    bool Empty() const { return bounds_.Empty(); }
    // The smallest rectangle holding every pixel of the region; empty for an empty region.
    const Rect& Bounds() const { return bounds_; }
    bool Contains(int x, int y) const;
    // The spans of row y, left to right, disjoint and not touching.
    std::span<const Span> RowSpans(int y) const {
        const long index = static_cast<long>(y) - top_;
        if (index < 0 || index + 1 >= static_cast<long>(rowStarts_.size())) return {};
        const auto i = static_cast<std::size_t>(index);
        return std::span<const Span>(spans_).subspan(rowStarts_[i],
                                                     rowStarts_[i + 1] - rowStarts_[i]);
    }

  private:
    // Every row's spans one after another in one array, so that a region is two allocations
    // however tall it is: row top_ + i holds spans_[rowStarts_[i]] up to spans_[rowStarts_[i + 1]].
    int top_ = 0;
    std::vector<Span> spans_;
    std::vector<std::uint32_t> rowStarts_;
    Rect bounds_;
};

// Fills the region's pixels with `colour`, clipped to the surface.
void FillRegion(Surface& surface, const Region& region, Colour colour);

}  // namespace raster
