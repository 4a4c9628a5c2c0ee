// Carrying an old drawing's territories onto the fine grid of real divisions, and seeding from it.
#include "tools/places/transport.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "tools/places/label_packing.h"

namespace places {

std::vector<std::int16_t> TransportOld(const RealMap& real, const CellDrawing& old) {
    const FineGrid& grid = real.grid;
    std::vector<std::int16_t> carried(grid.unit.size(), 0);
    for (std::size_t i = 0; i < grid.unit.size(); ++i) {
        if (!grid.Land(i)) continue;
        const Vec2 at = old.warp.Map(grid.LonLatOf(i));
        const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
        if (!old.medium.Inside(x, y)) continue;
        const int t = old.medium.At(x, y);
        if (t >= 1 && MayStand(grid, real.rules, t, i)) carried[i] = static_cast<std::int16_t>(t);
    }
    return carried;
}

SeedPlan SeedsFromOld(const PlaceMap& place, const RealMap& real,
                      const std::vector<std::int16_t>& carried, double spacing, double whole) {
    const FineGrid& grid = real.grid;
    // Who holds most of each unit.
    std::vector<std::map<int, int>> held(grid.unitNames.size());
    std::vector<int> total(grid.unitNames.size(), 0);
    for (std::size_t i = 0; i < carried.size(); ++i) {
        if (!grid.Land(i)) continue;
        ++total[grid.unit[i]];
        if (carried[i] != 0) ++held[grid.unit[i]][carried[i]];
    }
    std::vector<int> wholeTo(grid.unitNames.size(), 0);
    for (std::size_t u = 0; u < held.size(); ++u) {
        int best = 0, most = 0;
        for (const auto& [t, n] : held[u])
            if (n > most) best = t, most = n;
        if (total[u] > 0 && most >= whole * total[u]) wholeTo[u] = best;
    }
    std::vector<std::int16_t> intended(carried.size(), 0);
    for (std::size_t i = 0; i < carried.size(); ++i)
        if (grid.Land(i))
            intended[i] = wholeTo[grid.unit[i]] != 0
                              ? static_cast<std::int16_t>(wholeTo[grid.unit[i]])
                              : carried[i];

    SeedPlan seeds;
    // Label points where each footprint has most room on the intended territories.
    Board medium;
    medium.size = 2;
    medium.width = grid.width / grid.factor;
    medium.height = grid.height / grid.factor;
    medium.id.assign(static_cast<std::size_t>(medium.width) * medium.height, 0);
    medium.grey.assign(medium.id.size(), false);
    for (int y = 0; y < medium.height; ++y)
        for (int x = 0; x < medium.width; ++x)
            medium.At(x, y) = intended[grid.FineIndexOf(Vec2{x + 0.5, y + 0.5})];
    const CellPlan rows = ArtRows(real.plan, place.map->territories);
    for (int t = 1; t <= place.map->territories; ++t) {
        const Vec2 at = RoomiestPoint(medium, t, FootprintExtent(place, rows, t));
        seeds.labels.push_back({t, Vec2{std::round(at.x), std::round(at.y)}});
    }
    // Then all together, so that none stands over another or too near one it may not meet.
    int faults = 0;
    seeds.labels = PackLabels(place, real, seeds.labels, seeds.labels, 3000000, 1, &faults);
    std::fprintf(stderr, "labels packed, %d left with faults\n", faults);
    // A square grid, each point moved by up to a third of the spacing both ways, so that the
    // territories' borders do not follow its rows.
    Rng rng(12345);
    for (double y = spacing / 2; spacing > 0 && y < medium.height; y += spacing)
        for (double x = spacing / 2; x < medium.width; x += spacing) {
            const double jx = (rng.Below(1001) / 1000.0 - 0.5) * spacing * 2 / 3;
            const double jy = (rng.Below(1001) / 1000.0 - 0.5) * spacing * 2 / 3;
            const Vec2 at{std::round((x + jx) * 10) / 10, std::round((y + jy) * 10) / 10};
            const int t = intended[grid.FineIndexOf(at)];
            if (t != 0) seeds.seeds.push_back({t, at});
        }
    return seeds;
}

}  // namespace places
