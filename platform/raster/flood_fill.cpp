// Surface flood fill: recolours one 4-connected area of exactly one colour.
#include "platform/raster/flood_fill.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/raster/fill.h"

namespace raster {
namespace {

// A run of row `y - dy` from `left` to `right` (inclusive) was filled; row y is to be explored
// above or below it.
struct Segment {
    int y;
    int left;
    int right;
    int dy;
};

// The connected area of `target` around the seed (inside the surface, of that colour), filled
// with `fill` (another colour) row run by row run; each run is noted in `runs` when given. The
// scan of each row reaches back only where a run leaks past the one it came from, so each pixel
// is read about twice.
void FillConnected(Surface& surface, int x, int y, Colour target, Colour fill,
                   std::vector<Region::RowSpan>* runs) {
    const int width = surface.Width();
    const int height = surface.Height();
    // Read through one pointer; each run is taken for writing on its own, so that the surface
    // knows where it was written.
    const Colour* const pixels = std::as_const(surface).Pixels().data();
    std::vector<Segment> stack;
    stack.reserve(64);
    auto push = [&](int row, int left, int right, int dy) {
        if (row + dy >= 0 && row + dy < height) stack.push_back({row + dy, left, right, dy});
    };
    auto fillRun = [&](int row, int left, int right) {
        FillRect(surface, Rect{left, row, right + 1, row + 1}, fill);
        if (runs != nullptr) runs->push_back({row, {left, right + 1}});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);  // popped first: row y itself, from the seed
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const Colour* line = pixels + static_cast<std::ptrdiff_t>(s.y) * width;
        int at = s.left;
        int left = at;
        if (line[at] == target) {
            while (left > 0 && line[left - 1] == target) --left;
        } else {
            while (at <= s.right && line[at] != target) ++at;
            left = at;
        }
        while (at <= s.right) {
            // A run from `left`, which holds the target colour, through `right`.
            int right = at;
            while (right + 1 < width && line[right + 1] == target) ++right;
            fillRun(s.y, left, right);
            push(s.y, left, right, s.dy);
            if (left < s.left) push(s.y, left, s.left - 1, -s.dy);
            if (right > s.right) push(s.y, s.right + 1, right, -s.dy);
            at = right + 2;  // right + 1 is of another colour
            while (at <= s.right && line[at] != target) ++at;
            left = at;
        }
    }
}

// Whether no pixel of row `line` from `left` up to `right` (exclusive) that lies outside `spans`
// (that row's spans of an area, left to right) has `colour`.
bool GapsLack(const Colour* line, int left, int right, std::span<const Region::Span> spans,
              Colour colour) {
    int at = left;
    for (const Region::Span& span : spans) {
        if (span.right <= at) continue;
        if (span.left >= right) break;
        for (; at < span.left; ++at)
            if (line[at] == colour) return false;
        at = span.right;
        if (at >= right) return true;
    }
    for (; at < right; ++at)
        if (line[at] == colour) return false;
    return true;
}

// Whether every pixel from `first` up to `last` is `colour` (no early way out, so that the
// compiler compares several at once).
bool AllOf(const Colour* first, const Colour* last, Colour colour) {
    Colour differ = 0;
    for (const Colour* p = first; p != last; ++p) differ |= *p ^ colour;
    return differ == 0;
}

}  // namespace

bool FloodFillSurface(Surface& surface, int x, int y, Colour surfaceColour, Colour fill) {
    // The invalid colour is what reads off the surface answer, so it can never be an area.
    if (surfaceColour == kInvalidColour) return false;
    if (!surface.Inside(x, y) || surface.Pixel(x, y) != surfaceColour) return false;
    if (fill == surfaceColour) return true;  // every pixel of the area already has the colour
    FillConnected(surface, x, y, surfaceColour, fill, nullptr);
    return true;
}

// The kept area was the connected area of the seed, so it is connected and holds the seed. If
// all its pixels have the colour, it lies within the seed's connected area now; if no pixel
// beside it has the colour, that area cannot reach past it: the two are the same.
bool FloodArea::StillTheArea(const Surface& surface, int x, int y, Colour colour) const {
    if (area_.Empty() || seed_ != Point{x, y} || surface.Width() != width_ ||
        surface.Height() != height_)
        return false;
    const Colour* const pixels = surface.Pixels().data();
    auto row = [&](int at) { return pixels + static_cast<std::ptrdiff_t>(at) * width_; };
    const Rect& bounds = area_.Bounds();
    std::span<const Region::Span> above;  // no spans above the top row
    std::span<const Region::Span> here = area_.RowSpans(bounds.top);
    for (int at = bounds.top; at < bounds.bottom; ++at) {
        const std::span<const Region::Span> below = area_.RowSpans(at + 1);
        const Colour* line = row(at);
        for (const Region::Span& span : here) {
            if (!AllOf(line + span.left, line + span.right, colour)) return false;
            if (span.left > 0 && line[span.left - 1] == colour) return false;
            if (span.right < width_ && line[span.right] == colour) return false;
            if (at > 0 && !GapsLack(row(at - 1), span.left, span.right, above, colour))
                return false;
            if (at + 1 < height_ && !GapsLack(row(at + 1), span.left, span.right, below, colour))
                return false;
        }
        above = here;
        here = below;
    }
    return true;
}

bool FloodArea::Fill(Surface& surface, int x, int y, Colour surfaceColour, Colour fill) {
    if (surfaceColour == kInvalidColour) return false;
    if (!surface.Inside(x, y) || surface.Pixel(x, y) != surfaceColour) return false;
    if (fill == surfaceColour) return true;
    if (StillTheArea(surface, x, y, surfaceColour)) {
        // Taken for writing once for the whole area: FillRegion, taking each run apart, makes a
        // redraw markedly slower.
        std::vector<Colour>& pixels = surface.PixelsIn(area_.Bounds());
        const Rect& bounds = area_.Bounds();
        for (int at = bounds.top; at < bounds.bottom; ++at) {
            Colour* line = pixels.data() + static_cast<std::ptrdiff_t>(at) * width_;
            for (const Region::Span& span : area_.RowSpans(at))
                std::fill(line + span.left, line + span.right, fill);
        }
        return true;
    }
    ++searches_;
    std::vector<Region::RowSpan> runs;
    FillConnected(surface, x, y, surfaceColour, fill, &runs);
    area_ = Region::FromSpans(std::move(runs));
    seed_ = {x, y};
    width_ = surface.Width();
    height_ = surface.Height();
    return true;
}

}  // namespace raster
