// The repairs that the offline search makes to a map's seeds and label points.
#include "tools/places/seed_repairs.h"

#include "tools/places/coast_check.h"
#include "tools/places/label_packing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <queue>
#include <set>
#include <string>

namespace places {
namespace {

// Stands for "no cost found yet" in the searches below; a best value still equal to it after a
// scan means no pixel qualified.
constexpr double kFarCost = std::numeric_limits<double>::infinity();

// The 8-connected pieces of the fine pixels for which `in` holds, found from `pixels`.
template <class Pred>
std::vector<std::vector<std::size_t>> PiecesOf(const FineGrid& grid,
                                               const std::vector<std::size_t>& pixels, Pred in) {
    // The buffer persists per thread between calls to spare reallocating it. Resize fills only
    // newly added entries with false, so the loop at the end clears every pixel of the returned
    // pieces to hand the next call an all-false buffer.
    static thread_local std::vector<bool> seen;
    seen.resize(grid.unit.size(), false);
    std::vector<std::vector<std::size_t>> pieces;
    for (const std::size_t start : pixels) {
        // A start already gathered into an earlier piece is skipped, so each piece is returned
        // once however many of its pixels `pixels` lists.
        if (!seen[start]) pieces.push_back(GrowPiece(grid, start, seen, in, [](std::size_t) {}));
    }
    for (const auto& piece : pieces)
        for (const std::size_t i : piece) seen[i] = false;
    return pieces;
}

// A square window's largest value over a w x h grid, in place (separably).
void Dilate(std::vector<bool>& mask, int w, int h, int radius) {
    // A radius of zero or less leaves the mask as it is.
    if (radius <= 0) return;
    // Along `lines` lines of `length` cells, cell k of line i at at(i, k): every cell within
    // `radius` of a marked one in `from` is marked in `to`.
    auto pass = [radius](const std::vector<bool>& from, std::vector<bool>& to, int lines,
                         int length, auto at) {
        for (int i = 0; i < lines; ++i) {
            // The sentinel lies so far before the line that k - last exceeds any practical radius
            // until a marked cell is met. With radius 2 and one mark at k = 5, this forward sweep
            // marks 5 to 7 and the backward sweep 3 to 5, giving the window 3 to 7.
            int last = -1 << 20;  // the last marked cell seen
            for (int k = 0; k < length; ++k) {
                if (from[at(i, k)]) last = k;
                if (k - last <= radius) to[at(i, k)] = true;
            }
            // Mirrors the forward sentinel for the sweep from the far end.
            last = 1 << 20;
            for (int k = length - 1; k >= 0; --k) {
                if (from[at(i, k)]) last = k;
                if (last - k <= radius) to[at(i, k)] = true;
            }
        }
    };
    auto cell = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    // The passes only ever set cells, so each target must start all false: `row` is made so here,
    // and the mask is cleared before the second pass.
    std::vector<bool> row(mask.size(), false);
    // The first pass runs along the h rows and the second along the w columns of that result.
    // Together they mark every cell within `radius` in both x and y of a marked one, which is the
    // square window.
    pass(mask, row, h, w, [&](int y, int x) { return cell(x, y); });
    std::fill(mask.begin(), mask.end(), false);
    pass(row, mask, w, h, cell);
}

}  // namespace

// The label claims are taken once here. MoveLabel changes only the seed plan, so later repairs
// made with the same object still see the claims as they were when it was built.
Repairs::Repairs(const PlaceMap& place, const RealMap& real, const Growth& growth,
                 const maps::MapArt& art)
    : place_(place),
      real_(real),
      growth_(growth),
      labels_(LabelClaims(real.grid, place, art, real.plan.labelMargin)) {}

bool Repairs::Allowed(int t, int u) const {
    // Only t's own neighbour list is consulted, so the answer follows that list even if u's list
    // does not name t.
    if (t == u) return true;
    const auto& n = real_.rules.neighbours[static_cast<std::size_t>(t)];
    return std::find(n.begin(), n.end(), u) != n.end();
}

Vec2 Repairs::MediumOf(std::size_t i) const {
    const FineGrid& g = real_.grid;
    // Gives the fine pixel's centre in medium units: with factor 4 and width 400, pixel 805 is
    // column 5, row 2, giving (1.375, 0.625).
    return Vec2{(static_cast<double>(i % g.width) + 0.5) / g.factor,
                (static_cast<double>(i / g.width) + 0.5) / g.factor};
}

void Repairs::RemoveNear(SeedPlan& seeds, int t, Vec2 at, double radius) {
    // Distance is Euclidean in medium units and must be strictly below the radius; seeds of other
    // territories stay.
    std::erase_if(seeds.seeds, [&](const auto& s) {
        return s.first == t && std::hypot(s.second.x - at.x, s.second.y - at.y) < radius;
    });
}

std::vector<std::size_t> Repairs::Way(int a, int b) const {
    const FineGrid& g = real_.grid;
    const auto& owner = growth_.owner;
    std::vector<std::int16_t> label(g.unit.size(), 0);
    // Each pixel's label territory, 0 where no label claims it; a later claim on the same pixel
    // overwrites an earlier one.
    for (const FineClaim& c : labels_) label[c.pixel] = static_cast<std::int16_t>(c.territory);
    std::vector<double> dist(g.unit.size(), kFarCost);
    std::vector<std::int64_t> from(g.unit.size(), -1);
    using Item = std::pair<double, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    // The search starts from all of a's land at once. When a owns nothing the queue starts empty
    // and the empty way is returned.
    for (std::size_t i = 0; i < owner.size(); ++i)
        if (owner[i] == a) dist[i] = 0, queue.push({0.0, i});
    while (!queue.empty()) {
        const auto [c, i] = queue.top();
        queue.pop();
        // Skips queue entries made stale by a cheaper path found after they were pushed.
        if (c > dist[i]) continue;
        // Pixels leave the queue in cost order, so the first of b's pixels popped ends the
        // cheapest way.
        if (owner[i] == b) {
            std::vector<std::size_t> way;
            // Sources keep `from` at -1, so the chain ends on a's land and the reversed way runs
            // from a's land to b's.
            for (std::int64_t k = static_cast<std::int64_t>(i); k >= 0; k = from[k])
                way.push_back(static_cast<std::size_t>(k));
            std::reverse(way.begin(), way.end());
            return way;
        }
        const int x = static_cast<int>(i % g.width), y = static_cast<int>(i / g.width);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !g.Inside(x + dx, y + dy)) continue;
                const std::size_t j = g.Index(x + dx, y + dy);
                // Pixels that neither territory may stand on cannot be crossed at all; the
                // starting pixels are not checked.
                if (!MayStand(g, real_.rules, a, j) && !MayStand(g, real_.rules, b, j)) continue;
                const int u = owner[j];
                double weight = 1;
                if (u != 0 && u != a && u != b && !Allowed(a, u) && !Allowed(b, u)) weight += 8;
                if (label[j] != 0 && label[j] != a && label[j] != b) weight += 30;
                // Each step costs 1, plus 8 through a territory neither may meet, plus 30 on
                // another territory's label, times 1.4142 on a diagonal. A diagonal step onto such
                // a label pixel of such a territory costs 1.4142 × 39, about 55.2.
                const double nc = c + (dx != 0 && dy != 0 ? 1.4142 : 1.0) * weight;
                if (nc < dist[j])
                    dist[j] = nc, from[j] = static_cast<std::int64_t>(i), queue.push({nc, j});
            }
    }
    return {};
}

void Repairs::Join(int a, int b, SeedPlan& seeds) const {
    const FineGrid& g = real_.grid;
    const auto way = Way(a, b);
    // Without a way there is nothing to join.
    if (way.size() < 2) return;
    // Adds a seed only where its territory may stand at the point's fine pixel; otherwise the seed
    // is dropped.
    auto add = [&](int t, Vec2 at) {
        const std::size_t i = g.FineIndexOf(at);
        if (MayStand(g, real_.rules, t, i)) seeds.seeds.push_back({t, at});
    };
    const Vec2 p = MediumOf(way.front()), q = MediumOf(way.back());
    // A way of at most four medium pixels (16 fine pixels when the factor is 4) counts as nearly
    // touching.
    if (way.size() <= static_cast<std::size_t>(4 * g.factor)) {
        // They nearly meet: a wider front of both where they do.
        const Vec2 m = MediumOf(way[way.size() / 2]);
        double ux = q.x - p.x, uy = q.y - p.y, len = std::hypot(ux, uy);
        // Falls back to the x axis when both ends share a pixel centre, avoiding a division by
        // zero.
        if (len < 1e-9) ux = 1, uy = 0, len = 1;
        ux /= len, uy /= len;
        // Three seeds a side: a's 3 medium units back from the way's middle m towards a, b's 3
        // units forward, each set spread 4 units apart across the way. With m = (10, 10) heading
        // along x, a gets (7, 6), (7, 10), (7, 14) and b the same at x = 13.
        for (int k = -1; k <= 1; ++k) {
            add(a, Vec2{m.x - 3 * ux - 4 * k * uy, m.y - 3 * uy + 4 * k * ux});
            add(b, Vec2{m.x + 3 * ux - 4 * k * uy, m.y + 3 * uy + 4 * k * ux});
        }
        return;
    }
    // On a longer way there is a seed every two medium pixels, skipping both end pixels. With
    // factor 4 and 40 pixels, k = 1, 9, 17 go to a (before the middle, 20) and 25, 33 go to b.
    const std::size_t step = static_cast<std::size_t>(2 * g.factor);
    for (std::size_t k = 1; k + 1 < way.size(); k += step) {
        const int t = k < way.size() / 2 ? a : b;
        const Vec2 at = MediumOf(way[k]);
        // Where the territory due here may not stand, the other one is tried through `add`, which
        // checks its own standing.
        if (MayStand(g, real_.rules, t, way[k]))
            seeds.seeds.push_back({t, at});
        else
            add(t == a ? b : a, at);
    }
}

void Repairs::PlaceMissing(int t, SeedPlan& seeds) const {
    const FineGrid& g = real_.grid;
    const auto& owner = growth_.owner;
    // Summed distances over land from each neighbour's land (3 a step, 4 diagonally).
    std::vector<double> sum(g.unit.size(), 0);
    // One chamfer-distance search runs per neighbour of t, each from all of that neighbour's
    // pixels.
    for (const int u : real_.rules.neighbours[static_cast<std::size_t>(t)]) {
        std::vector<int> dist(g.unit.size(), -1);
        using Item = std::pair<int, std::size_t>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        for (std::size_t i = 0; i < owner.size(); ++i)
            if (owner[i] == u) dist[i] = 0, queue.push({0, i});
        while (!queue.empty()) {
            const auto [d, i] = queue.top();
            queue.pop();
            // A stale entry, superseded by a shorter distance, is skipped.
            if (d != dist[i]) continue;
            const int x = static_cast<int>(i % g.width), y = static_cast<int>(i / g.width);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!g.Inside(x + dx, y + dy)) continue;
                    const std::size_t j = g.Index(x + dx, y + dy);
                    const int nd = d + (dx != 0 && dy != 0 ? 4 : 3);
                    // Only land pixels get a distance; sea and land cut off from u keep -1.
                    if (g.Land(j) && (dist[j] < 0 || nd < dist[j]))
                        dist[j] = nd, queue.push({nd, j});
                }
        }
        // Unreached pixels add 1e9, so a pixel reached from every neighbour beats any missed by
        // one. Two neighbours at chamfer distances 12 and 9 give 21. With no neighbours every sum
        // is 0 and the first eligible pixel wins.
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += dist[i] < 0 ? 1e9 : dist[i];
    }
    std::size_t best = 0;
    double bestSum = kFarCost;
    for (std::size_t i = 0; i < sum.size(); ++i)
        if (MayStand(g, real_.rules, t, i) && sum[i] < bestSum) bestSum = sum[i], best = i;
    // No pixel exists on which t may stand.
    if (bestSum == kFarCost) return;
    const Vec2 at = MediumOf(best);
    // The label is asked to go near the chosen point. Its result is not checked, so the seeds
    // below are placed even when no label place is found.
    MoveLabel(t, seeds, &at);
    // Six seeds sit on a hexagon of radius 6 medium units, one every 60 degrees, each kept only
    // where t may stand.
    for (int k = 0; k < 6; ++k) {
        const double angle = k * 3.14159265 / 3;
        const Vec2 s{at.x + 6 * std::cos(angle), at.y + 6 * std::sin(angle)};
        if (MayStand(g, real_.rules, t, g.FineIndexOf(s))) seeds.seeds.push_back({t, s});
    }
}

bool Repairs::MoveLabel(int t, SeedPlan& seeds, const Vec2* near,
                        const std::vector<std::size_t>& avoid) const {
    const FineGrid& g = real_.grid;
    // Medium grid size; integer division drops any fine pixels beyond the last whole medium pixel.
    const int w = g.width / g.factor, h = g.height / g.factor;
    // Medium pixels of other labels, those the label may meet and those it may not apart.
    std::vector<bool> meet(static_cast<std::size_t>(w) * h, false), shun(meet.size(), false);
    for (const FineClaim& c : labels_) {
        if (c.territory == t) continue;
        const Vec2 m = MediumOf(c.pixel);
        // The cast truncates, which for non-negative coordinates picks the medium pixel holding
        // the claim.
        const std::size_t k = static_cast<std::size_t>(m.y) * w + static_cast<std::size_t>(m.x);
        (Allowed(t, c.territory) ? meet : shun)[k] = true;
    }
    // Claims hold their margins already: those of a neighbour may come next to the label's own,
    // those of others leave room for a territory between.
    Dilate(shun, w, h, std::max(0, static_cast<int>(std::ceil(real_.plan.apart)) - 2));
    std::vector<bool> away(meet.size(), false);
    for (const std::size_t i : avoid) {
        const Vec2 m = MediumOf(i);
        away[static_cast<std::size_t>(m.y) * w + static_cast<std::size_t>(m.x)] = true;
    }
    // Pixels to avoid are grown by ceil(apart) + 1: apart 5.3 gives 7.
    Dilate(away, w, h, static_cast<int>(std::ceil(real_.plan.apart)) + 1);
    std::vector<int> sum(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    Vec2 middle{0, 0};
    double count = 0;
    // The target defaults to the middle of t's owned fine pixels, in medium units.
    for (std::size_t i = 0; i < growth_.owner.size(); ++i)
        if (growth_.owner[i] == t) {
            const Vec2 m = MediumOf(i);
            middle = Vec2{middle.x + m.x, middle.y + m.y}, ++count;
        }
    // A territory owning nothing falls back to the first label point it already has; with neither,
    // the target stays at the origin.
    for (const auto& [u, p] : seeds.labels)
        if (u == t && count == 0) middle = p, count = 1;
    const Vec2 target =
        near ? *near : Vec2{middle.x / std::max(count, 1.0), middle.y / std::max(count, 1.0)};
    const std::vector<bool> land = LabelLand(real_, t);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t k = static_cast<std::size_t>(y) * w + x;
            const int ok = land[k] && !meet[k] && !shun[k] && !away[k] ? 1 : 0;
            // Summed-area table with a zero first row and column: entry (x + 1, y + 1) counts the
            // fit cells in columns 0..x and rows 0..y.
            sum[(y + 1) * (w + 1) + x + 1] =
                ok + sum[y * (w + 1) + x + 1] + sum[(y + 1) * (w + 1) + x] - sum[y * (w + 1) + x];
        }
    // The four extents are used as left, top, right and bottom offsets from a label point. With
    // the margin added, a point at (x, y) needs columns l to r - 1 and rows top to b - 1 to be
    // fit.
    const auto e = FootprintExtent(place_, ArtRows(real_.plan, place_.map->territories), t);
    const int margin = real_.plan.labelMargin + 1;
    // The window's cell count: extents {0, 0, 10, 4} with margin 2 give 14 × 8 = 112, so a point
    // at (5, 5) needs columns 3 to 16 and rows 3 to 10 all fit.
    const int area = (e[2] - e[0] + 2 * margin) * (e[3] - e[1] + 2 * margin);
    double bestD = kFarCost;
    Vec2 best;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = x + e[0] - margin, r = x + e[2] + margin;
            const int top = y + e[1] - margin, b = y + e[3] + margin;
            // Windows reaching past the medium grid are skipped.
            if (l < 0 || top < 0 || r > w || b > h) continue;
            const int own = sum[b * (w + 1) + r] - sum[top * (w + 1) + r] - sum[b * (w + 1) + l] +
                            sum[top * (w + 1) + l];
            // A single unfit cell in the window rejects the point.
            if (own != area) continue;
            const double cx = x + (e[0] + e[2]) / 2.0, cy = y + (e[1] + e[3]) / 2.0;
            const double d = std::hypot(cx - target.x, cy - target.y);
            // Distance is measured from the footprint's centre; ties keep the first point in row
            // order.
            if (d < bestD) bestD = d, best = Vec2{double(x), double(y)};
        }
    // With no fitting point, the label points stay as they were.
    if (bestD == kFarCost) return false;
    // Every earlier label point of t gives way to the single new one.
    std::erase_if(seeds.labels, [&](const auto& l) { return l.first == t; });
    seeds.labels.push_back({t, best});
    return true;
}

void Repairs::FillGap(const std::vector<std::size_t>& gap, SeedPlan& seeds, Rng& rng) const {
    const FineGrid& g = real_.grid;
    const auto& owner = growth_.owner;
    // The territories within the room kept apart of the gap's edge: those that keep it empty.
    std::set<int> around;
    Vec2 middle{0, 0};
    // The distance in fine pixels within which another territory counts as keeping the gap empty.
    const int reach = static_cast<int>(std::ceil(real_.rules.apart));
    for (const std::size_t i : gap) {
        const Vec2 m = MediumOf(i);
        middle = Vec2{middle.x + m.x, middle.y + m.y};
        const int x = static_cast<int>(i % g.width), y = static_cast<int>(i / g.width);
        bool edge = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                edge = edge || (g.Inside(x + dx, y + dy) && owner[g.Index(x + dx, y + dy)] != 0);
        // Only gap pixels with an owned pixel among their eight neighbours look further.
        if (!edge) continue;
        // The disc of radius `reach` is sampled at every second offset from -reach to reach, and
        // each owner met joins `around`.
        for (int dy = -reach; dy <= reach; dy += 2)
            for (int dx = -reach; dx <= reach; dx += 2)
                if (dx * dx + dy * dy <= reach * reach && g.Inside(x + dx, y + dy) &&
                    owner[g.Index(x + dx, y + dy)] != 0)
                    around.insert(owner[g.Index(x + dx, y + dy)]);
    }
    // The gap must not be empty, as both this division and gap.front() rely on it.
    middle = Vec2{middle.x / gap.size(), middle.y / gap.size()};
    // Takes the gap pixel nearest the gap's middle, so the chosen spot lies inside the gap even
    // when the gap is curved or ring-shaped.
    std::size_t at = gap.front();
    double nearest = kFarCost;
    for (const std::size_t i : gap) {
        const Vec2 m = MediumOf(i);
        const double d = std::hypot(m.x - middle.x, m.y - middle.y);
        if (d < nearest) nearest = d, at = i;
    }
    // Territory numbers run from 1 to one less than the size of the neighbour table; 0 is the
    // unowned value throughout.
    const int count = static_cast<int>(real_.rules.neighbours.size()) - 1;
    std::vector<int> best;
    int fewest = 1 << 20;
    // Labels near the gap stay where they are: a territory they may not meet counts more.
    std::set<int> labelled;
    {
        // Distances from the gap within its box grown by the room kept apart.
        int l = g.width, t = g.height, r = 0, b = 0;
        for (const std::size_t i : gap) {
            l = std::min(l, static_cast<int>(i % g.width)),
            r = std::max(r, static_cast<int>(i % g.width));
            t = std::min(t, static_cast<int>(i / g.width)),
            b = std::max(b, static_cast<int>(i / g.width));
        }
        // The gap's bounding box is grown by `reach` and clipped to the grid, so distances are
        // computed only where they can matter.
        l = std::max(0, l - reach), t = std::max(0, t - reach);
        r = std::min(g.width - 1, r + reach), b = std::min(g.height - 1, b + reach);
        const int bw = r - l + 1, bh = b - t + 1;
        std::vector<bool> inGap(static_cast<std::size_t>(bw) * bh, false);
        for (const std::size_t i : gap)
            inGap[static_cast<std::size_t>(static_cast<int>(i / g.width) - t) * bw +
                  static_cast<int>(i % g.width) - l] = true;
        const auto grown = SquaredDistances(bw, bh, inGap);
        for (const FineClaim& c : labels_) {
            const int x = static_cast<int>(c.pixel % g.width),
                      y = static_cast<int>(c.pixel / g.width);
            if (x < l || x > r || y < t || y > b) continue;
            // Compared as squares: a label claim within `reach` fine pixels of the gap marks its
            // territory as labelled.
            if (grown[static_cast<std::size_t>(y - t) * bw + x - l] <= double(reach) * reach)
                labelled.insert(c.territory);
        }
    }
    for (int c = 1; c <= count; ++c) {
        // Only territories that may stand at the chosen spot compete.
        if (!MayStand(g, real_.rules, c, at)) continue;
        int bad = 0;
        // Each surrounding territory that c may not meet costs 10 when its label is near, else 2,
        // and c costs 1 more when it is not itself around. With around {3, 5, 7}, territory 3,
        // meeting 5 but not a labelled 7, scores 10, while an outside territory meeting all three
        // scores 1.
        for (const int u : around) bad += Allowed(c, u) ? 0 : labelled.count(u) ? 10 : 2;
        bad += around.count(c) ? 0 : 1;
        if (bad < fewest) fewest = bad, best.clear();
        // All territories sharing the lowest score are kept for a random pick.
        if (bad == fewest) best.push_back(c);
    }
    // No territory may stand at the spot, so the gap is left.
    if (best.empty()) return;
    const int c = best[static_cast<std::size_t>(rng.Below(static_cast<int>(best.size())))];
    {
        std::string list;
        for (const int u : around) list += " " + std::to_string(u);
        std::fprintf(stderr, "gap of %zu at (%.0f, %.0f) around%s: %d (bad %d)\n", gap.size(),
                     MediumOf(at).x, MediumOf(at).y, list.c_str(), c, fewest);
    }
    // One seed per (3 × factor)² fine pixels, about nine medium pixels of gap (144 pixels at
    // factor 4), taken in the gap's order, plus one at its middle below. The max guards a zero
    // factor.
    const std::size_t step = static_cast<std::size_t>(std::max(1, 3 * g.factor * 3 * g.factor));
    for (std::size_t k = 0; k < gap.size(); k += step) seeds.seeds.push_back({c, MediumOf(gap[k])});
    seeds.seeds.push_back({c, MediumOf(at)});
    // Those around that may not meet it give way: their seeds near the gap go, and where a
    // territory of their continent may meet both, its seeds take their land beside the gap.
    const double radius = 8 + std::sqrt(static_cast<double>(gap.size())) / g.factor;
    const int n = static_cast<int>(real_.rules.neighbours.size()) - 1;
    for (const int u : around) {
        if (Allowed(c, u)) continue;
        // A labelled territory that must give way moves its label clear of the gap before its
        // seeds near the spot go.
        if (labelled.count(u)) MoveLabel(u, seeds, nullptr, gap);
        RemoveNear(seeds, u, MediumOf(at), radius);
        int between = 0;
        // Finds the first territory of u's continent, in number order, that may meet both c and u.
        for (int v = 1; v <= n && between == 0; ++v)
            if (v != u && real_.rules.continentOf[v] == real_.rules.continentOf[u] &&
                Allowed(v, c) && Allowed(v, u))
                between = v;
        if (between == 0) continue;
        std::size_t placed = 0;
        for (const std::size_t i : gap) {
            const int x = static_cast<int>(i % g.width), y = static_cast<int>(i / g.width);
            // Looks one medium pixel away in each of the eight directions, and in place.
            for (int dy = -g.factor; dy <= g.factor; dy += g.factor)
                for (int dx = -g.factor; dx <= g.factor; dx += g.factor) {
                    if (!g.Inside(x + dx, y + dy)) continue;
                    const std::size_t j = g.Index(x + dx, y + dy);
                    // Every ninth hit on u's land gets a seed of the go-between, counted across
                    // all gap pixels and starting with the first. Pixels reached from several gap
                    // pixels count each time.
                    if (owner[j] == u && placed++ % 9 == 0)
                        seeds.seeds.push_back({between, MediumOf(j)});
                }
        }
    }
}

void Repairs::Part(int a, int b, SeedPlan& seeds) const {
    const auto way = Way(a, b);
    // With no way between them, nothing is done.
    if (way.empty()) return;
    // The way's middle is taken as the point where the two territories meet.
    const Vec2 m = MediumOf(way[way.size() / 2]);
    // Only the first of their label claims within 4 medium pixels of that point is moved, and then
    // no seeds are removed.
    for (const FineClaim& c : labels_)
        if ((c.territory == a || c.territory == b) &&
            std::hypot(MediumOf(c.pixel).x - m.x, MediumOf(c.pixel).y - m.y) < 4) {
            MoveLabel(c.territory, seeds);
            return;
        }
    // Without a label there, seeds of both within 8 medium pixels of the meeting point go.
    RemoveNear(seeds, a, m, 8);
    RemoveNear(seeds, b, m, 8);
}

void Repairs::Mend(int t, SeedPlan& seeds) const {
    const FineGrid& g = real_.grid;
    const auto& owner = growth_.owner;
    std::vector<std::size_t> own;
    for (std::size_t i = 0; i < owner.size(); ++i)
        if (owner[i] == t) own.push_back(i);
    auto pieces = PiecesOf(g, own, [&](std::size_t j) { return owner[j] == t; });
    // A territory in one piece, or owning nothing, needs no mending.
    if (pieces.size() < 2) return;
    // The piece under the label stays; seeds elsewhere on shared land go.
    std::size_t keep = 0;
    // Starts from the largest piece; ties keep the earliest.
    for (std::size_t p = 0; p < pieces.size(); ++p)
        if (pieces[p].size() > pieces[keep].size()) keep = p;
    std::vector<int> pieceOf(g.unit.size(), -1);
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (const std::size_t i : pieces[p]) pieceOf[i] = static_cast<int>(p);
    // t's label claims override the largest piece; when several lie on t's land, the last one
    // decides.
    for (const FineClaim& c : labels_)
        if (c.territory == t && pieceOf[c.pixel] >= 0)
            keep = static_cast<std::size_t>(pieceOf[c.pixel]);
    // Only t's seeds on its other pieces go; seeds on pixels t does not own stay, as their piece
    // is -1.
    std::erase_if(seeds.seeds, [&](const auto& s) {
        const int p = pieceOf[g.FineIndexOf(s.second)];
        return s.first == t && p >= 0 && p != static_cast<int>(keep);
    });
}

std::vector<std::vector<std::size_t>> Repairs::Unheld() const {
    std::vector<std::vector<std::size_t>> islands;
    // A land piece is kept only when every pixel of it is unowned; the pieces are moved out of the
    // temporary list.
    for (auto& piece : LandPieces(real_.grid))
        if (std::all_of(piece.begin(), piece.end(),
                        [&](std::size_t i) { return growth_.owner[i] == 0; }))
            islands.push_back(std::move(piece));
    return islands;
}

void Repairs::HoldIsland(const std::vector<std::size_t>& island, SeedPlan& seeds) const {
    const FineGrid& g = real_.grid;
    // The island's pixel nearest its middle, and outwards from it the nearest held land whose
    // territory may stand on the island.
    Vec2 middle{0, 0};
    for (const std::size_t i : island)
        middle = Vec2{middle.x + MediumOf(i).x, middle.y + MediumOf(i).y};
    // The island must not be empty, as this division and island.front() rely on it.
    middle = Vec2{middle.x / island.size(), middle.y / island.size()};
    std::size_t at = island.front();
    // Ties keep the earliest pixel in the island's order.
    for (const std::size_t i : island)
        if (std::hypot(MediumOf(i).x - middle.x, MediumOf(i).y - middle.y) <
            std::hypot(MediumOf(at).x - middle.x, MediumOf(at).y - middle.y))
            at = i;
    std::vector<bool> seen(g.unit.size(), false);
    std::vector<std::size_t> queue{at};
    seen[at] = true;
    // Breadth-first search over land and sea in four directions from the spot, so owned pixels are
    // met in order of step count. Nothing is added if no owner met may stand on the spot.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::size_t i = queue[head];
        const int t = growth_.owner[i];
        // The territory must be able to stand on the island's spot, not only on the pixel where it
        // was found.
        if (t != 0 && MayStand(g, real_.rules, t, at)) {
            seeds.seeds.push_back({t, MediumOf(at)});
            return;
        }
        const int x = static_cast<int>(i % g.width), y = static_cast<int>(i / g.width);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (!g.Inside(x + dx, y + dy)) continue;
            const std::size_t j = g.Index(x + dx, y + dy);
            if (!seen[j]) seen[j] = true, queue.push_back(j);
        }
    }
}

std::vector<std::vector<std::size_t>> Repairs::Gaps() const {
    // A set makes the membership test for each neighbour pixel logarithmic rather than a scan of
    // the list.
    const std::set<std::size_t> in(growth_.unclaimed.begin(), growth_.unclaimed.end());
    return PiecesOf(real_.grid, growth_.unclaimed, [&](std::size_t j) { return in.count(j) > 0; });
}

std::vector<int> Repairs::Missing() const {
    const int n = static_cast<int>(real_.rules.neighbours.size()) - 1;
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    // Owner values index the table directly, so each must lie from 0 to the highest territory
    // number; 0 marks unowned land and is never reported.
    for (const auto t : growth_.owner) seen[static_cast<std::size_t>(t)] = true;
    std::vector<int> missing;
    for (int t = 1; t <= n; ++t)
        if (!seen[static_cast<std::size_t>(t)]) missing.push_back(t);
    return missing;
}

std::vector<int> Repairs::Split() const {
    const FineGrid& g = real_.grid;
    const auto& owner = growth_.owner;
    const int n = static_cast<int>(real_.rules.neighbours.size()) - 1;
    std::vector<std::vector<std::size_t>> own(static_cast<std::size_t>(n) + 1);
    for (std::size_t i = 0; i < owner.size(); ++i)
        if (owner[i] > 0) own[static_cast<std::size_t>(owner[i])].push_back(i);
    std::vector<int> split;
    for (int t = 1; t <= n; ++t) {
        const auto pieces = PiecesOf(g, own[static_cast<std::size_t>(t)],
                                     [&](std::size_t j) { return owner[j] == t; });
        // A piece shares its land with another territory unless it is a whole island.
        int shared = 0;
        for (const auto& piece : pieces) {
            bool beside = false;
            for (const std::size_t i : piece) {
                const int x = static_cast<int>(i % g.width), y = static_cast<int>(i / g.width);
                for (int dy = -1; dy <= 1 && !beside; ++dy)
                    for (int dx = -1; dx <= 1 && !beside; ++dx)
                        beside = g.Inside(x + dx, y + dy) && g.Land(g.Index(x + dx, y + dy)) &&
                                 owner[g.Index(x + dx, y + dy)] != t;
                if (beside) break;
            }
            shared += beside ? 1 : 0;
        }
        // A territory with one mainland piece and any number of its own whole islands is not
        // split; one with two pieces touching other land is.
        if (shared > 1) split.push_back(t);
    }
    return split;
}

}  // namespace places
