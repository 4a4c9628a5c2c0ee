// The land shapes of the imagined map texts: noise coasts cut by warped nearest seeds,
// hexagon lattices, ring systems and wavy lines.
#include "tools/mapgen/text_map_land.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "tools/art/noise.h"
#include "tools/mapgen/board_rules.h"
#include "tools/mapgen/drawing.h"
#include "tools/mapgen/strip_map.h"

namespace mapgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct P {
    double x;
    double y;
};

double Dist(P a, P b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Grows the rectangle by `by` on every side; a negative value shrinks it.
raster::Rect Grown(raster::Rect r, int by) {
    return raster::Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Half-open test: the left and top edges are inside, the right and bottom edges outside.
bool InRect(const raster::Rect& r, double x, double y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// How far a point stands from a rectangle (0 inside it).
double DistToRect(const raster::Rect& r, P p) {
    const double dx = std::max({r.left - p.x, 0.0, p.x - r.right});
    const double dy = std::max({r.top - p.y, 0.0, p.y - r.bottom});
    return std::hypot(dx, dy);
}

// A medium-size grid with every pixel at owner 0, which is sea.
OwnerGrid EmptyGrid() {
    const PictureSize size = BoardSize(2);
    OwnerGrid g;
    g.width = size.width;
    g.height = size.height;
    g.owner.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    return g;
}

// A pixel may become land only if it is at least kMargin from every edge and outside the grown
// panel.
bool Usable(const OwnerGrid& g, const raster::Rect& clear, int x, int y) {
    return x >= kMargin && y >= kMargin && x < g.width - kMargin && y < g.height - kMargin &&
           !InRect(clear, x, y);
}

// Places `count` disc centres of the given radii apart from each other and the panel.
std::vector<P> PlaceDiscs(const OwnerGrid& g, const raster::Rect& clear,
                          const std::vector<double>& radii, Rng& rng) {
    std::vector<P> centres;
    for (double r : radii) {
        // Falls back to the middle of the picture only when no attempt scores above -1e9.
        P best{g.width / 2.0, g.height / 2.0};
        double bestScore = -1e9;
        // Keeps the best of 60 random tries. A try's score is its clearance: the least gap from
        // its disc's rim to the panel or to any disc placed earlier. Discs are placed in the order
        // of `radii`, and placed discs never move.
        for (int attempt = 0; attempt < 60; ++attempt) {
            // Centres stay 0.8 r plus kMargin from the edges. The cap at half the picture means a
            // disc too wide for the picture gets the middle.
            const double lo = std::min(r * 0.8 + kMargin, g.width / 2.0);
            const double loY = std::min(r * 0.8 + kMargin, g.height / 2.0);
            const P c{lo + rng.Unit() * (g.width - 2 * lo),
                      loY + rng.Unit() * (g.height - 2 * loY)};
            // Example: r = 100, 250 from the panel and 300 from a placed disc of radius 80 gives
            // score = min(150, 120) = 120.
            double score = DistToRect(clear, c) - r;
            for (std::size_t i = 0; i < centres.size(); ++i)
                score = std::min(score, Dist(c, centres[i]) - r - radii[i]);
            if (score > bestScore) bestScore = score, best = c;
        }
        centres.push_back(best);
    }
    return centres;
}

// The noise-edged union of discs, as a land score above 0 on land.
struct BlobField {
    std::vector<P> centres;
    std::vector<double> radii;
    std::uint32_t seed = 0;
    int width = 0;
    int height = 0;
    raster::Rect clear{};
    // Score is the best disc's 1 − distance / radius (1 at a centre, 0 on its rim), minus Fade,
    // plus noise shifted by 0.5 and scaled by 0.95.
    double At(double x, double y) const {
        double best = -1;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // A disc more than twice its radius away cannot raise the score above -1.
            const double dx = x - centres[i].x, dy = y - centres[i].y;
            if (dx * dx + dy * dy >= 4 * radii[i] * radii[i]) continue;
            best = std::max(best, 1 - std::sqrt(dx * dx + dy * dy) / radii[i]);
        }
        return best - Fade(x, y) + (art::FractalNoise(x / 95.0, y / 95.0, seed, 4) - 0.5) * 0.95;
    }
    // Coasts bend away from the picture's edge and the players panel instead of being cut. The
    // distances to the edge and the panel are read at a point moved by noise (at most 40 pixels
    // each way), so that coasts held off them curve instead of running along them.
    double Fade(double x, double y) const {
        constexpr double kShift = 40, kEdgeReach = 90, kPanelReach = 80;
        if (std::min({x, y, width - x, height - y}) >= kEdgeReach + kShift &&
            DistToRect(clear, {x, y}) >= kPanelReach + kShift * 1.5)
            return 0;  // too far from both for the moved point to reach them
        const double wx =
            x + (art::FractalNoise(x / 110.0, y / 110.0, seed + 21, 3) - 0.5) * 2 * kShift;
        const double wy =
            y + (art::FractalNoise(x / 110.0, y / 110.0, seed + 22, 3) - 0.5) * 2 * kShift;
        // edge is the moved point's distance to the nearest picture edge, less 30. near goes from
        // 0 at 90 or more from the edge up to its cap of 1.5 at the edge, so the edge term reaches
        // 1.5² × 2.5 = 5.625.
        const double edge = std::min({wx, wy, width - wx, height - wy}) - 30;
        const double near = std::clamp(1 - edge / 60.0, 0.0, 1.5);
        // The panel term is 0 at 80 or more from the panel, 2.2 at 30 and 3.52 on the panel
        // itself.
        return near * near * 2.5 +
               std::max(0.0, 1 - (DistToRect(clear, {wx, wy}) - 30) / 50.0) * 2.2;
    }
};

// Each land mass is a cluster of overlapping discs around its centre, every disc inside the
// picture, so that coasts are lobed and bent by noise rather than cut along the picture's edge.
BlobField MakeBlobs(const TextMapRecipe& recipe, const OwnerGrid& g, const raster::Rect& clear,
                    Rng& rng) {
    constexpr int kLobes = 7;
    BlobField field;
    // A seed of its own, derived from the recipe's, so the blob noise differs from the other noise
    // layers.
    field.seed = recipe.seed * 7u + 3u;
    field.width = g.width;
    field.height = g.height;
    field.clear = clear;
    // The area the land masses share: landShare of the picture.
    const double area = recipe.landShare * g.width * g.height;
    std::vector<double> weights, radii;
    for (int i = 0; i < recipe.masses; ++i) weights.push_back(0.6 + rng.Unit() * 0.8);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    // Each radius is for a disc holding the mass's share of the area, shrunk by 0.95. For example,
    // 100000 pixels split evenly between two masses gives sqrt(50000 / π) × 0.95 ≈ 120.
    for (double w : weights) radii.push_back(std::sqrt(area * w / total / kPi) * 0.95);
    std::vector<P> centres = PlaceDiscs(g, clear, radii, rng);
    if (recipe.masses == 1) {
        // One land fills the board: it stands in the middle, only a little away from the panel.
        const P mid{g.width / 2.0, g.height / 2.0};
        const P panel{(clear.left + clear.right) / 2.0, (clear.top + clear.bottom) / 2.0};
        // The max with 1 keeps the division away from zero when the panel sits at the middle. The
        // centre then moves 70 across and 40 vertically along the direction away from the panel.
        const double away = std::max(1.0, Dist(mid, panel));
        centres[0] =
            P{mid.x + (mid.x - panel.x) / away * 70, mid.y + (mid.y - panel.y) / away * 40};
    }
    for (std::size_t i = 0; i < centres.size(); ++i) {
        // Each mass becomes 7 lobes of radius 0.56 r. The first lobe sits on the centre; each
        // other lobe lies at a random angle, 0.3 r plus a random share of 0.45 r out.
        const double lobe = radii[i] * 0.56;
        for (int k = 0; k < kLobes; ++k) {
            const double angle = rng.Unit() * 2 * kPi, reach = k == 0 ? 0 : 0.3 + rng.Unit() * 0.45;
            P c{centres[i].x + std::cos(angle) * radii[i] * reach,
                centres[i].y + std::sin(angle) * radii[i] * reach};
            // Lobe centres are clamped to a lobe radius plus kMargin from the edges, so every lobe
            // lies inside the picture. The cap at half the size keeps the clamp range from
            // inverting.
            const double keepX = std::min(lobe + kMargin, g.width / 2.0);
            const double keepY = std::min(lobe + kMargin, g.height / 2.0);
            c.x = std::clamp(c.x, keepX, g.width - keepX);
            c.y = std::clamp(c.y, keepY, g.height - keepY);
            field.centres.push_back(c);
            field.radii.push_back(lobe);
        }
    }
    return field;
}

// Territories cut from the land by seeds spread evenly, relaxed, and borders warped by noise.
std::optional<OwnerGrid> CutLand(const TextMapRecipe& recipe, std::vector<int> land, int n,
                                 Rng& rng, std::string* error) {
    OwnerGrid g = EmptyGrid();
    const int w = g.width, h = g.height;
    std::vector<int> sizes;
    // piece numbers each pixel's connected piece, so seeds and pixels can be matched within one
    // land mass.
    const std::vector<int> piece = Pieces(land, w, h, &sizes);
    std::vector<int> landPixels;
    for (int p = 0; p < w * h; ++p)
        if (land[p] != 0) landPixels.push_back(p);
    // Needs 900 land pixels per territory; 20 territories, for example, need 18000.
    if (landPixels.size() < static_cast<std::size_t>(n) * 900) {
        *error = "too little land for the territories";
        return std::nullopt;
    }
    // The side of a square holding one territory's share of the land; it scales the warp below.
    const double spacing = std::sqrt(static_cast<double>(landPixels.size()) / n);
    std::vector<P> seeds;
    // Farthest-point sampling: each seed is the best of 30 random land pixels by distance to the
    // seeds already placed. For the first seed every candidate scores 1e9, so the first candidate
    // is taken.
    for (int k = 0; k < n; ++k) {
        P best{};
        double bestD = -1;
        for (int c = 0; c < 30; ++c) {
            const int p = landPixels[static_cast<std::size_t>(
                rng.Below(static_cast<int>(landPixels.size())))];
            const P q{p % w + 0.5, p / w + 0.5};
            double d = 1e9;
            for (const P& s : seeds) d = std::min(d, Dist(q, s));
            if (d > bestD) bestD = d, best = q;
        }
        seeds.push_back(best);
    }
    auto pieceOf = [&](const P& s) {
        return piece[static_cast<int>(s.y) * w + static_cast<int>(s.x)];
    };
    // Gives each land pixel the nearest seed that lies in its own land piece, so no territory
    // spans water. A pixel whose piece holds no seed gets 0 and turns to sea.
    auto assign = [&](bool warp) {
        const double amp = spacing * 0.38, scale = spacing * 0.9;
        for (int p : landPixels) {
            double x = p % w + 0.5, y = p / w + 0.5;
            // The warp moves the sample point by noise scaled to 0.38 spacing, so that borders
            // wiggle on the scale of a territory.
            if (warp) {
                x += (art::FractalNoise(x / scale, y / scale, recipe.seed + 11, 3) - 0.5) * 2 * amp;
                y += (art::FractalNoise(x / scale, y / scale, recipe.seed + 12, 3) - 0.5) * 2 * amp;
            }
            int best = 0;
            double bestD = 1e18;
            for (int s = 0; s < n; ++s) {
                if (pieceOf(seeds[static_cast<std::size_t>(s)]) != piece[p]) continue;
                const double dx = x - seeds[static_cast<std::size_t>(s)].x,
                             dy = y - seeds[static_cast<std::size_t>(s)].y;
                const double d = dx * dx + dy * dy;
                if (d < bestD) bestD = d, best = s + 1;
            }
            g.owner[static_cast<std::size_t>(p)] = best;
        }
    };
    // Four rounds of relaxation: assign without warp, then move each seed to the centroid of its
    // territory, which evens out territory sizes.
    for (int round = 0; round < 4; ++round) {
        assign(false);
        std::vector<double> sx(static_cast<std::size_t>(n) + 1), sy(sx.size()), count(sx.size());
        for (int p : landPixels) {
            const int o = g.owner[static_cast<std::size_t>(p)];
            sx[o] += p % w + 0.5, sy[o] += p / w + 0.5, count[o] += 1;
        }
        for (int s = 1; s <= n; ++s) {
            if (count[s] == 0) continue;
            const P c{sx[s] / count[s], sy[s] / count[s]};
            const int at = static_cast<int>(c.y) * w + static_cast<int>(c.x);
            // A centroid that falls off land or onto another piece, as in the crook of a C-shaped
            // territory, leaves the seed where it was.
            if (land[at] != 0 && piece[at] == pieceOf(seeds[s - 1])) seeds[s - 1] = c;
        }
    }
    // The final assignment is warped, so borders bend while seeds stay where relaxation put them.
    assign(true);
    if (!MergeStrayPieces(g, n)) {
        *error = "a territory lost all its land";
        return std::nullopt;
    }
    return g;
}

// Land is every usable pixel with a positive blob score, tidied, then cut into n territories. The
// same Rng drives both the blobs and the cutting, so the order of draws fixes the result.
std::optional<OwnerGrid> Organic(const TextMapRecipe& recipe, int n, const raster::Rect& clear,
                                 std::string* error) {
    Rng rng(recipe.seed);
    OwnerGrid g = EmptyGrid();
    const BlobField field = MakeBlobs(recipe, g, clear, rng);
    std::vector<int> land(g.owner.size(), 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (Usable(g, clear, x, y) && field.At(x + 0.5, y + 0.5) > 0) land[g.At(x, y)] = 1;
    TidyLand(land, g.width, g.height, 2500);
    return CutLand(recipe, std::move(land), n, rng, error);
}

// Pointy-topped hexagons; the cells the land noise likes best become the territories.
std::optional<OwnerGrid> Hexagons(const TextMapRecipe& recipe, int n, const raster::Rect& clear,
                                  std::string* error) {
    Rng rng(recipe.seed);
    OwnerGrid g = EmptyGrid();
    const BlobField field = MakeBlobs(recipe, g, clear, rng);
    // The hexagon radius that lets n cells cover landShare of the picture, since a hexagon of
    // radius r has area 3√3 / 2 · r² ≈ 2.598 r².
    const double r = std::sqrt(recipe.landShare * g.width * g.height / (n * 2.598));
    // Columns lie √3 r apart and rows 1.5 r apart; odd rows are shifted half a column.
    const double dx = std::sqrt(3.0) * r, dy = 1.5 * r;
    const int rows = static_cast<int>(g.height / dy) + 2, cols = static_cast<int>(g.width / dx) + 2;
    auto centre = [&](int row, int col) {
        return P{dx * (col + 0.5 * (row & 1)) + kMargin, dy * row + kMargin};
    };
    struct Cell {
        double score;
        int index;
    };
    std::vector<Cell> cells;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const P c = centre(row, col);
            // A cell counts only if its hexagon's bounding box stays inside the margins and its
            // centre lies more than r from the grown panel.
            const bool fits = c.x - dx / 2 >= kMargin && c.x + dx / 2 < g.width - kMargin &&
                              c.y - r >= kMargin && c.y + r < g.height - kMargin &&
                              DistToRect(clear, c) > r;
            if (fits) cells.push_back({field.At(c.x, c.y), row * cols + col});
        }
    if (cells.size() < static_cast<std::size_t>(n)) {
        *error = "the hexagons do not fit";
        return std::nullopt;
    }
    // Sorts with the highest blob score first; the stable sort keeps ties in row-major order.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.score > b.score; });
    std::vector<int> chosen(static_cast<std::size_t>(rows) * cols, 0);
    // The n best cells get ids 1..n by rank, and every other cell stays 0.
    for (int k = 0; k < n; ++k) chosen[static_cast<std::size_t>(cells[k].index)] = k + 1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            // Finds the nearest centre among the 3 × 3 rows and columns around the pixel's
            // estimated cell. When the nearest cell was not chosen, the pixel gets 0 and becomes
            // sea.
            const int row0 = static_cast<int>((y - kMargin) / dy);
            double bestD = 1e18;
            int best = 0;
            for (int row = row0 - 1; row <= row0 + 1; ++row) {
                if (row < 0 || row >= rows) continue;
                const int col0 = static_cast<int>((x - kMargin) / dx);
                for (int col = col0 - 1; col <= col0 + 1; ++col) {
                    if (col < 0 || col >= cols) continue;
                    const P c = centre(row, col);
                    const double d =
                        (x + 0.5 - c.x) * (x + 0.5 - c.x) + (y + 0.5 - c.y) * (y + 0.5 - c.y);
                    if (d < bestD)
                        bestD = d, best = chosen[static_cast<std::size_t>(row * cols + col)];
                }
            }
            g.owner[g.At(x, y)] = best;
        }
    if (!MergeStrayPieces(g, n)) {
        *error = "a hexagon lost all its land";
        return std::nullopt;
    }
    return g;
}

// Shares `total` out in proportion to `weights`, by largest remainders, at least `least` each.
std::vector<int> Share(const std::vector<double>& weights, int total, int least) {
    // Example: weights 1, 1, 1 with total 10 and least 3. Each exact share is 3.33, so out is 3,
    // 3, 3 with given 9. The remainders tie, and the stable sort puts the first weight first,
    // giving 4, 3, 3.
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<int> out(weights.size());
    std::vector<std::pair<double, std::size_t>> rest;
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double exact = weights[i] / sum * total;
        out[i] = std::max(least, static_cast<int>(exact));
        given += out[i];
        rest.emplace_back(exact - out[i], i);
    }
    std::stable_sort(rest.begin(), rest.end(), [](auto& a, auto& b) { return a.first > b.first; });
    // Hands out the shortfall one at a time in order of largest remainder, wrapping around if it
    // exceeds the count.
    for (std::size_t k = 0; given < total; k = (k + 1) % rest.size(), ++given)
        ++out[rest[k].second];
    // When `least` pushed the sum over total, takes back from the smallest remainders up. Entries
    // already at `least` are skipped, which the ++given makes up for.
    for (std::size_t k = rest.size(); given > total; --given) {
        k = (k == 0 ? rest.size() : k) - 1;
        if (out[rest[k].second] > least)
            --out[rest[k].second];
        else
            ++given;
    }
    return out;
}

// Ring systems: a centre disc and rings around it, each cut into sectors.
std::optional<OwnerGrid> Rings(const TextMapRecipe& recipe, int n, const raster::Rect& clear,
                               std::string* error) {
    // Core radius 26, ring width 34, and the target sector length 62 measured along a ring's
    // middle.
    constexpr double kCore = 26, kRing = 34, kArc = 62;
    Rng rng(recipe.seed);
    OwnerGrid g = EmptyGrid();
    std::vector<int> ringsOf;
    std::vector<double> radii;
    for (int s = 0; s < recipe.masses; ++s) {
        ringsOf.push_back(1 + rng.Below(3));
        // A system's outer radius is the core plus one ring width per ring.
        radii.push_back(kCore + kRing * ringsOf.back());
    }
    // Sectors per ring in proportion to its length, the total fixed by the text.
    std::vector<double> lengths;
    for (int s = 0; s < recipe.masses; ++s)
        for (int k = 1; k <= ringsOf[s]; ++k)
            lengths.push_back(2 * kPi * (kCore + kRing * (k - 0.5)));
    // Each system's core takes one territory. The remaining territories are shared among all rings
    // by length, with at least 3 sectors per ring.
    const std::vector<int> sectors = Share(lengths, n - recipe.masses, 3);
    // Rejects when a sector would be shorter than 0.6 × 62 ≈ 37 along its ring's middle.
    for (std::size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i] / sectors[i] < kArc * 0.6) {
            *error = "ring sectors too short";
            return std::nullopt;
        }
    std::vector<double> grown;
    for (double r : radii) grown.push_back(r + 10);
    // Discs grown by 10 and a panel grown by 4 more keep the systems apart from each other and off
    // the panel.
    const std::vector<P> centres = PlaceDiscs(g, Grown(clear, 4), grown, rng);
    std::vector<double> turn;
    // A random turn for each ring, so that sector borders of neighbouring rings do not line up.
    for (std::size_t i = 0; i < lengths.size(); ++i) turn.push_back(rng.Unit() * 2 * kPi);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!Usable(g, clear, x, y)) continue;
            // first is the current system's core id, and ring is the index of its first ring in
            // the flat lengths, sectors and turn lists.
            int first = 1, ring = 0;
            const double wobble =
                (art::FractalNoise(x / 40.0, y / 40.0, recipe.seed + 5, 3) - 0.5) * 10;
            for (int s = 0; s < recipe.masses; ++s) {
                const P c = centres[static_cast<std::size_t>(s)];
                // The noise wobble shifts the distance, which bends the ring borders; a small
                // share of it also nudges the angle below.
                const double d = Dist({x + 0.5, y + 0.5}, c) + wobble;
                if (d < radii[static_cast<std::size_t>(s)]) {
                    int id = first;
                    if (d >= kCore) {
                        const int k =
                            std::min(static_cast<int>((d - kCore) / kRing), ringsOf[s] - 1);
                        const std::size_t at = static_cast<std::size_t>(ring + k);
                        double a =
                            std::atan2(y + 0.5 - c.y, x + 0.5 - c.x) + turn[at] + wobble * 0.02;
                        // Folds the angle into [0, 2π); adding 4π keeps fmod's argument positive.
                        a = std::fmod(a + 4 * kPi, 2 * kPi);
                        // Ids run core first, then each inner ring's sectors, then the sector
                        // within this ring. Example: with first = 1 and rings of 4 and 6 sectors,
                        // the core is 1, ring 0 is 2–5 and ring 1 is 6–11.
                        id = first + 1;
                        for (int j = 0; j < k; ++j)
                            id += sectors[static_cast<std::size_t>(ring + j)];
                        id += std::min(static_cast<int>(a / (2 * kPi) * sectors[at]),
                                       sectors[at] - 1);
                    }
                    g.owner[g.At(x, y)] = id;
                    // The first system whose disc holds the pixel wins it.
                    break;
                }
                // Skips past this system's ids: its core and all its ring sectors.
                first += 1;
                for (int j = 0; j < ringsOf[s]; ++j)
                    first += sectors[static_cast<std::size_t>(ring + j)];
                ring += ringsOf[s];
            }
        }
    if (!MergeStrayPieces(g, n)) {
        *error = "a ring sector lost all its land";
        return std::nullopt;
    }
    return g;
}

// Wavy lines one above the other, each cut into segments.
std::optional<OwnerGrid> Lines(const TextMapRecipe& recipe, int n, const raster::Rect& clear,
                               std::string* error) {
    constexpr double kHalf = 18;
    Rng rng(recipe.seed);
    OwnerGrid g = EmptyGrid();
    const int count = recipe.masses;
    // Line bases are spread evenly, so the first and the last both sit kMargin + kHalf + 6 from
    // their edge.
    const double step = (g.height - 2.0 * kMargin - 2 * kHalf - 12) / (count - 1);
    struct Line {
        double base, x0, x1, phase, wave;
    };
    std::vector<Line> lines;
    std::vector<double> lengths;
    for (int k = 0; k < count; ++k) {
        Line l{kMargin + kHalf + 6 + k * step, 0, 0, rng.Unit() * 2 * kPi, 8 + rng.Unit() * 8};
        l.x0 = kMargin + 8 + rng.Unit() * 120;
        l.x1 = g.width - kMargin - 8 - rng.Unit() * 120;
        // A line whose band, wave included, reaches the panel's rows ends 14 pixels left of the
        // panel.
        if (l.base + kHalf + l.wave + 4 > clear.top && l.base - kHalf - l.wave - 4 < clear.bottom)
            l.x1 = std::min(l.x1, clear.left - 14.0);
        lines.push_back(l);
        lengths.push_back(l.x1 - l.x0);
    }
    // Shares the territories among the lines by length, at least 2 segments per line.
    const std::vector<int> segments = Share(lengths, n, 2);
    std::vector<std::vector<double>> cuts(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const double len = lengths[k] / segments[k];
        // Rejects segments shorter than 56.
        if (len < 56) {
            *error = "line segments too short";
            return std::nullopt;
        }
        for (int s = 1; s < segments[k]; ++s)
            cuts[k].push_back(lines[k].x0 + len * (s + (rng.Unit() - 0.5) * 0.3));
    }
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!Usable(g, clear, x, y)) continue;
            int first = 1;
            const double wobble =
                (art::FractalNoise(x / 30.0, y / 30.0, recipe.seed + 9, 3) - 0.5) * 6;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                const Line& l = lines[k];
                // The line's middle waves with amplitude `wave` and a period of 2π × 95 pixels.
                const double mid = l.base + l.wave * std::sin(x / 95.0 + l.phase);
                const double off = y + 0.5 - mid;
                // Round ends: a half disc beyond each end of the line.
                const double ex = std::max({l.x0 + kHalf - x, 0.0, x - (l.x1 - kHalf)});
                if (std::hypot(ex, off) + wobble < kHalf) {
                    // Cuts are tested at x slanted by 0.45 of the offset from the middle, so
                    // segment borders lean instead of standing upright.
                    const double u = x + 0.5 + off * 0.45;
                    // The segment index is the number of cuts at or left of u.
                    const int s = static_cast<int>(
                        std::upper_bound(cuts[k].begin(), cuts[k].end(), u) - cuts[k].begin());
                    g.owner[g.At(x, y)] = first + s;
                    break;
                }
                first += segments[k];
            }
        }
    if (!MergeStrayPieces(g, n)) {
        *error = "a line segment lost all its land";
        return std::nullopt;
    }
    return g;
}

}  // namespace

// First removes land pieces smaller than smallestLand. It then fills water pieces under 900 pixels
// that touch no picture edge. Pieces numbers water pieces as well, which is how water touching the
// border is marked open.
void TidyLand(std::vector<int>& land, int w, int h, int smallestLand) {
    std::vector<int> sizes;
    std::vector<int> piece = Pieces(land, w, h, &sizes);
    for (std::size_t p = 0; p < land.size(); ++p)
        if (land[p] != 0 && sizes[piece[p]] < smallestLand) land[p] = 0;
    piece = Pieces(land, w, h, &sizes);
    std::vector<bool> open(sizes.size(), false);
    for (int x = 0; x < w; ++x) open[piece[x]] = open[piece[(h - 1) * w + x]] = true;
    for (int y = 0; y < h; ++y) open[piece[y * w]] = open[piece[y * w + w - 1]] = true;
    for (std::size_t p = 0; p < land.size(); ++p)
        if (land[p] == 0 && !open[piece[p]] && sizes[piece[p]] < 900) land[p] = 1;
}

// Runs up to six rounds. In each, every territory keeps its largest piece, and each other piece
// goes to the territory it shares the most 4-neighbour edges with, or to sea if it touches none. A
// moved piece can join another territory's main piece or form a new stray, hence the rounds.
// Returns false when some territory 1..territories owns no pixel at the end.
bool MergeStrayPieces(OwnerGrid& grid, int territories) {
    const int w = grid.width, h = grid.height;
    for (int round = 0; round < 6; ++round) {
        std::vector<int> sizes;
        const std::vector<int> piece = Pieces(grid.owner, w, h, &sizes);
        std::vector<int> main(static_cast<std::size_t>(territories) + 1, -1);
        for (std::size_t p = 0; p < piece.size(); ++p) {
            const int o = grid.owner[p];
            // Equal sizes keep the piece met first in pixel order as the main one.
            if (o != 0 && (main[o] < 0 || sizes[piece[p]] > sizes[main[o]])) main[o] = piece[p];
        }
        // For each stray piece, how often it touches each other territory.
        std::vector<std::vector<std::pair<int, int>>> touches(sizes.size());
        bool stray = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int p = grid.At(x, y), o = grid.owner[p];
                if (o == 0 || piece[p] == main[o]) continue;
                stray = true;
                const std::array<std::array<int, 2>, 4> next{
                    {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
                for (const auto& nb : next) {
                    if (!grid.Inside(nb[0], nb[1])) continue;
                    const int q = grid.owner[grid.At(nb[0], nb[1])];
                    // Contacts with sea and with the piece's own territory are not counted.
                    if (q == 0 || q == o) continue;
                    auto& list = touches[piece[p]];
                    auto it = std::find_if(list.begin(), list.end(),
                                           [&](auto& e) { return e.first == q; });
                    if (it == list.end())
                        list.emplace_back(q, 1);
                    else
                        ++it->second;
                }
            }
        if (!stray) break;
        std::vector<int> to(sizes.size(), 0);
        for (std::size_t k = 0; k < touches.size(); ++k) {
            int most = 0;
            for (auto& [t, c] : touches[k])
                if (c > most) most = c, to[k] = t;
        }
        for (std::size_t p = 0; p < piece.size(); ++p) {
            const int o = grid.owner[p];
            if (o != 0 && piece[p] != main[o]) grid.owner[p] = to[piece[p]];
        }
    }
    std::vector<bool> seen(static_cast<std::size_t>(territories) + 1, false);
    for (int o : grid.owner) seen[o] = true;
    for (int t = 1; t <= territories; ++t)
        if (!seen[t]) return false;
    return true;
}

std::optional<OwnerGrid> MakeOwners(const TextMapRecipe& recipe, int territories,
                                    raster::Rect keepClear, std::string* error) {
    // Every style works with the panel grown by kPanelMargin.
    const raster::Rect clear = Grown(keepClear, kPanelMargin);
    switch (recipe.style) {
        case TextMapStyle::kOrganic:
            return Organic(recipe, territories, clear, error);
        case TextMapStyle::kHexagons:
            return Hexagons(recipe, territories, clear, error);
        case TextMapStyle::kRings:
            return Rings(recipe, territories, clear, error);
        case TextMapStyle::kLines:
            return Lines(recipe, territories, clear, error);
        // Fitted maps come from FittedOwners, not from a recipe.
        case TextMapStyle::kFitted:
            *error = "a fitted map's land is drawn around its given lines";
            return std::nullopt;
    }
    // Reached only for a style value that none of the cases names.
    return std::nullopt;
}

}  // namespace mapgen
