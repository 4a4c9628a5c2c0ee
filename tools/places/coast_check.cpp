// The drawn coast against the real one, by exact distance transforms on the fine grid.
#include "tools/places/coast_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace places {
namespace {

// Measures how closely a drawn medium picture's coast follows the real coast, both ways, on the
// fine grid. MakeRealCoast marks fine land pixels beside water or the grid's edge and keeps the
// squared distance of every fine pixel to them. CompareCoasts marks the middle of each drawn coast
// pixel on the same grid, transforms those marks too, and takes the worst drawn-to-real and
// real-to-drawn distances in medium pixels, leaving out small islands the picture shows no land
// on. CoastMisses turns those two worsts into report lines. The RealCoast must come from the grid
// passed to CompareCoasts.
constexpr double kFar = 1e12;         // no marked pixel near
constexpr double kBound = 1e30;       // beyond every parabola's meeting point
constexpr double kSparedIsland = 60;  // medium pixels: the largest island the picture may sink

// Felzenszwalb and Huttenlocher's one-dimensional squared distance transform of f, in place.
void Transform1D(std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
    // Builds the lower envelope of the parabolas rooted at each sample: v lists the parabolas
    // kept, z the points where each takes over, so v needs n entries and z n + 1.
    const int n = static_cast<int>(f.size());
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    v[0] = 0;
    z[0] = -kBound;
    z[1] = kBound;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kBound;
    }
    k = 0;
    // Each sample takes its value from the parabola whose span covers it.
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
    }
    // The result ends up in f; d keeps the old values as scratch.
    f.swap(d);
}

// Sea lanes count as water, so land drawn only as a lane is no coast.
bool IsSea(raster::Colour c, raster::Colour lane) {
    return c == 0 || c == lane;
}

}  // namespace

std::vector<double> SquaredDistances(int w, int h, const std::vector<bool>& from) {
    // Pixels start far off, so a board with no mark keeps about kFar everywhere.
    std::vector<double> out(static_cast<std::size_t>(w) * h, kFar);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (from[i]) out[i] = 0;
    // The buffers are sized by the longer side so that both passes share them.
    const int n = std::max(w, h);
    std::vector<double> f, d(n);
    std::vector<int> v(n);
    std::vector<double> z(n + 1);
    // Columns first, then rows over the column results: together this gives the exact squared
    // Euclidean distance.
    for (int x = 0; x < w; ++x) {
        f.assign(h, 0);
        d.assign(h, 0);
        for (int y = 0; y < h; ++y) f[y] = out[static_cast<std::size_t>(y) * w + x];
        Transform1D(f, d, v, z);
        for (int y = 0; y < h; ++y) out[static_cast<std::size_t>(y) * w + x] = f[y];
    }
    for (int y = 0; y < h; ++y) {
        f.assign(out.begin() + static_cast<std::ptrdiff_t>(y) * w,
                 out.begin() + static_cast<std::ptrdiff_t>(y + 1) * w);
        d.assign(w, 0);
        Transform1D(f, d, v, z);
        std::copy(f.begin(), f.end(), out.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    return out;
}

RealCoast MakeRealCoast(const FineGrid& grid) {
    const int w = grid.width, h = grid.height;
    std::vector<bool> coast(grid.unit.size(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!grid.Land(grid.Index(x, y))) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (!grid.Inside(x + dx, y + dy) || !grid.Land(grid.Index(x + dx, y + dy)))
                    coast[grid.Index(x, y)] = true;
        }
    return RealCoast{SquaredDistances(w, h, coast)};
}

CoastFit CompareCoasts(const FineGrid& grid, const RealCoast& real, const raster::Surface& medium,
                       raster::Colour lane) {
    // f is the number of fine pixels per medium pixel along each side.
    const int w = grid.width, h = grid.height, f = grid.factor;
    CoastFit fit;
    // Islands that the medium picture shows none of (too thin for a white pixel there, so sunk)
    // are spared, when they are small.
    std::vector<bool> spared(grid.unit.size(), false);
    for (const auto& piece : LandPieces(grid)) {
        // Only islands up to 60 medium pixels of area are spared: with f = 4, pieces of at most
        // 960 fine pixels.
        if (static_cast<double>(piece.size()) > kSparedIsland * f * f) continue;
        // An island counts as shown when any of its fine pixels falls in a medium pixel that is
        // not sea.
        const bool shown = std::any_of(piece.begin(), piece.end(), [&](std::size_t i) {
            return !IsSea(medium.Pixel(static_cast<int>(i % w) / f, static_cast<int>(i / w) / f),
                          lane);
        });
        if (shown) continue;
        ++fit.sparedIslands;
        for (const std::size_t i : piece) spared[i] = true;
    }
    // The drawn coast: drawn land beside the sea, marked at its pixel's middle on the fine grid.
    std::vector<bool> drawn(grid.unit.size(), false);
    std::vector<std::size_t> drawnAt;
    for (int y = 0; y < medium.Height(); ++y)
        for (int x = 0; x < medium.Width(); ++x) {
            if (IsSea(medium.Pixel(x, y), lane)) continue;
            bool coast = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                // The picture's edge counts as sea, so land at the border is coast.
                coast = coast || nx < 0 || ny < 0 || nx >= medium.Width() ||
                        ny >= medium.Height() || IsSea(medium.Pixel(nx, ny), lane);
            }
            if (!coast) continue;
            const std::size_t i = grid.FineIndexOf(Vec2{x + 0.5, y + 0.5});
            drawn[i] = true;
            drawnAt.push_back(i);
        }
    const auto toDrawn = SquaredDistances(w, h, drawn);
    auto place = [&](std::size_t i) {
        // The fine pixel's middle in medium coordinates, for the report.
        return Vec2{(static_cast<double>(i % w) + 0.5) / f, (static_cast<double>(i / w) + 0.5) / f};
    };
    for (const std::size_t i : drawnAt) {
        // Square roots divided by f turn squared fine distances into medium pixels.
        const double d = std::sqrt(real.toCoast[i]) / f;
        if (d > fit.drawnToReal) fit.drawnToReal = d, fit.worstDrawn = place(i);
    }
    for (std::size_t i = 0; i < real.toCoast.size(); ++i) {
        // Real coast pixels are those at distance zero from the real coast.
        if (real.toCoast[i] != 0 || spared[i]) continue;
        const double d = std::sqrt(toDrawn[i]) / f;
        if (d > fit.realToDrawn) fit.realToDrawn = d, fit.worstReal = place(i);
    }
    return fit;
}

std::vector<std::string> CoastMisses(const CoastFit& fit, double most) {
    std::vector<std::string> misses;
    auto miss = [&](const char* coast, Vec2 at, double far, const char* other) {
        // Only distances strictly above the limit are reported.
        if (far <= most) return;
        char line[200];
        std::snprintf(line, sizeof line,
                      "the %s coast at (%.0f, %.0f) stands %.1f pixels from the %s one (at most "
                      "%.1f)",
                      coast, at.x, at.y, far, other, most);
        misses.push_back(line);
    };
    miss("drawn", fit.worstDrawn, fit.drawnToReal, "real");
    miss("real", fit.worstReal, fit.realToDrawn, "drawn");
    return misses;
}

}  // namespace places
