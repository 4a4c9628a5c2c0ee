// Troop Experience recomputed at a turn's start, for the human's turn and the computer's alike.
#include "core/rules/troop_experience.h"

#include <algorithm>
#include <limits>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"

namespace rules {

namespace {

// Up to this turn count a player holding territory gets at least kFloor.
constexpr std::int32_t kFloorUpToTurn = 12;
constexpr std::int32_t kFloor = 50;
constexpr std::int32_t kNeutralExperience = 100;

// Sums the losses of each player in the game who still holds territory by `held`, in 64 bits so
// the sum cannot overflow.
std::int64_t LossesOfPlayersLeft(const TerritoryCounts& held) {
    std::int64_t losses = 0;
    for (int p = 1; p <= PlayersInGame(); ++p)
        if (held[static_cast<std::size_t>(p)] > 0)
            losses += g_players[static_cast<std::size_t>(p)][player_field::kLosses];
    return losses;
}

}  // namespace

std::optional<std::int32_t> ExperienceAtTurnStart(std::int32_t p, std::int32_t turns,
                                                  const TerritoryCounts& held) {
    if (p < 1 || p > kMaxPlayers) return std::nullopt;
    const PlayerRecord& r = g_players[static_cast<std::size_t>(p)];
    const bool holds = held[static_cast<std::size_t>(p)] > 0;
    const std::int64_t allLosses = LossesOfPlayersLeft(held);
    std::optional<std::int64_t> value;
    if (!holds) {
        // A player out gets 0; a player holding territory is left without a value only when no
        // player left has lost anything.
        value = 0;
    } else if (allLosses > 0) {
        // Losses against the average: a player who lost more has fought more.
        value = std::int64_t{r[player_field::kLosses]} * PlayersLeft(held) * 100 / allLosses;
        if (*value < kFloor && turns <= kFloorUpToTurn) value = kFloor;
    }
    // Both overrides come after the formula: with strongholds on, a holder without a stronghold
    // gets 0, and the neutral army's 100 wins over that.
    if (g_areStrongholdsOn && holds && r[player_field::kStronghold] == 0) value = 0;
    if (g_hasNeutralArmy && p == kNeutralPlayer && holds) value = kNeutralExperience;
    if (!value) return std::nullopt;
    // The 64-bit result is clamped into the int32 range.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(*value, 0, std::numeric_limits<std::int32_t>::max()));
}

void UpdateTroopExperience(std::int32_t player, std::int32_t fromTurn,
                           const TerritoryCounts& held) {
    // An out-of-range player is clamped, so the turn count and the snapshot row are read and
    // written inside the tables.
    const auto current = static_cast<std::size_t>(std::clamp(player, 0, kMaxPlayers));
    const std::int32_t turns = g_turnsPlayed[current];
    // Before fromTurn turns neither g_playersLeft nor any experience is recomputed, but the
    // snapshot below is still written.
    if (turns >= fromTurn) {
        g_playersLeft = PlayersLeft(held);
        for (int p = 1; p <= PlayersInGame(); ++p) {
            std::int32_t& experience = g_troopExperience[static_cast<std::size_t>(p)];
            // An empty result leaves the player's experience as it was.
            experience = ExperienceAtTurnStart(p, turns, held).value_or(experience);
        }
    }
    for (int p = 1; p <= PlayersInGame(); ++p)
        g_troopExperienceSnapshots[current][static_cast<std::size_t>(p)] =
            g_troopExperience[static_cast<std::size_t>(p)];
}

}  // namespace rules
