// The outlines of a map of a real place on the medium picture: projection, fit, lenses, moves,
// the land filled in and cut into territories.
#include "tools/placetexts/place_board.h"

#include <algorithm>
#include <cmath>

#include "tools/mapgen/board_rules.h"
#include "tools/placetexts/place_land.h"

namespace placetexts {
namespace {

using places::Ring;
using places::Vec2;

constexpr double kPi = 3.14159265358979323846;

Ring OnBoard(const Ring& projected, const std::function<Vec2(Vec2)>& toBoard) {
    Ring out;
    out.reserve(projected.size());
    for (const Vec2& p : projected) out.push_back(toBoard(p));
    return out;
}

}  // namespace

Vec2 Project(const PlaceInputs& in, Vec2 lonLat) {
    if (in.miller || in.mercator) {
        // Miller's cylindrical is Mercator's with the latitudes taken at four fifths and the
        // result grown by five fourths.
        const double r = kPi / 180, k = in.miller ? 0.8 : 1.0;
        const double lat = std::clamp(lonLat.y, -85.0, 85.0);
        const double y = std::log(std::tan(kPi / 4 + k * lat * r / 2)) / k / r;
        return Vec2{lonLat.x, -y * in.stretch};
    }
    if (!in.conic) return Vec2{lonLat.x, -lonLat.y * in.stretch};
    const double r = kPi / 180, p1 = in.lat1 * r, p2 = in.lat2 * r;
    const double n = (std::sin(p1) + std::sin(p2)) / 2;
    const double c = std::cos(p1) * std::cos(p1) + 2 * n * std::sin(p1);
    const double rho = std::sqrt(std::max(0.0, c - 2 * n * std::sin(lonLat.y * r))) / n;
    const double theta = n * (lonLat.x - in.lon0) * r;
    return Vec2{rho * std::sin(theta) / r, rho * std::cos(theta) / r};
}

bool InsideConvex(const Ring& polygon, Vec2 p) {
    int sign = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s != 0 && sign != 0 && s != sign) return false;
        if (s != 0) sign = s;
    }
    return true;
}

Ring Densified(const Ring& polygon) {
    Ring out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) * 4));
        for (int k = 0; k < steps; ++k)
            out.push_back(Vec2{a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
    }
    return out;
}

Vec2 Middle(const Ring& ring) {
    Vec2 m;
    for (const Vec2& p : ring) m.x += p.x, m.y += p.y;
    if (!ring.empty()) m.x /= static_cast<double>(ring.size()), m.y /= ring.size();
    return m;
}

const PlaceInputs::Move* MoveOf(const PlaceInputs& in, Vec2 at) {
    for (const PlaceInputs::Move& move : in.moves)
        if (at.x >= move.from.x && at.x <= move.to.x && at.y >= move.from.y && at.y <= move.to.y)
            return &move;
    return nullptr;
}

Vec2 Moved(const PlaceInputs::Move& move, Vec2 lonLat) {
    const Vec2 mid{(move.from.x + move.to.x) / 2, (move.from.y + move.to.y) / 2};
    return Vec2{mid.x + (lonLat.x - mid.x) * move.factor + move.by.x,
                mid.y + (lonLat.y - mid.y) * move.factor + move.by.y};
}

RingSet::RingSet(std::vector<Ring> rings) : rings_(std::move(rings)) {
    for (const Ring& ring : rings_) {
        std::array<double, 4> box{1e18, 1e18, -1e18, -1e18};
        for (const Vec2& p : ring)
            box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x),
                   std::max(box[3], p.y)};
        boxes_.push_back(box);
    }
}

bool RingSet::Holds(Vec2 p) const {
    bool inside = false;
    for (std::size_t k = 0; k < rings_.size(); ++k) {
        const auto& box = boxes_[k];
        if (p.x < box[0] || p.y < box[1] || p.x > box[2] || p.y > box[3]) continue;
        const Ring& ring = rings_[k];
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
                p.x < ring[i].x +
                          (p.y - ring[i].y) * (ring[j].x - ring[i].x) / (ring[j].y - ring[i].y))
                inside = !inside;
    }
    return inside;
}

BoardFit::BoardFit(const PlaceInputs& in, const std::vector<Vec2>& frame) : in_(in) {
    Vec2 low{1e18, 1e18}, high{-1e18, -1e18};
    for (const Vec2& p : frame)
        low = {std::min(low.x, p.x), std::min(low.y, p.y)},
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    scale_ = std::min((in.boxRight - in.boxLeft) / (high.x - low.x),
                      (in.boxBottom - in.boxTop) / (high.y - low.y));
    offset_ = {(in.boxLeft + in.boxRight - (high.x - low.x) * scale_) / 2 - low.x * scale_,
               (in.boxTop + in.boxBottom - (high.y - low.y) * scale_) / 2 - low.y * scale_};
    // Each lens stands where the lenses before it have pushed its middle.
    for (const PlaceInputs::Magnify& lens : in.magnify) {
        Vec2 at = lens.at;
        if (at.x < in.wrapBelow) at.x += 360;  // where the map draws that longitude
        lenses_.push_back(Lensed(Fitted(Project(in, at))));
    }
    // Fitted again, so that the lenses push nothing out of the box.
    refit_ = 1, reshift_ = {};
    Vec2 lensLow{1e18, 1e18}, lensHigh{-1e18, -1e18};
    for (const Vec2& p : frame) {
        const Vec2 q = Board(p);
        lensLow = {std::min(lensLow.x, q.x), std::min(lensLow.y, q.y)};
        lensHigh = {std::max(lensHigh.x, q.x), std::max(lensHigh.y, q.y)};
    }
    refit_ = std::min((in.boxRight - in.boxLeft) / (lensHigh.x - lensLow.x),
                      (in.boxBottom - in.boxTop) / (lensHigh.y - lensLow.y));
    reshift_ = {
        (in.boxLeft + in.boxRight - (lensHigh.x - lensLow.x) * refit_) / 2 - lensLow.x * refit_,
        (in.boxTop + in.boxBottom - (lensHigh.y - lensLow.y) * refit_) / 2 - lensLow.y * refit_};
}

Vec2 BoardFit::Fitted(Vec2 p) const {
    return Vec2{p.x * scale_ + offset_.x, p.y * scale_ + offset_.y};
}

Vec2 BoardFit::Lensed(Vec2 p) const {
    // Each lens pushes points away from its middle: distances near it grow k times, and the
    // growth fades smoothly as r * (1 + (k - 1) / (1 + (r / R)^2)^2), so that the land around is
    // squeezed along the radius by at most a quarter of k - 1 (the distances keep their order
    // for k below 5) and moved little beyond a few radii.
    for (std::size_t k = 0; k < lenses_.size(); ++k) {
        const double dx = p.x - lenses_[k].x, dy = p.y - lenses_[k].y;
        const double r = in_.magnify[k].radius;
        const double u = 1 + (dx * dx + dy * dy) / (r * r);
        const double grow = 1 + (in_.magnify[k].factor - 1) / (u * u);
        p = Vec2{lenses_[k].x + dx * grow, lenses_[k].y + dy * grow};
    }
    return p;
}

Vec2 BoardFit::Board(Vec2 projected) const {
    const Vec2 p = Lensed(Fitted(projected));
    return Vec2{p.x * refit_ + reshift_.x, p.y * refit_ + reshift_.y};
}

Vec2 BoardFit::Real(Vec2 projected) const {
    const Vec2 p = Fitted(projected);
    return Vec2{p.x * refit_ + reshift_.x, p.y * refit_ + reshift_.y};
}

mapgen::OwnerGrid Rasterise(const PlaceInputs& in, const BoardRings& b) {
    const mapgen::PictureSize size = mapgen::BoardSize(2);
    mapgen::OwnerGrid g{size.width, size.height,
                        std::vector<int>(static_cast<std::size_t>(size.width * size.height), 0)};
    for (const DrawnRing& d : *b.rings)
        if (d.territory != 0)
            FillRings(g, {OnBoard(b.drawn ? d.ring : d.real, b.toBoard)}, d.territory, -1);
    for (const DrawnRing& d : *b.rings)
        if (d.territory == 0)
            FillRings(g, {OnBoard(b.drawn ? d.ring : d.real, b.toBoard)}, kCellLand - d.land, 0);
    if (!in.clip.empty()) {
        mapgen::OwnerGrid inside{g.width, g.height, std::vector<int>(g.owner.size(), 0)};
        Ring frame;
        for (const Vec2& p : Densified(in.clip)) frame.push_back(b.toBoard(Project(in, p)));
        FillRings(inside, {frame}, 1, -1);
        for (std::size_t p = 0; p < g.owner.size(); ++p)
            if (inside.owner[p] == 0) g.owner[p] = 0;
    }
    if (!b.drop->Rings().empty()) {
        std::vector<Ring> drop;
        for (const Ring& ring : b.drop->Rings()) {
            drop.emplace_back();
            for (const Vec2& p : ring) drop.back().push_back(b.toBoard(Project(in, p)));
        }
        mapgen::OwnerGrid dropped{g.width, g.height, std::vector<int>(g.owner.size(), 0)};
        FillRings(dropped, drop, 1, -1);
        for (std::size_t p = 0; p < g.owner.size(); ++p)
            if (dropped.owner[p] != 0 && g.owner[p] <= kCellLand) g.owner[p] = 0;
    }
    return g;
}

void CutRegions(mapgen::OwnerGrid& g, const std::vector<std::vector<Ring>>& regions,
                const BoardFit& fit) {
    mapgen::OwnerGrid region{g.width, g.height, std::vector<int>(g.owner.size(), 0)};
    for (std::size_t t = 1; t < regions.size(); ++t) {
        std::vector<Ring> rings;
        for (const Ring& ring : regions[t])
            rings.push_back(OnBoard(ring, [&](Vec2 p) { return fit.Board(p); }));
        FillRings(region, rings, static_cast<int>(t), -1);
    }
    std::vector<bool> pending(g.owner.size(), false);
    for (std::size_t p = 0; p < g.owner.size(); ++p) {
        if (g.owner[p] > kCellLand) continue;
        if (region.owner[p] > 0)
            g.owner[p] = region.owner[p];
        else
            pending[p] = true;
    }
    // Where the regions' outlines and the land's differ (coasts drawn from other data), the
    // land goes to the nearest region.
    GiveToNearestRegion(g, region.owner, pending);
    for (int& o : g.owner)
        if (o <= kCellLand) o = 0;
}

std::string CutCells(const PlaceInputs& in, const BoardFit& fit, mapgen::OwnerGrid& g) {
    // Each pixel of the land goes to the nearest point of a cell of its outline (or of a cell
    // that names none).
    struct Site {
        int territory;
        int land;  // -1: any
        Vec2 at;
    };
    std::vector<Site> sites;
    const int n = static_cast<int>(in.territories.size());
    for (int t = 1; t <= n; ++t) {
        const PlaceTerritory& pt = in.territories[static_cast<std::size_t>(t - 1)];
        if (!pt.outlines.empty()) continue;
        const auto named = std::find(in.land.begin(), in.land.end(), pt.within);
        if (!pt.within.empty() && named == in.land.end())
            return pt.code + " is cut from " + pt.within + ", which no land line names";
        const int land = pt.within.empty() ? -1 : static_cast<int>(named - in.land.begin());
        // The seat, and the towns of the real region when the inputs give them, so that the
        // cell's borders follow the region's; moved with the land they stand on.
        for (std::size_t k = 0; k <= pt.towns.size(); ++k) {
            Vec2 at = k == 0 ? pt.at : pt.towns[k - 1];
            if (at.x < in.wrapBelow) at.x += 360;
            if (const PlaceInputs::Move* move = MoveOf(in, at)) at = Moved(*move, at);
            sites.push_back(Site{t, land, fit.Board(Project(in, at))});
        }
    }
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            int& o = g.owner[static_cast<std::size_t>(g.At(x, y))];
            if (o > kCellLand) continue;
            const int land = kCellLand - o;
            double best = 1e18;
            o = 0;
            for (const Site& site : sites) {
                const double dx = site.at.x - x - 0.5, dy = site.at.y - y - 0.5;
                if (const double d = dx * dx + dy * dy;
                    (site.land < 0 || site.land == land) && d < best)
                    best = d, o = site.territory;
            }
        }
    return {};
}

CoastLand CoastOfGrid(const mapgen::OwnerGrid& g, const std::vector<bool>& creek,
                      const BoardRings& b) {
    CoastLand c{g.width, g.height, std::vector<bool>(g.owner.size(), false),
                std::vector<bool>(g.owner.size(), false)};
    // Land still to be cut counts as land: the real land is not cut.
    for (std::size_t p = 0; p < g.owner.size(); ++p)
        c.land[p] = g.owner[p] > 0 || g.owner[p] <= kCellLand;
    // Beside a creek or the moved land (within two pixels): the coast that runs along them.
    auto markAround = [&](auto marked) {
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                if (!marked(static_cast<std::size_t>(g.At(x, y)))) continue;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (g.Inside(x + dx, y + dy))
                            c.skip[static_cast<std::size_t>(g.At(x + dx, y + dy))] = true;
            }
    };
    if (!creek.empty()) markAround([&](std::size_t p) { return static_cast<bool>(creek[p]); });
    mapgen::OwnerGrid moved{g.width, g.height, std::vector<int>(g.owner.size(), 0)};
    for (const DrawnRing& d : *b.rings)
        if (d.moved) FillRings(moved, {OnBoard(b.drawn ? d.ring : d.real, b.toBoard)}, 1, -1);
    markAround([&](std::size_t p) { return moved.owner[p] != 0; });
    return c;
}

}  // namespace placetexts
