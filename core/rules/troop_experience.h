// Troop Experience: each player's strength in battle, in percent, from his share of the losses,
// recomputed at the start of every turn.
#pragma once

#include <cstdint>
#include <optional>

#include "core/rules/turn_order.h"

namespace rules {

// Battles count experience once the player on turn has played this many turns, and a turn
// started at the board recomputes it from then on.
inline constexpr std::int32_t kExperienceFromTurn = 10;
// The computer's own turn start recomputes it one turn earlier.
inline constexpr std::int32_t kComputerExperienceFromTurn = 9;

// Player `p`'s experience at the start of a turn of a player who has played `turns` turns (at
// least 50 up to the twelfth), by the records and `held`; none when no player left has lost an
// army yet, for then it keeps what it was.
std::optional<std::int32_t> ExperienceAtTurnStart(std::int32_t p, std::int32_t turns,
                                                  const TerritoryCounts& held);

// At the start of `player`'s turn, once he has played `fromTurn` turns: g_playersLeft by `held`,
// and each player's experience from his losses against the average of the players left; at
// least 50 up to the twelfth turn, none for a player out or without his stronghold, always 100
// for the neutral army. Either way the row of `player` in g_troopExperienceSnapshots takes every
// player's experience. A player outside the tables is brought to the nearest row of them.
void UpdateTroopExperience(std::int32_t player, std::int32_t fromTurn, const TerritoryCounts& held);

}  // namespace rules
