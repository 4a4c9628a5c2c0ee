// The three add phases of the board click: the turn's armies for territories, for continents
// and for cards.
#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/board_changes.h"
#include "core/rules/reinforcements.h"
#include "core/rules/turn_commands.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "net/network.h"
#include "view/child_view.h"
#include "view/input/board_input.h"

namespace board_input {

namespace {

// Turns a board click in one of the three add phases into armies placed on the clicked own
// territory. Each phase selects the territory through the view, asks for a count no larger than
// what is left in its pool, and places it through the view, which lowers the pool by that count
// only when the rules report a placement. The territory phase takes its full amount from the
// player's territory count and the divisor and ends the turn when its pool empties. The continent
// and card phases share one routine that closes the phase when its pool is empty; only the
// continent phase may then insist on a card turn-in, when g_mustTurnInCards equals kMustTurnIn.
constexpr std::int32_t kMustTurnIn = 5;

// The index is clamped to 0..kMaxPlayers, so an out-of-range current player still reads a slot of
// the table.
const PlayerRecord& Current() {
    return g_players[static_cast<std::size_t>(std::clamp(g_currentPlayer, 0, kMaxPlayers))];
}

// The first placement of a turn's reinforcement is counted, with the losses it costs.
void CountReinforcementRound() {
    rules::CountReinforcementRound(g_currentPlayer);
    // The losses are read after the rules have counted the round, so the shown value includes what
    // this round costs.
    g_lossesShown = Current()[player_field::kLosses];
}

// What the player may do once the bonus armies are all placed.
void EnableTurnActions() {
    // Attack is offered only when the rules' state allows it; add is always offered again, and
    // saving stays off in a high-score game.
    rules::UpdateActionFlags();
    if (g_canAttackState == kCanAttack) g_canAttack = true;
    g_canAdd = true;
    if (!g_isHighScoreGame) g_canSave = g_canSaveAs = true;
}

// open and pool are references to the phase's own globals, so the routine closes the phase and
// lowers its count in place; what is the word used in the prompt.
struct BonusPhase {
    bool& open;
    std::int32_t& pool;
    rules::BonusFrom from;
    const char* what;
    bool mayDemandCards;
};

Flow PlaceBonus(CChildView& view, std::int32_t territory, const BonusPhase& phase) {
    g_isPlacementClick = true;
    view.SelectPlacementTerritory(territory);
    if (g_selectedTerritory == 0) return Flow::Continue;
    std::int32_t n = 0;
    // The count runs from 0 to the whole pool; a count of 0 leaves the pool as it was, so the same
    // prompt follows.
    view.AskArmyCount(&n, 0, phase.pool);
    rules::CountBonusPlaced(g_currentPlayer, phase.from, n);
    view.PlaceArmies(&phase.pool, n);
    if (phase.pool > 0) {
        QueueMessage(AddArmiesText(phase.pool, phase.what));
        return Flow::Continue;
    }
    phase.open = false;
    // Here only the cards button is offered: the turn actions stay off until the cards are turned
    // in, although the phase is already closed.
    if (phase.mayDemandCards && g_mustTurnInCards == kMustTurnIn) {
        QueueMessage("You must turn in at least one set of cards.");
        g_canCards = true;
        return Flow::Continue;
    }
    EnableTurnActions();
    if (phase.mayDemandCards && IsYes(g_canTurnInCards)) g_canCards = true;
    if (!g_isFastSpeed) QueueMessage("Press Attack/Add etc.");
    return Flow::Continue;
}

}  // namespace

Flow AddForTerritoriesBlock(CChildView& view, std::int32_t territory) {
    g_isPlacementClick = true;
    view.SelectPlacementTerritory(territory);
    if (g_selectedTerritory == 0) return Flow::Continue;
    g_canCancel = false;
    std::int32_t n = 0;
    view.AskArmyCount(&n, 0, g_territoryArmiesToAdd);
    const std::int32_t full =
        TerritoryReinforcements(Current()[player_field::kTerritories], g_reinforcementDivisor);
    // The pool equals the full amount only before the turn's first placement: with a full amount
    // of 3, placing 1 leaves a pool of 2, and from then on this is false.
    const bool nothingPlacedYet = g_territoryArmiesToAdd == full;
    if (n == 0 && nothingPlacedYet) {
        // The player backs out of adding and may attack or add later.
        if (IsYes(g_canTurnInCards)) g_canCards = true;
        rules::UpdateActionFlags();
        if (g_canAttackState == kCanAttack) g_canAttack = true;
        g_isAddForTerritories = false;
        // Even a zero placement goes through the view, so the selected territory is redrawn and
        // unpicked.
        view.PlaceArmies(&g_territoryArmiesToAdd, 0);
        return Flow::Continue;
    }
    // Once armies go down for territories, attacking and saving are off for the rest of the turn.
    g_canAttack = g_canSave = g_canSaveAs = false;
    // The round and its losses are counted once, at the first placement, not again on later
    // clicks.
    if (nothingPlacedYet) CountReinforcementRound();
    view.PlaceArmies(&g_territoryArmiesToAdd, n);
    if (g_territoryArmiesToAdd > 0) {
        QueueMessage(AddArmiesText(g_territoryArmiesToAdd, "territories"));
        return Flow::Continue;
    }
    // Adding the territory reinforcement ends the turn.
    g_isAddForTerritories = false;
    g_canAdd = false;
    g_canNextPlayer = true;
    QueueMessage(" ");
    net::NextPlayer(view.Net());
    return Flow::Continue;
}

Flow AddForContinentsBlock(CChildView& view, std::int32_t territory) {
    return PlaceBonus(view, territory,
                      {g_isAddForContinents, g_continentArmiesToAdd, rules::BonusFrom::kContinents,
                       "continents", true});
}

Flow AddForCardsBlock(CChildView& view, std::int32_t territory) {
    return PlaceBonus(
        view, territory,
        {g_isAddForCards, g_cardArmiesToAdd, rules::BonusFrom::kCards, "cards", false});
}

}  // namespace board_input
