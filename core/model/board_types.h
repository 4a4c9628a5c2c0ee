// The board's limits and the shapes of its tables: territories, continents, players and their
// fields. Nothing here changes while the program runs.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMaxTerritories = 200;
inline constexpr int kMaxContinents = 25;
inline constexpr int kMaxPlayers = 10;
inline constexpr int kMaxNeighbours = 11;
inline constexpr int kMaxContinentMembers = 20;
inline constexpr int kMaxContinentBorder = 12;
inline constexpr int kNoTerritory = 999;  // what a hit test answers off every territory

struct TerritoryState {
    std::int32_t owner = 0;  // 0 nobody, else player 1..10
    std::int32_t armies = 0;
    bool operator==(const TerritoryState&) const = default;
};

// A board's owners and armies by territory, [1..200]; [0] stays empty.
using TerritoryTable = std::array<TerritoryState, kMaxTerritories + 1>;

// [1..11] neighbours in order, the first 0 ends the list; [0] stays 0.
using NeighbourList = std::array<std::int32_t, kMaxNeighbours + 1>;

// [1..20] members, [21] member count, [22] bonus times 10, [23] bonus armies.
using ContinentRecord = std::array<std::int32_t, 24>;
inline constexpr int kContinentMemberCount = 21;
inline constexpr int kContinentBonusTimes10 = 22;
inline constexpr int kContinentBonus = 23;

// [1..12] border territories packed from [1], 0 after the last.
using ContinentBorderList = std::array<std::int32_t, kMaxContinentBorder + 1>;

// 45 fields; see the field indexes below.
using PlayerRecord = std::array<std::int32_t, 45>;
namespace player_field {
inline constexpr int kContinentHeldFirst = 1;  // 1..25: holds continent c
inline constexpr int kTerritories = 26;        // 0 = out of the game
inline constexpr int kArmies = 27;
inline constexpr int kContinentBonus = 28;
inline constexpr int kArtilleryCards = 29;
inline constexpr int kInfantryCards = 30;
inline constexpr int kCavalryCards = 31;
inline constexpr int kWildCards = 32;
inline constexpr int kLosses = 33;
inline constexpr int kBattlesFought = 34;
inline constexpr int kAttacksMade = 35;
inline constexpr int kReinforcementCount = 36;
inline constexpr int kArmiesCommitted = 37;
inline constexpr int kBattlesLost = 38;
inline constexpr int kBattlesWon = 39;
inline constexpr int kPlacedFromContinents = 40;
inline constexpr int kPlacedFromCards = 41;
inline constexpr int kContinentsBroken = 42;
inline constexpr int kContinentsTaken = 43;
inline constexpr int kStronghold = 44;
}  // namespace player_field

struct LabelPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
