// The host's checks of a joined seat's board: the entry, the placement, a board against the one
// accepted before it, and the board of a finished game.
#include "net/seat_board.h"

#include <algorithm>

#include "core/rules/board_changes.h"
#include "core/rules/holdings.h"
#include "net/seat_board_parts.h"

namespace net {

namespace seat_board {

BoardCounts CountBoard(const BoardState& state, std::int32_t territoryCount) {
    BoardCounts counts;
    for (int t = 1; t <= territoryCount; ++t) {
        const BoardState::Territory& territory = state.territories[static_cast<std::size_t>(t)];
        if (territory.owner < 1 || territory.owner > kMaxPlayers) continue;
        ++counts.held[static_cast<std::size_t>(territory.owner)];
        counts.armies[static_cast<std::size_t>(territory.owner)] += territory.armies;
    }
    return counts;
}

// In its placement a seat adds its start armies to its own territories and may choose its
// stronghold, which brings armies of its own; nothing else changes but its army total.
const char* CheckPlacement(const BoardState& before, const BoardState& after,
                           const SeatTurn& turn) {
    const std::int32_t seat = turn.seat;
    std::int64_t added = 0;
    for (int t = 1; t <= turn.territoryCount; ++t) {
        const BoardState::Territory& was = before.territories[static_cast<std::size_t>(t)];
        const BoardState::Territory& is = after.territories[static_cast<std::size_t>(t)];
        if (is.owner != was.owner) return "a conquest in the placement";
        if (was.owner != seat && is.armies != was.armies) return "another player's armies changed";
        if (was.owner == seat && is.armies < was.armies)
            return "armies taken away in the placement";
        if (was.owner == seat) added += is.armies - was.armies;
    }
    const Player& seatWas = before.players[static_cast<std::size_t>(seat)];
    const Player& seatIs = after.players[static_cast<std::size_t>(seat)];
    const bool chose = seatIs.stronghold != seatWas.stronghold;
    if (chose && (!after.strongholds || seatWas.stronghold != 0 || seatIs.stronghold < 1 ||
                  seatIs.stronghold > turn.territoryCount ||
                  after.territories[static_cast<std::size_t>(seatIs.stronghold)].owner != seat))
        return "stronghold moved";
    const std::int32_t most = turn.startArmies + (chose ? rules::kStrongholdBonus : 0);
    if (added > most) return "more armies than the placement brings";
    for (int p = 1; p <= kMaxPlayers; ++p) {
        Player was = before.players[static_cast<std::size_t>(p)];
        Player is = after.players[static_cast<std::size_t>(p)];
        if (p == seat) {
            // The start armies were counted in its total at the deal; a computer's placement
            // counts them again.
            const std::int64_t total = is.armies;
            if (total != was.armies && total != was.armies + added &&
                total != CountBoard(after, turn.territoryCount).armies[static_cast<std::size_t>(p)])
                return "its army total";
            is.armies = was.armies;
            is.stronghold = was.stronghold;
        }
        if (!(is == was)) return "another player's record";
    }
    if (DeckOf(after) != DeckOf(before)) return "the deck";
    if (after.lastCardTurnIn != before.lastCardTurnIn) return "a card notice in the placement";
    return nullptr;
}

}  // namespace seat_board

using namespace seat_board;

const char* CheckSeatBoard(const BoardState& before, const BoardState& after,
                           const SeatTurn& turn) {
    if (turn.seat < 1 || turn.seat > kMaxPlayers) return "not a seat";
    if (turn.territoryCount < 1 || turn.territoryCount > kBoardTerritories) return "no map";
    if (after.battleRule != before.battleRule || after.troopExperience != before.troopExperience ||
        after.strongholds != before.strongholds || after.playerCount != before.playerCount)
        return "the game's rules";
    return turn.placement ? CheckPlacement(before, after, turn) : CheckTurn(before, after, turn);
}

const char* CheckSeatBoardFollows(const BoardState& last, const BoardState& after,
                                  const SeatTurn& turn) {
    for (int t = 1; t <= turn.territoryCount; ++t) {
        const BoardState::Territory& was = last.territories[static_cast<std::size_t>(t)];
        const BoardState::Territory& is = after.territories[static_cast<std::size_t>(t)];
        if (was.owner == turn.seat && is.owner != turn.seat)
            return "a territory of its own lost in its turn";
        if (is.owner != turn.seat && is.owner == was.owner && is.armies > was.armies)
            return "another player's armies raised";
        if (turn.placement && is.owner == turn.seat && is.armies < was.armies)
            return "armies taken away in the placement";
    }
    for (int p = 1; p <= kMaxPlayers; ++p)
        if (after.players[static_cast<std::size_t>(p)].losses <
            last.players[static_cast<std::size_t>(p)].losses)
            return "losses undone";
    return nullptr;
}

const char* CheckWonBoard(const BoardState& state, std::int32_t territoryCount,
                          std::int32_t winner) {
    const std::int32_t count = std::clamp(territoryCount, 0, kBoardTerritories);
    if (count < 1) return "no map";
    const bool named = winner != 0;
    if (!named) winner = state.territories[1].owner;
    if (winner < 1 || winner > kMaxPlayers) return "no winner";
    if (CountBoard(state, count).held[static_cast<std::size_t>(winner)] != count) {
        // A conquest that leaves the attacker facing no one ends the game without a winner.
        if (named && rules::IsStalemate(TableOf(state), winner)) return nullptr;
        return "a win without the whole map";
    }
    for (int p = 1; p <= kMaxPlayers; ++p)
        if (state.players[static_cast<std::size_t>(p)].territories != (p == winner ? count : 0))
            return "a win the records do not show";
    return nullptr;
}

}  // namespace net
