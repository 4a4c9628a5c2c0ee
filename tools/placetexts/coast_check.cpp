// Measuring the drawn coast of a map of a real place against the real coast, both ways.
#include "tools/placetexts/coast_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tools/mapgen/drawing.h"

namespace placetexts {
namespace {

constexpr double kFar = 1e20;

// The squared distance transform of one row or column: the lower envelope of the parabolas
// rooted at each sample (Felzenszwalb and Huttenlocher).
void Envelope(const std::vector<double>& f, std::vector<double>& out, std::vector<int>& v,
              std::vector<double>& z) {
    const int n = static_cast<int>(f.size());
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    // z[0] stays below every crossing: a crossing is at least -kFar / 2.
    for (int q = 1; q < n; ++q) {
        auto crossing = [&](int r) {
            return ((f[static_cast<std::size_t>(q)] + 1.0 * q * q) -
                    (f[static_cast<std::size_t>(r)] + 1.0 * r * r)) /
                   (2.0 * q - 2.0 * r);
        };
        double s = crossing(v[static_cast<std::size_t>(k)]);
        while (s <= z[static_cast<std::size_t>(k)]) s = crossing(v[static_cast<std::size_t>(--k)]);
        ++k;
        v[static_cast<std::size_t>(k)] = q;
        z[static_cast<std::size_t>(k)] = s;
        z[static_cast<std::size_t>(k) + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < q) ++k;
        const int r = v[static_cast<std::size_t>(k)];
        out[static_cast<std::size_t>(q)] = 1.0 * (q - r) * (q - r) + f[static_cast<std::size_t>(r)];
    }
}

constexpr int kSmallestSea = 30;  // pixels: smaller pieces of sea (lakes, enclaves) are land

std::vector<bool> CoastOf(const CoastLand& c) {
    std::vector<int> value(c.land.size());
    for (std::size_t p = 0; p < value.size(); ++p) value[p] = c.land[p] ? 1 : 0;
    std::vector<int> sizes;
    const std::vector<int> piece = mapgen::Pieces(value, c.width, c.height, &sizes);
    auto land = [&](std::size_t p) {
        return c.land[p] || sizes[static_cast<std::size_t>(piece[p])] < kSmallestSea;
    };
    std::vector<bool> coast(c.land.size(), false);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const std::size_t p = static_cast<std::size_t>(y * c.width + x);
            if (!land(p)) continue;
            const auto w = static_cast<std::size_t>(c.width);
            coast[p] = (x > 0 && !land(p - 1)) || (x + 1 < c.width && !land(p + 1)) ||
                       (y > 0 && !land(p - w)) || (y + 1 < c.height && !land(p + w));
        }
    return coast;
}

}  // namespace

std::vector<double> DistanceTo(const std::vector<bool>& from, int width, int height) {
    if (width <= 0 || height <= 0) return std::vector<double>(from.size(), kFar);
    const auto longest = static_cast<std::size_t>(std::max(width, height));
    std::vector<double> f(longest), d(longest), z(longest + 1);
    std::vector<int> v(longest);
    std::vector<double> grid(from.size());
    for (std::size_t p = 0; p < from.size(); ++p) grid[p] = from[p] ? 0 : kFar;
    // Down each column, then along each row: `lines` of `length` samples, the k-th of line i at
    // at(i, k).
    auto pass = [&](int lines, int length, auto at) {
        f.resize(static_cast<std::size_t>(length)), d.resize(f.size());
        for (int i = 0; i < lines; ++i) {
            for (int k = 0; k < length; ++k) f[static_cast<std::size_t>(k)] = grid[at(i, k)];
            Envelope(f, d, v, z);
            for (int k = 0; k < length; ++k) grid[at(i, k)] = d[static_cast<std::size_t>(k)];
        }
    };
    pass(width, height, [&](int x, int y) { return static_cast<std::size_t>(y * width + x); });
    pass(height, width, [&](int y, int x) { return static_cast<std::size_t>(y * width + x); });
    for (double& g : grid) g = g >= kFar / 2 ? kFar : std::sqrt(g);
    return grid;
}

CoastMeasure MeasureCoast(const CoastLand& drawn, const CoastLand& real) {
    const int w = drawn.width, h = drawn.height;
    const std::vector<bool> drawnCoast = CoastOf(drawn), realCoast = CoastOf(real);
    // A real piece with no drawn land on it is left out whole: its coast is not asked for.
    std::vector<int> sizes;
    std::vector<int> value(real.land.size());
    for (std::size_t p = 0; p < value.size(); ++p) value[p] = real.land[p] ? 1 : 0;
    const std::vector<int> piece = mapgen::Pieces(value, w, h, &sizes);
    std::vector<bool> kept(sizes.size(), false);
    for (std::size_t p = 0; p < value.size(); ++p)
        if (real.land[p] && drawn.land[p]) kept[static_cast<std::size_t>(piece[p])] = true;
    CoastMeasure m;
    std::vector<bool> counted(sizes.size(), false);
    for (std::size_t p = 0; p < value.size(); ++p) {
        const auto k = static_cast<std::size_t>(piece[p]);
        if (real.land[p] && !kept[k] && !counted[k]) counted[k] = true, ++m.islandsLeftOut;
    }
    const std::vector<double> toReal = DistanceTo(realCoast, w, h);
    const std::vector<double> toDrawn = DistanceTo(drawnCoast, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t p = static_cast<std::size_t>(y * w + x);
            if (drawnCoast[p] && !drawn.skip[p] && toReal[p] > m.drawnFromReal)
                m.drawnFromReal = toReal[p], m.drawnX = x, m.drawnY = y;
            if (realCoast[p] && !real.skip[p] && kept[static_cast<std::size_t>(piece[p])] &&
                toDrawn[p] > m.realFromDrawn)
                m.realFromDrawn = toDrawn[p], m.realX = x, m.realY = y;
        }
    return m;
}

}  // namespace placetexts
