// What the map says of each territory, gathered for computer turns: the continents that list it,
// each continent's members, who lists it as a neighbour, the gates of each continent and the
// territories around it. The index is built again only when the map tables it was built from
// change. Memberships and holders are answered from it within a scope and by scanning the tables
// outside one; the rest is always read from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/model/board_types.h"

namespace ai {

struct MapIndex {
    // Bit c set: continent c lists the territory among its members.
    std::array<std::uint32_t, kMaxTerritories + 1> continents{};
    // The first continent listing the territory; 0 = none.
    std::array<std::uint8_t, kMaxTerritories + 1> firstContinent{};
    // Each continent's members in play, in member order, and its member count as the map gives it.
    std::array<std::array<std::uint8_t, kMaxContinentMembers>, kMaxContinents + 1> members{};
    std::array<std::uint8_t, kMaxContinents + 1> membersInPlay{};
    std::array<std::uint8_t, kMaxContinents + 1> memberCount{};
    // The territories whose neighbour lists name x: listedBy[listedFrom[x] .. listedFrom[x + 1]).
    std::array<std::int16_t, kMaxTerritories + 2> listedFrom{};
    std::array<std::uint8_t, kMaxTerritories * kMaxNeighbours> listedBy{};
    // Bit c set: the territory is the only neighbour outside continent c of one of c's border
    // territories, the one way out of c there.
    std::array<std::uint32_t, kMaxTerritories + 1> gates{};
    // The neighbours of continent c's border territories that are not c's members, each once, in
    // the order of the border list and of each neighbour list: around[aroundFrom[c] ..
    // aroundFrom[c + 1]).
    std::array<std::int16_t, kMaxContinents + 2> aroundFrom{};
    std::array<std::uint8_t, kMaxContinents * kMaxContinentBorder * kMaxNeighbours> around{};
    // The fewest steps from territory t to territory x along the neighbour lists:
    // stepsTo[x][t]; kNoWay when no path leads there.
    static constexpr std::uint8_t kNoWay = 255;
    std::array<std::array<std::uint8_t, kMaxTerritories + 1>, kMaxTerritories + 1> stepsTo{};

    void Build();
    bool operator==(const MapIndex&) const = default;

    // Breadth first from `target` along the neighbour lists read backwards, through the
    // territories mayPass(y) lets in: steps[y] becomes the fewest steps from y to the target, for
    // those at most `farthest` steps away. The others keep `unreached`, which steps holds on entry
    // for every territory but the target.
    template <typename Steps, typename MayPass>
    void StepsBackwards(std::size_t target, int farthest, Steps& steps,
                        typename Steps::value_type unreached, MayPass mayPass) const {
        std::array<std::uint8_t, kMaxTerritories + 1> queue{};
        std::size_t count = 0;
        steps[target] = 0;
        queue[count++] = static_cast<std::uint8_t>(target);
        for (std::size_t head = 0; head < count; ++head) {
            const std::size_t x = queue[head];
            if (steps[x] >= farthest) break;
            for (int i = listedFrom[x]; i < listedFrom[x + 1]; ++i) {
                const std::size_t y = listedBy[static_cast<std::size_t>(i)];
                if (steps[y] != unreached || !mayPass(y)) continue;
                steps[y] = static_cast<typename Steps::value_type>(steps[x] + 1);
                queue[count++] = static_cast<std::uint8_t>(y);
            }
        }
    }
};

// The index of the scope in force; nullptr outside one.
inline const MapIndex* g_mapIndex = nullptr;

// The index of the map tables as they stand: the scope's, else the one kept for the tables, built
// again when they changed since.
const MapIndex& CurrentMapIndex();

// Answers from the index of the map as it stands until the scope ends.
class MapIndexScope {
  public:
    MapIndexScope();
    ~MapIndexScope() { g_mapIndex = saved_; }
    MapIndexScope(const MapIndexScope&) = delete;
    MapIndexScope& operator=(const MapIndexScope&) = delete;

  private:
    const MapIndex* saved_;
};

}  // namespace ai
