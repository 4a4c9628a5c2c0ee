// The host's checks of a joined seat's board against the board it handed that seat.
#include "net/seat_board.h"

#include <algorithm>
#include <array>

namespace net {

namespace {

using Player = BoardState::Player;

// A set brings five armies a card at most; a turn earns one card at most.
constexpr std::int32_t kMostArmiesPerCard = 5;
// A turn's armies for territories: at most one a territory held, whatever the map divides by,
// and never fewer than three.
constexpr std::int32_t kLeastTerritoryArmies = 3;

std::array<std::int32_t, 4> HandOf(const Player& player) {
    return {player.artilleryCards, player.infantryCards, player.cavalryCards, player.wildCards};
}

std::int32_t CardsOf(const Player& player) {
    const std::array<std::int32_t, 4> hand = HandOf(player);
    return hand[0] + hand[1] + hand[2] + hand[3];
}

// Each kind's cards in the deck and every hand together.
std::array<std::int32_t, 4> CardsInPlay(const BoardState& state) {
    std::array<std::int32_t, 4> kinds{state.deckArtillery, state.deckInfantry, state.deckCavalry,
                                      state.deckWild};
    for (int p = 1; p <= 10; ++p) {
        const std::array<std::int32_t, 4> hand = HandOf(state.players[p]);
        for (std::size_t k = 0; k < kinds.size(); ++k) kinds[k] += hand[k];
    }
    return kinds;
}

std::int32_t HeldOnBoard(const BoardState& state, std::int32_t count, std::int32_t player) {
    std::int32_t held = 0;
    for (int t = 1; t <= count; ++t) held += state.territories[t].owner == player ? 1 : 0;
    return held;
}

const char* CheckTerritories(const BoardState& before, const BoardState& after,
                             const SeatTurn& turn) {
    const std::int32_t seat = turn.seat;
    std::int32_t ownBefore = 0;
    std::int32_t ownAfter = 0;
    std::int32_t heldBefore = 0;
    for (int t = 1; t <= turn.territoryCount; ++t) {
        const BoardState::Territory& was = before.territories[t];
        const BoardState::Territory& is = after.territories[t];
        if (was.owner == seat) {
            ownBefore += was.armies;
            ++heldBefore;
        }
        // A conquered territory's armies came from the seat's own; what it held before the
        // conquest may pass whole to the seat when the last stronghold falls.
        if (is.owner == seat)
            ownAfter += was.owner == seat ? is.armies : std::max(0, is.armies - was.armies);
        if (was.owner == seat && is.owner != seat) return "a territory of its own lost in its turn";
        if (is.owner != was.owner && is.owner != seat) return "a territory given to another";
        if (turn.placement && is.owner != was.owner) return "a conquest in the placement";
        if (is.owner == was.owner && was.owner != seat &&
            (turn.placement ? is.armies != was.armies : is.armies > was.armies))
            return "another player's armies raised";
        if (turn.placement && is.owner == seat && is.armies < was.armies)
            return "armies taken away in the placement";
    }
    std::int32_t most = turn.placementArmies;
    if (!turn.placement) {
        most = std::max(kLeastTerritoryArmies, heldBefore) + turn.continentBonusMost +
               kMostArmiesPerCard * (CardsOf(before.players[seat]) + 1);
    }
    if (ownAfter - ownBefore > most) return "more armies than the turn brings";
    return nullptr;
}

// The armies a player lost on the board: every loss in battle counts in his losses as well.
std::int32_t ArmiesLost(const BoardState& before, const BoardState& after, std::int32_t count,
                        std::int32_t player) {
    std::int32_t lost = 0;
    for (int t = 1; t <= count; ++t) {
        if (before.territories[t].owner != player) continue;
        const bool kept = after.territories[t].owner == player;
        lost += before.territories[t].armies - (kept ? after.territories[t].armies : 0);
    }
    return lost;
}

// When the last stronghold stands, its holder takes the whole board without a battle.
bool IsLastStrongholdTaken(const BoardState& after, std::int32_t seat) {
    if (!after.strongholds) return false;
    for (int p = 1; p <= 10; ++p)
        if ((p == seat) != (after.players[p].stronghold != 0)) return false;
    return true;
}

constexpr std::int32_t kMostLosses = 999999;  // what the text carries

const char* CheckPlayers(const BoardState& before, const BoardState& after, const SeatTurn& turn) {
    if (after.battleRule != before.battleRule || after.troopExperience != before.troopExperience ||
        after.strongholds != before.strongholds)
        return "the game's rules";
    if (CardsInPlay(after) != CardsInPlay(before)) return "cards out of nowhere";
    const Player& seatWas = before.players[turn.seat];
    const Player& seatIs = after.players[turn.seat];
    if (CardsOf(seatIs) > CardsOf(seatWas) + (turn.placement ? 0 : 1))
        return "more cards than a turn earns";
    if (seatIs.stronghold != seatWas.stronghold &&
        (!turn.placement || seatIs.stronghold < 1 || seatIs.stronghold > turn.territoryCount ||
         after.territories[seatIs.stronghold].owner != turn.seat))
        return "stronghold moved";
    for (int p = 1; p <= 10; ++p) {
        const Player& was = before.players[p];
        const Player& is = after.players[p];
        if (is.continentBonus > std::max(was.continentBonus, turn.continentBonusMost))
            return "continent bonus";
        if (p == turn.seat) {
            if (is.losses < was.losses) return "losses undone";
            continue;
        }
        if (turn.placement) {
            if (!(is == was)) return "another player's record";
            continue;
        }
        // A player put out in this turn gives his cards back to the deck.
        const bool handBack = CardsOf(is) == 0 && HeldOnBoard(after, turn.territoryCount, p) == 0;
        if (HandOf(is) != HandOf(was) && !handBack) return "another player's cards";
        if (is.territories > was.territories || is.losses < was.losses ||
            (is.stronghold != was.stronghold && is.stronghold != 0))
            return "another player's counts";
        if (is.losses < kMostLosses && !IsLastStrongholdTaken(after, turn.seat) &&
            is.losses - was.losses < ArmiesLost(before, after, turn.territoryCount, p))
            return "armies lost without a battle";
    }
    return nullptr;
}

}  // namespace

const char* CheckSeatBoard(const BoardState& before, const BoardState& after,
                           const SeatTurn& turn) {
    if (turn.seat < 1 || turn.seat > 10) return "not a seat";
    if (const char* why = CheckTerritories(before, after, turn)) return why;
    return CheckPlayers(before, after, turn);
}

const char* CheckWonBoard(const BoardState& state, std::int32_t territoryCount,
                          std::int32_t winner) {
    const std::int32_t count = std::clamp(territoryCount, 0, kBoardTerritories);
    if (count < 1) return "no map";
    if (winner == 0) winner = state.territories[1].owner;
    if (winner < 1 || winner > 10) return "no winner";
    if (HeldOnBoard(state, count, winner) != count) return "a win without the whole map";
    for (int p = 1; p <= 10; ++p)
        if (state.players[p].territories != (p == winner ? count : 0))
            return "a win the records do not show";
    return nullptr;
}

}  // namespace net
