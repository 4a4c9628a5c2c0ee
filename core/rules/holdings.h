// What a player holds on a board by the rules: whole continents and their bonus, and whether his
// armies still face anyone. Any board: the game's own tables, or one a network peer sent.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/board_types.h"

namespace rules {

// Every member of continent `c` is the player's on `board`; a continent without members counts
// as held.
bool HoldsContinent(const TerritoryTable& board, std::int32_t player, std::int32_t c);

// The continents the player holds whole ([1..25], 1 each) and the armies they bring a turn.
struct ContinentHoldings {
    std::array<std::int32_t, kMaxContinents + 1> held{};
    std::int32_t bonus = 0;
};
ContinentHoldings ContinentsHeld(const TerritoryTable& board, std::int32_t player);

// The stalemate: no territory of the player borders one of another owner with an army on it,
// while he holds some of the map but not all of it.
bool IsStalemate(const TerritoryTable& board, std::int32_t player);

}  // namespace rules
