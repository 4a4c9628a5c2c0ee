// The deal of a new game: start armies, one dealing attempt, the balance tests a deal must pass
// and the mission orders.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/board_types.h"

namespace platform {
class Random;
struct Platform;
}  // namespace platform

namespace rules {
// The start armies of the current game's players into g_startArmies.
void ComputeStartArmies();
// Deals the territories of the current map to the players, drawn from a random source seeded by
// the clock, until a deal passes every balance test; a map that allows none is refused with a
// message and its territories are reset.
void DealTerritories(platform::Platform& platform);
}  // namespace rules

namespace deal {

// Random deals tried before one is built on purpose; most boards pass within a few.
inline constexpr int kMaxAttempts = 20000;
// Built deals tried when the neutral army's small continents also want bordering.
inline constexpr int kMaxBuilds = 200;

// Shares only shrink with more players, so a board too crowded for its continents asks for more.
std::string NoBalancedDealText(std::int32_t players);
// Three players share 15 armies fewer: on a tiny board nobody would have one to place.
std::string NoStartArmiesText(std::int32_t players);
inline constexpr char kNoNeutralDealText[] =
    "This map cannot be played with the neutral army: every continent needs at least two "
    "territories.";

// Armies each player places after the deal; never negative.
std::int32_t StartArmies(std::int32_t territories, std::int32_t players);

// held[p][c]: members of continent c owned by player p.
using HeldTable = std::array<std::array<std::int32_t, kMaxContinents + 1>, kMaxPlayers + 1>;
HeldTable CountHeld(std::int32_t players);

// The tests of a deal on the board as dealt (g_territories).
bool PassesContinentShare(const HeldTable& held, std::int32_t players);
bool PassesBorderTest(const HeldTable& held, std::int32_t players);
// Players 1 and 2 each in every continent, and the small continents that one of them dominates
// bordered by the other.
bool PassesNeutralArmyTest(const HeldTable& held);
bool PassesAllTests(const HeldTable& held, std::int32_t players);

// False when no deal can ever give players 1 and 2 a territory in every continent.
bool CanDealWithNeutralArmy();

// Deals territories 1..g_territoryCount to players 1..players, one army each; every other slot
// is emptied. `dealt` receives each player's territory count.
void DealOnce(platform::Random& random, std::int32_t players,
              std::array<std::int32_t, kMaxPlayers + 1>& dealt);

// Builds a deal with the same counts as DealOnce that passes the continent share test, or
// returns false when no such deal exists for this many players.
bool BuildBalancedDeal(platform::Random& random, std::int32_t players,
                       std::array<std::int32_t, kMaxPlayers + 1>& dealt);

// The shuffled continent order of one mission player.
void ShuffleMissionOrder(platform::Random& random, std::int32_t player);

}  // namespace deal
