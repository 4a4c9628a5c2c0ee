// The action probes of the turn commands: what the current player can still attack or move.
#pragma once

#include <cstdint>

#include "core/model/session_state.h"
#include "core/model/yes_no.h"

namespace turn_commands {

struct ActionState {
    char attack = kMustPass;  // or kCanAttack
    char move = kNo;          // kYes can move
};
// From the board as it stands: what `player` can do with territories of 2 armies or more.
ActionState ProbeActions(std::int32_t player);

}  // namespace turn_commands

namespace rules {
// The armies a turn that has fought may move between neighbouring territories of its own.
inline constexpr std::int32_t kMovesPerTurn = 7;
// The current player's attack and move possibilities into g_canAttackState and g_canMoveState.
void UpdateActionFlags();
// `refused` when a stronghold may not stand on `territory` because it neighbours another.
void IsNextToStronghold(std::int32_t territory, bool* refused);
// The turn commands: each opens its input phase (or Cancel closes it) and sets the enables.
void OnAttack();
void OnMoveArmies();
void OnAdd();
void OnCancel();
}  // namespace rules
