// The pieces of the check of a seat's board that its placement, its turn and its cards share.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/board_types.h"
#include "net/board_state.h"
#include "net/dispatch.h"
#include "net/seat_board.h"

namespace net::seat_board {

using Player = BoardState::Player;

using net::At;
using Hand = std::array<std::int32_t, 4>;  // artillery, infantry, cavalry, wild

inline Hand HandOf(const Player& player) {
    return {player.artilleryCards, player.infantryCards, player.cavalryCards, player.wildCards};
}

inline Hand DeckOf(const BoardState& state) {
    return {state.deckArtillery, state.deckInfantry, state.deckCavalry, state.deckWild};
}

inline std::int32_t CardCount(const Hand& hand) {
    return hand[0] + hand[1] + hand[2] + hand[3];
}

// The board's owners and armies as the rules' tables hold them; none beyond the text's.
inline TerritoryTable TableOf(const BoardState& state) {
    TerritoryTable table{};
    for (int t = 1; t <= kBoardTerritories; ++t)
        table[static_cast<std::size_t>(t)] = {
            state.territories[static_cast<std::size_t>(t)].owner,
            state.territories[static_cast<std::size_t>(t)].armies};
    return table;
}

// Each player's territories and armies on a board, [1..10].
struct BoardCounts {
    std::array<std::int32_t, kMaxPlayers + 1> held{};
    std::array<std::int64_t, kMaxPlayers + 1> armies{};
};
BoardCounts CountBoard(const BoardState& state, std::int32_t territoryCount);

// The cards of the seat's turn, when the hands and the deck can be explained: the set it turned
// in and its armies by the rules. Null reason when explained.
struct TurnCards {
    const char* refusal = nullptr;
    std::int32_t setArmies = 0;
    bool earned = false;  // every explanation has the seat earn a card
};
TurnCards CheckTurnCards(const BoardState& before, const BoardState& after, const SeatTurn& turn,
                         bool conquered, bool takeover);

const char* CheckPlacement(const BoardState& before, const BoardState& after, const SeatTurn& turn);
const char* CheckTurn(const BoardState& before, const BoardState& after, const SeatTurn& turn);

}  // namespace net::seat_board
