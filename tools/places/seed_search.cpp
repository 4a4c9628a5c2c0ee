// Repairing a map's seeds round by round, from the faults its drawing shows.
#include "tools/places/seed_search.h"

#include <algorithm>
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

namespace {

// How bad a drawing is: its faults, and the land no territory may claim.
double Score(const RealDrawing& d) {
    return static_cast<double>(d.drawing.errors.size()) +
           static_cast<double>(d.growth.unclaimed.size()) / 200.0;
}

// A few of the repairs that a drawing's faults call for, drawn at random, made on `seeds`.
void Repair(const Repairs& repairs, const RealDrawing& d, SeedPlan& seeds, Rng& rng) {
    const Faults f = ReadFaults(d.drawing.errors);
    const auto gaps = repairs.Gaps();
    const auto missing = repairs.Missing();
    const auto split = repairs.Split();
    const auto islands = repairs.Unheld();
    // Every territory with no land and every unheld island is seen to; of the rest, about three.
    for (const int t : missing) repairs.PlaceMissing(t, seeds);
    for (const auto& island : islands) repairs.HoldIsland(island, seeds);
    const std::size_t total =
        f.labels.size() + f.touching.size() + gaps.size() + split.size() + f.apart.size();
    const int odds = std::max<int>(1, static_cast<int>(std::min<std::size_t>(total, 1000)));
    int made = 0;
    auto pick = [&]() {
        const bool yes = rng.Below(odds) < 3;
        made += yes ? 1 : 0;
        return yes;
    };
    for (int pass = 0; pass < 20 && made == 0 && total > 0; ++pass) {
        for (const int t : f.labels)
            if (pick()) repairs.MoveLabel(t, seeds);
        for (const auto& [a, b] : f.touching)
            if (pick()) repairs.Part(a, b, seeds);
        for (const auto& gap : gaps)
            if (pick()) repairs.FillGap(gap, seeds, rng);
        for (const int t : split)
            if (pick()) repairs.Mend(t, seeds);
        for (const auto& [a, b] : f.apart)
            if (pick()) repairs.Join(a, b, seeds);
    }
}

}  // namespace

SeedPlan SearchSeeds(const PlaceMap& place, RealMap real, int rounds, std::uint64_t seed,
                     std::size_t* faults) {
    Rng rng(seed);
    auto draw = [&]() { return DrawReal(place, real, RealArt(place, real, {}).View()); };
    // A walk that keeps a round's repairs when the drawing is no worse (now and then when it is
    // a little worse), and the best drawing seen.
    RealDrawing now = draw();
    SeedPlan at = real.seeds, best = real.seeds;
    double score = Score(now), bestScore = score;
    for (int round = 0; round < rounds && !now.drawing.errors.empty(); ++round) {
        const OwnedArt art = RealArt(place, real, {});
        const Repairs repairs(place, real, now.growth, art.View());
        Repair(repairs, now, real.seeds, rng);
        RealDrawing next = draw();
        const double nextScore = Score(next);
        const bool keep = nextScore <= score || (nextScore <= score + 2 && rng.Below(10) == 0);
        std::fprintf(stderr, "round %d: %.1f (%zu faults) %s, best %.1f\n", round, nextScore,
                     next.drawing.errors.size(), keep ? "kept" : "undone", bestScore);
        if (!keep) {
            real.seeds = at;
            continue;
        }
        now = std::move(next), at = real.seeds, score = nextScore;
        if (score < bestScore) bestScore = score, best = at;
    }
    if (faults) *faults = static_cast<std::size_t>(bestScore);
    return best;
}

}  // namespace places
