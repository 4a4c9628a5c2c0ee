// The start of a player's turn: the announcement, Troop Experience, and for a local player the
// reinforcement phases, the card demand, the per-turn flags and the command enables.
#include "core/rules/reinforcements.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/troop_experience.h"
#include "core/rules/turn_commands.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/window_services.h"

// Armies still to place for territories this turn: set to the full amount at a fresh turn, so
// rules::OnCancel can tell whether any have been placed.
std::int32_t g_territoryArmiesToAdd = 0;
// The continent bonus to place once the continent phase starts.
std::int32_t g_continentArmiesToAdd = 0;
char g_hasEarnedCardThisTurn = kNo;
// Players still holding territory, as of the last count by rules::PlayersLeft.
std::int32_t g_playersLeft = 0;

// Puts the four values back as they are defined above.
void ResetReinforcementsState() {
    g_territoryArmiesToAdd = g_continentArmiesToAdd = 0;
    g_hasEarnedCardThisTurn = kNo;
    g_playersLeft = 0;
}

namespace {

constexpr std::int32_t kMinimumReinforcement = 3;
// A hand of this many cards demands a turn-in before anything else.
constexpr std::int32_t kCardsDemanded = 5;

using namespace player_field;

}  // namespace

// A joined machine plays only its own seat; a host's or a hotseat's humans come first.
bool IsLocalPlayer(std::int32_t player) {
    // A seat at or above kFirstJoined is local only for its own number; otherwise the first
    // g_humanPlayerCount players are local, and so is the network seat.
    if (player < 1) return false;
    if (g_networkSeat >= network_seat::kFirstJoined) return player == g_networkSeat;
    return player <= g_humanPlayerCount || player == g_networkSeat;
}

std::int32_t TerritoryReinforcements(std::int32_t territories, std::int32_t divisor) {
    // A divisor below 1 falls back to 3, so the division never divides by zero; e.g. 20
    // territories by 3 give 6, 7 territories give max(3, 2) = 3.
    if (divisor < 1) divisor = kMinimumReinforcement;
    return std::max(kMinimumReinforcement, territories / divisor);
}

std::int32_t CardsHeld(std::int32_t player) {
    if (player < 1 || player > kMaxPlayers) return 0;
    const PlayerRecord& r = g_players[player];
    return r[kArtilleryCards] + r[kInfantryCards] + r[kCavalryCards] + r[kWildCards];
}

bool HoldsCardSet(std::int32_t player) {
    if (player < 1 || player > kMaxPlayers) return false;
    const PlayerRecord& r = g_players[player];
    const std::int32_t wild = r[kWildCards];
    // A set is any count of two or more, a pair of wilds included, or a wild with any other card;
    // e.g. one each of artillery, infantry and cavalry with no wild is no set here.
    const bool pair =
        std::max({r[kArtilleryCards], r[kInfantryCards], r[kCavalryCards], wild}) >= 2;
    return pair || (wild >= 1 && CardsHeld(player) - wild >= 1);
}

namespace {

// The fresh turn's flags and the enables every turn start resets.
void ResetTurnFlags(std::int32_t player) {
    g_isAttackTo = false;
    g_isMoveTo = false;
    // While g_isJustOpened is set, the continent phase, earned-card and attacked flags keep the
    // values they had.
    if (IsNo(g_isJustOpened)) {
        g_isAddForContinents = false;
        g_hasEarnedCardThisTurn = kNo;
        g_hasAttackedThisTurn = false;
    }
    g_canTurnInCards = kNo;
    g_canSave = g_canSaveAs = g_canMove = g_canCancel = g_canNextPlayer = false;
    g_movesLeft = 0;
    // The full amount comes from the player's territory count in his record, not from counting the
    // board.
    g_territoryArmiesToAdd =
        TerritoryReinforcements(g_players[player][kTerritories], g_reinforcementDivisor);
    g_mustTurnInCards = 0;
}

// Cards is offered only for a hand that makes a set: there is nothing else to do with it.
void OfferCards(std::int32_t player) {
    const std::int32_t held = CardsHeld(player);
    // Only hands of 2 to 4 are offered, and never after an attack this turn; at 5 or more the
    // demand in ComputeReinforcements takes over.
    if (held < 2 || held > 4 || g_hasAttackedThisTurn || !HoldsCardSet(player)) return;
    g_canCards = true;
    g_canTurnInCards = kYes;
}

}  // namespace

bool rules::ComputeReinforcements() {
    g_isHumanTurnStarted = true;
    const std::int32_t player = std::clamp(g_currentPlayer, 0, kMaxPlayers);
    const bool isLocal = IsLocalPlayer(player);
    events::PlaySound(game_sound::kNextPlayer);
    // Only a local player's name is put into the message.
    if (!g_isFastSpeed) QueueMessage((isLocal ? g_playerNames[player] : "") + " is next.");
    // Runs before the local check, so it also updates experience for a player at another machine.
    if (g_isTroopExperienceOn)
        rules::UpdateTroopExperience(player, rules::kExperienceFromTurn,
                                     rules::RecordedTerritories());
    events::RedrawPlayersPanel();
    // For a player not at this machine the turn start ends here, and false tells the caller so.
    if (!isLocal) return false;

    g_playersLeft = rules::PlayersLeft(rules::RecordedTerritories());
    g_lossesShown = g_players[player][kLosses];
    g_playerRecordSnapshot = g_players;
    g_cardsLinePlayer = player;
    // At fastest speed or with hidden territories a kRevealBoard event is published; hidden
    // territories also turn hiding on.
    if (g_isFastestSpeed || g_areTerritoriesHidden) {
        if (g_areTerritoriesHidden) g_isHidingActive = true;
        QueueRecord reveal;
        reveal.type = event_type::kRevealBoard;
        events::Publish(reveal);
    }
    ResetTurnFlags(player);
    OfferCards(player);

    // With no bonus and five or more cards the turn-in comes first and the turn stops here; with a
    // bonus the continent phase comes first and any five-card demand is kept for after it;
    // otherwise the turn goes on to the enables.
    if (IsNo(g_isJustOpened)) {
        const std::int32_t bonus = g_players[player][player_field::kContinentBonus];
        const bool mustTurnIn = CardsHeld(player) >= kCardsDemanded;
        if (bonus < 1 && mustTurnIn) {
            QueueMessage("You must turn in at least one set of cards.");
            g_canAttack = false;
            g_canCards = true;
            g_mustTurnInCards = kCardsDemanded;
            return true;
        }
        if (bonus >= 1) {
            g_isAddForContinents = true;
            g_continentArmiesToAdd = bonus;
            // A network game queues the message three times.
            const int times = g_networkSeat > network_seat::kNone ? 3 : 1;
            for (int i = 0; i < times; ++i) QueueMessage(AddArmiesText(bonus, "continents"));
            g_canAttack = false;
            // Cards offered by OfferCards are withdrawn for the continent phase.
            if (IsYes(g_canTurnInCards)) g_canCards = false;
            if (mustTurnIn) g_mustTurnInCards = kCardsDemanded;
            return true;
        }
    }
    // Cleared here, so the next turn start resets the per-turn flags.
    g_isJustOpened = kNo;
    rules::UpdateActionFlags();
    // The kTurnEnables message carries 1 when the probe found an attack, else 0.
    AppendMessage(message_type::kTurnEnables).a = g_canAttackState == kCanAttack ? 1 : 0;
    // Saving is enabled except in a high-score game or on a joined network machine.
    if (!g_isHighScoreGame && g_gameKind != game_kind::kNetworkJoined)
        g_canSave = g_canSaveAs = true;
    if (!g_isFastSpeed) QueueMessage("press Attack/Add etc.");
    return true;
}

// e.g. 1 and "continents" give "Add 1 army based on your continents."; snprintf cuts a longer text
// to the 96-char buffer.
std::string AddArmiesText(std::int32_t armies, const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "Add %d %s based on your %s.", static_cast<int>(armies),
                  armies == 1 ? "army" : "armies", what);
    return text;
}
