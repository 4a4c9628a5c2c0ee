// Drawing the imagined map texts, their contacts and their sea lanes.
#include "tools/mapgen/text_map_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>

#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/drawing.h"
#include "tools/mapgen/strip_map.h"

namespace mapgen {
namespace {

constexpr raster::Colour kWhite = raster::Rgb(255, 255, 255);
// Caps how many steps an extra lane's search may take from its first pixel, so such a lane has at
// most 71 pixels; the lanes that join separate groups of land are allowed width plus height steps
// instead.
constexpr int kLongestExtraLane = 70;

// The grid's value under pixel (x, y) of the picture of `size`.
int Under(const OwnerGrid& g, int size, int x, int y) {
    // Goes through GridPixelUnder, so at size 3 the grid is read at four fifths: picture pixel
    // (100, 50) reads grid cell (80, 40).
    return g.owner[static_cast<std::size_t>(GridPixelUnder(g, size, x, y))];
}

// Keeps the largest 4-connected white piece of each territory; the rest turns grey.
void KeepMainPieces(TextDrawing& d, int territories) {
    // A pixel left out of its territory's main piece loses its white entry as well as its colour,
    // so later reads of `white` agree with the picture.
    const std::vector<int> main =
        MainPieces(d.white, d.picture.Width(), d.picture.Height(), territories);
    for (std::size_t p = 0; p < d.white.size(); ++p)
        if (d.white[p] != 0 && main[p] == 0) {
            d.white[p] = 0;
            d.picture.Pixels()[p] = kBorderGrey;
        }
}

// The one territory with land within two pixels of (x, y): its number, 0 for none, -1 for more.
int SoleLandNear(const OwnerGrid& g, int x, int y) {
    // Scans the 5x5 window around the pixel, skipping cells off the grid; any negative grid value
    // in the window, or a second positive owner, gives -1 at once.
    int found = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (!g.Inside(x + dx, y + dy)) continue;
            const int o = g.owner[g.At(x + dx, y + dy)];
            if (o == 0) continue;
            if (o < 0 || (found != 0 && found != o)) return -1;
            found = o;
        }
    return found;
}

// True when any cell of the 3x3 block, the pixel itself included, holds a nonzero value of any
// sign.
bool LandBeside(const OwnerGrid& g, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (g.Inside(x + dx, y + dy) && g.owner[g.At(x + dx, y + dy)] != 0) return true;
    return false;
}

struct LaneSea {
    std::vector<int> endOf;  // per pixel: the territory a lane may end on here, 0 none
    // An open pixel has no nonzero value in its 3x3 block, so a lane never touches land or another
    // lane with its body; only its end pixels, taken from `endOf`, lie beside a coast.
    std::vector<bool> open;  // per pixel: a lane may pass (sea, no land beside)
};

// A lane may end beside a coast pixel whose grey lies beside its territory's white.
bool CoastBeside(const TextDrawing& d, int x, int y, int t) {
    // The picture is indexed with grid coordinates, which match at size 2 because GridPixelUnder
    // leaves them unchanged there; ReadSea passes only the medium drawing.
    const int w = d.picture.Width(), h = d.picture.Height();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = x + dx, gy = y + dy;
            if (gx < 0 || gy < 0 || gx >= w || gy >= h || d.picture.Pixel(gx, gy) != kBorderGrey)
                continue;
            for (int ey = -1; ey <= 1; ++ey)
                for (int ex = -1; ex <= 1; ++ex) {
                    const int wx = gx + ex, wy = gy + ey;
                    if (wx >= 0 && wy >= 0 && wx < w && wy < h &&
                        d.white[static_cast<std::size_t>(wy * w + wx)] == t)
                        return true;
                }
        }
    return false;
}

// The two-pixel frame is skipped so that the unchecked 5x5 lane test below never leaves the grid;
// the panel area is widened by two pixels on each side and gives neither open nor end pixels.
LaneSea ReadSea(const OwnerGrid& g, raster::Rect keepClear, int territories) {
    const TextDrawing medium = DrawTextMap(g, 2, territories);
    LaneSea sea;
    sea.endOf.assign(g.owner.size(), 0);
    sea.open.assign(g.owner.size(), false);
    for (int y = 2; y < g.height - 2; ++y)
        for (int x = 2; x < g.width - 2; ++x) {
            const int p = g.At(x, y);
            if (g.owner[p] != 0) continue;
            if (x >= keepClear.left - 2 && x < keepClear.right + 2 && y >= keepClear.top - 2 &&
                y < keepClear.bottom + 2)
                continue;
            const int sole = SoleLandNear(g, x, y);
            // A sea pixel within two pixels of two territories, or of a negative value, is neither
            // open nor an end, so no lane passes through narrow straits between different lands.
            if (sole < 0) continue;
            // A pixel with land only two pixels away is still open; only land in the 3x3 block
            // turns it into a possible end.
            if (!LandBeside(g, x, y)) {
                // Away from other lanes too, so that no two lanes meet.
                sea.open[p] = true;
                for (int dy = -2; dy <= 2 && sea.open[p]; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (g.owner[g.At(x + dx, y + dy)] == kLanePixel) sea.open[p] = false;
            } else if (sole > 0 && CoastBeside(medium, x, y, sole)) {
                sea.endOf[p] = sole;
            }
        }
    return sea;
}

// What a lane search marks per pixel, kept between searches: a pixel's marks count only when
// stamped with the search's own round, so that no search has to clear the picture first.
struct LaneScratch {
    // The pixel each reached pixel was entered from; -1 marks a starting pixel.
    std::vector<int> parent;
    // The number of steps from the nearest starting pixel.
    std::vector<int> depth;
    std::vector<std::uint32_t> stamp;
    // Raised once per search; a pixel counts as reached only when its stamp equals the current
    // round.
    std::uint32_t round = 0;
};

// The shortest lane from a territory `from` accepts to one `to` accepts, at most `longest`
// pixels; empty when there is none. The first and last pixels lie beside the two coasts.
template <typename From, typename To>
std::vector<int> FindLane(const OwnerGrid& g, const LaneSea& sea, From from, To to, int longest,
                          LaneScratch& scratch) {
    const int w = g.width;
    // The buffers are sized on first use and whenever the grid's size changes; otherwise old marks
    // stay and are ignored by round.
    if (scratch.stamp.size() != g.owner.size()) {
        scratch.parent.assign(g.owner.size(), 0);
        scratch.depth.assign(g.owner.size(), 0);
        scratch.stamp.assign(g.owner.size(), 0);
    }
    const std::uint32_t round = ++scratch.round;
    std::vector<int>& parent = scratch.parent;
    std::vector<int>& depth = scratch.depth;
    auto reach = [&](int q, int by, int d) {
        scratch.stamp[static_cast<std::size_t>(q)] = round;
        parent[static_cast<std::size_t>(q)] = by;
        depth[static_cast<std::size_t>(q)] = d;
    };
    std::deque<int> queue;
    // Every end pixel of an accepted starting territory is queued at depth 0, so the breadth-first
    // search returns a shortest lane from any of them.
    for (std::size_t p = 0; p < g.owner.size(); ++p)
        if (sea.endOf[p] > 0 && from(sea.endOf[p])) {
            reach(static_cast<int>(p), -1, 0);
            queue.push_back(static_cast<int>(p));
        }
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        // Pixels at the depth limit are not expanded, so a found lane ends at most `longest` steps
        // from its start.
        if (depth[p] >= longest) continue;
        const int x = p % w, y = p / w;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !g.Inside(x + dx, y + dy)) continue;
                const int q = g.At(x + dx, y + dy);
                if (scratch.stamp[static_cast<std::size_t>(q)] == round) continue;
                // The check on the parent keeps a start pixel from ending the lane on an adjacent
                // end pixel: at least one open pixel lies between, so every returned lane has
                // three or more pixels.
                const bool end = sea.endOf[q] > 0 && to(sea.endOf[q]) && parent[p] != -1;
                // End pixels that `to` rejects, and end pixels of the starting territories, which
                // are stamped from the start, are never entered.
                if (!end && !sea.open[q]) continue;
                reach(q, p, depth[p] + 1);
                if (end) {
                    std::vector<int> path;
                    // The path runs backwards: front() is the end beside the `to` coast, back()
                    // the start beside the `from` coast.
                    for (int at = q; at >= 0; at = parent[at]) path.push_back(at);
                    return path;
                }
                queue.push_back(q);
            }
    }
    return {};
}

// The straight line between a lane's two ends when the open sea allows it (a searched lane
// wanders in steps of 45 degrees); otherwise the lane as it was found.
std::vector<int> Straightened(const OwnerGrid& g, const LaneSea& sea, const std::vector<int>& lane,
                              bool* straight = nullptr) {
    if (straight != nullptr) *straight = false;
    // Lanes of three or more pixels have two distinct ends, so `steps` is at least 1 and the
    // division below cannot be by zero.
    if (lane.size() < 3) return lane;
    const int w = g.width;
    const int x0 = lane.front() % w, y0 = lane.front() / w;
    const int x1 = lane.back() % w, y1 = lane.back() / w;
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    std::vector<int> line;
    for (int k = 0; k <= steps; ++k) {
        // Rounding along the longer axis gives an 8-connected line of steps + 1 pixels; for ends
        // (0, 0) and (4, 2) it visits y = 0, 1, 1, 2, 2 at x = 0 to 4, as lround rounds halves
        // away from zero.
        const int x =
            x0 + static_cast<int>(std::lround((x1 - x0) * static_cast<double>(k) / steps));
        const int y =
            y0 + static_cast<int>(std::lround((y1 - y0) * static_cast<double>(k) / steps));
        const int p = g.At(x, y);
        // Only the inner pixels must be open; the two ends are the lane's own end pixels and are
        // kept.
        if (k > 0 && k < steps && !sea.open[static_cast<std::size_t>(p)]) return lane;
        line.push_back(p);
    }
    if (straight != nullptr) *straight = true;
    return line;
}

// Path halving: each step points a node at its grandparent, shortening later searches.
int Find(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

}  // namespace

int GridPixelUnder(const OwnerGrid& grid, int size, int x, int y) {
    if (size == 3) {
        // The large picture is five fourths of the grid; the clamp keeps the last columns and rows
        // on the grid's edge.
        x = std::min(x * 4 / 5, grid.width - 1);
        y = std::min(y * 4 / 5, grid.height - 1);
    }
    return grid.At(x, y);
}

// A pixel is white only when it is land and all eight neighbours lie on the picture with the same
// owner, so every border between two territories, and with sea or the picture's edge, shows at
// least one grey pixel.
std::vector<int> WhiteOf(const OwnerGrid& grid, int size) {
    const PictureSize board = BoardSize(size);
    const int w = board.width, h = board.height;
    std::vector<int> white(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int o = Under(grid, size, x, y);
            if (o <= 0) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    edge = nx < 0 || ny < 0 || nx >= w || ny >= h || Under(grid, size, nx, ny) != o;
                }
            if (!edge) white[static_cast<std::size_t>(y * w + x)] = o;
        }
    return white;
}

TextDrawing DrawTextMap(const OwnerGrid& grid, int size, int territories) {
    const PictureSize board = BoardSize(size);
    const int w = board.width, h = board.height;
    TextDrawing d;
    d.size = size;
    // Every pixel starts as 0; sea and negative values other than lanes keep that colour.
    d.picture = raster::Surface(w, h, 0);
    d.white = WhiteOf(grid, size);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int o = Under(grid, size, x, y);
            if (o == kLanePixel) d.picture.SetPixel(x, y, kLaneGrey);
            if (o <= 0) continue;
            d.picture.SetPixel(
                x, y, d.white[static_cast<std::size_t>(y * w + x)] != 0 ? kWhite : kBorderGrey);
        }
    // Runs last, after white and grey are set, so stray pieces of a territory's white are greyed
    // in both the picture and `white`.
    KeepMainPieces(d, territories);
    return d;
}

PairSet TouchingTerritories(const TextDrawing& d) {
    const int w = d.picture.Width(), h = d.picture.Height();
    // Each grey pixel records up to four distinct territories whose white lies in its 3x3 block; a
    // fifth is dropped.
    std::vector<std::array<int, 4>> owners(d.white.size(), std::array<int, 4>{});
    auto grey = [&](int x, int y) { return d.picture.Pixel(x, y) == kBorderGrey; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int t = d.white[static_cast<std::size_t>(y * w + x)];
            if (t == 0) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !grey(nx, ny)) continue;
                    auto& list = owners[static_cast<std::size_t>(ny * w + nx)];
                    for (int& slot : list) {
                        if (slot == t) break;
                        if (slot == 0) {
                            slot = t;
                            break;
                        }
                    }
                }
        }
    PairSet pairs;
    auto add = [&](int a, int b) {
        if (a > 0 && b > 0 && a != b) pairs.insert({std::min(a, b), std::max(a, b)});
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!grey(x, y)) continue;
            // Pairs come from a grey pixel itself and from its grey neighbours to the left below,
            // below, the right below and the left; each pair of neighbours is seen at least once.
            // So two territories touch when their whites meet across one or two connected grey
            // pixels.
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny >= h || nx >= w || !grey(nx, ny)) continue;
                    for (int p : owners[static_cast<std::size_t>(y * w + x)])
                        for (int q : owners[static_cast<std::size_t>(ny * w + nx)]) add(p, q);
                }
        }
    return pairs;
}

bool AgreeOnContacts(OwnerGrid& grid, int territories, PairSet* pairs) {
    // At most eight rounds: each compares the contacts drawn at sizes 2 and 3 and stores the
    // medium set in `pairs` only when both agree.
    for (int round = 0; round < 8; ++round) {
        const PairSet medium = TouchingTerritories(DrawTextMap(grid, 2, territories));
        const PairSet large = TouchingTerritories(DrawTextMap(grid, 3, territories));
        std::vector<std::pair<int, int>> differ;
        std::set_symmetric_difference(medium.begin(), medium.end(), large.begin(), large.end(),
                                      std::back_inserter(differ));
        if (differ.empty()) {
            *pairs = medium;
            return true;
        }
        // For each pair found at only one size, the cells of either territory lying within two
        // cells of the other are handed to the value most frequent in their 3x3 block, sea
        // included, with a and b and negative values excluded; when none remains, `best` stays 0
        // and the cell turns to sea.
        for (const auto& [a, b] : differ) {
            std::vector<std::pair<int, int>> changes;
            for (int y = 0; y < grid.height; ++y)
                for (int x = 0; x < grid.width; ++x) {
                    const int o = grid.owner[grid.At(x, y)];
                    if (o != a && o != b) continue;
                    const int other = o == a ? b : a;
                    bool near = false;
                    for (int dy = -2; dy <= 2 && !near; ++dy)
                        for (int dx = -2; dx <= 2 && !near; ++dx)
                            near = grid.Inside(x + dx, y + dy) &&
                                   grid.owner[grid.At(x + dx, y + dy)] == other;
                    if (!near) continue;
                    std::array<int, 16> seen{}, count{};
                    int kinds = 0, best = 0, most = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (!grid.Inside(x + dx, y + dy)) continue;
                            const int q = grid.owner[grid.At(x + dx, y + dy)];
                            if (q == a || q == b || q < 0) continue;
                            int k = 0;
                            while (k < kinds && seen[k] != q) ++k;
                            if (k == kinds) seen[kinds++] = q;
                            if (++count[k] > most) most = count[k], best = q;
                        }
                    changes.emplace_back(grid.At(x, y), best);
                }
            // Changes are applied only after the whole scan, so every cell is judged on the grid
            // as it was before this pair's changes.
            for (const auto& [p, to] : changes) grid.owner[static_cast<std::size_t>(p)] = to;
        }
        // Merging stray pieces can change the contacts again, hence the next round; its failure
        // ends the whole attempt.
        if (!MergeStrayPieces(grid, territories)) return false;
    }
    return false;
}

bool LaySeaLanes(OwnerGrid& grid, int territories, raster::Rect keepClear, int extra,
                 std::uint32_t seed, int maxNeighbours, PairSet& neighbours) {
    std::vector<int> degree(static_cast<std::size_t>(territories) + 1, 0);
    LaneScratch scratch;
    for (const auto& [a, b] : neighbours) ++degree[a], ++degree[b];
    auto draw = [&](const std::vector<int>& path) {
        // `a` is the starting territory's coast (the path's back) and `b` the target's (its
        // front), as FindLane builds its paths.
        const int a = SoleLandNear(grid, path.back() % grid.width, path.back() / grid.width);
        const int b = SoleLandNear(grid, path.front() % grid.width, path.front() / grid.width);
        for (int p : path) grid.owner[static_cast<std::size_t>(p)] = kLanePixel;
        neighbours.insert({std::min(a, b), std::max(a, b)});
        ++degree[a], ++degree[b];
    };
    for (;;) {
        std::vector<int> parent(static_cast<std::size_t>(territories) + 1);
        for (int t = 0; t <= territories; ++t) parent[t] = t;
        // The groups of territories joined by contacts and lanes are rebuilt from `neighbours`
        // after each lane.
        for (const auto& [a, b] : neighbours) parent[Find(parent, a)] = Find(parent, b);
        std::vector<int> size(parent.size(), 0);
        for (int t = 1; t <= territories; ++t) ++size[Find(parent, t)];
        int smallest = 0;
        // The smallest group not holding every territory is chosen, the lowest root on a tie; when
        // none is left, all territories form one group and the loop ends.
        for (int t = 1; t <= territories; ++t)
            if (size[t] > 0 && size[t] < territories && (smallest == 0 || size[t] < size[smallest]))
                smallest = t;
        if (smallest == 0) break;
        const LaneSea sea = ReadSea(grid, keepClear, territories);
        // A lane must leave the chosen group for any other group, and both ends must belong to
        // territories with room for one more neighbour; the sea is read again each time because
        // the last lane changed it.
        const std::vector<int> lane = FindLane(
            grid, sea,
            [&](int t) { return Find(parent, t) == smallest && degree[t] < maxNeighbours; },
            [&](int t) { return Find(parent, t) != smallest && degree[t] < maxNeighbours; },
            grid.width + grid.height, scratch);
        // A group that cannot be reached leaves the map unjoined, and the call fails.
        if (lane.empty()) return false;
        draw(Straightened(grid, sea, lane));
    }
    // The seed is mixed with a fixed constant, so these draws do not repeat the sequence another
    // Rng gets from the same seed.
    Rng rng(seed ^ 0x1A4Eu);
    // The sea changes only where a lane is drawn: read again after each.
    LaneSea sea = ReadSea(grid, keepClear, territories);
    // Tries are capped at forty per wanted lane plus forty, so a crowded map stops without
    // reaching `extra`.
    for (int added = 0, tries = 0; added < extra && tries < 40 * (extra + 1); ++tries) {
        const int from = 1 + rng.Below(territories);
        // Extra lanes need two neighbours' room below the limit at both ends, and they never join
        // territories that already neighbour.
        if (degree[from] >= maxNeighbours - 2) continue;
        const std::vector<int> lane = FindLane(
            grid, sea, [&](int t) { return t == from; },
            [&](int t) {
                return t != from && degree[t] < maxNeighbours - 2 &&
                       !neighbours.contains({std::min(t, from), std::max(t, from)});
            },
            kLongestExtraLane, scratch);
        if (lane.size() < 6) continue;  // so short a lane would look like a drawing fault
        // A lane that no land needs is drawn only where it can run straight.
        bool straight = false;
        const std::vector<int> line = Straightened(grid, sea, lane, &straight);
        if (!straight) continue;
        draw(line);
        ++added;
        sea = ReadSea(grid, keepClear, territories);
    }
    return true;
}

// Joins exactly a and b with no neighbour limit and no group check; the degree of neither is
// counted, and the lane is straightened only when the open sea allows.
bool LaySeaLaneBetween(OwnerGrid& grid, int territories, raster::Rect keepClear, int a, int b,
                       PairSet& neighbours) {
    const LaneSea sea = ReadSea(grid, keepClear, territories);
    LaneScratch scratch;
    const std::vector<int> lane = FindLane(
        grid, sea, [&](int t) { return t == a; }, [&](int t) { return t == b; },
        grid.width + grid.height, scratch);
    if (lane.empty()) return false;
    for (int p : Straightened(grid, sea, lane))
        grid.owner[static_cast<std::size_t>(p)] = kLanePixel;
    // The pair is added only when a lane was drawn; when none is found the grid and `neighbours`
    // stay as they were.
    neighbours.insert({std::min(a, b), std::max(a, b)});
    return true;
}

}  // namespace mapgen
