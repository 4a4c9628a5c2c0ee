// One attack of one territory on a neighbour: the battle, the conquest, the players' statistics,
// elimination, strongholds, continents gained and lost, missions and stalemate.
#include "core/rules/attack.h"
#include "core/model/game_state.h"
#include "platform/platform.h"

#include <algorithm>

#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/board_changes.h"
#include "core/rules/holdings.h"
#include "core/rules/reinforcements.h"
#include "core/rules/troop_experience.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"

// All three go back to these values through ResetAttackState.
std::int32_t g_retakenMissionContinent = 0;
std::int64_t g_gameEndTime = 0;
bool g_arePersonalitiesActive = false;

void ResetAttackState() {
    g_retakenMissionContinent = 0;
    g_gameEndTime = 0;
    g_arePersonalitiesActive = false;
}

namespace {

using namespace player_field;
using attack::Sides;

bool InCampaign() {
    return g_campaignNumber > 0;
}

bool HoldsContinent(std::int32_t player, std::int32_t c) {
    return rules::HoldsContinent(g_territories, player, c);
}

void LoseCampaignIfInOne() {
    if (InCampaign()) g_isCampaignLost = true;
}

// Failing a mission also loses the campaign when one is in play, and queues the player-out sound.
void FailMission() {
    g_isMissionFailed = true;
    g_pendingSound = game_sound::kPlayerOut;
    LoseCampaignIfInOne();
}

// Shows the source first, then the target.
void ShowBoth(const Sides& s) {
    ShowBattleResult(s.from, s.attackerIsLocal);
    ShowBattleResult(s.to, s.attackerIsLocal);
}

// Chooses one of three battle rules. Experience applies once troop experience is on and the
// current player has played at least kExperienceFromTurn turns; otherwise the one-for-one flag
// picks between the fixed and the dice-like fight. Experience and dice-like battles are shown
// before losses are applied, and one-for-one battles after. Both sides' losses come off the board
// here.
attack::BattleResult Fight(platform::Random& random, const Sides& s, std::int32_t count) {
    const std::int32_t defenders = g_territories[s.to].armies;
    const bool oneForOne = IsYes(g_isOneForOneRule);
    g_pendingSound = game_sound::kAttack;
    const bool withExperience =
        g_isTroopExperienceOn &&
        g_turnsPlayed[std::clamp(g_currentPlayer, 0, kMaxPlayers)] >= rules::kExperienceFromTurn;
    attack::BattleResult result;
    if (withExperience) {
        ShowBoth(s);
        result =
            attack::FightWithExperience(random, count, defenders, g_troopExperience[s.attacker],
                                        g_troopExperience[s.defender], oneForOne);
    } else if (oneForOne) {
        result = attack::FightOneForOne(count, defenders);
    } else {
        ShowBoth(s);
        result = attack::FightDiceLike(random, count, defenders);
    }
    g_territories[s.from].armies -= result.attackerLoss;
    g_territories[s.to].armies -= result.defenderLoss;
    if (oneForOne && !withExperience) ShowBoth(s);
    // A failed battle with experience leaves at least one army on each side, even if the losses
    // went further.
    if (withExperience && !result.succeeded) {
        g_territories[s.from].armies = std::max(g_territories[s.from].armies, 1);
        g_territories[s.to].armies = std::max(g_territories[s.to].armies, 1);
    }
    return result;
}

// A successful attack counts only the armies it lost, but a failed one counts the whole committed
// count as the attacker's losses. One battle is lost and one won, and g_lossesShown follows only a
// local attacker.
void CountBattle(const Sides& s, std::int32_t count, const attack::BattleResult& r) {
    PlayerRecord& attacker = g_players[s.attacker];
    PlayerRecord& defender = g_players[s.defender];
    attacker[kLosses] += r.succeeded ? r.attackerLoss : count;
    defender[kLosses] += r.defenderLoss;
    ++(r.succeeded ? defender : attacker)[kBattlesLost];
    ++(r.succeeded ? attacker : defender)[kBattlesWon];
    if (s.attackerIsLocal) g_lossesShown = attacker[kLosses];
}

// The target gets one army of the attacker. The source gives that army up but keeps at least one,
// so 5 becomes 4 and 1 stays 1. Both players' army totals are then recounted.
void Conquer(const Sides& s) {
    g_territories[s.to] = TerritoryState{s.attacker, 1};
    g_territories[s.from].armies = std::max(g_territories[s.from].armies - 1, 1);
    ++g_players[s.attacker][kTerritories];
    --g_players[s.defender][kTerritories];
    rules::RecountArmies(s.attacker);
    rules::RecountArmies(s.defender);
}

// Negative card counts add nothing to the deck; all four card fields end at 0 either way.
void ReturnCardsToDeck(PlayerRecord& record) {
    g_deckArtilleryCards += std::max(record[kArtilleryCards], 0);
    g_deckInfantryCards += std::max(record[kInfantryCards], 0);
    g_deckCavalryCards += std::max(record[kCavalryCards], 0);
    g_deckWildCards += std::max(record[kWildCards], 0);
    for (int f = kArtilleryCards; f <= kWildCards; ++f) record[f] = 0;
}

// Acts only when the defender holds no territory after the conquest. With strongholds on, the
// player-out sound comes only from a captured stronghold.
void EliminateIfOut(const Sides& s) {
    if (g_players[s.defender][kTerritories] > 0) return;
    if (!g_areStrongholdsOn) g_pendingSound = game_sound::kPlayerOut;
    // No avenger pursues a player who is out.
    for (std::int32_t& target : g_avengeTargets)
        if (target == s.defender) target = 0;
    ReturnCardsToDeck(g_players[s.defender]);
    // From the campaign's second step on, the campaign player's elimination loses the campaign.
    if (InCampaign() && g_campaignStep >= 2 && s.defender == g_campaignPlayer)
        g_isCampaignLost = true;
    // In mission kinds numbered above kConquerAll, a local player put out fails the mission.
    if (g_missionKind > mission_kind::kConquerAll && IsLocalPlayer(s.defender)) FailMission();
}

// Runs after Conquer, so a defender's stronghold now owned by the attacker counts as taken. The
// defender's stronghold field is set to 0, so one stronghold is taken only once.
void TakeStrongholdIfThere(const Sides& s) {
    if (!g_areStrongholdsOn) return;
    const std::int32_t stronghold = g_players[s.defender][kStronghold];
    if (!IsTerritoryInPlay(stronghold) || g_territories[stronghold].owner != s.attacker) return;
    g_pendingSound = game_sound::kPlayerOut;
    g_players[s.defender][kStronghold] = 0;
    QueueEventText("Stronghold lost !!");
    if (InCampaign() && g_campaignStep >= 2 && s.defender == g_campaignPlayer)
        g_isCampaignLost = true;
}

// A newly held continent of the mission "Continents": the next in order, one taken before and
// retaken, or one out of order, which fails the mission.
void CheckMissionContinent(const Sides& s, std::int32_t c) {
    // Keeps the progress index within 1..kMaxContinents + 1, so order[g_missionProgress] stays in
    // range.
    g_missionProgress = std::clamp(g_missionProgress, 1, kMaxContinents + 1);
    const auto& order = g_missionOrders[s.attacker];
    // Example: progress 2 and c equal to order[2] moves progress to 3. With 2 continents in play,
    // 3 > 2 ends the game.
    if (g_missionProgress <= kMaxContinents && c == order[g_missionProgress]) {
        ++g_missionProgress;
        if (g_missionProgress > g_continentCount) g_isGameOver = true;
        return;
    }
    // A continent earlier in the order that is taken again is only noted as retaken, not failed.
    for (int k = 1; k < g_missionProgress; ++k) {
        if (order[k] != c) continue;
        g_retakenMissionContinent = c;
        return;
    }
    FailMission();
}

// Recomputes the attacker's continent bonus from scratch. record[c] flags each continent held, and
// a continent whose flag is not 1 yet counts as newly gained. Only for a non-local attacker are
// the gain events appended.
void UpdateAttackerContinents(const Sides& s) {
    PlayerRecord& record = g_players[s.attacker];
    record[player_field::kContinentBonus] = 0;
    // Only the human players have a mission order of their own.
    const bool hasMissionOrder = g_missionKind == mission_kind::kContinents && s.attacker >= 1 &&
                                 s.attacker <= g_humanPlayerCount;
    for (int c = 1; c <= ContinentsInPlay(); ++c) {
        if (!HoldsContinent(s.attacker, c)) {
            record[c] = 0;
            continue;
        }
        if (record[c] != 1) {
            SetBusy();
            if (!s.attackerIsLocal) AppendEvent(event_type::kContinentGained).a = c;
            g_lastGainedContinent = c;
            // Cleared before the mission check, so after it the value names a retake by this gain
            // only.
            g_retakenMissionContinent = 0;
            if (hasMissionOrder) CheckMissionContinent(s, c);
            ClearBusy();
            if (!s.attackerIsLocal) AppendEvent(event_type::kContinentRepaint).a = c;
            ++record[kContinentsTaken];
            record[c] = 1;
        }
        record[player_field::kContinentBonus] += g_continents[c][::kContinentBonus];
    }
}

// Rebuilds the defender's continent flags and bonus. A flagged continent no longer held counts as
// broken by the attacker; it makes an active Avenger defender target the attacker, and it fails a
// local defender's Hold Continents mission.
void UpdateDefenderContinents(const Sides& s) {
    PlayerRecord& record = g_players[s.defender];
    record[player_field::kContinentBonus] = 0;
    for (int c = 1; c <= ContinentsInPlay(); ++c) {
        if (HoldsContinent(s.defender, c)) {
            record[c] = 1;
            record[player_field::kContinentBonus] += g_continents[c][::kContinentBonus];
            continue;
        }
        if (record[c] == 1) {
            ++g_players[s.attacker][kContinentsBroken];
            if (g_arePersonalitiesActive && g_personalities[s.defender] == personality::kAvenger)
                g_avengeTargets[s.defender] = s.attacker;
            if (g_missionKind == mission_kind::kHoldContinents && IsLocalPlayer(s.defender))
                FailMission();
        }
        record[c] = 0;
    }
}

void CheckStalemate(const Sides& s) {
    if (!rules::IsStalemate(g_territories, s.attacker)) return;
    g_isGameOver = true;
    g_isGameWithoutWinner = true;
    LoseCampaignIfInOne();
}

// The last stronghold holder takes the whole board.
void CheckLastStronghold() {
    // Counts players 1..g_playerCount with a stronghold above 0. Exactly one holder ends the game,
    // takes every other territory with its armies, and leaves every other player with 0
    // territories and 0 armies.
    if (!g_areStrongholdsOn) return;
    const std::int32_t players = std::clamp(g_playerCount, 0, kMaxPlayers);
    std::int32_t holders = 0;
    std::int32_t holder = 0;
    for (int p = 1; p <= players; ++p) {
        if (g_players[p][kStronghold] <= 0) continue;
        ++holders;
        holder = p;
    }
    if (holders != 1) return;
    g_isGameOver = true;
    for (int t = 1; t <= TerritoriesInPlay(); ++t) {
        if (g_territories[t].owner == holder) continue;
        g_territories[t].owner = holder;
        ++g_players[holder][kTerritories];
        g_players[holder][kArmies] += g_territories[t].armies;
        // Keeps the drawn copy in step, so the board shows the holder's new territories.
        g_displayedTerritories[t] = g_territories[t];
    }
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (p == holder) continue;
        g_players[p][kTerritories] = 0;
        g_players[p][kArmies] = 0;
    }
}

// The owner of territory 1 when every territory in play shares it, else 0. With no territories in
// play it is 0.
std::int32_t SoleOwner() {
    const std::int32_t owner = TerritoriesInPlay() >= 1 ? g_territories[1].owner : 0;
    for (int t = 2; t <= TerritoriesInPlay(); ++t)
        if (g_territories[t].owner != owner) return 0;
    return owner;
}

// Completion is checked only on the campaign's last step. It is won when the game is over with the
// campaign player owning all, when the campaign player's attack took the whole board, or when it
// ended a mission game. Taking the whole board without a stronghold, with strongholds on, loses
// the campaign.
void CheckCampaignCompletion(const Sides& s) {
    if (!InCampaign()) return;
    const bool holdsAll = SoleOwner() == s.attacker;
    if (g_campaignStep == g_campaignLength) {
        const bool won = (g_isGameOver && SoleOwner() == g_campaignPlayer) ||
                         (holdsAll && s.attacker == g_campaignPlayer) ||
                         (g_missionKind > mission_kind::kConquerAll && g_isGameOver &&
                          s.attacker == g_campaignPlayer);
        if (won) g_isCampaignFinished = true;
    }
    if (holdsAll && g_areStrongholdsOn && g_players[s.attacker][kStronghold] == 0)
        g_isCampaignLost = true;
}

}  // namespace

namespace attack {

bool HasGameEnded(const Sides& s) {
    return SoleOwner() == s.attacker || g_isCampaignLost || g_isMissionFailed || g_isGameOver;
}

}  // namespace attack

// Does nothing unless both territories are in play and owned by players. The count is cut to the
// source's armies minus one, so 5 armies and a request of 10 gives 4.
void rules::ResolveAttack(platform::Platform& platform, std::int32_t from, std::int32_t count,
                          std::int32_t to, char& cardFlag) {
    if (!IsTerritoryInPlay(from) || !IsTerritoryInPlay(to)) return;
    Sides s{from, to, g_territories[from].owner, g_territories[to].owner, false};
    if (!IsPlayer(s.attacker) || !IsPlayer(s.defender)) return;
    s.attackerIsLocal = IsLocalPlayer(s.attacker);
    // No attack takes the source's last army.
    count = std::min(count, g_territories[from].armies - 1);

    // The statistics count before the checks below, so an attack with no armies or on the
    // attacker's own territory still counts as a battle fought and an attack made.
    g_hasAttackedThisTurn = true;
    ++g_players[s.attacker][kBattlesFought];
    ++g_players[s.defender][kBattlesFought];
    ++g_players[s.attacker][kAttacksMade];
    // A count of 0 or below adds nothing to the armies committed.
    g_players[s.attacker][kArmiesCommitted] += std::max(count, 0);
    if (count < 1 || s.attacker == s.defender) {
        ShowBoth(s);
        return;
    }

    const attack::BattleResult result = Fight(platform.random, s, count);
    CountBattle(s, count, result);
    // A failed attack changes no owner, so only the army totals need recounting.
    if (!result.succeeded) {
        g_pendingSound = game_sound::kFailedAttack;
        ShowBoth(s);
        rules::RecountArmies(s.attacker);
        rules::RecountArmies(s.defender);
        return;
    }
    // The order matters. Conquer updates territory counts before elimination and stronghold checks
    // read them, and the continent, stalemate, stronghold and campaign checks all see the new
    // owner. A card is awarded only when the game goes on.
    Conquer(s);
    EliminateIfOut(s);
    TakeStrongholdIfThere(s);
    ShowBoth(s);
    UpdateAttackerContinents(s);
    UpdateDefenderContinents(s);
    CheckStalemate(s);
    CheckLastStronghold();
    CheckCampaignCompletion(s);
    if (attack::HasGameEnded(s)) {
        attack::EndGame(platform.clock, s);
        return;
    }
    attack::AwardCard(platform.random, s, cardFlag);
}
