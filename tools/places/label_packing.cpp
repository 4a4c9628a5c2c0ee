// Packing a map's label footprints onto its real land by annealing.
#include "tools/places/label_packing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "tools/places/cells.h"

namespace places {
namespace {

constexpr double kOffLand = 100;   // per footprint pixel off its land
constexpr double kOverlap = 100;   // per pixel two footprints share
constexpr double kTooNear = 60;    // per pixel short of the room kept between non-neighbours
constexpr double kAnchor = 0.5;    // per pixel from the anchor

struct Box {
    int l = 0, t = 0, r = 0, b = 0;  // [l, r) x [t, b)
};

class Packer {
  public:
    Packer(const PlaceMap& place, const RealMap& real) : real_(real) {
        const FineGrid& g = real.grid;
        w_ = g.width / g.factor;
        h_ = g.height / g.factor;
        n_ = place.map->territories;
        const CellPlan rows = ArtRows(real.plan, n_);
        margin_ = real.plan.labelMargin;
        need_ = std::max(0, static_cast<int>(std::ceil(real.plan.apart)) - 2);
        extent_.resize(static_cast<std::size_t>(n_) + 1);
        standOf_.resize(static_cast<std::size_t>(n_) + 1);
        near_.assign(static_cast<std::size_t>(n_ + 1) * (n_ + 1), false);
        std::map<std::pair<int, std::vector<int>>, int> classes;
        for (int t = 1; t <= n_; ++t) {
            extent_[t] = FootprintExtent(place, rows, t);
            for (const int u : real.rules.neighbours[static_cast<std::size_t>(t)])
                near_[Pair(t, u)] = near_[Pair(u, t)] = true;
            // Territories that may stand on the same land share one table of it.
            const auto key = std::make_pair(real.rules.continentOf[t], real.rules.reachUnits[t]);
            const auto [at, added] = classes.emplace(key, static_cast<int>(sums_.size()));
            if (added) sums_.push_back(StandSums(t));
            standOf_[t] = at->second;
        }
    }

    Box BoxAt(int t, Vec2 p) const {
        const auto& e = extent_[static_cast<std::size_t>(t)];
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        return Box{x + e[0] - margin_, y + e[1] - margin_, x + e[2] + margin_, y + e[3] + margin_};
    }

    int OffLand(int t, const Box& b) const {
        const int area = (b.r - b.l) * (b.b - b.t);
        const int l = std::clamp(b.l, 0, w_), r = std::clamp(b.r, 0, w_);
        const int top = std::clamp(b.t, 0, h_), bottom = std::clamp(b.b, 0, h_);
        if (l >= r || top >= bottom) return area;
        const auto& s = sums_[static_cast<std::size_t>(standOf_[static_cast<std::size_t>(t)])];
        const int in = s[Sat(r, bottom)] - s[Sat(l, bottom)] - s[Sat(r, top)] + s[Sat(l, top)];
        return area - in;
    }

    // What two footprints cost together: their overlap, and for territories that are not
    // neighbours, how far short of the room between they stand.
    double Together(int t, const Box& a, int u, const Box& b) const {
        const int ox = std::min(a.r, b.r) - std::max(a.l, b.l);
        const int oy = std::min(a.b, b.b) - std::max(a.t, b.t);
        double cost = 0;
        if (ox > 0 && oy > 0) cost += kOverlap * ox * oy;
        if (!near_[Pair(t, u)]) {
            const int gap = std::max(-ox, -oy);  // the Chebyshev gap; negative inside
            if (gap < need_) cost += kTooNear * (need_ - std::max(gap, -need_));
        }
        return cost;
    }

    double Cost(int t, Vec2 p, Vec2 anchor, const std::vector<Vec2>& at) const {
        const Box b = BoxAt(t, p);
        double cost = kOffLand * OffLand(t, b) + kAnchor * std::hypot(p.x - anchor.x, p.y - anchor.y);
        for (int u = 1; u <= n_; ++u)
            if (u != t) cost += Together(t, b, u, BoxAt(u, at[static_cast<std::size_t>(u)]));
        return cost;
    }

    int Faults(const std::vector<Vec2>& at) const {
        int faults = 0;
        for (int t = 1; t <= n_; ++t) {
            const Box b = BoxAt(t, at[static_cast<std::size_t>(t)]);
            bool bad = OffLand(t, b) > 0;
            for (int u = 1; u <= n_ && !bad; ++u)
                bad = u != t && Together(t, b, u, BoxAt(u, at[static_cast<std::size_t>(u)])) > 0;
            faults += bad ? 1 : 0;
        }
        return faults;
    }

    int territories() const { return n_; }

  private:
    std::size_t Pair(int t, int u) const { return static_cast<std::size_t>(t) * (n_ + 1) + u; }
    std::size_t Sat(int x, int y) const { return static_cast<std::size_t>(y) * (w_ + 1) + x; }

    // The summed-area table of the medium pixels whose middle territory t may stand on.
    std::vector<int> StandSums(int t) const {
        const FineGrid& g = real_.grid;
        std::vector<int> s(static_cast<std::size_t>(w_ + 1) * (h_ + 1), 0);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const int in = MayStand(g, real_.rules, t, g.FineIndexOf(Vec2{x + 0.5, y + 0.5}));
                s[Sat(x + 1, y + 1)] = in + s[Sat(x, y + 1)] + s[Sat(x + 1, y)] - s[Sat(x, y)];
            }
        return s;
    }

    const RealMap& real_;
    int w_ = 0, h_ = 0, n_ = 0, margin_ = 1, need_ = 4;
    std::vector<std::array<int, 4>> extent_;
    std::vector<int> standOf_;
    std::vector<std::vector<int>> sums_;
    std::vector<bool> near_;
};

}  // namespace

std::vector<std::pair<int, Vec2>> PackLabels(const PlaceMap& place, const RealMap& real,
                                             const std::vector<std::pair<int, Vec2>>& start,
                                             const std::vector<std::pair<int, Vec2>>& anchors,
                                             int moves, std::uint64_t seed, int* faults) {
    const Packer packer(place, real);
    const int n = packer.territories();
    std::vector<Vec2> at(static_cast<std::size_t>(n) + 1), anchor(at.size());
    for (const auto& [t, p] : start)
        if (t >= 1 && t <= n) at[static_cast<std::size_t>(t)] = p;
    anchor = at;
    for (const auto& [t, p] : anchors)
        if (t >= 1 && t <= n) anchor[static_cast<std::size_t>(t)] = p;
    Rng rng(seed);
    auto uniform = [&]() { return static_cast<double>(rng.Next() >> 11) / 9007199254740992.0; };
    // The objective counts each pair once, as each territory's cost does: a move changes it by
    // the moved territory's change.
    double total = 0;
    std::vector<Vec2> best = at;
    double bestTotal = total;
    for (int m = 0; m < moves; ++m) {
        const double heat = 40 * std::pow(0.3 / 40, static_cast<double>(m) / std::max(1, moves));
        const int t = 1 + rng.Below(n);
        const int reach = rng.Below(10) == 0 ? 24 : 1 + rng.Below(6);
        const Vec2 to{at[t].x + rng.Below(2 * reach + 1) - reach,
                      at[t].y + rng.Below(2 * reach + 1) - reach};
        const double now = packer.Cost(t, at[t], anchor[t], at);
        const double then = packer.Cost(t, to, anchor[t], at);
        const double change = then - now;
        if (change > 0 && uniform() >= std::exp(-change / heat)) continue;
        at[t] = to;
        total += change;
        if (total < bestTotal) bestTotal = total, best = at;
    }
    if (faults) *faults = packer.Faults(best);
    std::vector<std::pair<int, Vec2>> out;
    for (int t = 1; t <= n; ++t) out.push_back({t, best[static_cast<std::size_t>(t)]});
    return out;
}

}  // namespace places
