// Vertical two-colour gradients, optionally clipped to a region.
#include "platform/raster/gradient.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/fill.h"

namespace raster {
namespace {

// Linear blend rounded to nearest, over span = rows - 1 steps; e.g. top 0, bottom 255, rows 3, row
// 1: (0 + 255 + 1) / 2 = 128. The products are taken in 64 bits, so tall gradients do not
// overflow.
int Channel(int top, int bottom, int row, int rows) {
    const std::int64_t span = rows - 1;
    return static_cast<int>((top * (span - row) + std::int64_t{bottom} * row + span / 2) / span);
}

}  // namespace

Colour GradientRowColour(Colour top, Colour bottom, int row, int rows) {
    // A single row, or none, would make span zero: it takes the top colour, and both end rows get
    // their colours exactly.
    if (rows <= 1 || row <= 0) return top;
    if (row >= rows - 1) return bottom;
    return Rgb(Channel(RedOf(top), RedOf(bottom), row, rows),
               Channel(GreenOf(top), GreenOf(bottom), row, rows),
               Channel(BlueOf(top), BlueOf(bottom), row, rows));
}

void GradientFillV(Surface& surface, const Rect& rect, Colour top, Colour bottom,
                   const Region* clip) {
    Rect area = Intersect(rect, surface.Bounds());
    if (clip != nullptr) area = Intersect(area, clip->Bounds());
    if (area.Empty()) return;
    // The area counts as written once, not span by span.
    std::vector<Colour>& pixels = surface.PixelsIn(area);
    auto fill = [&](int y, int left, int right, Colour c) {
        if (left < right)
            FillPixels(pixels.data() + static_cast<std::ptrdiff_t>(y) * surface.Width() + left,
                       static_cast<std::size_t>(right - left), c);
    };
    for (int y = area.top; y < area.bottom; ++y) {
        // Rows are placed by the unclipped rect, so a gradient cut by the surface or the clip
        // shows the same colours it would whole.
        const Colour c = GradientRowColour(top, bottom, y - rect.top, rect.Height());
        if (clip == nullptr) {
            fill(y, area.left, area.right, c);
            continue;
        }
        // Each clip span is narrowed to the area; one left empty is skipped by fill.
        for (const Region::Span& span : clip->RowSpans(y))
            fill(y, std::max(span.left, area.left), std::min(span.right, area.right), c);
    }
}

}  // namespace raster
