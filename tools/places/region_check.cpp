// Territories against the reference map of their real regions.
#include "tools/places/region_check.h"

#include <array>
#include <cstdio>

namespace places {

std::vector<int> ReferenceContinents(const FineGrid& grid, int size, int width, int height) {
    const double scale = size == 1 ? 0.70 : size == 3 ? 1.25 : 1.0;
    std::vector<int> out(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[static_cast<std::size_t>(y) * width + x] =
                grid.ContinentAt(grid.FineIndexOf(Vec2{(x + 0.5) / scale, (y + 0.5) / scale}));
    return out;
}

std::vector<std::string> RegionMisses(const std::vector<int>& reference,
                                      const raster::Surface& picture,
                                      const maps::PictureRules& rules,
                                      const std::vector<int>& continentOf,
                                      const std::vector<double>& least) {
    const int w = picture.Width(), h = picture.Height();
    constexpr raster::Colour kWhite = 0xFFFFFF;
    // The territory of each white pixel: flooded (4-connected) from paint points and seeds.
    std::vector<int> owner(static_cast<std::size_t>(w) * h, 0);
    auto flood = [&](raster::Point p, int t) {
        if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return;
        std::vector<raster::Point> stack{p};
        while (!stack.empty()) {
            const raster::Point q = stack.back();
            stack.pop_back();
            if (q.x < 0 || q.y < 0 || q.x >= w || q.y >= h) continue;
            int& o = owner[static_cast<std::size_t>(q.y) * w + q.x];
            if (o != 0 || picture.Pixel(q.x, q.y) != kWhite) continue;
            o = t;
            for (const auto d : std::array<raster::Point, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}})
                stack.push_back(raster::Point{q.x + d.x, q.y + d.y});
        }
    };
    for (std::size_t t = 1; t < rules.paintPoints.size(); ++t)
        flood(rules.paintPoints[t], static_cast<int>(t));
    for (const maps::FillSeed& s : rules.seeds) flood(raster::Point{s.x, s.y}, s.territory);
    const std::size_t n = rules.paintPoints.size();
    std::vector<int> all(n, 0), inside(n, 0);
    for (std::size_t i = 0; i < owner.size(); ++i) {
        const int t = owner[i];
        if (t <= 0 || static_cast<std::size_t>(t) >= n) continue;
        ++all[t];
        if (reference[i] == continentOf[t]) ++inside[t];
    }
    std::vector<std::string> misses;
    char line[160];
    for (std::size_t t = 1; t < n && t < continentOf.size(); ++t) {
        const raster::Point p = rules.paintPoints[t];
        const bool onLand = p.x >= 0 && p.y >= 0 && p.x < w && p.y < h;
        if (!onLand || reference[static_cast<std::size_t>(p.y) * w + p.x] != continentOf[t]) {
            std::snprintf(line, sizeof line, "territory %zu: its label stands off its region %d", t,
                          continentOf[t]);
            misses.push_back(line);
        }
        const double share = all[t] > 0 ? static_cast<double>(inside[t]) / all[t] : 0;
        const double wanted = t < least.size() ? least[t] : 1.0;
        if (share < wanted) {
            std::snprintf(line, sizeof line,
                          "territory %zu: %.0f%% of its land stands on its region %d, not %.0f%%",
                          t, share * 100, continentOf[t], wanted * 100);
            misses.push_back(line);
        }
    }
    return misses;
}

}  // namespace places
