// What a joined seat's board may have changed since the host handed it its placement or its
// turn, and when a board shows a won game. Plain checks on two boards, without the game tables.
#pragma once

#include <cstdint>

#include "net/board_state.h"

namespace net {

struct SeatTurn {
    std::int32_t seat = 0;
    std::int32_t territoryCount = 0;      // the map's, at most kBoardTerritories
    bool placement = false;               // the initial placement or the stronghold choice
    std::int32_t placementArmies = 0;     // the most a placement adds, stronghold included
    std::int32_t continentBonusMost = 0;  // the most a player's continents can bring
};

// Null when `after` can follow `before` by the seat's own play in that turn; else why not. In
// its turn a seat reinforces and moves its own armies, conquers, takes and turns in cards; in
// its placement it only adds armies to its own territories or chooses its stronghold.
const char* CheckSeatBoard(const BoardState& before, const BoardState& after, const SeatTurn& turn);

// Null when `winner` holds every territory of the map and the players' records say the same;
// `winner` 0 takes whoever holds the first territory.
const char* CheckWonBoard(const BoardState& state, std::int32_t territoryCount,
                          std::int32_t winner);

}  // namespace net
