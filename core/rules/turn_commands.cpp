// The turn commands Attack, Move, Add and Cancel, and the probes of what a player can still do.
#include "core/rules/turn_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/board_changes.h"
#include "core/rules/reinforcements.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"

// kCanAttack when the last probe found an attack for the current player; starts at kMustPass.
char g_canAttackState = kMustPass;

// Puts the attack state back to its initial kMustPass.
void ResetTurnCommandsState() {
    g_canAttackState = kMustPass;
}

namespace {

using rules::kMovesPerTurn;

// Visits the neighbours of t: at most 11, the list ends at the first 0.
template <typename Visit>
void ForEachNeighbour(std::int32_t t, Visit visit) {
    for (int k = 1; k <= kMaxNeighbours && g_neighbours[t][k] != 0; ++k)
        if (IsTerritoryInPlay(g_neighbours[t][k])) visit(g_neighbours[t][k]);
}

// The army count alone is tested: any neighbour in play with exactly kStrongholdArmies armies
// counts, whoever owns it.
bool IsNextToAStronghold(std::int32_t t) {
    bool next = false;
    ForEachNeighbour(t, [&](std::int32_t n) {
        next = next || g_territories[n].armies == rules::kStrongholdArmies;
    });
    return next;
}

}  // namespace

namespace turn_commands {

// Only the player's territories with two or more armies count. Attack needs a neighbour of another
// owner with armies on it, Move a neighbour of his own; what is never found keeps ActionState's
// defaults.
ActionState ProbeActions(std::int32_t player) {
    ActionState state;
    for (int t = 1; t <= TerritoriesInPlay(); ++t) {
        if (g_territories[t].owner != player || g_territories[t].armies < 2) continue;
        std::int64_t enemyArmies = 0;
        bool ownNeighbour = false;
        ForEachNeighbour(t, [&](std::int32_t n) {
            if (g_territories[n].owner == player) {
                ownNeighbour = true;
            } else {
                enemyArmies += g_territories[n].armies;
            }
        });
        if (enemyArmies >= 1) state.attack = kCanAttack;
        if (ownNeighbour) state.move = kYes;
    }
    return state;
}

}  // namespace turn_commands

// Stores the probe for the current player in the globals read by OnCancel and by
// ComputeReinforcements.
void rules::UpdateActionFlags() {
    const turn_commands::ActionState state = turn_commands::ProbeActions(g_currentPlayer);
    g_canAttackState = state.attack;
    g_canMoveState = state.move;
}

// Scans from the last territory down, stopping at the first of the current player's with no
// stronghold beside it. Only when one exists is a territory next to a stronghold refused; e.g.
// when every territory of his borders one, any choice passes.
void rules::IsNextToStronghold(std::int32_t territory, bool* refused) {
    *refused = false;
    // A stronghold may stand next to another only when every territory of the player does.
    bool hasFreeTerritory = false;
    for (int t = TerritoriesInPlay(); t >= 1 && !hasFreeTerritory; --t)
        hasFreeTerritory = g_territories[t].owner == g_currentPlayer && !IsNextToAStronghold(t);
    if (hasFreeTerritory && IsTerritoryInPlay(territory) && IsNextToAStronghold(territory))
        *refused = true;
}

// Waits for the source territory; every command but Cancel is off until then.
void rules::OnAttack() {
    g_isAttackFrom = true;
    g_canAttack = g_canAdd = g_canMove = g_canCards = g_canSave = g_canSaveAs = false;
    g_canCancel = true;
    QueueMessage("Attack from ?");
}

void rules::OnMoveArmies() {
    g_isMoveFrom = true;
    g_isAttackFrom = g_isAttackTo = false;
    g_canAttack = g_canMove = false;
    g_canCancel = true;
    QueueMessage("Move from ? ");
}

// Refused while initial placement, the continent phase or card placement is running.
void rules::OnAdd() {
    if (g_isInitialPlacement || g_isAddForContinents || g_isAddForCards) return;
    g_isAddForTerritories = true;
    g_canAttack = g_canCards = g_canSave = g_canSaveAs = false;
    g_canCancel = true;
    QueueMessage(AddArmiesText(g_territoryArmiesToAdd, "territories"));
}

void rules::OnCancel() {
    // Cancelling an attack: after an attack this turn Add stays off and Next Player opens; before
    // one, Add and any offered cards come back. Move returns only while moves are left and the
    // probe finds one.
    if (g_isAttackFrom || g_isAttackTo) {
        g_canAttack = true;
        if (g_hasAttackedThisTurn) {
            g_canAdd = false;
            g_canNextPlayer = true;
        } else {
            g_canAdd = true;
            if (IsYes(g_canTurnInCards)) g_canCards = true;
        }
        if (g_movesLeft > 0) {
            UpdateActionFlags();
            if (IsYes(g_canMoveState)) g_canMove = true;
        } else {
            g_canMove = false;
        }
    }
    // Cancelling a move: Attack comes back only while no move has been made (moves left still
    // kMovesPerTurn) and an attack is possible.
    if (g_isMoveFrom || g_isMoveTo) {
        g_canMove = g_canNextPlayer = true;
        if (g_movesLeft == kMovesPerTurn) {
            UpdateActionFlags();
            if (g_canAttackState == kCanAttack) g_canAttack = true;
        }
    }
    // Cancelling placement: with nothing placed (e.g. 12 territories by 3, still 4 of 4) cards and
    // Attack come back; after one army (3 of 4) Attack stays off and Next Player opens.
    if (g_isAddForTerritories) {
        const std::int32_t player = std::clamp(g_currentPlayer, 0, kMaxPlayers);
        const std::int32_t full = TerritoryReinforcements(
            g_players[player][player_field::kTerritories], g_reinforcementDivisor);
        if (g_territoryArmiesToAdd == full) {
            if (IsYes(g_canTurnInCards)) g_canCards = true;
            UpdateActionFlags();
            if (g_canAttackState == kCanAttack) g_canAttack = true;
        } else {
            g_canAttack = false;
            g_canNextPlayer = true;
        }
    }
    // Whichever branch ran, every selection state ends cleared, and each highlighted territory is
    // unmarked and synced one by one.
    g_canCancel = false;
    g_isAttackFrom = g_isAttackTo = g_isMoveFrom = g_isMoveTo = g_isAddForTerritories = false;
    for (int t = 1; t <= TerritoriesInPlay(); ++t) {
        if (!IsYes(g_territoryHighlight[t])) continue;
        g_territoryHighlight[t] = kNo;
        MarkTerritoryAndSync(t);
    }
    QueueMessage(g_isFastSpeed ? " " : "Press Attack/Add etc.");
}
