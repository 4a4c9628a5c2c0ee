// The strategy step: what every player can muster, and a score for every plan of the turn.
#include <algorithm>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/board_changes.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/platform.h"

namespace ai {

namespace {

using namespace player_field;

// Two cards give 5, three give 10, four or five give 15, and any other count gives 0.
std::int32_t CardValue(std::int32_t cards) {
    if (cards == 2) return 5;
    if (cards == 3) return 10;
    if (cards == 4 || cards == 5) return 15;
    return 0;
}

// Field 0 holds the continent bonus, field 1 the card value and field 2 the reinforcements.
// Players without territory keep all zeros and have their bonus cleared. Fields 3 and 4 hold the
// best value any other player has in fields 0 and 1. For example, card values 5, 15 and 10 give
// player 2 the value 10 and the others 15. On a tie for the top, the holder's second-best equals
// the top. Results never go below 0.
void FillEstimates() {
    for (auto& e : g_aiPlayerEstimates) e.fill(0);
    for (int q = 1; q <= Players(); ++q) {
        auto& e = g_aiPlayerEstimates[static_cast<std::size_t>(q)];
        const std::int32_t owned = TerritoriesOf(q);
        if (owned == 0) {
            rules::ClearContinentBonus(q);
            continue;
        }
        e[0] = Record(q)[player_field::kContinentBonus];
        e[1] = CardValue(CardsOf(q));
        e[2] = Reinforcements(owned);
    }
    for (int field = 0; field < 2; ++field) {
        std::int32_t top = 0, second = 0, holder = 0;
        for (int q = 1; q <= Players(); ++q) {
            const std::int32_t v =
                g_aiPlayerEstimates[static_cast<std::size_t>(q)][static_cast<std::size_t>(field)];
            if (v > top) {
                second = top;
                top = v;
                holder = q;
            } else {
                second = std::max(second, v);
            }
        }
        for (int q = 1; q <= Players(); ++q)
            g_aiPlayerEstimates[static_cast<std::size_t>(q)][static_cast<std::size_t>(field + 3)] =
                q == holder ? second : top;
    }
}

// When another player leads, a plan only counts against the leader.
bool LeaderRuleKeeps(std::int32_t victim) {
    const std::int32_t p = Current();
    return g_aiLeader == 0 || g_aiLeader == p || victim == g_aiLeader;
}

// toCome is the armies still to arrive this turn. When continent options are counted, only the
// top-ranked continent is scored, it needs v ≥ 8, and g_aiPlanContinent stays 0.
void ScoreContinentPlan(std::int32_t p, std::int32_t rivalsTop) {
    const std::int32_t toCome = g_aiCardArmies + g_aiArmiesToPlace;
    g_aiPlanContinent = 0;
    const std::int32_t v = toCome - rivalsTop + g_aiContinentRanking[1].value;
    if (g_aiContinentOptionCount > 0) {
        if (v >= 8 && g_aiContinentRanking[1].id != 0) PlanScore(ai_plan::kTakeContinent) = v;
        return;
    }
    std::int32_t best = 7;
    // The scan stops at the first empty id. It skips continents for which ChooseAttackTargets
    // returns 0 and keeps the best value above 7. The strict comparison keeps the higher-ranked
    // continent on ties.
    for (int i = 1; i <= g_aiContinentRankingCount; ++i) {
        const ScoreEntry& entry = g_aiContinentRanking[static_cast<std::size_t>(i)];
        if (entry.id == 0) break;
        g_aiTargetList.fill(0);
        std::int32_t listed = 0;
        // Lists the continent members p does not own, from index 1, up to kTargetListEntries.
        ForEachMember(entry.id, [&](std::int32_t m) {
            if (Owner(m) != p && listed < kTargetListEntries)
                g_aiTargetList[static_cast<std::size_t>(++listed)] = m;
        });
        if (ChooseAttackTargets() == 0) continue;
        const std::int32_t value = entry.value - rivalsTop + toCome;
        if (value <= best) continue;
        best = value;
        g_aiPlanContinent = entry.id;
    }
    const std::int32_t chosen =
        g_aiPlanContinent != 0 ? g_aiPlanContinent : g_aiContinentRanking[1].id;
    // The scan left the list for the last continent it tried, so the list is rebuilt for the
    // chosen continent, or for the top-ranked one when none was chosen.
    g_aiTargetList.fill(0);
    std::int32_t listed = 0;
    ForEachMember(chosen, [&](std::int32_t m) {
        if (Owner(m) != p && listed < kTargetListEntries)
            g_aiTargetList[static_cast<std::size_t>(++listed)] = m;
    });
    if (g_aiPlanContinent != 0) PlanScore(ai_plan::kTakeContinent) = best;
}

// Handles up to min(RivalCount(), 9) rival slots, one block plan each. v is the rival's continent
// bonus, minus the best other bonus and best other card value, plus its own card value and its top
// continent value. Only v > 3 scores.
void ScorePoolPlans(std::int32_t p) {
    for (int k = 1; k <= std::min<std::int32_t>(RivalCount(), 9); ++k) {
        const std::int32_t plan = ai_plan::kBlockRivalPlans[static_cast<std::size_t>(k - 1)];
        const RivalRanking& rival = g_aiRivalContinentRankings[static_cast<std::size_t>(k)];
        const std::int32_t r = rival.player;
        g_aiPoolAmounts[static_cast<std::size_t>(plan)] = 0;
        g_aiPoolTargets[static_cast<std::size_t>(plan)] = 0;
        if (!IsPlayer(r) || r == p) continue;
        const auto& e = g_aiPlayerEstimates[static_cast<std::size_t>(r)];
        const std::int32_t v = e[0] - e[4] - e[3] + e[1] + rival.ranking[1].value;
        std::int32_t score = v > 3 ? v : 0;
        // amount keeps v even when the score is zeroed below.
        std::int32_t amount = score;
        const ThreatenedTerritory threatened =
            FindThreatenedContinentTerritory(rival.ranking[1].id);
        if (!threatened.keep) score = 0;
        if (!LeaderRuleKeeps(r) || g_hasAttackedThisTurn) score = 0;
        // Inside ComputerChooseStrategy, the last two plans here are only scored after this call,
        // so they read as 0 from the reset.
        const bool noAttackPlan = PlanScore(ai_plan::kReinforceThreatenedBorder) <= 0 &&
                                  PlanScore(ai_plan::kTakeContinent) <= 0 &&
                                  PlanScore(ai_plan::kBreakEnemyContinent) <= 0 &&
                                  PlanScore(ai_plan::kRouteIntoRivalContinent) <= 0;
        // Early in a neutral game, blocking player 1 in the first two slots gets a fixed amount of
        // 5 and +10 on the score.
        if (g_hasNeutralArmy && k <= 2 && g_turnsPlayed[static_cast<std::size_t>(p)] < 6 &&
            r == 1 && noAttackPlan) {
            amount = 5;
            score += 10;
        }
        if (threatened.territory == 0) score = 0;
        PlanScore(plan) = score;
        g_aiPoolAmounts[static_cast<std::size_t>(plan)] = amount;
        g_aiPoolTargets[static_cast<std::size_t>(plan)] = threatened.territory;
    }
}

// For example, a total of 60 against a weakest score of 20 passes both tests (40 ≥ 26 and 20 < 30)
// and scores 100. That score is dropped when another player leads and p is no avenger.
void ScoreOpponentPlans(std::int32_t p) {
    const std::int32_t total = TotalArmies(p);
    const bool avenger = IsActiveAvenger(p);
    const std::int32_t s13 = g_aiWeakestOpponentScore;
    if (g_aiWeakestOpponent != 0 && total - s13 >= 26 && s13 < total / 2)
        PlanScore(ai_plan::kAttackWeakestOpponent) = 100;
    if (!avenger && g_aiLeader != 0 && g_aiLeader != p)
        PlanScore(ai_plan::kAttackWeakestOpponent) = 0;
    const std::int32_t s14 = g_aiWeakestNeighbourScore;
    if (g_aiWeakestNeighbourOpponent != 0 && total - s14 > 25 &&
        (avenger || g_aiLeader == 0 || g_aiLeader == p))
        PlanScore(ai_plan::kAttackWeakestNeighbour) = s14 < 20          ? 100
                                                      : s14 < total / 5 ? 50
                                                      : s14 < total / 2 ? 20
                                                                        : 0;
    if (PlanScore(ai_plan::kAttackWeakestOpponent) >= 1)
        PlanScore(ai_plan::kAttackWeakestNeighbour) = 0;
}

// Power is reinforcements plus continent bonus, and an invalid id reads row 0, which stays zero.
// Reads the strength order rated before this call. When the top player is not p and matches the
// others combined, all block plans are cleared. The dominance flag also needs a leader other than
// p and a strictly greater power. For example, 12 against 12 clears the plans but leaves the flag
// at kNo.
void TestDominantLeader(std::int32_t p) {
    const std::int32_t g = g_playerStrengths[1].id;
    auto power = [](std::int32_t q) {
        const auto& e = g_aiPlayerEstimates[static_cast<std::size_t>(IsPlayer(q) ? q : 0)];
        return e[2] + e[0];
    };
    std::int32_t others = 0;
    for (int k = 2; k <= Players(); ++k)
        others += power(g_playerStrengths[static_cast<std::size_t>(k)].id);
    g_isLeaderDominant = kNo;
    if (g == 0 || g == p || power(g) < others) return;
    for (std::int32_t plan : ai_plan::kBlockRivalPlans) PlanScore(plan) = 0;
    if (g_aiLeader != 0 && g_aiLeader != p) g_isLeaderDominant = YesNo(power(g) > others);
}

// The host counts seats up to g_lastNetworkSeat; other seats count up to g_humanPlayerCount. With
// zero humans the result is true.
bool AreAllHumansOut() {
    const std::int32_t humans = g_networkSeat == network_seat::kHost
                                    ? std::clamp(g_lastNetworkSeat, 0, kMaxPlayers)
                                    : std::clamp(g_humanPlayerCount, 0, kMaxPlayers);
    for (int h = 1; h <= humans; ++h)
        if (TerritoriesOf(h) > 0) return false;
    return true;
}

}  // namespace

bool AreHumansOutOrDemo() {
    return g_isDemoRunning || g_gameKind == game_kind::kDemo || AreAllHumansOut();
}

}  // namespace ai

using namespace ai;

// Order matters: estimates come first, then the plans that read rivalsTop, then the leader tests.
// After that, two ratings follow: one without continents to find the strongest player by armies,
// and a final one with continents that leaves the tables as later steps read them.
void ai::ComputerChooseStrategy() {
    const std::int32_t p = Current();
    g_aiPlanScores.fill(0);
    FillEstimates();
    const auto& mine = g_aiPlayerEstimates[static_cast<std::size_t>(p)];
    // rivalsTop is the best other player's continent bonus plus the best other card value.
    const std::int32_t rivalsTop = mine[3] + mine[4];
    const std::int32_t toCome = g_aiCardArmies + g_aiArmiesToPlace;
    if (g_aiThreatList[1].id != 0) {
        // A negative margin, meaning the threat exceeds the rivals' top, turns into a positive
        // defence score unless p has already attacked. The margin keeps its previous value when
        // the threat list is empty.
        g_aiThreatMargin = g_aiThreatList[1].value - rivalsTop;
        PlanScore(ai_plan::kReinforceThreatenedBorder) =
            g_aiThreatMargin < 0 && !g_hasAttackedThisTurn ? -g_aiThreatMargin : 0;
    }
    ScoreContinentPlan(p, rivalsTop);
    if (g_aiContinentRoutePlan.row != 0 && g_aiContinentRoutePlan.margin - rivalsTop > 7)
        PlanScore(ai_plan::kCompleteContinentByRoute) = g_aiContinentRoutePlan.margin - rivalsTop;
    ScorePoolPlans(p);
    ScoreOpponentPlans(p);
    TestDominantLeader(p);
    const std::int32_t first = g_aiTerritoryRanking[1].id;
    if (first != 0) {
        const std::int32_t v = toCome + g_aiTerritoryRanking[1].value;
        PlanScore(ai_plan::kBreakEnemyContinent) = v >= 2 && LeaderRuleKeeps(Owner(first)) ? v : 0;
    }
    RatePlayerStrengths(strength::kWithoutContinents);
    g_aiIsSmallArmy = g_aiIsSmallArmyAlt = kNo;
    const std::int32_t strongest = g_playerStrengths[1].id;
    // With a leader and more than two players left, breaking a continent owned by someone other
    // than the strongest is dropped unless p is the strongest, and the small-army flag is set.
    if (g_playersLeft > 2 && g_aiLeader != 0 && PlanScore(ai_plan::kBreakEnemyContinent) >= 1 &&
        Owner(first) != strongest && p != strongest) {
        PlanScore(ai_plan::kBreakEnemyContinent) = 0;
        g_aiIsSmallArmy = kYes;
    }
    if (g_aiChosenAttackCandidate >= 1 && g_aiChosenAttackCandidate <= g_attackCandidateCount) {
        const RouteCandidate& c =
            g_attackCandidates[static_cast<std::size_t>(g_aiChosenAttackCandidate)];
        if (c.margin > 2) PlanScore(ai_plan::kRouteIntoRivalContinent) = c.margin;
        // The route target is recorded even when the margin of 2 or less leaves the plan unscored.
        g_aiRouteTarget = RouteAt(c.row, c.target);
        if (g_playersLeft > 2 && g_aiLeader != 0 &&
            PlanScore(ai_plan::kRouteIntoRivalContinent) > 0 &&
            Owner(g_aiRouteTarget) != strongest && p != strongest) {
            PlanScore(ai_plan::kRouteIntoRivalContinent) = 0;
            g_aiIsSmallArmy = kYes;
        }
    } else {
        g_aiRouteTarget = 0;
    }
    RatePlayerStrengths(strength::kWithContinents);
    if (g_playersLeft > 2) EvaluateContinentShares();
    // When no humans remain or a demo is running, any territory above 55 armies drops the defence
    // and block plans and clears both flags.
    if (AreHumansOutOrDemo()) {
        bool big = false;
        for (int t = 1; t <= Territories(); ++t) big = big || Armies(t) > 55;
        if (big) {
            PlanScore(ai_plan::kReinforceThreatenedBorder) = 0;
            for (std::int32_t plan : ai_plan::kBlockRivalPlans) PlanScore(plan) = 0;
            g_aiIsSmallArmy = g_aiIsSmallArmyAlt = kNo;
        }
    }
    // Either flag clears the route, weakest-opponent and weakest-neighbour plans and the dominance
    // flag.
    if (IsYes(g_aiIsSmallArmy) || IsYes(g_aiIsSmallArmyAlt)) {
        PlanScore(ai_plan::kCompleteContinentByRoute) = PlanScore(ai_plan::kAttackWeakestOpponent) =
            PlanScore(ai_plan::kAttackWeakestNeighbour) = 0;
        g_isLeaderDominant = kNo;
    }
}
