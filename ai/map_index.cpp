// Building the computer player's index of the map, and keeping it while the map tables stay the
// same.
#include "ai/map_index.h"

#include <algorithm>
#include <cstring>

#include "ai/board.h"

namespace ai {

namespace {

// The index with the rows of the map tables it was built from: those of the territories and
// continents in play, all that Build reads.
struct KeptIndex {
    MapIndex index;
    // False until the first build, so the zeroed counts and rows cannot match a map whose counts
    // and border limit equal those zeros.
    bool built = false;
    std::int32_t territories = 0;
    std::int32_t continents = 0;
    std::int32_t borderLimit = 0;
    std::array<NeighbourList, kMaxTerritories + 1> neighbours{};
    std::array<ContinentRecord, kMaxContinents + 1> continentRecords{};
    std::array<ContinentBorderList, kMaxContinents + 1> borders{};
};

KeptIndex g_keptIndex;

// Rows 1..rows of two tables of the same shape hold the same values.
template <typename Table>
bool SameRows(const Table& kept, const Table& now, std::int32_t rows) {
    // Byte comparison of rows 1..rows only; row 0 and any row past `rows` are ignored, so changes
    // there never cause a rebuild.
    return std::memcmp(kept.data() + 1, now.data() + 1,
                       static_cast<std::size_t>(rows) * sizeof(kept[0])) == 0;
}

bool MatchesTables(const KeptIndex& kept) {
    const std::int32_t territories = Territories(), continents = Continents();
    return kept.built && kept.territories == territories && kept.continents == continents &&
           kept.borderLimit == g_maxContinentBorder &&
           SameRows(kept.neighbours, g_neighbours, territories) &&
           SameRows(kept.continentRecords, g_continents, continents) &&
           SameRows(kept.borders, g_continentBorders, continents);
}

const MapIndex& KeptForTables() {
    KeptIndex& kept = g_keptIndex;
    // On a mismatch the index is rebuilt first and then the rows it was read from are copied, so
    // the next call compares against them; a rebuild changes the object every earlier returned
    // reference points at.
    if (MatchesTables(kept)) return kept.index;
    kept.index.Build();
    kept.territories = Territories();
    kept.continents = Continents();
    kept.borderLimit = g_maxContinentBorder;
    kept.neighbours = g_neighbours;
    kept.continentRecords = g_continents;
    kept.borders = g_continentBorders;
    kept.built = true;
    return kept.index;
}

}  // namespace

void MapIndex::Build() {
    // The scans below must read the map tables, not an index.
    const MapIndex* saved = g_mapIndex;
    g_mapIndex = nullptr;
    *this = MapIndex{};
    // Continents are visited from the last down, so firstContinent ends as the lowest continent
    // listing the territory: one listed by 2 and 5 gets 5, then 2.
    for (int c = Continents(); c >= 1; --c) {
        memberCount[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(MemberCount(c));
        ForEachMember(c, [&](std::int32_t t) {
            continents[static_cast<std::size_t>(t)] |= 1u << c;
            firstContinent[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(c);
            std::uint8_t& n = membersInPlay[static_cast<std::size_t>(c)];
            members[static_cast<std::size_t>(c)][n++] = static_cast<std::uint8_t>(t);
        });
    }
    const std::int32_t territories = Territories();
    // Counts each listing of n at listedFrom[n + 1]; the running sum below turns counts into
    // starts. With territory 1 listed twice and 2 three times, listedFrom[1] = 0, [2] = 2, [3] =
    // 5, so 2's listers are listedBy[2..5).
    for (int y = 1; y <= territories; ++y)
        ForEachNeighbour(
            y, [&](std::int32_t n, int) { ++listedFrom[static_cast<std::size_t>(n) + 1]; });
    for (std::size_t x = 1; x < listedFrom.size(); ++x)
        listedFrom[x] = static_cast<std::int16_t>(listedFrom[x] + listedFrom[x - 1]);
    // Write cursor per range; filling by ascending y leaves each range in ascending lister order.
    std::array<std::int16_t, kMaxTerritories + 2> next = listedFrom;
    for (int y = 1; y <= territories; ++y)
        ForEachNeighbour(y, [&](std::int32_t n, int) {
            listedBy[static_cast<std::size_t>(next[static_cast<std::size_t>(n)]++)] =
                static_cast<std::uint8_t>(y);
        });
    std::size_t size = 0;
    for (int c = 1; c <= Continents(); ++c) {
        // The find searches only this continent's range, so one territory may appear around
        // several continents.
        const std::size_t first = size;
        aroundFrom[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(first);
        ForEachBorder(c, [&](std::int32_t b) {
            const Outside outside = NeighboursOutside(b, c);
            if (outside.count == 1) gates[static_cast<std::size_t>(outside.last)] |= 1u << c;
            ForEachNeighbour(b, [&](std::int32_t n, int) {
                const auto listed = around.begin() + static_cast<std::ptrdiff_t>(first);
                const auto end = around.begin() + static_cast<std::ptrdiff_t>(size);
                if (IsMemberOf(c, n) || std::find(listed, end, n) != end) return;
                around[size++] = static_cast<std::uint8_t>(n);
            });
        });
    }
    // Entries past the last continent get the total, so aroundFrom[c + 1] is valid for the last
    // continent.
    for (std::size_t c = static_cast<std::size_t>(Continents()) + 1; c < aroundFrom.size(); ++c)
        aroundFrom[c] = static_cast<std::int16_t>(size);
    // The steps to each territory, through any.
    for (int x = 1; x <= territories; ++x) {
        auto& steps = stepsTo[static_cast<std::size_t>(x)];
        steps.fill(kNoWay);
        // Farthest kNoWay puts no cap on distance, and every territory may be passed.
        StepsBackwards(static_cast<std::size_t>(x), kNoWay, steps, kNoWay,
                       [](std::size_t) { return true; });
    }
    g_mapIndex = saved;
}

const MapIndex& CurrentMapIndex() {
    return g_mapIndex != nullptr ? *g_mapIndex : KeptForTables();
}

MapIndexScope::MapIndexScope() : saved_(g_mapIndex) {
    // The tables are compared once here; within the scope later changes go unseen, and the saved
    // pointer lets nested scopes restore the outer one.
    g_mapIndex = &KeptForTables();
}

}  // namespace ai
