// Repairing a map's seeds round by round, from the faults its drawing shows.
#include "tools/places/seed_search.h"

#include <cstdio>
#include <set>

#include "tools/places/seed_repairs.h"

namespace places {
namespace {

// The faults of one drawing that the repairs answer, read off its fault lines.
struct Faults {
    std::set<std::pair<int, int>> apart;     // neighbours that do not touch
    std::set<std::pair<int, int>> touching;  // territories touching that are not neighbours
    std::set<int> labels;                    // labels off their white or their region
};

Faults ReadFaults(const std::vector<std::string>& errors) {
    Faults f;
    for (const std::string& e : errors) {
        int size = 0, a = 0, b = 0;
        const char* line = e.c_str();
        if (std::sscanf(line, "size %d: neighbours %d and %d", &size, &a, &b) == 3)
            f.apart.insert({a, b});
        else if (std::sscanf(line, "size %d: territories %d and %d touch", &size, &a, &b) == 3)
            f.touching.insert({a, b});
        else if (std::sscanf(line, "size %d: territory %d: %*d label pixels", &size, &a) == 2 ||
                 std::sscanf(line, "size %d: territory %d: paint point", &size, &a) == 2 ||
                 std::sscanf(line, "size %d: territory %d: its label stands off", &size, &a) == 2)
            if (e.find("label pixels off") != std::string::npos ||
                e.find("paint point") != std::string::npos ||
                e.find("label stands off") != std::string::npos)
                f.labels.insert(a);
    }
    return f;
}

}  // namespace

SeedPlan SearchSeeds(const PlaceMap& place, RealMap real, int rounds, std::uint64_t seed,
                     std::size_t* faults) {
    Rng rng(seed);
    SeedPlan best = real.seeds;
    std::size_t fewest = static_cast<std::size_t>(-1);
    int stale = 0;
    for (int round = 0; round < rounds; ++round) {
        const OwnedArt art = RealArt(place, real, {});
        const maps::MapArt view = art.View();
        const RealDrawing d = DrawReal(place, real, view);
        const std::size_t count = d.drawing.errors.size();
        if (count < fewest) {
            fewest = count, best = real.seeds, stale = 0;
        } else if (++stale >= 6) {
            // Stuck: back to the best seeds, repaired again with other draws.
            real.seeds = best;
            stale = 0;
            std::fprintf(stderr, "round %d: back to the best (%zu faults)\n", round, fewest);
            continue;
        }
        const Repairs repairs(place, real, d.growth, view);
        const Faults f = ReadFaults(d.drawing.errors);
        const auto gaps = repairs.Gaps();
        const auto missing = repairs.Missing();
        const auto split = repairs.Split();
        const auto islands = repairs.Unheld();
        std::fprintf(stderr,
                     "round %d: %zu faults: %zu missing, %zu labels, %zu gaps, %zu islands, %zu "
                     "split, %zu apart, %zu touching\n",
                     round, count, missing.size(), f.labels.size(), gaps.size(), islands.size(),
                     split.size(), f.apart.size(), f.touching.size());
        if (count == 0) break;
        SeedPlan next = real.seeds;
        // Each repair is made most of the time, so that rounds that fail differ.
        auto chance = [&]() { return rng.Below(10) < 8; };
        for (const int t : missing) repairs.PlaceMissing(t, next);
        for (const int t : f.labels)
            if (chance()) repairs.MoveLabel(t, next);
        for (const auto& [a, b] : f.touching)
            if (chance()) repairs.Part(a, b, next);
        for (const auto& gap : gaps)
            if (chance()) repairs.FillGap(gap, next, rng);
        for (const auto& island : islands) repairs.HoldIsland(island, next);
        for (const int t : split)
            if (chance()) repairs.Mend(t, next);
        for (const auto& [a, b] : f.apart)
            if (chance()) repairs.Join(a, b, next);
        real.seeds = next;
    }
    if (faults) *faults = fewest;
    return best;
}

}  // namespace places
