// The territories' growth over the fine grid: a multi-source cheapest-path growth with the
// neighbour table's rule kept at every claim.
#include "tools/places/growth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <tuple>

#include "tools/art/noise.h"

namespace places {
namespace {

// The cost of a pixel no entry has reached yet; every finite offer compares below it, so the first
// offer for a pixel is always taken.
constexpr float kUnreached = std::numeric_limits<float>::infinity();

// Which territories own land in each square cell of the grid, so that a claim looks for
// territories that are not its neighbours only in the few cells within reach.
class Presence {
  public:
    // Holds references to the grid and the owner array, so `owner` must outlive this object, and
    // `Mark` must be called each time a pixel is given, or `Blocked` skips that cell and misses
    // the land there.
    Presence(const FineGrid& grid, const GrowthRules& rules, const std::vector<std::int16_t>& owner)
        : grid_(grid), owner_(owner), apart_(rules.apart) {
        // `neighbours` has element 0 unused, so n is the count of territories, numbered 1..n.
        const int n = static_cast<int>(rules.neighbours.size()) - 1;
        // The number of 64-bit words giving one bit per territory 0..n; for example, n = 130 gives
        // 3 words, covering bits 0..191.
        words_ = static_cast<std::size_t>(n / 64 + 1);
        double widest = apart_;
        for (const auto& [a, b, r] : rules.farther) widest = std::max(widest, r);
        // The cell side is half the room rounded up, and at least 4; apart 18 gives cells of 9
        // pixels.
        cell_ = std::max(4, static_cast<int>(std::ceil(apart_ / 2)));
        // The number of cells to scan on each side so that the widest room, including any
        // `farther` pair, is covered; widest 30 with cells of 9 gives ceil(3.33) = 4.
        reachCells_ = static_cast<int>(std::ceil(widest / cell_));
        // Every pair starts with the squared plain room, apart².
        room_.assign(static_cast<std::size_t>(n + 1) * (n + 1), apart_ * apart_);
        // `farther` entries naming a territory outside 1..n are ignored; each entry sets both
        // orders of the pair, and a later entry for the same pair overrides an earlier one.
        for (const auto& [a, b, r] : rules.farther)
            if (a >= 1 && b >= 1 && a <= n && b <= n)
                room_[static_cast<std::size_t>(a) * (n + 1) + b] =
                    room_[static_cast<std::size_t>(b) * (n + 1) + a] = r * r;
        // Rounds up, so a partial last column or row of cells still exists.
        columns_ = (grid.width + cell_ - 1) / cell_;
        rows_ = (grid.height + cell_ - 1) / cell_;
        present_.assign(static_cast<std::size_t>(columns_) * rows_ * words_, 0);
        forbidden_.assign(static_cast<std::size_t>(n + 1) * words_, 0);
        // A territory is allowed beside itself and beside its listed neighbours in both
        // directions, so the table need not list each pair twice.
        allowed_.assign(static_cast<std::size_t>(n + 1) * (n + 1), false);
        for (int t = 1; t <= n; ++t) {
            allowed_[Pair(t, t)] = true;
            for (const int u : rules.neighbours[t])
                if (u >= 1 && u <= n) allowed_[Pair(t, u)] = allowed_[Pair(u, t)] = true;
        }
        // Row t holds a bit for each territory that may not come near t; `Blocked` ANDs it with a
        // cell's bits to skip cells quickly.
        for (int t = 1; t <= n; ++t)
            for (int u = 1; u <= n; ++u)
                if (!allowed_[Pair(t, u)]) forbidden_[t * words_ + u / 64] |= 1ull << (u % 64);
    }

    // Bits are only ever set, never cleared, so a cell may keep a bit for land that changed hands;
    // `Blocked` reads `owner_` pixel by pixel, so such a bit costs only time.
    void Mark(std::size_t i, int t) {
        const std::size_t c = CellOf(i);
        present_[c * words_ + t / 64] |= 1ull << (t % 64);
    }

    // Whether a territory that is not a neighbour of `t` owns land within the room kept apart.
    bool Blocked(std::size_t i, int t) const {
        const int x = static_cast<int>(i % grid_.width), y = static_cast<int>(i / grid_.width);
        const int cx = x / cell_, cy = y / cell_;
        // Scans the square of cells within `reachCells_` of the pixel's cell, clipped to the grid.
        for (int gy = std::max(0, cy - reachCells_); gy <= std::min(rows_ - 1, cy + reachCells_);
             ++gy)
            for (int gx = std::max(0, cx - reachCells_);
                 gx <= std::min(columns_ - 1, cx + reachCells_); ++gx) {
                const std::size_t c = static_cast<std::size_t>(gy) * columns_ + gx;
                bool any = false;
                // A cell is opened only if it holds a territory that t may not come near.
                for (std::size_t w = 0; w < words_ && !any; ++w)
                    any = (present_[c * words_ + w] & forbidden_[t * words_ + w]) != 0;
                if (!any) continue;
                for (int py = gy * cell_; py < std::min(grid_.height, (gy + 1) * cell_); ++py)
                    for (int px = gx * cell_; px < std::min(grid_.width, (gx + 1) * cell_); ++px) {
                        const int u = owner_[grid_.Index(px, py)];
                        if (u == 0 || allowed_[Pair(t, u)]) continue;
                        const double dx = px - x, dy = py - y;
                        // The distance is Euclidean and the test is inclusive: a forbidden pixel
                        // exactly at the room's distance still blocks.
                        if (dx * dx + dy * dy <= room_[Pair(t, u)]) return true;
                    }
            }
        return false;
    }

  private:
    std::size_t Pair(int t, int u) const {
        // Each row has n + 1 entries, since `forbidden_` holds n + 1 rows of `words_` words.
        return static_cast<std::size_t>(t) * (forbidden_.size() / words_) + u;
    }
    std::size_t CellOf(std::size_t i) const {
        const int x = static_cast<int>(i % grid_.width), y = static_cast<int>(i / grid_.width);
        return static_cast<std::size_t>(y / cell_) * columns_ + x / cell_;
    }

    const FineGrid& grid_;
    const std::vector<std::int16_t>& owner_;
    double apart_;
    std::size_t words_ = 1;
    int cell_ = 4, reachCells_ = 1, columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> present_, forbidden_;
    std::vector<bool> allowed_;
    std::vector<double> room_;  // per pair: the squared room kept between them
};

// Ties in cost are broken by pixel and then by territory; with the min-heap this fixes the order
// of pops, so the same inputs give the same growth.
struct Entry {
    float cost;
    std::uint32_t pixel;
    std::int16_t territory;
    bool operator>(const Entry& o) const {
        return std::tie(cost, pixel, territory) > std::tie(o.cost, o.pixel, o.territory);
    }
};

// The cost factor of a step onto each land pixel: one, bent up or down by smooth noise.
std::vector<float> NoiseFactors(const FineGrid& grid, const GrowthRules& rules) {
    // Sea pixels keep the factor 1.
    std::vector<float> factor(grid.unit.size(), 1.0f);
    const auto seed = static_cast<std::uint32_t>(rules.noiseSeed);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const std::size_t i = grid.Index(x, y);
            if (!grid.Land(i)) continue;
            // The noise is scaled by 2 and shifted down by 1: a noise value of 0.5 gives factor 1,
            // and with noiseAmount 0.5 a value of 1 gives 1.5 and a value of 0 gives 0.5.
            const double n =
                art::FractalNoise(x / rules.noiseWave, y / rules.noiseWave, seed, 3) * 2 - 1;
            factor[i] = static_cast<float>(1 + rules.noiseAmount * n);
        }
    return factor;
}

// The unclaimed islands (land pieces with no owned land beside them) given whole to the
// territory of the nearest owned land within the hop that may stand on them, nearest first.
void ClaimIslands(const FineGrid& grid, const GrowthRules& rules, std::vector<std::int16_t>& owner,
                  Presence& presence) {
    const auto pieces = LandPieces(grid);
    std::vector<int> pieceOf(grid.unit.size(), -1);
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (const std::size_t i : pieces[p]) pieceOf[i] = static_cast<int>(p);
    // Up to 12 rounds. Islands claimed in one round become sources in the next, so a chain of
    // islands can be taken stepping stone by stepping stone.
    for (int round = 0; round < 12; ++round) {
        // Distance over the sea (3 per step, 4 diagonally) from owned land, and its owner.
        std::vector<int> dist(grid.unit.size(), -1);
        std::vector<std::int16_t> from(grid.unit.size(), 0);
        using Item = std::pair<int, std::size_t>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        for (std::size_t i = 0; i < owner.size(); ++i)
            if (owner[i] != 0) dist[i] = 0, from[i] = owner[i], queue.push({0, i});
        // A straight step costs 3, so the hop in pixels is tripled; hop 12 gives a limit of 36,
        // which is twelve straight steps or nine diagonal ones.
        const int limit = static_cast<int>(std::lround(rules.hop * 3));
        std::vector<std::pair<int, int>> reached(pieces.size(), {-1, 0});  // distance, territory
        while (!queue.empty()) {
            const auto [d, i] = queue.top();
            queue.pop();
            // Skips stale queue items superseded by a shorter distance.
            if (d != dist[i]) continue;
            const int x = static_cast<int>(i % grid.width), y = static_cast<int>(i / grid.width);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || !grid.Inside(x + dx, y + dy)) continue;
                    const std::size_t j = grid.Index(x + dx, y + dy);
                    const int nd = d + (dx != 0 && dy != 0 ? 4 : 3);
                    // Land is never expanded through. An unowned piece is recorded only when it is
                    // stepped onto from a sea pixel, and an equal distance keeps the owner found
                    // first.
                    if (grid.Land(j)) {
                        if (owner[j] == 0 && !grid.Land(i)) {
                            auto& r = reached[static_cast<std::size_t>(pieceOf[j])];
                            if (r.first < 0 || nd < r.first) r = {nd, from[i]};
                        }
                        continue;
                    }
                    // Only sea pixels within the limit are expanded, each only by a strictly
                    // shorter path.
                    if (nd > limit || (dist[j] >= 0 && dist[j] <= nd)) continue;
                    dist[j] = nd, from[j] = from[i], queue.push({nd, j});
                }
        }
        std::vector<std::size_t> order;
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (reached[p].first >= 0) order.push_back(p);
        // Nearest pieces first; the stable sort leaves ties in piece order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return reached[a].first < reached[b].first;
        });
        bool claimed = false;
        for (const std::size_t p : order) {
            const int t = reached[p].second;
            // Skips a piece already owned in part, by the growth or by an earlier claim in this
            // round.
            if (std::any_of(pieces[p].begin(), pieces[p].end(),
                            [&](std::size_t i) { return owner[i] != 0; }))
                continue;
            // A piece is given whole or not at all: every pixel must be standable for t and
            // unblocked.
            if (std::any_of(pieces[p].begin(), pieces[p].end(), [&](std::size_t i) {
                    return !MayStand(grid, rules, t, i) || presence.Blocked(i, t);
                }))
                continue;
            for (const std::size_t i : pieces[p]) owner[i] = static_cast<std::int16_t>(t);
            // Marking right away lets `Blocked` see this island for the pieces that follow in the
            // same round.
            for (const std::size_t i : pieces[p]) presence.Mark(i, t);
            claimed = true;
        }
        // Stops once a round claims nothing, since the next round would find the same pieces.
        if (!claimed) break;
    }
}

// A piece of a territory's land smaller than `smallGap` that is not a whole island (a crumb cut
// off by its neighbours' claims) goes to the territory most around it that may have it.
void GiveAwayCrumbs(const FineGrid& grid, const GrowthRules& rules,
                    std::vector<std::int16_t>& owner, const Presence& presence) {
    std::vector<bool> seen(owner.size(), false);
    // The cast truncates, so a smallGap of 9.5 acts as 9.
    const auto most = static_cast<std::size_t>(rules.smallGap);
    for (std::size_t start = 0; start < owner.size(); ++start) {
        if (owner[start] == 0 || seen[start]) continue;
        const int t = owner[start];
        std::map<int, int> around;
        // Collects the piece of t's land from `start`, counting beside it each pixel of another
        // owner it meets.
        const std::vector<std::size_t> piece = GrowPiece(
            grid, start, seen, [&](std::size_t j) { return owner[j] == t; },
            [&](std::size_t j) {
                if (owner[j] != 0 && owner[j] != t) ++around[owner[j]];
            });
        // A piece with no other owner beside it (a whole island), or one of at least `most`
        // pixels, stays.
        if (around.empty() || piece.size() >= most) continue;
        std::vector<std::pair<int, int>> order(around.begin(), around.end());
        // The neighbour touching the most pixels goes first; on a tie, the map's ascending order
        // puts the lower territory first.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [u, count] : order) {
            // The first neighbour that may stand on every pixel takes the crumb; if none may, the
            // crumb stays with t.
            if (std::any_of(piece.begin(), piece.end(), [&, u = u](std::size_t i) {
                    return !MayStand(grid, rules, u, i) || presence.Blocked(i, u);
                }))
                continue;
            for (const std::size_t i : piece) owner[i] = static_cast<std::int16_t>(u);
            break;
        }
    }
}

}  // namespace

// Per fine pixel, a bit for each continent with land within `r` pixels (a square around it): a
// row pass, then a column pass.
std::vector<std::uint64_t> GrownContinents(const FineGrid& grid, int r) {
    const int w = grid.width, h = grid.height;
    std::vector<std::uint64_t> row(grid.unit.size(), 0), out(grid.unit.size(), 0);
    std::vector<std::uint64_t> line(static_cast<std::size_t>(std::max(w, h)), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = grid.Index(x, y);
            // Land sets the bit for its continent modulo 64; sea sets none.
            line[x] = grid.Land(i) ? 1ull << (grid.continentOf[grid.unit[i]] % 64) : 0;
        }
        for (int x = 0; x < w; ++x) {
            std::uint64_t m = 0;
            // The window x−r..x+r is clipped to the row; with r = 2, x = 0 covers columns 0..2.
            for (int k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k) m |= line[k];
            row[grid.Index(x, y)] = m;
        }
    }
    // The column pass ORs the row results, giving a square (Chebyshev) window of side 2r+1 about
    // each pixel.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            std::uint64_t m = 0;
            for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k)
                m |= row[grid.Index(x, k)];
            out[grid.Index(x, y)] = m;
        }
    return out;
}

void MarkContinentRoom(const FineGrid& grid, GrowthRules& rules) {
    const int n = static_cast<int>(rules.continentOf.size()) - 1;
    // One mask per territory; element 0 stays 0.
    rules.shunned.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int t = 1; t <= n; ++t) {
        // The bits for its own continent and for every continent holding one of its neighbours.
        std::uint64_t met = 1ull << (rules.continentOf[t] % 64);
        for (const int u : rules.neighbours[static_cast<std::size_t>(t)])
            met |= 1ull << (rules.continentOf[u] % 64);
        // Every other bit, unused ones included, is shunned; `MayStand` tests these against the
        // bits near each pixel.
        rules.shunned[t] = ~met;
    }
    // The radius is the room rounded up, so apart 18.5 gives 19.
    rules.nearContinents = GrownContinents(grid, static_cast<int>(std::ceil(rules.apart)));
    rules.reachContinents = GrownContinents(grid, static_cast<int>(std::ceil(rules.reachWidth)));
}

std::vector<int> Blockers(const FineGrid& grid, const GrowthRules& rules,
                          const std::vector<std::int16_t>& owner, int t, std::size_t i) {
    // Uses only the plain room: `farther` pairs are not consulted, and only t's own neighbour list
    // counts as allowed.
    const int r = static_cast<int>(std::ceil(rules.apart));
    const int x = static_cast<int>(i % grid.width), y = static_cast<int>(i / grid.width);
    const auto& mine = rules.neighbours[static_cast<std::size_t>(t)];
    std::vector<int> found;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Keeps the offsets inside the circle of radius `apart` within the scanned square.
            if (dx * dx + dy * dy > rules.apart * rules.apart || !grid.Inside(x + dx, y + dy))
                continue;
            const int u = owner[grid.Index(x + dx, y + dy)];
            if (u != 0 && u != t && std::find(mine.begin(), mine.end(), u) == mine.end() &&
                std::find(found.begin(), found.end(), u) == found.end())
                found.push_back(u);
        }
    // Each blocker appears once, sorted ascending.
    std::sort(found.begin(), found.end());
    return found;
}

bool MayStand(const FineGrid& grid, const GrowthRules& rules, int t, std::size_t i) {
    // Sea and territories outside 1..n are refused.
    if (!grid.Land(i) || t < 1 || t >= static_cast<int>(rules.continentOf.size())) return false;
    // Skipped while `nearContinents` is empty, that is, before `MarkContinentRoom` has run.
    if (!rules.nearContinents.empty() && (rules.nearContinents[i] & rules.shunned[t]) != 0)
        return false;
    if (grid.continentOf[grid.unit[i]] == rules.continentOf[t]) return true;
    const auto& extra = rules.reachUnits[t];
    // Land of another continent needs both: a unit in t's reach list, and a pixel within
    // `reachWidth` of land of t's own continent.
    return std::find(extra.begin(), extra.end(), grid.unit[i]) != extra.end() &&
           (rules.reachContinents.empty() ||
            (rules.reachContinents[i] >> (rules.continentOf[t] % 64) & 1) != 0);
}

Growth Grow(const FineGrid& grid, const GrowthRules& rules, std::span<const FineClaim> fixed,
            std::span<const FineClaim> seeds) {
    Growth g;
    g.owner.assign(grid.unit.size(), 0);
    // `best` is the cheapest offer made so far for a pixel and prunes dearer pushes; `cost` is the
    // cost at which the pixel was actually claimed, the base for its neighbours' offers.
    std::vector<float> best(grid.unit.size(), kUnreached), cost(grid.unit.size(), kUnreached);
    // Holds a reference into `g.owner`, which was sized first, so the reference stays valid while
    // growing.
    Presence presence(grid, rules, g.owner);
    const std::vector<float> factor = NoiseFactors(grid, rules);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    const int n = static_cast<int>(rules.continentOf.size()) - 1;
    // A label's footprint is its territory's even where it juts a pixel into the sea.
    for (const FineClaim& c : fixed) {
        // Invalid claims are dropped. Valid ones are given without `MayStand`, so they may lie on
        // sea, and a later claim on the same pixel overrides an earlier one.
        if (c.territory < 1 || c.territory > n || c.pixel >= grid.unit.size()) continue;
        g.owner[c.pixel] = static_cast<std::int16_t>(c.territory);
        cost[c.pixel] = best[c.pixel] = 0;
        presence.Mark(c.pixel, c.territory);
        queue.push(
            Entry{0, static_cast<std::uint32_t>(c.pixel), static_cast<std::int16_t>(c.territory)});
    }
    // Seeds on pixels already held by a footprint are dropped; a seed's pixel is claimed only when
    // its entry is popped.
    for (const FineClaim& c : seeds)
        if (c.pixel < grid.unit.size() && MayStand(grid, rules, c.territory, c.pixel) &&
            g.owner[c.pixel] == 0)
            queue.push(Entry{0, static_cast<std::uint32_t>(c.pixel),
                             static_cast<std::int16_t>(c.territory)});
    const float diagonal = static_cast<float>(std::sqrt(2.0));
    const float border = static_cast<float>(rules.unitBorder);
    auto push = [&](std::size_t from, std::size_t to, int t) {
        const int dx = static_cast<int>(to % grid.width) - static_cast<int>(from % grid.width);
        const int dy = static_cast<int>(to / grid.width) - static_cast<int>(from / grid.width);
        // The step is 1 or √2 times the mean of the two factors; a diagonal step between factors
        // 1.2 and 0.8 costs 1.414, crossing into another unit adds 60 (61.414), and another
        // continent multiplies that by 4 (245.66).
        float step = (dx != 0 && dy != 0 ? diagonal : 1.0f) * (factor[from] + factor[to]) / 2;
        if (grid.unit[from] != grid.unit[to]) step += border;
        // Land of another continent that the territory may reach costs more, so that only its
        // seeds there hold it.
        if (grid.continentOf[grid.unit[to]] != rules.continentOf[t]) step *= 4;
        const float c = cost[from] + step;
        // Only a strictly cheaper offer is queued.
        if (c >= best[to]) return;
        best[to] = c;
        queue.push(Entry{c, static_cast<std::uint32_t>(to), static_cast<std::int16_t>(t)});
    };
    while (!queue.empty()) {
        const Entry e = queue.top();
        queue.pop();
        const std::size_t i = e.pixel;
        const int t = e.territory;
        // Owned pixels are skipped, except for the fixed-claim entries, which match their owner at
        // cost 0 and still need to expand.
        if (g.owner[i] != 0 && !(g.owner[i] == t && cost[i] == e.cost)) continue;
        if (g.owner[i] == 0) {
            // A blocked pixel stays unowned and its best is reset, so a territory beside it that
            // is allowed there can still offer for it.
            if (presence.Blocked(i, t)) {
                // Another territory may still take it from its own land beside it.
                best[i] = kUnreached;
                const int x = static_cast<int>(i % grid.width),
                          y = static_cast<int>(i / grid.width);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!grid.Inside(x + dx, y + dy)) continue;
                        const std::size_t j = grid.Index(x + dx, y + dy);
                        const int u = g.owner[j];
                        if (u != 0 && u != t && MayStand(grid, rules, u, i) &&
                            !presence.Blocked(i, u))
                            push(j, i, u);
                    }
                continue;
            }
            g.owner[i] = static_cast<std::int16_t>(t);
            cost[i] = e.cost;
            presence.Mark(i, t);
        }
        const int x = static_cast<int>(i % grid.width), y = static_cast<int>(i / grid.width);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !grid.Inside(x + dx, y + dy)) continue;
                const std::size_t j = grid.Index(x + dx, y + dy);
                // Growth spreads only onto unowned pixels, so a pixel's first claim stands for the
                // rest of the growth.
                if (g.owner[j] == 0 && MayStand(grid, rules, t, j)) push(i, j, t);
            }
    }
    // The order matters: islands are claimed before crumbs are handed over, and both come before
    // the gaps are measured.
    ClaimIslands(grid, rules, g.owner, presence);
    GiveAwayCrumbs(grid, rules, g.owner, presence);
    // What is left unclaimed beside owned land, with all land joined to it, is a gap that no
    // territory may fill (islands that no territory reached are simply left to the sea). A gap
    // smaller than `smallGap` (below the pictures' grain) goes to the territory most around it.
    std::vector<bool> seen(g.owner.size(), false);
    for (std::size_t start = 0; start < g.owner.size(); ++start) {
        if (!grid.Land(start) || g.owner[start] != 0 || seen[start]) continue;
        std::map<int, int> around;
        const std::vector<std::size_t> piece = GrowPiece(
            grid, start, seen, [&](std::size_t j) { return grid.Land(j) && g.owner[j] == 0; },
            [&](std::size_t j) {
                if (g.owner[j] != 0) ++around[g.owner[j]];
            });
        if (around.empty()) continue;  // an island no territory reached
        if (static_cast<double>(piece.size()) < rules.smallGap) {
            // The most counted territory wins; on a tie the lower territory, first in the map,
            // keeps it.
            int most = 0, t = 0;
            for (const auto& [u, count] : around)
                if (count > most) most = count, t = u;
            for (const std::size_t i : piece) g.owner[i] = static_cast<std::int16_t>(t);
            continue;
        }
        // Larger gaps stay unowned and are listed; after the sort they run in ascending pixel
        // order.
        g.unclaimed.insert(g.unclaimed.end(), piece.begin(), piece.end());
    }
    std::sort(g.unclaimed.begin(), g.unclaimed.end());
    return g;
}

}  // namespace places
