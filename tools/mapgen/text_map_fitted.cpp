// Drawing the land of a map text whose label points and neighbours are fixed: each territory
// is the land nearest to its seeds on its own side of a river; the river is water except for
// the land bridges where two neighbours face each other across it.
#include "tools/mapgen/text_map_fitted.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/art/noise.h"
#include "tools/mapgen/board_rules.h"

namespace mapgen {
namespace {

// A seed's land score falls linearly from 1 at the seed to 0 at this distance; the edge, panel and
// noise terms then shift it.
constexpr double kLandReach = 115;  // how far land reaches from a label point
// Each bridge spans 2 × 7 = 14 pixel columns around the middle of the stretch where its two
// territories face each other.
constexpr double kBridgeHalf = 7;   // half the width of a land bridge
// JunctionAt matches a pixel whose centre is within 9 of the junction point on both axes, which is
// an 18-by-18 square.
constexpr int kJunctionHalf = 9;    // the square around the junction cut into quadrants
// A label point's middle lies about this far right of and below it.
constexpr double kMiddleX = 9, kMiddleY = 2;

// Linear interpolation along the river's points, which must run in increasing x; beyond either end
// the end point's y holds. Example: x = 110, between (70, 360) and (150, 349), gives t = 0.5 and y
// = 354.5.
double RiverY(const FittedLand& land, double x) {
    const auto& r = land.river;
    if (x <= r.front().x) return r.front().y;
    for (std::size_t k = 1; k < r.size(); ++k)
        if (x <= r[k].x) {
            const double t = (x - r[k - 1].x) / (r[k].x - r[k - 1].x);
            return r[k - 1].y + t * (r[k].y - r[k - 1].y);
        }
    return r.back().y;
}

// How far (x, y) lies from the river's middle line.
double RiverDistance(const FittedLand& land, double x, double y) {
    // Starts above any real distance, so the result is the least distance to any segment.
    double best = 1e18;
    const auto& r = land.river;
    for (std::size_t k = 1; k < r.size(); ++k) {
        const double ax = r[k - 1].x, ay = r[k - 1].y, bx = r[k].x, by = r[k].y;
        const double len = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        // Projects the point onto segment k; clamping t to [0, 1] makes points past an end measure
        // to that end point.
        const double t = std::clamp(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len, 0.0, 1.0);
        best = std::min(best, std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)));
    }
    return best;
}

// The junction whose square holds pixel (x, y), or nullptr.
const FittedJunction* JunctionAt(const FittedLand& land, int x, int y) {
    // Returns the first junction in list order whose square holds the pixel centre, so where two
    // squares overlap the earlier junction wins.
    for (const FittedJunction& j : land.junctions)
        if (std::abs(x + 0.5 - j.at.x) < kJunctionHalf &&
            std::abs(y + 0.5 - j.at.y) < kJunctionHalf)
            return &j;
    return nullptr;
}

// True when t is one of the junction's four owners.
bool Owns(const FittedJunction& j, int t) {
    return std::find(std::begin(j.owners), std::end(j.owners), t) != std::end(j.owners);
}

}  // namespace

// Line t (counting from 1) must hold: an id equal to t, a code word, the label point's x and y,
// then any number of neighbour ids. The code word is read but not kept, and labels[0] stays
// unused. Each pair is stored once with the smaller id first, so 3 naming 1 and 1 naming 3 give
// the one pair (1, 3). A bad line, or a neighbour outside 1..n or equal to t, sets `error` and
// returns nothing.
std::optional<GivenTerritories> ReadTerritoryLines(const std::vector<std::string>& lines,
                                                   std::string* error) {
    GivenTerritories given;
    const int n = static_cast<int>(lines.size());
    given.labels.assign(static_cast<std::size_t>(n) + 1, FittedPoint{0, 0});
    for (int t = 1; t <= n; ++t) {
        std::istringstream in(lines[static_cast<std::size_t>(t - 1)]);
        int id = 0;
        std::string code;
        double x = 0, y = 0;
        if (!(in >> id >> code >> x >> y) || id != t) {
            *error = "territory line " + std::to_string(t) + " cannot be read";
            return std::nullopt;
        }
        given.labels[static_cast<std::size_t>(t)] = FittedPoint{x, y};
        // Reading stops at the line's end or at the first token that is not an integer.
        for (int u = 0; in >> u;) {
            if (u < 1 || u > n || u == t) {
                *error =
                    "territory " + std::to_string(t) + " names no territory " + std::to_string(u);
                return std::nullopt;
            }
            given.pairs.insert({std::min(t, u), std::max(t, u)});
        }
    }
    return given;
}

// Built on the first call and shared by reference afterwards. Territories 1 to northTerritories
// lie north of the river and the rest south. Junction owners are listed in the order up-west,
// up-east, down-east, down-west. The extra seeds give some territories more than one seed point.
const FittedLand& ParisLand() {
    static const FittedLand land = [] {
        FittedLand l;
        l.seed = 75;
        l.river = {{-20, 372}, {70, 360},  {150, 349}, {225, 318}, {290, 272}, {330, 266},
                   {380, 296}, {440, 330}, {490, 352}, {520, 363}, {570, 365}, {600, 384},
                   {640, 418}, {700, 446}, {780, 468}, {980, 480}};
        l.riverHalfWidth = 6;
        l.northTerritories = 15;
        l.junctions = {{{455, 275}, {4, 3, 2, 1}},
                       {{395, 140}, {13, 12, 6, 5}},
                       {{570, 215}, {7, 11, 10, 8}},
                       {{545, 365}, {2, 9, 20, 21}}};
        l.seeds = {{13, 215, 120}, {15, 165, 215}, {14, 100, 160}, {1, 388, 205},
                   {16, 285, 365}, {18, 330, 372}, {2, 450, 322},  {18, 455, 355}};
        return l;
    }();
    return land;
}

// Builds the medium-size grid in passes. First comes a land mask from seed reach, edge and panel
// penalties and noise. Next, each land pixel goes to the nearest warped seed on its own side of
// the river. The junction squares are then cut into quadrants. Finally, river pixels turn to sea
// except on bridges, and stray pieces are merged.
std::optional<OwnerGrid> FittedOwners(const FittedLand& land, const GivenTerritories& given,
                                      raster::Rect keepClear, std::string* error) {
    // labels keeps an unused slot 0, so n is the number of territories.
    const int n = static_cast<int>(given.labels.size()) - 1;
    const PictureSize size = BoardSize(2);
    OwnerGrid g;
    g.width = size.width;
    g.height = size.height;
    g.owner.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    std::vector<FittedSeed> seeds;
    // Each territory is seeded at its label's middle, 9 pixels right of and 2 below the label
    // point.
    for (int t = 1; t <= n; ++t)
        seeds.push_back({t, given.labels[t].x + kMiddleX, given.labels[t].y + kMiddleY});
    seeds.insert(seeds.end(), land.seeds.begin(), land.seeds.end());
    // Each junction adds four seeds 12 pixels diagonally into its quadrants: q 0 is up-left, 1
    // up-right, 2 down-right and 3 down-left. This matches the owner order used when the square is
    // cut below.
    for (const FittedJunction& j : land.junctions)
        for (int q = 0; q < 4; ++q)
            seeds.push_back({j.owners[q], j.at.x + (q == 1 || q == 2 ? 12 : -12),
                             j.at.y + (q >= 2 ? 12 : -12)});
    // The panel grown by kPanelMargin on every side; land is never drawn inside it.
    const raster::Rect clear{keepClear.left - kPanelMargin, keepClear.top - kPanelMargin,
                             keepClear.right + kPanelMargin, keepClear.bottom + kPanelMargin};
    auto north = [&](int t) { return t <= land.northTerritories; };
    std::vector<int> landMask(g.owner.size(), 0);
    for (int y = kMargin; y < g.height - kMargin; ++y)
        for (int x = kMargin; x < g.width - kMargin; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Land: near enough to some seed, the reach bent by noise and kept off the edges.
            double reach = -1;
            for (const FittedSeed& s : seeds)
                reach = std::max(reach, 1 - std::hypot(px - s.x, py - s.y) / kLandReach);
            const double edge = std::min({px, py, g.width - px, g.height - py});
            const double dx = std::max({clear.left - px, 0.0, px - clear.right});
            const double dy = std::max({clear.top - py, 0.0, py - clear.bottom});
            // Penalties rise linearly toward the picture's edge (up to 0.6, within 60 pixels) and
            // toward the grown panel (up to 1.2, within 90). Noise shifted by 0.5 and scaled by
            // 0.45 then bends the coast.
            reach -= std::max(0.0, 1 - edge / 60.0) * 0.6 +
                     std::max(0.0, 1 - std::hypot(dx, dy) / 90.0) * 1.2;
            reach += (art::FractalNoise(px / 80.0, py / 80.0, land.seed, 4) - 0.5) * 0.45;
            // A pixel inside the grown panel, where dx and dy are both 0, stays sea whatever its
            // score.
            if (reach > 0 && !(dx == 0 && dy == 0)) landMask[g.At(x, y)] = 1;
        }
    // Drops land pieces under 2500 pixels and fills enclosed lakes under 900.
    TidyLand(landMask, g.width, g.height, 2500);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (landMask[g.At(x, y)] == 0) continue;
            const double px = x + 0.5, py = y + 0.5;
            // The side is judged at the unwarped point, so the river line itself divides the
            // territories even though seeds are compared at a warped point.
            const bool northSide = py < RiverY(land, px);
            const double wx =
                px + (art::FractalNoise(px / 55.0, py / 55.0, land.seed + 1, 3) - 0.5) * 24;
            const double wy =
                py + (art::FractalNoise(px / 55.0, py / 55.0, land.seed + 2, 3) - 0.5) * 24;
            int best = 0;
            double bestD = 1e18;
            for (const FittedSeed& s : seeds) {
                // Only seeds on the pixel's own side count; if that side has none, the pixel keeps
                // owner 0 and stays sea.
                if (north(s.territory) != northSide) continue;
                const double d = (wx - s.x) * (wx - s.x) + (wy - s.y) * (wy - s.y);
                if (d < bestD) bestD = d, best = s.territory;
            }
            g.owner[g.At(x, y)] = best;
        }
    // The four territories of the junction meet at one corner.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            // Overwrites every pixel in the junction square, sea and river included, so the four
            // territories meet at a single corner on the junction point.
            const FittedJunction* j = JunctionAt(land, x, y);
            if (j == nullptr) continue;
            const bool west = x + 0.5 < j->at.x, up = y + 0.5 < j->at.y;
            g.owner[g.At(x, y)] = j->owners[up ? (west ? 0 : 1) : (west ? 3 : 2)];
        }
    // Land bridges where neighbours face each other across the river; water everywhere else.
    const double probe = land.riverHalfWidth + 3;
    std::vector<std::vector<double>> facing(static_cast<std::size_t>(n) + 1);
    std::vector<std::pair<double, double>> bridges;
    // Only pairs that lie on opposite sides of the river need a bridge.
    for (const auto& [a, b] : given.pairs) {
        if (north(a) == north(b)) continue;
        std::vector<double> xs;
        for (int x = kMargin; x < g.width - kMargin; ++x) {
            const int ry = static_cast<int>(std::lround(RiverY(land, x + 0.5)));
            const int up = ry - static_cast<int>(probe), down = ry + static_cast<int>(probe);
            if (!g.Inside(x, up) || !g.Inside(x, down)) continue;
            const int n0 = g.owner[g.At(x, up)], s0 = g.owner[g.At(x, down)];
            if ((n0 == a && s0 == b) || (n0 == b && s0 == a)) xs.push_back(x + 0.5);
        }
        // Copies: the clang in use cannot capture structured bindings in a lambda.
        const auto first = a, second = b;
        // Pairs that share a junction already meet at its corner, so they get no bridge.
        const bool atJunction =
            std::any_of(land.junctions.begin(), land.junctions.end(),
                        [&](auto& j) { return Owns(j, first) && Owns(j, second); });
        if (atJunction) continue;
        // Neighbours that do not face each other get no bridge; the picture's check names them.
        if (xs.size() < 2 * kBridgeHalf + 4) continue;
        // The bridge centres on the median facing column; with 40 facing columns that is xs[20].
        const double mid = xs[xs.size() / 2];
        bridges.emplace_back(mid - kBridgeHalf, mid + kBridgeHalf);
    }
    // A pixel within riverHalfWidth of the river line becomes sea unless it lies in a junction
    // square or inside a bridge's column range. Bridges therefore cross the river's full width.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const double px = x + 0.5;
            if (JunctionAt(land, x, y) != nullptr ||
                RiverDistance(land, px, y + 0.5) > land.riverHalfWidth)
                continue;
            const bool bridge = std::any_of(bridges.begin(), bridges.end(), [&](auto& b) {
                return px >= b.first && px < b.second;
            });
            if (!bridge) g.owner[g.At(x, y)] = 0;
        }
    // Merging hands a territory's stray pieces to its neighbours; a territory left with no land
    // fails the whole build.
    if (!MergeStrayPieces(g, n)) {
        *error = "a territory lost all its land";
        return std::nullopt;
    }
    return g;
}

}  // namespace mapgen
