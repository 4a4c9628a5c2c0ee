// The attack and move blocks of the board click, the continent-gained records they queue, and
// the end of the game that closes all input.
#include <algorithm>
#include <cstdio>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/board_changes.h"
#include "core/rules/turn_commands.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "net/network.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "render/painting.h"
#include "setup/high_score_code.h"
#include "setup/scores_file.h"
#include "view/child_view.h"
#include "view/input/board_input.h"
#include "view/input/board_input_fame.h"

namespace board_input {

namespace {

// The in-play test comes first, so a territory that is out of play is never reported as picked.
bool IsPicked(std::int32_t t) {
    return IsTerritoryInPlay(t) && IsYes(g_territoryPicked[static_cast<std::size_t>(t)]);
}

std::int32_t OwnerOf(std::int32_t t) {
    return g_territories[static_cast<std::size_t>(t)].owner;
}

// A source that is out of play has no neighbours, so a target click with no valid source is always
// refused.
bool IsNeighbour(std::int32_t from, std::int32_t t) {
    if (!IsTerritoryInPlay(from)) return false;
    const NeighbourList& list = g_neighbours[static_cast<std::size_t>(from)];
    // Slot 0 of a neighbour list is not a neighbour, so the search starts at slot 1.
    return std::find(list.begin() + 1, list.end(), t) != list.end();
}

// Visits the neighbours of t up to the first 0.
template <typename Visit>
void ForEachNeighbour(std::int32_t t, Visit visit) {
    const NeighbourList& list = g_neighbours[static_cast<std::size_t>(t)];
    // Slots 1 to kMaxNeighbours are read, so each list needs kMaxNeighbours + 1 slots. Neighbours
    // that are out of play are skipped without ending the walk.
    for (int k = 1; k <= kMaxNeighbours && list[static_cast<std::size_t>(k)] != 0; ++k)
        if (IsTerritoryInPlay(list[static_cast<std::size_t>(k)]))
            visit(list[static_cast<std::size_t>(k)]);
}

// A refused click beeps and draws the territory plainly again.
void Refuse(CChildView& view, std::int32_t t) {
    // The callers test IsPicked after this, so the unpick is what actually stops the click.
    // Refusing the same territory twice does nothing more than beep twice.
    Beep(view);
    Unpick(t);
}

// A picked target under hidden territories shows its owner's colour.
void RevealTarget(CChildView& view, std::int32_t t) {
    if (!g_areTerritoriesHidden) return;
    // Hiding is switched off only for this one draw, so that the owner's colour shows, and is
    // switched back on afterwards.
    g_isHidingActive = false;
    const TerritoryState& state = g_territories[static_cast<std::size_t>(t)];
    render::DrawTerritoryArmies(view.Platform(), t, state.armies, state.owner, true);
    g_isHidingActive = true;
}

void QueueGainedContinent() {
    // A value of 0 or below means no continent was gained since the last call.
    if (g_lastGainedContinent <= 0) return;
    QueueContinentBlink(g_lastGainedContinent, 0);
    if (g_missionKind == mission_kind::kContinents) {
        // The next continent of a Continents mission is shown as the new goal.
        if (g_retakenMissionContinent == 0 && IsPlayer(g_currentPlayer) && g_missionProgress >= 1 &&
            g_missionProgress <= kMaxContinents) {
            // The orders of the current player are indexed by the mission's progress. For example,
            // progress 2 shows the continent in slot 2. The range test skips a slot that holds no
            // valid continent.
            const std::int32_t next = g_missionOrders[static_cast<std::size_t>(g_currentPlayer)]
                                                     [static_cast<std::size_t>(g_missionProgress)];
            if (next >= 1 && next <= g_continentCount) {
                QueueContinentBlink(next, kMissionPreviewMark);
            }
        }
        g_retakenMissionContinent = 0;
    }
    // Clearing the value makes each gain queue its blink once.
    g_lastGainedContinent = 0;
}

// The armies after a conquest that follow into the conquered territory.
void MoveIn(CChildView& view, bool attacked) {
    // The territory's owner being the current player afterwards means the attack conquered it.
    const std::int32_t source = ArmiesOf(g_fromTerritory);
    if (OwnerOf(g_toTerritory) == g_currentPlayer) {
        if (source - 1 > 0) {
            std::int32_t m = 0;
            // With 5 armies at the source, the question allows 0 to 4, so one army stays behind.
            // With a single army, no question is asked.
            view.AskArmyCount(&m, 1, source - 1);
            rules::MoveArmies(g_currentPlayer, g_fromTerritory, g_toTerritory, m);
        }
    } else if (attacked) {
        view.PlayGameSound(game_sound::kFailedAttack);
    }
}

// What the player may do after the attack target click.
void AfterAttack() {
    // g_armyCount holds the count that AttackToBlock chose; 0 means the player declined to attack.
    const bool attacked = g_armyCount > 0;
    if (attacked) {
        g_canNextPlayer = true;
        rules::UpdateActionFlags();
        const bool canMove = IsYes(g_canMoveState);
        // After an attack the free moves start again at rules::kMovesPerTurn, or at 0 when no move
        // is possible.
        g_movesLeft = canMove ? rules::kMovesPerTurn : 0;
        if (canMove) g_canMove = true;
    } else if (g_movesLeft > 0) {
        rules::UpdateActionFlags();
        g_canMove = IsYes(g_canMoveState);
    }
    // The flags are computed again, so the attack check below sees the board as it is after any
    // move-in.
    rules::UpdateActionFlags();
    if (g_canAttackState != kCanAttack) {
        QueueMessage(g_isFastSpeed ? " " : "Press Attack/Add etc.");
        return;
    }
    g_canAttack = true;
    if (attacked) {
        QueueMessage(g_isFastSpeed ? " " : "Attack from ? or press Move/Next.");
        g_isAttackFrom = true;
    } else if (!g_isFastSpeed) {
        QueueMessage("press Attack/Add etc.");
    }
}

}  // namespace

Flow AttackToBlock(CChildView& view, std::int32_t territory) {
    g_isMoveTo = g_isMoveFrom = false;
    g_isPlacementClick = false;
    view.SelectPlacementTerritory(territory);
    const std::int32_t target = g_selectedTerritory;
    // No territory at the click: the caller goes on to its other blocks.
    if (target == 0) return Flow::Continue;
    if (!IsNeighbour(g_fromTerritory, target)) Refuse(view, target);
    // A target that is not a neighbour was unpicked by Refuse, so the click ends here.
    if (!IsPicked(target)) return Flow::End;
    RevealTarget(view, target);
    g_toTerritory = target;
    g_canCancel = false;
    std::int32_t n = 0;
    // The limit is the source's armies minus one, so at least one army always stays.
    view.AskArmyCount(&n, 0, ArmiesOf(g_fromTerritory) - 1);
    g_armyCount = n;
    std::string report;
    if (n > 0) {
        view.PlayGameSound(game_sound::kAttack);
        rules::ResolveAttack(view.Platform(), g_fromTerritory, n, g_toTerritory,
                             g_hasEarnedCardThisTurn);
        // The attack's status text is kept here. It is queued only later, and only when a card was
        // earned.
        report = g_statusText;
    } else if (!g_hasAttackedThisTurn) {
        g_canAdd = true;
        if (IsYes(g_canTurnInCards)) g_canCards = true;
    }
    // The game's end is checked before MoveIn, so no move-in question follows the last conquest.
    if (g_isGameOver || g_isCampaignFinished) {
        EndOfGame(view);
        return Flow::End;
    }
    MoveIn(view, n > 0);
    if (IsYes(g_hasEarnedCardThisTurn) && !g_isFastSpeed && !report.empty()) QueueMessage(report);
    g_isAttackTo = false;
    // Both territories are unpicked before the continent blink and the next prompts are queued.
    Unpick(g_fromTerritory);
    Unpick(g_toTerritory);
    QueueGainedContinent();
    AfterAttack();
    return Flow::End;
}

Flow AttackFromBlock(CChildView& view, std::int32_t territory) {
    g_isMoveTo = g_isMoveFrom = false;
    g_isPlacementClick = true;
    view.SelectPlacementTerritory(territory);
    const std::int32_t source = g_selectedTerritory;
    if (source == 0) return Flow::Continue;
    std::int64_t enemyArmies = 0;
    // Only the armies of enemy neighbours that are in play count. The sum is 64-bit.
    ForEachNeighbour(source, [&](std::int32_t n) {
        if (OwnerOf(n) != g_currentPlayer) enemyArmies += ArmiesOf(n);
    });
    if (enemyArmies == 0) Refuse(view, source);
    // A source with one army cannot attack. If both tests refuse, it is unpicked twice.
    if (ArmiesOf(source) == 1) Refuse(view, source);
    // A refused source leaves the phase open for another click.
    if (!IsPicked(source)) return Flow::Continue;
    g_fromTerritory = source;
    g_isAttackTo = true;
    g_isAttackFrom = false;
    QueueMessage("to ?");
    // Move and Attack stay off until a target is clicked or the attack is cancelled.
    g_canMove = g_canAttack = false;
    g_canCancel = true;
    return Flow::Continue;
}

Flow MoveToBlock(CChildView& view, std::int32_t territory) {
    g_isPlacementClick = true;
    view.SelectPlacementTerritory(territory);
    const std::int32_t target = g_selectedTerritory;
    if (target == 0) return Flow::Continue;
    if (!IsNeighbour(g_fromTerritory, target)) Refuse(view, target);
    // A refused target leaves the phase open for another click.
    if (!IsPicked(target)) return Flow::Continue;
    g_canCancel = g_canSave = g_canSaveAs = false;
    g_toTerritory = target;
    std::int32_t n = 0;
    // The count is limited by the free moves and by the source's armies minus one. For example,
    // with 3 moves left and 10 armies the question allows 0 to 3; moving 2 leaves 1 move.
    view.AskArmyCount(&n, 0, std::min(g_movesLeft, ArmiesOf(g_fromTerritory) - 1));
    g_armyCount = n;
    view.PlayGameSound(game_sound::kMove);
    g_movesLeft -= n;
    rules::MoveArmies(g_currentPlayer, g_fromTerritory, g_toTerritory, n);
    Unpick(g_fromTerritory);
    Unpick(g_toTerritory);
    g_isMoveTo = false;
    g_canNextPlayer = true;
    // When moves remain but UpdateActionFlags finds no move possible, Move goes off and the turn
    // waits for Next.
    if (g_movesLeft > 0) {
        rules::UpdateActionFlags();
        if (IsYes(g_canMoveState)) {
            g_canMove = true;
            QueueMessage(g_isFastSpeed ? " " : "Move from ? or press Next.");
            g_isMoveFrom = true;
            return Flow::End;
        }
        g_canMove = false;
        return Flow::Continue;
    }
    // The last free move ends the turn.
    g_canMove = false;
    QueueMessage(" ");
    // Having used the last free move, the player passes the turn through the network layer.
    net::NextPlayer(view.Net());
    return Flow::Continue;
}

Flow MoveFromBlock(CChildView& view, std::int32_t territory) {
    g_isPlacementClick = true;
    view.SelectPlacementTerritory(territory);
    const std::int32_t source = g_selectedTerritory;
    // Unlike the attack blocks, a click that hits no territory ends the click here.
    if (source == 0) return Flow::End;
    int ownNeighbours = 0;
    ForEachNeighbour(source, [&](std::int32_t n) {
        if (OwnerOf(n) == g_currentPlayer) ++ownNeighbours;
    });
    // A source needs at least one own neighbour in play and more than one army.
    if (ownNeighbours == 0) Refuse(view, source);
    if (ArmiesOf(source) == 1) Refuse(view, source);
    if (!IsPicked(source)) return Flow::End;
    g_fromTerritory = source;
    g_isMoveTo = true;
    g_isMoveFrom = false;
    g_canNextPlayer = false;
    g_canCancel = true;
    QueueMessage("to ? ");
    return Flow::End;
}

void EndOfGame(CChildView& view) {
    scores::LoadScoresRecord(view.Platform());
    // Every turn command and saving are closed, so no input can follow the end of the game.
    g_canAttack = g_canAdd = g_canMove = g_canCards = g_canNextPlayer = g_canCancel = false;
    g_canSave = g_canSaveAs = false;
    CloseAllPhases();
    // A campaign game that was lost, or whose campaign is not finished, ends here without the fame
    // dialog.
    if (g_campaignNumber > 0 && (g_isCampaignLost || !g_isCampaignFinished)) return;
    if (!g_isHighScoreGame) return;
    // The player number is clamped to 0 to kMaxPlayers before it is used as an index, so g_players
    // needs kMaxPlayers + 1 rows.
    const std::int32_t losses =
        g_players[static_cast<std::size_t>(std::clamp(g_currentPlayer, 0, kMaxPlayers))]
                 [player_field::kLosses];
    CFameDlg fame(view.Platform().dialogs, view.Platform().shell);
    // The second value passed to the encoder is the clock reading modulo 1000, from 0 to 999.
    fame.code = high_score::Encode({high_score::CurrentMapNumber(), losses},
                                   static_cast<std::int32_t>(view.Platform().clock.Now() % 1000));
    char text[48];
    // The losses text is formatted into 48 bytes and cut off by snprintf if longer.
    std::snprintf(text, sizeof text, "(%d losses)", static_cast<int>(losses));
    fame.losses = text;
    fame.title = HighScoreTitle();
    view.Platform().dialogs.RunModal(fame);
}

}  // namespace board_input
