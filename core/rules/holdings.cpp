// What a player holds on a board: continents, their bonus, and the stalemate.
#include "core/rules/holdings.h"

#include <algorithm>

#include "core/model/game_state.h"

namespace rules {

namespace {

// Reads territory t from the board passed in rather than from g_territories, so the tests below
// work the same on any board.
const TerritoryState& OnBoard(const TerritoryTable& board, std::int32_t t) {
    return board[static_cast<std::size_t>(t)];
}

// A neighbour counts only when it is in play, has another owner and holds at least one army; a
// neighbour of another owner with 0 armies does not.
bool FacesEnemy(const TerritoryTable& board, std::int32_t t) {
    const NeighbourList& list = g_neighbours[static_cast<std::size_t>(t)];
    for (int k = 1; k <= kMaxNeighbours && list[static_cast<std::size_t>(k)] != 0; ++k) {
        const std::int32_t n = list[static_cast<std::size_t>(k)];
        if (IsTerritoryInPlay(n) && OnBoard(board, n).owner != OnBoard(board, t).owner &&
            OnBoard(board, n).armies >= 1)
            return true;
    }
    return false;
}

}  // namespace

// Members not in play are skipped, so a continent with every member out of play counts as held. A
// number c outside 1..kMaxContinents is never held, and the clamped count keeps the loop inside
// the record.
bool HoldsContinent(const TerritoryTable& board, std::int32_t player, std::int32_t c) {
    if (c < 1 || c > kMaxContinents) return false;
    const ContinentRecord& continent = g_continents[static_cast<std::size_t>(c)];
    const int members = std::clamp(continent[kContinentMemberCount], 0, kMaxContinentMembers);
    for (int k = 1; k <= members; ++k) {
        const std::int32_t t = continent[static_cast<std::size_t>(k)];
        if (IsTerritoryInPlay(t) && OnBoard(board, t).owner != player) return false;
    }
    return true;
}

// Each held continent adds its kContinentBonus; e.g. holding two continents worth 2 and 5 gives
// held[c] = 1 for both and bonus 7.
ContinentHoldings ContinentsHeld(const TerritoryTable& board, std::int32_t player) {
    ContinentHoldings holdings;
    for (int c = 1; c <= ContinentsInPlay(); ++c) {
        if (!HoldsContinent(board, player, c)) continue;
        holdings.held[static_cast<std::size_t>(c)] = 1;
        holdings.bonus += g_continents[static_cast<std::size_t>(c)][::kContinentBonus];
    }
    return holdings;
}

// Stops with false at the first owned territory that faces an enemy; otherwise counts what the
// player owns.
bool IsStalemate(const TerritoryTable& board, std::int32_t player) {
    std::int32_t owned = 0;
    for (int t = 1; t <= TerritoriesInPlay(); ++t) {
        if (OnBoard(board, t).owner != player) continue;
        if (FacesEnemy(board, t)) return false;
        ++owned;
    }
    // Owning nothing, or every territory in play, is no stalemate.
    return owned > 0 && owned < TerritoriesInPlay();
}

}  // namespace rules
