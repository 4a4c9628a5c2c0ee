// Polygon regions filled by the even-odd rule, for clipping fills to a territory's outline.
#include "platform/raster/region.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/raster/fill.h"

namespace raster {
namespace {

struct Edge {
    // Kept in 64 bits so that the products in CrossingBoundary cannot overflow.
    std::int64_t x0, y0, x1, y1;  // y0 < y1
};

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {  // b > 0
    // Division truncates toward zero, so a negative numerator is negated, divided and negated
    // back: -3 / 2 gives -(3 / 2) = -1 = ceil(-1.5).
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The first pixel whose centre lies at or right of the edge's crossing with row y's centre
// line: the crossing is x0 + (y + 0.5 - y0) * dx / dy, kept as an exact fraction.
int CrossingBoundary(const Edge& e, int y) {
    const std::int64_t dy = e.y1 - e.y0;
    const std::int64_t dx = e.x1 - e.x0;
    const std::int64_t numerator = 2 * e.x0 * dy + (2 * std::int64_t{y} + 1 - 2 * e.y0) * dx;
    // Pixel x qualifies when x + 0.5 >= crossing, i.e. x >= (numerator - dy) / (2 dy); e.g. a
    // vertical edge at x = 3 gives ceil(2.5) = 3, so pixel 3 (centre 3.5) qualifies and pixel 2
    // does not.
    return static_cast<int>(CeilDiv(numerator - dy, 2 * dy));
}

// Appends row boundaries, sorted, as spans: each pair from the left encloses pixels, and pairs
// that meet or overlap make one span.
void AppendRow(std::vector<int>& boundaries, std::vector<Region::Span>& spans) {
    std::sort(boundaries.begin(), boundaries.end());
    const std::size_t rowStart = spans.size();
    for (std::size_t i = 0; i + 1 < boundaries.size(); i += 2) {
        const Region::Span span{boundaries[i], boundaries[i + 1]};
        if (span.right <= span.left) continue;
        // Only spans of this row are merged (past rowStart), so pairs that meet become one span
        // and the row's spans stay disjoint and apart.
        if (spans.size() > rowStart && spans.back().right >= span.left)
            spans.back().right = std::max(spans.back().right, span.right);
        else
            spans.push_back(span);
    }
}

}  // namespace

Region Region::FromPolygon(const std::vector<Point>& points) {
    return FromPolygon(points.data(), static_cast<int>(points.size()));
}

Region Region::FromPolygon(const Point* points, int count) {
    Region region;
    if (points == nullptr || count < 3) return region;
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % count];
        // One vertex past the limit makes the whole polygon empty, level edges included.
        for (const Point& p : {a, b})
            if (std::llabs(std::int64_t{p.x}) > kCoordinateLimit ||
                std::llabs(std::int64_t{p.y}) > kCoordinateLimit)
                return region;
        if (a.y == b.y) continue;  // a level edge never crosses a row's centre line
        edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y} : Edge{b.x, b.y, a.x, a.y});
    }
    if (edges.empty()) return region;
    // Sorting by top lets each row admit its new edges through `next` in one pass.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    std::int64_t bottom = 0;
    for (const Edge& e : edges) bottom = std::max(bottom, e.y1);

    region.top_ = static_cast<int>(edges.front().y0);
    region.rowStarts_.reserve(static_cast<std::size_t>(bottom - region.top_) + 1);
    // Row i's spans end at rowStarts_[i + 1], so the array starts with 0 and gains one entry per
    // row, empty rows too.
    region.rowStarts_.push_back(0);
    std::vector<const Edge*> active;
    std::vector<int> boundaries;
    std::size_t next = 0;
    Rect bounds{0, 0, 0, 0};
    for (int y = region.top_; y < bottom; ++y) {
        // Row centres are y + 0.5, so an edge crosses exactly the rows y0 <= y < y1; ended edges
        // leave before new ones join.
        std::erase_if(active, [y](const Edge* e) { return e->y1 <= y; });
        while (next < edges.size() && edges[next].y0 <= y) active.push_back(&edges[next++]);
        boundaries.clear();
        for (const Edge* e : active) boundaries.push_back(CrossingBoundary(*e, y));
        const std::size_t rowStart = region.spans_.size();
        AppendRow(boundaries, region.spans_);
        region.rowStarts_.push_back(static_cast<std::uint32_t>(region.spans_.size()));
        if (region.spans_.size() == rowStart) continue;
        // A row's spans are sorted, so its first and last give its extent; the bounds' top stays
        // at the first non-empty row and their bottom follows the last.
        const Rect rowBox{region.spans_[rowStart].left, y, region.spans_.back().right, y + 1};
        bounds = bounds.Empty() ? rowBox
                                : Rect{std::min(bounds.left, rowBox.left), bounds.top,
                                       std::max(bounds.right, rowBox.right), y + 1};
    }
    // With no enclosed pixel the bounds stay empty, so Empty() is true though rows were recorded.
    region.bounds_ = bounds;
    return region;
}

Region Region::FromSpans(std::vector<RowSpan> spans) {
    Region region;
    std::erase_if(spans, [](const RowSpan& s) { return s.span.right <= s.span.left; });
    if (spans.empty()) return region;
    // Sorted by row then left, each row's spans land in order; they are not merged here, hence the
    // rule that they neither overlap nor touch.
    std::sort(spans.begin(), spans.end(), [](const RowSpan& a, const RowSpan& b) {
        return a.y != b.y ? a.y < b.y : a.span.left < b.span.left;
    });
    region.top_ = spans.front().y;
    const int bottom = spans.back().y + 1;
    region.spans_.reserve(spans.size());
    region.rowStarts_.reserve(static_cast<std::size_t>(bottom - region.top_) + 1);
    region.rowStarts_.push_back(0);
    // Top and bottom come from the first and last rows; left and right are widened over every span
    // below.
    Rect bounds{spans.front().span.left, region.top_, spans.front().span.right, bottom};
    std::size_t next = 0;
    for (int y = region.top_; y < bottom; ++y) {
        for (; next < spans.size() && spans[next].y == y; ++next) {
            region.spans_.push_back(spans[next].span);
            bounds.left = std::min(bounds.left, spans[next].span.left);
            bounds.right = std::max(bounds.right, spans[next].span.right);
        }
        // A row with no spans repeats the last index and so reads as empty.
        region.rowStarts_.push_back(static_cast<std::uint32_t>(region.spans_.size()));
    }
    region.bounds_ = bounds;
    return region;
}

bool Region::Contains(int x, int y) const {
    for (const Span& span : RowSpans(y))
        if (x >= span.left && x < span.right) return true;
    return false;
}

void FillRegion(Surface& surface, const Region& region, Colour colour) {
    const Rect area = Intersect(region.Bounds(), surface.Bounds());
    // Rows are limited to the surface; FillRect clips each span sideways and takes its own pixels,
    // counting one write per span.
    for (int y = area.top; y < area.bottom; ++y)
        for (const Region::Span& span : region.RowSpans(y))
            FillRect(surface, Rect{span.left, y, span.right, y + 1}, colour);
}

}  // namespace raster
