// The player on turn, the turns played, the players left and the next-player rules.
#include "core/rules/turn_order.h"

#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"

namespace rules {

namespace {

// Reads one field of a player's record with no bounds check. Every caller here passes a player
// already checked against 1..kMaxPlayers, a loop index in that range, or player 1.
std::int32_t Field(std::int32_t player, int field) {
    return g_players[static_cast<std::size_t>(player)][static_cast<std::size_t>(field)];
}

// The next seat round the table from `player`; a player outside it is followed by player 1.
std::int32_t NextSeat(std::int32_t player, std::int32_t players) {
    // With 4 players: 2 gives 3, 4 gives 1, and 0 or 7 also give 1. So a search started from any
    // value reaches seat 1 within `players` steps.
    return player >= players || player < 1 ? 1 : player + 1;
}

}  // namespace

bool SetCurrentPlayer(std::int32_t player) {
    // 0 is accepted so that "no game" can be set. On refusal the player on turn is left as it was.
    if (player < 0 || player > kMaxPlayers) return false;
    g_currentPlayer = player;
    return true;
}

// The previous player is saved before switching. If `player` is refused, the current one stays,
// and the destructor still puts back the saved value.
ActingAs::ActingAs(std::int32_t player) : saved_(g_currentPlayer) {
    SetCurrentPlayer(player);
}

ActingAs::~ActingAs() {
    g_currentPlayer = saved_;
}

bool CountTurnPlayed(std::int32_t player) {
    // Out-of-range players count nothing and answer false, so the per-player tallies are never
    // indexed outside 1..kMaxPlayers.
    if (player < 1 || player > kMaxPlayers) return false;
    ++g_turnsPlayed[static_cast<std::size_t>(player)];
    return true;
}

std::int32_t PlayersInGame() {
    // The clamp keeps every loop bounded by this value inside the tables, even when g_playerCount
    // is negative or too large.
    return std::clamp(g_playerCount, 0, kMaxPlayers);
}

bool IsOut(std::int32_t player) {
    // A player outside the tables counts as out, so NextToPlay passes over him.
    if (player < 1 || player > kMaxPlayers) return true;
    return Field(player, player_field::kTerritories) == 0 ||
           (g_areStrongholdsOn && Field(player, player_field::kStronghold) == 0);
}

TerritoryCounts RecordedTerritories() {
    TerritoryCounts held{};
    for (int p = 1; p <= kMaxPlayers; ++p)
        held[static_cast<std::size_t>(p)] = Field(p, player_field::kTerritories);
    return held;
}

std::int32_t PlayersLeft(const TerritoryCounts& held) {
    std::int32_t left = 0;
    // Only players 1..PlayersInGame() are counted; entries of `held` beyond that are ignored.
    for (int p = 1; p <= PlayersInGame(); ++p)
        if (held[static_cast<std::size_t>(p)] > 0) ++left;
    return left;
}

std::int32_t NextInTurn(std::int32_t player) {
    // This uses g_playerCount as it stands, without the clamp. With 3 players, 3 gives 1 and 1
    // gives 2.
    return player >= g_playerCount ? 1 : player + 1;
}

std::int32_t NextToPlay(std::int32_t player) {
    // At most one round of seats is tried. If nobody qualifies, the last candidate tried is
    // returned.
    for (int step = 0; step < PlayersInGame(); ++step) {
        player = NextSeat(player, PlayersInGame());
        // The neutral seat is replaced before the out check. Player 1 is chosen if he still holds
        // a territory, otherwise player 2, who is then checked like any other.
        if (g_hasNeutralArmy && player == kNeutralPlayer)
            player = Field(1, player_field::kTerritories) > 0 ? 1 : 2;
        if (!IsOut(player)) return player;
    }
    return player;
}

HandOver NextWhoCanPlay(std::int32_t from, const std::function<bool(std::int32_t)>& canPlay) {
    // A player count outside 1..kMaxPlayers answers {0, false}.
    if (g_playerCount < 1 || g_playerCount > kMaxPlayers) return {};
    std::int32_t candidate = from;
    for (int step = 0; step < g_playerCount; ++step) {
        candidate = NextSeat(candidate, g_playerCount);
        if (canPlay(candidate)) return {candidate, false};
        // With 4 players searching from 3: 4 is tried, then 1. If neither can play, the answer is
        // {0, true} and seat 2 is never tried.
        if (candidate == 1) return {0, true};
    }
    return {};
}

}  // namespace rules
