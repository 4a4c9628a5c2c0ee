// Rasterising a map's real divisions on the fine grid of its projection.
#include "tools/places/fine_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "platform/raster/region.h"
#include "tools/places/coast_check.h"

namespace places {
namespace {

// Projects a map's kept real units into kilometres and rasterises them on a grid `factor` times
// finer than the medium board in each direction, where each fine pixel holds a unit index or -1
// for sea. KeptUnits checks the plan's continents, dropped units and insets, and it returns
// projected, shifted rings with their areas. BuildFineGrid fits the land that stays in place into
// the plan's frame and paints rings largest unit first. It then closes narrow sea, opens narrow
// land and clears small islets, in that order. The FineGrid conversions map between
// longitude/latitude, medium coordinates and fine indices, undoing a unit's inset shift, and
// LandPieces lists the land that remains, largest piece first.
struct KeptUnit {
    std::string name;
    int continent = 0;
    std::vector<Ring> rings;  // kilometres, insets moved
    Vec2 moved;
    double area = 0;  // square kilometres
};

// Shoelace formula, taken as an absolute value so that clockwise and counter-clockwise rings count
// the same. The units are those of the ring's points (square kilometres once projected).
double RingArea(const Ring& ring) {
    double a = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2& p = ring[i];
        const Vec2& q = ring[(i + 1) % ring.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

// Tests the mean of the ring's vertices, not its area centroid, against a box read as {minX, minY,
// maxX, maxY} with inclusive edges. A ring is dropped only when that mean point falls inside.
bool InBox(const Ring& ring, const std::array<double, 4>& box) {
    Vec2 mid;
    for (const Vec2& p : ring) mid = Vec2{mid.x + p.x, mid.y + p.y};
    mid = Vec2{mid.x / ring.size(), mid.y / ring.size()};
    return mid.x >= box[0] && mid.x <= box[2] && mid.y >= box[1] && mid.y <= box[3];
}

// The kept units, projected, with their continents; empty with `error` set on a fault.
std::vector<KeptUnit> KeptUnits(const std::vector<Country>& units, const RealPlan& plan,
                                std::string* error) {
    // Continent indices start at 1, and a name listed under two continents is an error rather than
    // a silent overwrite.
    std::map<std::string, int> continent;
    for (std::size_t c = 1; c < plan.continents.size(); ++c)
        for (const std::string& name : plan.continents[c]) {
            if (!continent.emplace(name, static_cast<int>(c)).second) {
                *error = "unit " + name + " stands in two continents";
                return {};
            }
        }
    // When a unit appears in several insets, the last inset's shift wins.
    std::map<std::string, Vec2> moved;
    for (const Inset& inset : plan.insets)
        for (const std::string& name : inset.units) moved[name] = inset.byKm;
    std::vector<KeptUnit> kept;
    for (const Country& unit : units) {
        if (std::find(plan.dropUnits.begin(), plan.dropUnits.end(), unit.name) !=
            plan.dropUnits.end())
            continue;
        const auto c = continent.find(unit.name);
        if (c == continent.end()) {
            *error = "unit " + unit.name + " is in no continent and not dropped";
            return {};
        }
        // Units with no inset keep a zero shift, and BuildFineGrid reads a zero shift as land that
        // stays in place.
        KeptUnit k{unit.name, c->second, {}, moved.count(unit.name) ? moved[unit.name] : Vec2{}};
        for (const Ring& ring : unit.rings) {
            if (std::any_of(plan.dropBoxes.begin(), plan.dropBoxes.end(),
                            [&](const auto& box) { return InBox(ring, box); }))
                continue;
            Ring km;
            for (const Vec2& p : ring) {
                // The shift is added in projected kilometres after projection, so the area below
                // already includes the shift, which leaves it unchanged.
                const Vec2 q = plan.projection.Forward(p);
                km.push_back(Vec2{q.x + k.moved.x, q.y + k.moved.y});
            }
            k.area += RingArea(km);
            k.rings.push_back(std::move(km));
        }
        kept.push_back(std::move(k));
    }
    // Every name a continent lists must be a kept unit or a dropped one. This catches misspelt
    // names that the loop above would never meet.
    for (const auto& [name, c] : continent)
        if (std::none_of(kept.begin(), kept.end(),
                         [&name = name](const KeptUnit& k) { return k.name == name; }))
            if (std::find(plan.dropUnits.begin(), plan.dropUnits.end(), name) ==
                plan.dropUnits.end()) {
                *error = "continent " + std::to_string(c) + " names " + name + ", no unit";
                return {};
            }
    return kept;
}

// Every sea pixel that `fill` picks becomes land of the unit of the nearest land pixel (by
// steps to the eight neighbours, the first reached in scan order).
template <class Pick>
void FillFromNearest(FineGrid& grid, Pick fill) {
    std::vector<std::size_t> queue;
    // `near` starts as a copy of the grid, and the queue starts with every land pixel in scan
    // order. Breadth-first steps to the eight neighbours then give each sea pixel the unit that
    // reaches it first, so ties go to the land pixel earlier in scan order.
    std::vector<std::int16_t> near = grid.unit;
    for (std::size_t i = 0; i < grid.unit.size(); ++i)
        if (grid.unit[i] >= 0) queue.push_back(i);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::size_t i = queue[head];
        const int x = static_cast<int>(i % grid.width), y = static_cast<int>(i / grid.width);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!grid.Inside(x + dx, y + dy)) continue;
                const std::size_t j = grid.Index(x + dx, y + dy);
                if (near[j] < 0) near[j] = near[i], queue.push_back(j);
            }
    }
    // Filling happens only after the search has finished, so pixels filled here never act as
    // sources for one another.
    for (std::size_t i = 0; i < grid.unit.size(); ++i)
        if (grid.unit[i] < 0 && fill(i)) grid.unit[i] = near[i];
}

// Sea that does not reach the picture's edge (4-connected): the slivers where two files'
// outlines do not meet, and inlets closed at the mouth.
std::vector<bool> EnclosedSea(const FineGrid& grid) {
    // Flood from every sea pixel on the picture's border through 4-connected sea. Sea left
    // unreached is enclosed, so a diagonal gap between land pixels does not count as an opening.
    std::vector<bool> open(grid.unit.size(), false);
    std::vector<std::size_t> stack;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if ((x == 0 || y == 0 || x == grid.width - 1 || y == grid.height - 1) &&
                grid.unit[grid.Index(x, y)] < 0)
                open[grid.Index(x, y)] = true, stack.push_back(grid.Index(x, y));
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        const int x = static_cast<int>(i % grid.width), y = static_cast<int>(i / grid.width);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (!grid.Inside(x + dx, y + dy)) continue;
            const std::size_t j = grid.Index(x + dx, y + dy);
            if (!open[j] && grid.unit[j] < 0) open[j] = true, stack.push_back(j);
        }
    }
    std::vector<bool> enclosed(grid.unit.size(), false);
    for (std::size_t i = 0; i < enclosed.size(); ++i) enclosed[i] = grid.unit[i] < 0 && !open[i];
    return enclosed;
}

// Sea narrower than two medium pixels (a strait, the upper reach of an estuary) becomes land:
// the picture cannot show it. A morphological closing of the land, then enclosed sea filled.
void CloseNarrowSea(FineGrid& grid) {
    // `factor` fine pixels make one medium pixel, so r2 is the square of one medium pixel's width
    // measured in fine pixels.
    const double r2 = static_cast<double>(grid.factor) * grid.factor;
    std::vector<bool> land(grid.unit.size());
    for (std::size_t i = 0; i < land.size(); ++i) land[i] = grid.unit[i] >= 0;
    const auto toLand = SquaredDistances(grid.width, grid.height, land);
    std::vector<bool> far(land.size());
    // `far` is sea lying more than one medium pixel from land, which is the land grown by that
    // radius and then inverted.
    for (std::size_t i = 0; i < far.size(); ++i) far[i] = toLand[i] > r2;
    const auto toFar = SquaredDistances(grid.width, grid.height, far);
    // Sea within one medium pixel of `far` stays sea, and the rest becomes land, which completes
    // the closing. For example, with factor 4, a strait 6 fine pixels wide has no pixel more than
    // 4 from land, so it has no `far` sea and fills.
    FillFromNearest(grid, [&](std::size_t i) { return toFar[i] > r2; });
    const auto enclosed = EnclosedSea(grid);
    // Closing can seal inlets, so a second pass fills the sea that no longer reaches the edge,
    // each pixel taking its nearest unit.
    FillFromNearest(grid, [&](std::size_t i) { return enclosed[i]; });
}

// Land narrower than two medium pixels (a spit, a thin cape) becomes sea: the picture could only
// draw it as a grey whisker. A morphological opening of the land.
void OpenNarrowLand(FineGrid& grid) {
    // Runs after CloseNarrowSea in BuildFineGrid, so straits are filled before spits are removed.
    const double r2 = static_cast<double>(grid.factor) * grid.factor;
    std::vector<bool> sea(grid.unit.size());
    for (std::size_t i = 0; i < sea.size(); ++i) sea[i] = grid.unit[i] < 0;
    const auto toSea = SquaredDistances(grid.width, grid.height, sea);
    std::vector<bool> core(sea.size());
    for (std::size_t i = 0; i < core.size(); ++i) core[i] = toSea[i] > r2;
    const auto toCore = SquaredDistances(grid.width, grid.height, core);
    // Land more than one medium pixel from the core (land lying deeper than that radius from sea)
    // becomes sea. The pixel only loses its unit and is not reassigned to any other.
    for (std::size_t i = 0; i < grid.unit.size(); ++i)
        if (toCore[i] > r2) grid.unit[i] = -1;
}

}  // namespace

Vec2 FineGrid::ToMedium(Vec2 lonLat) const {
    const Vec2 km = projection.Forward(lonLat);
    // Medium y grows downward, so projected north (larger km.y) is subtracted from origin.y.
    return Vec2{origin.x + km.x * scale, origin.y - km.y * scale};
}

Vec2 FineGrid::ToLonLat(Vec2 medium) const {
    return projection.Inverse(Vec2{(medium.x - origin.x) / scale, (origin.y - medium.y) / scale});
}

Vec2 FineGrid::LonLatOf(std::size_t i) const {
    // Rings were shifted by their unit's inset after projection, so the shift is removed before
    // inverting. Sea pixels have no unit and are not shifted.
    const Vec2 moved = unit[i] >= 0 ? insetKm[unit[i]] : Vec2{};
    // Uses the fine pixel's centre in medium units. For example, with factor 4, fine column 9
    // gives 9.5 / 4 = 2.375.
    const Vec2 m{(static_cast<double>(i % width) + 0.5) / factor,
                 (static_cast<double>(i / width) + 0.5) / factor};
    return projection.Inverse(
        Vec2{(m.x - origin.x) / scale - moved.x, (origin.y - m.y) / scale - moved.y});
}

std::size_t FineGrid::FineIndexOf(Vec2 medium) const {
    // Points outside the picture are clamped to the nearest edge pixel rather than rejected.
    const int x = std::clamp(static_cast<int>(std::floor(medium.x * factor)), 0, width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(medium.y * factor)), 0, height - 1);
    return Index(x, y);
}

FineGrid BuildFineGrid(const std::vector<Country>& units, const RealPlan& plan, int mediumWidth,
                       int mediumHeight, std::string* error) {
    FineGrid grid;
    std::vector<KeptUnit> kept = KeptUnits(units, plan, error);
    // An empty result comes either from a KeptUnits fault, whose message is kept, or from a plan
    // that keeps no unit.
    if (kept.empty()) {
        if (error->empty()) *error = "no unit kept";
        return grid;
    }
    // One scale fitting the land that stays in place into the frame, centred there.
    Vec2 lo{1e18, 1e18}, hi{-1e18, -1e18};
    // Inset units are left out of the bounds, so a far-off moved unit does not shrink the scale.
    for (const KeptUnit& k : kept) {
        if (k.moved.x != 0 || k.moved.y != 0) continue;
        for (const Ring& r : k.rings)
            for (const Vec2& p : r) {
                lo = Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
    }
    const auto& f = plan.frame;
    // `frame` is read as {left, top, right, bottom} in medium pixels, and the scale is the smaller
    // of the two axis fits. For example, a frame 800 × 600 and land 2000 × 1000 km give min(0.4,
    // 0.6) = 0.4 medium pixels per km.
    grid.scale = std::min((f[2] - f[0]) / (hi.x - lo.x), (f[3] - f[1]) / (hi.y - lo.y));
    // Puts the land box's centre at the frame's centre. The y term is added because ToMedium
    // subtracts km.y.
    grid.origin = Vec2{(f[0] + f[2]) / 2 - (lo.x + hi.x) / 2 * grid.scale,
                       (f[1] + f[3]) / 2 + (lo.y + hi.y) / 2 * grid.scale};
    grid.projection = plan.projection;
    grid.factor = plan.fine;
    grid.width = mediumWidth * plan.fine;
    grid.height = mediumHeight * plan.fine;
    grid.unit.assign(static_cast<std::size_t>(grid.width) * grid.height, -1);

    // Larger units first: an enclave (a city inside its county's ring) is drawn over its host.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const KeptUnit& a, const KeptUnit& b) { return a.area > b.area; });
    // Unit indices follow name order, independent of the area-based drawing order. `indexOf` maps
    // a position in `kept` to that index, which also indexes unitNames, continentOf and insetKm.
    std::vector<std::size_t> order(kept.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return kept[a].name < kept[b].name; });
    std::vector<int> indexOf(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        indexOf[order[i]] = static_cast<int>(i);
        grid.unitNames.push_back(kept[order[i]].name);
        grid.continentOf.push_back(kept[order[i]].continent);
        grid.insetKm.push_back(kept[order[i]].moved);
    }
    // Fine pixels per kilometre: the medium scale times `factor`, with the origin also scaled to
    // fine pixels.
    const double s = grid.scale * grid.factor;
    for (std::size_t k = 0; k < kept.size(); ++k)
        for (const Ring& ring : kept[k].rings) {
            std::vector<raster::Point> points;
            for (const Vec2& p : ring)
                points.push_back(raster::Point{
                    static_cast<int>(std::lround(grid.origin.x * grid.factor + p.x * s)),
                    static_cast<int>(std::lround(grid.origin.y * grid.factor - p.y * s))});
            const auto region = raster::Region::FromPolygon(points);
            if (region.Empty()) continue;
            const auto& b = region.Bounds();
            // Spans are clipped to the grid, and a later, smaller ring overwrites whatever unit
            // lay under it.
            for (int y = std::max(0, b.top); y < std::min(grid.height, b.bottom); ++y)
                for (const auto& span : region.RowSpans(y))
                    for (int x = std::max(0, span.left); x < std::min(grid.width, span.right); ++x)
                        grid.unit[grid.Index(x, y)] = static_cast<std::int16_t>(indexOf[k]);
        }
    // The order matters: closing first fills straits and inlets from the nearest unit, and opening
    // then removes spits, which can leave new small pieces for the islet pass.
    CloseNarrowSea(grid);
    OpenNarrowLand(grid);
    // `islet` is in square medium pixels. For example, islet 2 with factor 4 means any land piece
    // under 32 fine pixels becomes sea.
    const double smallest = plan.islet * grid.factor * grid.factor;
    for (const auto& piece : LandPieces(grid))
        if (static_cast<double>(piece.size()) < smallest)
            for (const std::size_t i : piece) grid.unit[i] = -1;
    return grid;
}

std::vector<std::vector<std::size_t>> LandPieces(const FineGrid& grid) {
    std::vector<std::vector<std::size_t>> pieces;
    std::vector<bool> seen(grid.unit.size(), false);
    for (std::size_t start = 0; start < grid.unit.size(); ++start) {
        if (!grid.Land(start) || seen[start]) continue;
        pieces.push_back(GrowPiece(
            grid, start, seen, [&](std::size_t j) { return grid.Land(j); }, [](std::size_t) {}));
    }
    // Stable sort, so pieces of equal size keep the scan order of their first pixel.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return pieces;
}

}  // namespace places
