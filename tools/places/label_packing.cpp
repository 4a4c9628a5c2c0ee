// Packing a map's label footprints onto its real land by annealing.
#include "tools/places/label_packing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "tools/places/coast_check.h"

#include "tools/places/cells.h"

namespace places {
namespace {

// Weights of the annealing cost: being off land and overlapping outweigh everything else, so one
// pixel off land (100) costs as much as standing 1000 pixels from the anchor (100 / 0.1).
constexpr double kOffLand = 100;  // per footprint pixel off its land
constexpr double kOverlap = 100;  // per pixel two footprints share
constexpr double kTooNear = 60;   // per pixel short of the room kept between non-neighbours
constexpr double kAnchor = 0.1;   // per pixel from the anchor
constexpr double kApart = 1;      // per pixel that neighbours' footprints stand beyond kReach
constexpr int kReach = 30;        // medium pixels
constexpr double kRoomy = 5;      // per pixel that two footprints stand nearer than kRoom
constexpr int kRoom = 3;          // medium pixels, so that borders wind between labels

// A footprint with its margin, in medium pixels, half-open so that its width is r - l and its area
// is (r - l) * (b - t).
struct Box {
    int l = 0, t = 0, r = 0, b = 0;  // [l, r) x [t, b)
};

// Holds the costs that the annealing in PackLabels asks for. The pair flags live in flat (n+1) x
// (n+1) vectors indexed through Pair, with row and column 0 unused. Each territory points through
// standOf_ into a list of summed-area tables, so that territories standing on the same land read
// one table.
class Packer {
  public:
    Packer(const PlaceMap& place, const RealMap& real, const PackHints& hints) : real_(real) {
        const FineGrid& g = real.grid;
        w_ = g.width / g.factor;
        h_ = g.height / g.factor;
        n_ = place.map->territories;
        const CellPlan rows = ArtRows(real.plan, n_);
        margin_ = real.plan.labelMargin;
        // Non-neighbours must stand ceil(apart) - 2 pixels apart, never below zero: apart 5.2
        // gives 6 - 2 = 4.
        need_ = std::max(0, static_cast<int>(std::ceil(real.plan.apart)) - 2);
        extent_.resize(static_cast<std::size_t>(n_) + 1);
        standOf_.resize(static_cast<std::size_t>(n_) + 1);
        // Every flag table starts all false and has the same size; pairs naming a territory beyond
        // n are dropped below, and each kept pair is set both ways.
        near_.assign(static_cast<std::size_t>(n_ + 1) * (n_ + 1), false);
        lane_ = near_;
        together_ = near_;
        farther_ = near_;
        for (const auto& [a, b] : real.plan.lanes)
            if (a <= n_ && b <= n_) lane_[Pair(a, b)] = lane_[Pair(b, a)] = true;
        for (const auto& [a, b] : hints.together)
            if (a <= n_ && b <= n_) together_[Pair(a, b)] = together_[Pair(b, a)] = true;
        for (const auto& [a, b] : hints.apart)
            if (a <= n_ && b <= n_) farther_[Pair(a, b)] = farther_[Pair(b, a)] = true;
        std::map<std::tuple<int, std::vector<int>, std::vector<int>>, int> classes;
        for (int t = 1; t <= n_; ++t) {
            extent_[t] = FootprintExtent(place, rows, t);
            for (const int u : real.rules.neighbours[static_cast<std::size_t>(t)])
                near_[Pair(t, u)] = near_[Pair(u, t)] = true;
            // Territories that may stand on the same land share one table of it.
            const auto key = std::make_tuple(real.rules.continentOf[t], real.rules.reachUnits[t],
                                             ShunnedContinents(real, t));
            // emplace returns the existing entry when the key was already seen, so a table is
            // built only for the first territory of each class and the index sums_.size() is taken
            // before that table is pushed.
            const auto [at, added] = classes.emplace(key, static_cast<int>(sums_.size()));
            if (added) sums_.push_back(StandSums(t));
            standOf_[t] = at->second;
        }
    }

    Box BoxAt(int t, Vec2 p) const {
        const auto& e = extent_[static_cast<std::size_t>(t)];
        // The label point is rounded, then the extent is grown by margin_ on every side: p =
        // (10.4, 20.6), extent {-2, 0, 18, 9} and margin 1 give {7, 20, 29, 31}.
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        return Box{x + e[0] - margin_, y + e[1] - margin_, x + e[2] + margin_, y + e[3] + margin_};
    }

    // Pixels of the box not on land where t may stand. Parts beyond the board count as off land
    // because the table is read only over the clamped box, and a box wholly off the board counts
    // its whole area.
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
        // The overlap along each axis; a negative value is the distance between the boxes along
        // that axis.
        const int ox = std::min(a.r, b.r) - std::max(a.l, b.l);
        const int oy = std::min(a.b, b.b) - std::max(a.t, b.t);
        double cost = 0;
        if (ox > 0 && oy > 0) cost += kOverlap * ox * oy;
        const int gap = std::max(-ox, -oy);  // the Chebyshev gap; negative inside
        // This holds for every pair, neighbours too: a gap of 1 costs 5 * (3 - 1) = 10, and any
        // overlap adds the full 15 on top of its overlap cost.
        if (gap < kRoom) cost += kRoomy * (kRoom - std::max(gap, 0));
        if (!near_[Pair(t, u)]) {
            // Those that touched when drawn keep more room still.
            const int need = need_ + (farther_[Pair(t, u)] ? 4 : 0);
            // The shortfall is capped at twice need: with need 4 a gap of 1 costs 60 * 3 = 180,
            // and any box overlapping by 4 or more costs 60 * 8.
            if (gap < need) cost += kTooNear * (need - std::max(gap, -need));
        } else if (together_[Pair(t, u)] && gap > kRoom) {
            // Neighbours whose territories did not meet are drawn close.
            cost += kTooNear * (gap - kRoom);
        } else if (!lane_[Pair(t, u)] && gap > kReach) {
            // Neighbours drawn together, so that their territories meet.
            cost += kApart * (gap - kReach);
        }
        return cost;
    }

    // The cost of t standing at p against every other label where it stands in `at`. Summed over
    // all territories this counts each pair twice, so PackLabels works only with differences.
    double Cost(int t, Vec2 p, Vec2 anchor, const std::vector<Vec2>& at) const {
        const Box b = BoxAt(t, p);
        double cost =
            kOffLand * OffLand(t, b) + kAnchor * std::hypot(p.x - anchor.x, p.y - anchor.y);
        for (int u = 1; u <= n_; ++u)
            if (u != t) cost += Together(t, b, u, BoxAt(u, at[static_cast<std::size_t>(u)]));
        return cost;
    }

    // The footprints left off their land, over another or too near one it may not meet, reported
    // on stderr.
    int Faults(const std::vector<Vec2>& at) const {
        int faults = 0;
        for (int t = 1; t <= n_; ++t) {
            const Box b = BoxAt(t, at[static_cast<std::size_t>(t)]);
            const int off = OffLand(t, b);
            std::string with;
            for (int u = 1; u <= n_; ++u) {
                const Box o = BoxAt(u, at[static_cast<std::size_t>(u)]);
                const int ox = std::min(b.r, o.r) - std::max(b.l, o.l);
                const int oy = std::min(b.b, o.b) - std::max(b.t, o.t);
                const int gap = std::max(-ox, -oy);
                if (u != t && (gap < 0 || (!near_[Pair(t, u)] && gap < need_)))
                    with += " " + std::to_string(u);
            }
            if (off == 0 && with.empty()) continue;
            ++faults;
            std::fprintf(stderr, "label %d: %d pixels off its land, too near%s\n", t, off,
                         with.c_str());
        }
        return faults;
    }

    int territories() const { return n_; }
    bool SameContinent(int t, int u) const {
        return real_.rules.continentOf[t] == real_.rules.continentOf[u];
    }
    double PairCost(int t, int u, const std::vector<Vec2>& at) const {
        return Together(t, BoxAt(t, at[static_cast<std::size_t>(t)]), u,
                        BoxAt(u, at[static_cast<std::size_t>(u)]));
    }

  private:
    // Row-major index of the ordered pair (t, u) in the (n+1)-square flag tables.
    std::size_t Pair(int t, int u) const { return static_cast<std::size_t>(t) * (n_ + 1) + u; }
    std::size_t Sat(int x, int y) const { return static_cast<std::size_t>(y) * (w_ + 1) + x; }

    // The summed-area table of the medium pixels on which a label of t may stand.
    std::vector<int> StandSums(int t) const {
        const std::vector<bool> land = LabelLand(real_, t);
        std::vector<int> s(static_cast<std::size_t>(w_ + 1) * (h_ + 1), 0);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const int in = land[static_cast<std::size_t>(y) * w_ + x] ? 1 : 0;
                s[Sat(x + 1, y + 1)] = in + s[Sat(x, y + 1)] + s[Sat(x + 1, y)] - s[Sat(x, y)];
            }
        return s;
    }

    const RealMap& real_;
    int w_ = 0, h_ = 0, n_ = 0, margin_ = 1, need_ = 4;
    std::vector<std::array<int, 4>> extent_;
    std::vector<int> standOf_;
    std::vector<std::vector<int>> sums_;
    std::vector<bool> near_, lane_, together_, farther_;
};

}  // namespace

std::vector<int> ShunnedContinents(const RealMap& real, int t) {
    const auto& continentOf = real.rules.continentOf;
    // Continent 0 is never shunned, as the loop below starts at 1; a territory's own continent is
    // never shunned either, even with no neighbour there.
    std::vector<bool> met(real.plan.continents.size(), false);
    for (const int u : real.rules.neighbours[static_cast<std::size_t>(t)])
        met[continentOf[u]] = true;
    std::vector<int> shunned;
    for (std::size_t c = 1; c < met.size(); ++c)
        if (!met[c] && static_cast<int>(c) != continentOf[t])
            shunned.push_back(static_cast<int>(c));
    return shunned;
}

std::vector<bool> LabelLand(const RealMap& real, int t) {
    const FineGrid& g = real.grid;
    const int w = g.width / g.factor, h = g.height / g.factor;
    const std::vector<int> shunned = ShunnedContinents(real, t);
    std::vector<bool> far(static_cast<std::size_t>(w) * h, false), land(far.size(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each medium pixel takes the continent of the fine pixel at its centre.
            const std::size_t i = g.FineIndexOf(Vec2{x + 0.5, y + 0.5});
            const std::size_t k = static_cast<std::size_t>(y) * w + x;
            land[k] = g.ContinentAt(i) == real.rules.continentOf[t];
            far[k] = std::find(shunned.begin(), shunned.end(), g.ContinentAt(i)) != shunned.end();
        }
    const auto distance = SquaredDistances(w, h, far);
    const double room = real.plan.apart * real.plan.apart;
    // The distances are compared with apart squared, so land at exactly apart from a shunned
    // continent is refused too.
    for (std::size_t k = 0; k < land.size(); ++k) land[k] = land[k] && distance[k] > room;
    return land;
}

std::vector<std::pair<int, Vec2>> PackLabels(const PlaceMap& place, const RealMap& real,
                                             const std::vector<std::pair<int, Vec2>>& start,
                                             const std::vector<std::pair<int, Vec2>>& anchors,
                                             int moves, std::uint64_t seed, int* faults,
                                             const PackHints& hints) {
    const Packer packer(place, real, hints);
    const int n = packer.territories();
    std::vector<Vec2> at(static_cast<std::size_t>(n) + 1), anchor(at.size());
    for (const auto& [t, p] : start)
        if (t >= 1 && t <= n) at[static_cast<std::size_t>(t)] = p;
    // Territories given no anchor are drawn towards their start.
    anchor = at;
    for (const auto& [t, p] : anchors)
        if (t >= 1 && t <= n) anchor[static_cast<std::size_t>(t)] = p;
    Rng rng(seed);
    // The top 53 bits of the generator over 2^53 give a uniform value in [0, 1).
    auto uniform = [&]() { return static_cast<double>(rng.Next() >> 11) / 9007199254740992.0; };
    // The objective counts each pair once, as each territory's cost does: a move changes it by
    // the moved territory's change.
    double total = 0;
    std::vector<Vec2> best = at;
    double bestTotal = total;
    std::vector<int> movers = hints.movable;
    if (movers.empty())
        for (int t = 1; t <= n; ++t) movers.push_back(t);
    for (int m = 0; m < moves; ++m) {
        // The heat falls geometrically from 150 towards 0.3: halfway through it is 150 *
        // sqrt(0.002), about 6.7.
        const double heat = 150 * std::pow(0.3 / 150, static_cast<double>(m) / std::max(1, moves));
        const int t = movers[static_cast<std::size_t>(rng.Below(static_cast<int>(movers.size())))];
        if (t < 1 || t > n) continue;
        if (rng.Below(10) == 0) {
            // Two labels of one continent change places: a label cannot pass over another.
            const int u =
                movers[static_cast<std::size_t>(rng.Below(static_cast<int>(movers.size())))];
            // Only labels of one continent within 60 pixels of each other are swapped; other draws
            // spend the move.
            if (u < 1 || u > n || u == t || !packer.SameContinent(t, u) ||
                std::hypot(at[t].x - at[u].x, at[t].y - at[u].y) > 60)
                continue;
            // Both territories' costs include the pair's cost once each, so it is subtracted once
            // to count it once.
            const double before = packer.Cost(t, at[t], anchor[t], at) +
                                  packer.Cost(u, at[u], anchor[u], at) - packer.PairCost(t, u, at);
            std::swap(at[t], at[u]);
            const double after = packer.Cost(t, at[t], anchor[t], at) +
                                 packer.Cost(u, at[u], anchor[u], at) - packer.PairCost(t, u, at);
            const double change = after - before;
            // A worse layout is kept with probability exp(-change / heat): a change of 10 at heat
            // 6.7 is kept about one time in 4.5.
            if (change > 0 && uniform() >= std::exp(-change / heat)) {
                std::swap(at[t], at[u]);
                continue;
            }
            total += change;
            if (total < bestTotal) bestTotal = total, best = at;
            continue;
        }
        // The wide reach of 40 is the rarer branch, letting a label jump past a blocked stretch;
        // otherwise the step is small.
        const int reach = rng.Below(10) == 0 ? 40 : 1 + rng.Below(6);
        const Vec2 to{at[t].x + rng.Below(2 * reach + 1) - reach,
                      at[t].y + rng.Below(2 * reach + 1) - reach};
        const double now = packer.Cost(t, at[t], anchor[t], at);
        const double then = packer.Cost(t, to, anchor[t], at);
        const double change = then - now;
        // A rejected move leaves `at` and total unchanged.
        if (change > 0 && uniform() >= std::exp(-change / heat)) continue;
        at[t] = to;
        total += change;
        if (total < bestTotal) bestTotal = total, best = at;
    }
    // Faults are reported for the best layout found, which may not be the last one visited.
    if (faults) *faults = packer.Faults(best);
    std::vector<std::pair<int, Vec2>> out;
    // Every territory 1..n is returned in order, including those that never moved.
    for (int t = 1; t <= n; ++t) out.push_back({t, best[static_cast<std::size_t>(t)]});
    return out;
}

}  // namespace places
