// Territories cut out of real regions: nearest-site cells and the search for their sites.
#include "tools/places/cells.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <queue>

namespace places {
namespace {

double ScaleOf(int size) {
    return size == 1 ? 0.70 : size == 3 ? 1.25 : 1.0;
}

// The middles of the sites' footprints.
std::vector<Vec2> Middles(const std::vector<Site>& sites) {
    std::vector<Vec2> at;
    for (const Site& s : sites) at.push_back(s.Middle());
    return at;
}

// The site of `sites` nearest to the medium point p among those of `region` (edge sites only
// when `edgeOnly`); -1 without one. `at` holds the sites' points, p the point measured.
int Nearest(const std::vector<Site>& sites, const std::vector<Vec2>& at, int region, Vec2 p,
            bool edgeOnly) {
    int best = -1;
    double bestD = 0;
    for (int i = 0; i < static_cast<int>(sites.size()); ++i) {
        if (sites[i].region != region || (edgeOnly && !sites[i].edge)) continue;
        const double dx = at[i].x - p.x;
        const double dy = at[i].y - p.y;
        const double d = dx * dx + dy * dy;
        if (best < 0 || d < bestD) best = i, bestD = d;
    }
    return best;
}

// City-block distance of every pixel to the nearest pixel for which `from` holds.
template <class Pred>
std::vector<int> DistanceFrom(const Board& board, Pred from) {
    std::vector<int> dist(board.id.size(), -1);
    std::deque<int> queue;
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (from(x, y)) dist[y * board.width + x] = 0, queue.push_back(y * board.width + x);
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int x = i % board.width, y = i / board.width;
        const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : next) {
            const int nx = x + d[0], ny = y + d[1];
            if (!board.Inside(nx, ny)) continue;
            const int j = ny * board.width + nx;
            if (dist[j] < 0) dist[j] = dist[i] + 1, queue.push_back(j);
        }
    }
    return dist;
}

bool IsRegion(int id) {
    return id >= kRegionBase;
}

// The rule that tells edge sites from the others by where they stand: edge sites are chosen
// close to another region, the others clear of it.
bool IsEdge(const std::vector<int>& toOther, const Board& regions, const Site& s,
            double clearance) {
    const int x = static_cast<int>(std::lround(s.Middle().x));
    const int y = static_cast<int>(std::lround(s.Middle().y));
    if (!regions.Inside(x, y)) return false;
    const int d = toOther[static_cast<std::size_t>(y) * regions.width + x];
    return d >= 0 && d <= clearance + 3;
}

}  // namespace

std::vector<int> DistanceToOther(const Board& regions, int region) {
    const int own = kRegionBase + region;
    return DistanceFrom(regions, [&](int x, int y) {
        return IsRegion(regions.At(x, y)) && regions.At(x, y) != own;
    });
}

namespace {

// Per pixel: within `reach` pixels (city-block) of land of a region other than its own.
std::vector<bool> NearOtherRegion(const Board& board, int reach) {
    std::vector<bool> near(board.id.size(), false);
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int id = board.At(x, y);
            if (!IsRegion(id)) continue;
            for (int dy = -reach; dy <= reach && !near[y * board.width + x]; ++dy)
                for (int dx = -reach + std::abs(dy); dx <= reach - std::abs(dy); ++dx) {
                    if (!board.Inside(x + dx, y + dy)) continue;
                    const int other = board.At(x + dx, y + dy);
                    if (IsRegion(other) && other != id) {
                        near[y * board.width + x] = true;
                        break;
                    }
                }
        }
    return near;
}

}  // namespace

std::uint64_t Rng::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Per pixel of a region: within `reach` pixels of another region's land along its own region's
// land (city-block), so that coasts facing another region across water get no band.
std::vector<bool> NearOtherRegionByLand(const Board& board, int reach) {
    std::vector<int> dist(board.id.size(), -1);
    std::vector<int> queue;
    const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int i = y * board.width + x;
            if (!IsRegion(board.id[i])) continue;
            for (const auto& d : next) {
                if (!board.Inside(x + d[0], y + d[1])) continue;
                const int other = board.At(x + d[0], y + d[1]);
                if (IsRegion(other) && other != board.id[i]) {
                    dist[i] = 1, queue.push_back(i);
                    break;
                }
            }
        }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int i = queue[head];
        if (dist[i] >= reach) continue;
        const int x = i % board.width, y = i / board.width;
        for (const auto& d : next) {
            if (!board.Inside(x + d[0], y + d[1])) continue;
            const int j = (y + d[1]) * board.width + x + d[0];
            if (dist[j] < 0 && board.id[j] == board.id[i])
                dist[j] = dist[i] + 1, queue.push_back(j);
        }
    }
    std::vector<bool> near(board.id.size(), false);
    for (std::size_t i = 0; i < near.size(); ++i) near[i] = dist[i] > 0;
    return near;
}

}  // namespace

void AssignCells(Board& board, const std::vector<Site>& sites, double band,
                 const CellStyle& style) {
    const double s = ScaleOf(board.size);
    const int reach = std::max(1, static_cast<int>(std::lround(band * s)));
    AssignCells(
        board, sites,
        style.Measured() ? NearOtherRegionByLand(board, reach) : NearOtherRegion(board, reach),
        style);
}

std::vector<bool> BandOf(const Board& board, double band) {
    const double s = ScaleOf(board.size);
    return NearOtherRegion(board, std::max(1, static_cast<int>(std::lround(band * s))));
}

namespace {

// Smooth noise in [-1, 1] at medium point (x, y): values at the corners of a `grain` lattice,
// blended with smoothstep, plus a finer octave at half weight; the same at every screen size.
double Noise(double x, double y, double grain) {
    auto corner = [](long long i, long long j, std::uint64_t octave) {
        Rng rng(static_cast<std::uint64_t>(i) * 0x9E3779B1ull ^
                static_cast<std::uint64_t>(j) * 0x85EBCA77ull ^ octave);
        return static_cast<double>(rng.Next() % 20001) / 10000.0 - 1.0;
    };
    auto octave = [&](double g, std::uint64_t o) {
        const double u = x / g, v = y / g;
        const double fu = std::floor(u), fv = std::floor(v);
        const long long i = static_cast<long long>(fu), j = static_cast<long long>(fv);
        const double a = u - fu, b = v - fv;
        const double su = a * a * (3 - 2 * a), sv = b * b * (3 - 2 * b);
        const double top = corner(i, j, o) * (1 - su) + corner(i + 1, j, o) * su;
        const double bottom = corner(i, j + 1, o) * (1 - su) + corner(i + 1, j + 1, o) * su;
        return top * (1 - sv) + bottom * sv;
    };
    return (octave(grain, 1) + 0.5 * octave(grain / 2.5, 2)) / 1.5;
}

// The divisions of a board with every pixel that has none (land grown or closed after the
// shapes) given its nearest one.
std::vector<int> FilledDivisions(const Board& board) {
    std::vector<int> division = board.division;
    std::vector<int> queue;
    for (int i = 0; i < static_cast<int>(division.size()); ++i)
        if (division[i] > 0) queue.push_back(i);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int i = queue[head];
        const int x = i % board.width, y = i / board.width;
        const int next[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : next) {
            if (!board.Inside(x + d[0], y + d[1])) continue;
            const int j = (y + d[1]) * board.width + x + d[0];
            if (division[j] == 0) division[j] = division[i], queue.push_back(j);
        }
    }
    return division;
}

// The site (index into `sites`) that reaches each pixel of its region most cheaply along the
// land under `style` (-1 where none does), from the pixels of its label footprint and those
// near its middle; with `edgeOnly` only the edge sites take part.
std::vector<int> CheapestSites(const Board& board, const std::vector<Site>& sites,
                               const std::vector<int>& division, const CellStyle& style,
                               bool edgeOnly) {
    const double s = ScaleOf(board.size);
    const std::size_t n = board.id.size();
    std::vector<double> cost(n, -1);
    std::vector<int> owner(n, -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    std::vector<int> siteOf;  // territory -> site
    for (int k = 0; k < static_cast<int>(sites.size()); ++k) {
        const int t = sites[k].territory;
        if (t >= static_cast<int>(siteOf.size())) siteOf.resize(t + 1, -1);
        siteOf[t] = k;
    }
    auto offer = [&](int i, double c, int k) {
        if (owner[i] < 0 || c < cost[i]) cost[i] = c, owner[i] = k, queue.push({c, i});
    };
    // A cell starts from its label's footprint where that lies on the region's land (not from
    // land drawn as the territory itself, such as a whole country, nor from its fill seeds:
    // `pull` points say where else a cell grows from).
    constexpr double kFootprint = 25;  // medium pixels from the middle
    for (int i = 0; i < static_cast<int>(n); ++i) {
        const int id = board.id[i];
        if (id <= 0 || id >= static_cast<int>(siteOf.size()) || siteOf[id] < 0 ||
            board.division[i] == 0)
            continue;
        const Site& site = sites[siteOf[id]];
        const double dx = (i % board.width + 0.5) / s - site.Middle().x;
        const double dy = (i / board.width + 0.5) / s - site.Middle().y;
        if ((!edgeOnly || site.edge) && dx * dx + dy * dy <= kFootprint * kFootprint)
            offer(i, 0, siteOf[id]);
    }
    constexpr double kReach = 6;  // medium pixels around a site's middle that start its cell
    std::vector<std::pair<int, Vec2>> starts;  // site, medium point
    for (int k = 0; k < static_cast<int>(sites.size()); ++k)
        starts.push_back({k, sites[k].Middle()});
    for (const auto& [t, at] : style.pulls)
        if (t > 0 && t < static_cast<int>(siteOf.size()) && siteOf[t] >= 0)
            starts.push_back({siteOf[t], at});
    for (const auto& [k, m] : starts) {
        if (edgeOnly && !sites[k].edge) continue;
        const int own = kRegionBase + sites[k].region;
        for (int y = static_cast<int>((m.y - kReach) * s); y <= (m.y + kReach) * s; ++y)
            for (int x = static_cast<int>((m.x - kReach) * s); x <= (m.x + kReach) * s; ++x) {
                if (!board.Inside(x, y) || board.At(x, y) != own) continue;
                const double d = std::hypot((x + 0.5) / s - m.x, (y + 0.5) / s - m.y);
                if (d <= kReach) offer(y * board.width + x, d, k);
            }
    }
    while (!queue.empty()) {
        const auto [c, i] = queue.top();
        queue.pop();
        if (c > cost[i]) continue;
        const int x = i % board.width, y = i / board.width;
        const int own = kRegionBase + sites[owner[i]].region;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !board.Inside(x + dx, y + dy)) continue;
                const int j = (y + dy) * board.width + x + dx;
                if (board.id[j] != own) continue;
                const double wander =
                    1 + style.wander * Noise((x + dx + 0.5) / s, (y + dy + 0.5) / s, style.grain);
                double step = std::hypot(dx, dy) / s * std::max(0.2, wander);
                if (division[j] != division[i]) step += style.divisionCost;
                offer(j, c + step, owner[i]);
            }
    }
    return owner;
}

}  // namespace

void AssignCells(Board& board, const std::vector<Site>& sites, const std::vector<bool>& near,
                 const CellStyle& style) {
    const double s = ScaleOf(board.size);
    std::vector<int> all, edges;
    if (style.Measured()) {
        const std::vector<int> division = FilledDivisions(board);
        all = CheapestSites(board, sites, division, style, false);
        edges = CheapestSites(board, sites, division, style, true);
    }
    // Every region pixel to its cheapest site measured along the land, or else (and where that
    // reaches none) to the nearest: the straight cuts halfway between them.
    const std::vector<Vec2> middles = Middles(sites);
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int id = board.At(x, y);
            if (!IsRegion(id)) continue;
            const Vec2 p{(x + 0.5) / s, (y + 0.5) / s};
            const std::size_t at = static_cast<std::size_t>(y) * board.width + x;
            int i = -1;
            if (!all.empty()) i = near[at] && edges[at] >= 0 ? edges[at] : all[at];
            if (i < 0) i = Nearest(sites, middles, id - kRegionBase, p, near[at]);
            if (i < 0) i = Nearest(sites, middles, id - kRegionBase, p, false);
            board.id[at] = i < 0 ? 0 : sites[i].territory;
        }
}

std::vector<Site> SearchRegion(const Board& regions, const RegionWish& wish,
                               const std::vector<Site>& fixed, double clearance, double spacing,
                               double band, int tries, Rng& rng) {
    const int own = kRegionBase + wish.region;
    const auto inside = DistanceFrom(regions, [&](int x, int y) {
        return regions.At(x, y) != own || x == 0 || y == 0 || x == regions.width - 1 ||
               y == regions.height - 1;
    });
    const auto toOther = DistanceToOther(regions, wish.region);
    const std::vector<bool> near = NearOtherRegion(regions, static_cast<int>(std::lround(band)));
    std::vector<Vec2> edge, interior;
    std::vector<int> rim;  // the region's pixels beside another region
    for (int y = 0; y < regions.height; ++y)
        for (int x = 0; x < regions.width; ++x) {
            const int i = y * regions.width + x;
            if (regions.id[i] != own) continue;
            if (toOther[i] == 1) rim.push_back(i);
            if (inside[i] < clearance) continue;
            // Sites stand for the middle of their footprints.
            const Vec2 at{x - wish.middle.x, y - wish.middle.y};
            if (toOther[i] >= 0 && toOther[i] <= clearance + 3) edge.push_back(at);
            if (toOther[i] < 0 || toOther[i] >= clearance + band + 3) interior.push_back(at);
        }
    std::vector<Site> pinned = fixed;
    int pinnedEdges = 0;
    for (Site& s : pinned) {
        s.middle = wish.middle;
        s.edge = IsEdge(toOther, regions, s, clearance);
        pinnedEdges += s.edge ? 1 : 0;
    }
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::vector<Site> sites = pinned;
        auto place = [&](const std::vector<Vec2>& from, int count, bool isEdge) {
            int misses = 0, placed = 0;
            while (placed < count && misses < 3000 && !from.empty()) {
                const Vec2 c =
                    from[static_cast<std::size_t>(rng.Below(static_cast<int>(from.size())))];
                bool apart = true;
                for (const Site& s : sites)
                    apart = apart && std::hypot(s.at.x - c.x, s.at.y - c.y) >= spacing;
                if (!apart) {
                    ++misses;
                    continue;
                }
                sites.push_back(Site{0, wish.region, c, isEdge, wish.middle});
                ++placed;
            }
            return placed == count;
        };
        // Lanes may end in the same cell or in an edge cell: then more edge cells are tried.
        const int edgeSites =
            wish.edgeSites + attempt % (static_cast<int>(wish.laneEnds.size()) + 1);
        const int interiorCount = wish.territories - edgeSites - static_cast<int>(fixed.size());
        if (!place(edge, edgeSites - pinnedEdges, true) ||
            !place(interior, interiorCount + pinnedEdges, false))
            continue;
        std::sort(sites.begin() + static_cast<std::ptrdiff_t>(fixed.size()), sites.end(),
                  [](const Site& a, const Site& b) {
                      return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
                  });
        for (int i = 0; i < static_cast<int>(sites.size()); ++i) sites[i].territory = i + 1;
        const std::vector<Vec2> middles = Middles(sites);
        std::vector<int> border;
        for (const int i : rim) {
            const Vec2 p{i % regions.width + 0.5, i / regions.width + 0.5};
            const int k = Nearest(sites, middles, wish.region, p, near[i]);
            if (k >= 0) border.push_back(sites[k].territory);
        }
        for (const Vec2& end : wish.laneEnds) {
            const int at = static_cast<int>(end.y) * regions.width + static_cast<int>(end.x);
            const int k =
                Nearest(sites, middles, wish.region, end, near[static_cast<std::size_t>(at)]);
            if (k >= 0) border.push_back(sites[k].territory);
        }
        std::sort(border.begin(), border.end());
        border.erase(std::unique(border.begin(), border.end()), border.end());
        if (static_cast<int>(border.size()) == wish.borderMembers) return sites;
    }
    return {};
}

void MarkEdges(const Board& regions, std::vector<Site>& sites, double clearance) {
    std::vector<std::vector<int>> toOther;
    for (Site& s : sites) {
        if (static_cast<int>(toOther.size()) <= s.region) toOther.resize(s.region + 1);
        if (toOther[s.region].empty()) toOther[s.region] = DistanceToOther(regions, s.region);
        s.edge = IsEdge(toOther[s.region], regions, s, clearance);
    }
}

}  // namespace places
