// What a joined seat's board may have changed since the host handed it its placement or its
// turn: everything it changes must be explained by a legal placement or turn of that seat,
// measured against the host's own board and records and the rules' figures; and when a board
// shows a finished game. The seat's dice cannot be checked; everything they cannot explain can.
#pragma once

#include <cstdint>

#include "net/board_state.h"

namespace net {

// How the battles of the seat's turn are fought.
enum class Battles { kDice, kOneForOne, kExperience };

// The rules' figures of a seat's placement or turn, taken from the host's tables when it handed
// the seat that part.
struct SeatTurn {
    std::int32_t seat = 0;
    std::int32_t territoryCount = 0;  // the map's, at most kBoardTerritories
    bool placement = false;           // the initial placement with the stronghold choice
    std::int32_t startArmies = 0;     // what the placement adds, a stronghold's own armies aside
    // The turn's armies for its territories, which only a turn without a battle may place.
    std::int32_t territoryArmies = 0;
    Battles battles = Battles::kDice;
    // In battles by experience: the seat's own experience may be none, and then a battle
    // against a player without any is fought by the plain rule.
    bool seatMayLackExperience = false;
};

// Null when `after` can follow `before` by the seat's own play in that part; else why not. The
// map's neighbours and continents are the game's tables.
const char* CheckSeatBoard(const BoardState& before, const BoardState& after, const SeatTurn& turn);

// Null when `after` can follow `last`, the board accepted last in the same part: the seat loses
// no territory, nobody else's armies go up and nobody's losses go down.
const char* CheckSeatBoardFollows(const BoardState& last, const BoardState& after,
                                  const SeatTurn& turn);

// Null when `winner` holds every territory of the map and the players' records say the same, or
// when `winner` (not 0) has brought the game to a stalemate; `winner` 0 takes whoever holds the
// first territory.
const char* CheckWonBoard(const BoardState& state, std::int32_t territoryCount,
                          std::int32_t winner);

}  // namespace net
