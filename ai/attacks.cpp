// Computer attack steps: a single target, a pass over a target list, the best single attack on
// the board with its follow-up, and an attack along a planned route.
#include <algorithm>
#include <string>

#include "ai/ai_state.h"
#include "ai/attack_steps.h"
#include "ai/board.h"
#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/route_table.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/board_changes.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/platform.h"

namespace ai {

namespace {

// Under this rule, Help and NeedsHelp aim for a lead of 2 armies, and ComputerAttackTarget asks
// for a lead of 2 instead of 7 before it turns in cards.
bool IsOneForOne() {
    return IsYes(g_isOneForOneRule);
}

// This check runs before every attack. `from` must be the current player's and hold at least
// g_aiMinAttackArmies, and `to` must be in play and belong to someone else.
bool CanAttack(std::int32_t from, std::int32_t to) {
    const std::int32_t p = Current();
    return Owner(from) == p && Owner(to) != p && IsTerritoryInPlay(to) &&
           Armies(from) >= g_aiMinAttackArmies;
}

// The whole pool lands on t and is then emptied, so any later PlaceAllOn in the same turn places
// nothing.
void PlaceAllOn(std::int32_t t) {
    ComputerPlaceArmiesOn(t, g_aiArmiesToPlace);
    g_aiArmiesToPlace = 0;
}

// Attacks and, after a conquest, moves in as after a target attack.
void AttackAndMoveIn(platform::Platform& platform, std::int32_t from, std::int32_t to) {
    // Nothing moves in if the attack failed, the game ended, or `from` has no army beyond the one
    // that must stay.
    if (!Attack(platform, from, to) || g_isGameOver || Armies(from) - 1 <= 0) return;
    // kTargetAttack serves both as the amount mode and as the fallback. If the computed amount
    // clips below 1, ComputerMoveIntoConquered decides the move.
    MoveIntoConquered(from, to,
                      ComputeArmiesToMove(from, to, Armies(from) - 1, conquest_move::kTargetAttack),
                      false, conquest_move::kTargetAttack);
}

// This computes the armies to add to a attackers facing d defenders. Under one-for-one it aims for
// a lead of 2 (a=3, d=4 gives 3). For d of 3 or less it reaches 2d+3 (a=4, d=2 gives 3, making 7).
// Otherwise h grows from 1: a=8, d=6 with a pool of 5 stops at h=2, because the lead reaches 4.
// The first two branches can return 0 or less.
std::int32_t Help(std::int32_t a, std::int32_t d) {
    if (IsOneForOne()) return d - a + 2;
    if (d <= 3) return 2 * d + 3 - a;
    std::int32_t h = 1;
    while (h < g_aiArmiesToPlace && static_cast<double>(a + h) / d < 2.5 && a - d + h < 4) ++h;
    return h;
}

// No help is needed when the attack is already sure (d=1 with a≥5, d=2 with a≥7, d=3 with a≥9) or
// when the odds are at least 2.5. Under one-for-one, a lead of 2 or more is also enough.
bool NeedsHelp(std::int32_t a, std::int32_t d) {
    const bool sure = (d == 1 && a > 4) || (d == 2 && a > 6) || (d == 3 && a > 8);
    if (sure || static_cast<double>(a) / std::max(d, 1) >= 2.5) return false;
    return !IsOneForOne() || a - d < 2;
}

// Options are helped in list order, and current armies are read rather than the listed ones.
// Armies added to a source shared by several options therefore count for the later ones.
void ReinforceOptions() {
    for (int i = 1; i <= g_aiAttackOptionCount; ++i) {
        const AttackOption& o = g_aiAttackOptions[static_cast<std::size_t>(i)];
        const std::int32_t a = Armies(o.from), d = Armies(o.to);
        if (!NeedsHelp(a, d)) continue;
        // TurnInForArmies zeroes g_aiCardArmies, so cards are turned in at most once in this loop.
        if (g_aiCardArmies > 0) TurnInForArmies();
        if (g_aiArmiesToPlace > 0) {
            const std::int32_t h = std::min(Help(a, d), g_aiArmiesToPlace);
            if (h > 0) {
                ComputerPlaceArmiesOn(o.from, h);
                g_aiArmiesToPlace -= h;
            }
        }
        // Once the pool is empty, the remaining options go unhelped. Any armies still left go to
        // the first option's source in ComputerAttackPass.
        if (g_aiArmiesToPlace <= 0) break;
    }
}

struct Route {
    std::int32_t row = 0, start = 0, end = 0, margin = 0;
};

// For kRouteIntoRivalContinent, the candidate's source position becomes the start and its target
// position the end. Any plan not listed here gives an empty route.
Route RouteOfPlan(std::int32_t plan) {
    switch (plan) {
        case ai_plan::kRouteIntoRivalContinent: {
            if (g_aiChosenAttackCandidate < 1 || g_aiChosenAttackCandidate > g_attackCandidateCount)
                return {};
            const RouteCandidate& c =
                g_attackCandidates[static_cast<std::size_t>(g_aiChosenAttackCandidate)];
            return {c.row, c.source, c.target, c.margin};
        }
        case ai_plan::kCompleteContinentByRoute:
            return {g_aiContinentRoutePlan.row, g_aiContinentRoutePlan.start,
                    g_aiContinentRoutePlan.end, g_aiContinentRoutePlan.margin};
        case ai_plan::kRouteThroughLeader:
            return {g_aiLeaderRoutePlan.row, g_aiLeaderRoutePlan.start, g_aiLeaderRoutePlan.end,
                    g_aiLeaderRoutePlan.margin};
        case ai_plan::kRouteToStronghold:
            return {g_aiStrongholdRoutePlan.row, g_aiStrongholdRoutePlan.start,
                    g_aiStrongholdRoutePlan.end, g_aiStrongholdRoutePlan.margin};
        default:
            return {};
    }
}

enum class RouteMove { kSingleStep, kHoldBack, kAll };

// By default all but one army moves. In kHoldBack, the first conquest moves a third of the movable
// armies when a≤20 (a=16 moves 5), leaves 21 behind when a≤151 (a=51 moves 30), and otherwise
// leaves 76 (a=201 moves 125). On World rules, the leader route caps the move at 15 and the
// stronghold route always moves all but one.
std::int32_t RouteMoveAmount(RouteMove mode, bool firstConquest, std::int32_t from,
                             std::int32_t to) {
    const std::int32_t a = Armies(from);
    std::int32_t n = a - 1;
    if (mode == RouteMove::kSingleStep)
        n = ComputeArmiesToMove(from, to, a - 1, conquest_move::kRouteStep);
    if (mode == RouteMove::kHoldBack && firstConquest)
        n = a - 1 < 20 ? (a - 1) / 3 : a - 1 < 151 ? a - 21 : a - 76;
    if (PlaysWorldRules()) {
        if (g_aiPlan == ai_plan::kRouteThroughLeader) n = std::min(n, 15);
        if (g_aiPlan == ai_plan::kRouteToStronghold) n = a - 1;
    }
    return n;
}

}  // namespace

// The answer depends only on ownership after the attack, so any result other than a conquest
// returns false.
bool Attack(platform::Platform& platform, std::int32_t from, std::int32_t to, bool trailingBlank) {
    SetBusy();
    QueueTerritoryUpdate(from);
    QueueTerritoryUpdate(to);
    ClearBusy();
    QueueEventText(ActingName() + (trailingBlank ? " is attacking. " : " is attacking."));
    // The attack is made with every army on `from` except one.
    rules::ResolveAttack(platform, from, Armies(from) - 1, to, g_hasEarnedCardThisTurn);
    return Owner(to) == Current();
}

void MoveIntoConquered(std::int32_t from, std::int32_t to, std::int32_t n, bool trailingBlank,
                       std::int32_t fallbackMode) {
    // Armies move only when both territories belong to the current player, that is, only after a
    // conquest.
    if (Owner(from) != Current() || Owner(to) != Current()) return;
    // An n above what `from` can spare is clipped: n=10 with 6 armies on `from` moves 5.
    n = std::min(n, Armies(from) - 1);
    if (n < 1) {
        // A fallback mode of 0 or more passes the choice of amount to ComputerMoveIntoConquered.
        // With kNoFallback, nothing moves.
        if (fallbackMode >= 0) ComputerMoveIntoConquered(from, to, fallbackMode);
        return;
    }
    const std::string blank = trailingBlank ? " " : "";
    QueueEventText(ActingName() + " moves " + std::to_string(n) +
                   (n == 1 ? " army into the territory." : " armies into the territory.") + blank);
    rules::MoveArmies(Current(), from, to, n);
    QueueTerritoryUpdate(from);
    QueueTerritoryUpdate(to);
}

// The cards are gone once turned in, so their offer ends with them.
void TurnInForArmies() {
    TurnInCards();
    QueueCardsEvent();
    // With the card armies at 0, every later `g_aiCardArmies > 0` check this turn skips the
    // turn-in.
    g_aiCardArmies = 0;
}

void AttackWithEverything(platform::Platform& platform, std::int32_t from, std::int32_t to) {
    if (!CanAttack(from, to)) return;
    // The whole pool is placed on `from` before the attack, so every army joins it.
    PlaceAllOn(from);
    if (!Attack(platform, from, to, true) || g_isGameOver) return;
    const std::int32_t n =
        ComputeArmiesToMove(from, to, Armies(from) - 1, conquest_move::kBestAttack);
    MoveIntoConquered(from, to, n, true, conquest_move::kBestAttack);
}

}  // namespace ai

using namespace ai;

// The run counter goes up before entry is checked, so every call is counted. entry indexes
// g_aiTerritoryRanking.
void ai::ComputerAttackTarget(platform::Platform& platform, std::int32_t entry) {
    ++g_aiTargetAttackRuns;
    if (entry < 1 || entry > kThreatEntries) return;
    const std::int32_t p = Current();
    const std::int32_t target = g_aiTerritoryRanking[static_cast<std::size_t>(entry)].id;
    if (!IsTerritoryInPlay(target)) return;
    std::int32_t source = 0;
    ForEachNeighbour(target, [&](std::int32_t n, int) {
        // The comparison is strict, so the first of several equally strong own neighbours becomes
        // the source.
        if (Owner(n) == p && Armies(n) > Armies(source)) source = n;
    });
    if (source == 0) return;
    // Cards are turned in when the source leads by less than this. Example: a source of 10 against
    // a target of 5 leads by 5, which is below 7.
    const std::int32_t lead = IsOneForOne() ? 2 : 7;
    if (Armies(source) - Armies(target) < lead && g_aiCardArmies > 0) TurnInForArmies();
    PlaceAllOn(source);
    // While the leader is dominant, a source of 4 armies or fewer does not attack.
    const bool strongEnough = Armies(source) > 4 || !IsYes(g_isLeaderDominant);
    if (CanAttack(source, target) && strongEnough) {
        AttackAndMoveIn(platform, source, target);
        if (IsYes(g_isLeaderDominant)) g_aiCardArmies = 0;
    }
    if (Owner(target) == p || g_isGameOver) return;
    // A follow-up runs only while the target is still an enemy's and the player has at least two
    // neighbours of it. Each other neighbour with more than 2 armies then attacks in turn, until
    // the target falls or the game ends.
    std::int32_t own = 0;
    ForEachNeighbour(target, [&](std::int32_t n, int) { own += Owner(n) == p ? 1 : 0; });
    if (own <= 1) return;
    ForEachNeighbour(target, [&](std::int32_t n, int) {
        if (n == source || Owner(n) != p || Armies(n) <= 2 || Owner(target) == p || g_isGameOver)
            return;
        if (CanAttack(n, target)) AttackAndMoveIn(platform, n, target);
    });
}

void ai::ComputerAttackPass(platform::Platform& platform) {
    if (ChooseAttackTargets() == 0) {
        // A value of 1 marks the pass as finished when no option survives the listing.
        g_aiAttackPassDone = 1;
        return;
    }
    ReinforceOptions();
    PlaceAllOn(g_aiAttackOptions[1].from);
    const std::int32_t count = g_aiAttackOptionCount;
    // The loop works on a copy taken before any attack, so rewrites of the global table during the
    // attacks do not change which options are tried.
    const auto options = g_aiAttackOptions;
    for (int i = 1; i <= count && !g_isGameOver; ++i) {
        const AttackOption& o = options[static_cast<std::size_t>(i)];
        // The check is repeated because an earlier option may have taken this target (a target can
        // be listed once for each neighbour) or drained this source.
        if (!CanAttack(o.from, o.to)) continue;
        if (!Attack(platform, o.from, o.to) || g_isGameOver || Armies(o.from) - 1 <= 0) continue;
        MoveIntoConquered(
            o.from, o.to,
            ComputeArmiesToMove(o.from, o.to, Armies(o.from) - 1, conquest_move::kAttackPass), true,
            conquest_move::kAttackPass);
    }
}

void ai::ComputerAttackAndAdvance(platform::Platform& platform) {
    const std::int32_t p = Current();
    g_aiQuotaThreshold = QuotaThreshold();
    {
        // The braces end weighed's lifetime once the listing is done; the attack below runs after
        // it.
        WeighedArmies weighed(g_isTroopExperienceOn);
        const std::int32_t strongest = g_playerStrengths[1].id;
        // The top continent is searched first when the strongest player's quota estimate is below
        // the threshold, or when the current player is the strongest.
        const bool continentFirst =
            g_aiPlayerEstimates[static_cast<std::size_t>(strongest)][2] < g_aiQuotaThreshold ||
            strongest == p;
        const std::int32_t firstSearch =
            continentFirst ? candidate_search::kIntoTopContinent : candidate_search::kPickOffLeader;
        const std::int32_t secondSearch =
            continentFirst ? candidate_search::kPickOffLeader : candidate_search::kIntoTopContinent;
        ListAttackCandidates(firstSearch);
        // Each listing replaces the previous one, so the option attacked comes from the last
        // listing that ran.
        if (g_aiBestOddsRatio <= 1.5) ListAttackCandidates(secondSearch);
        if (IsYes(g_aiIsSmallArmy) && IsNo(g_aiIsSmallArmyAlt)) {
            ListAttackCandidates(candidate_search::kIntoTopContinent);
            // Setting a ratio of exactly 1.5 to 0 lets the check below (< 1.5) run the big-army
            // search as well.
            if (g_aiBestOddsRatio <= 1.5) g_aiBestOddsRatio = 0;
        }
        if (g_aiBestOddsRatio < 1.5 || g_aiBestAttackOption == 0)
            ListAttackCandidates(candidate_search::kFromBigArmies);
    }
    if (g_aiBestOddsRatio <= 1.5 || g_aiBestAttackOption == 0) return;
    const AttackOption o = g_aiAttackOptions[static_cast<std::size_t>(g_aiBestAttackOption)];
    // Outside a demo, the attack must leave more than 24 of the player's armies: a total of 30
    // against 5 defenders gives 25, which is enough.
    const bool worth = g_isDemoRunning || TotalArmies(p) - Armies(o.to) > 24;
    if (!CanAttack(o.from, o.to) || !worth) return;
    PlaceAllOn(o.from);
    if (Attack(platform, o.from, o.to) && !g_isGameOver && Armies(o.from) - 1 > 0)
        MoveIntoConquered(
            o.from, o.to,
            ComputeArmiesToMove(o.from, o.to, Armies(o.from) - 1, conquest_move::kBestAttack), true,
            conquest_move::kBestAttack);
    if (g_isGameOver) return;
    RankEnemyContinentBorders();
    const std::int32_t first = g_aiTerritoryRanking[1].id;
    const std::int32_t v = g_aiCardArmies + g_aiTerritoryRanking[1].value + g_aiArmiesToPlace;
    // The plan score is the card armies plus the top border's ranking value plus the pool, kept
    // only when above 2. Example: 0 + 2 + 1 = 3.
    g_aiPlanScores[ai_plan::kBreakEnemyContinent] = first != 0 && v > 2 ? v : 0;
    // The border is attacked only when there is no leader, the player is the leader, or the border
    // belongs to the leader. Otherwise the plan's score is cleared.
    if (g_aiLeader == 0 || g_aiLeader == p || Owner(first) == g_aiLeader) {
        if (g_aiPlanScores[ai_plan::kBreakEnemyContinent] > 2 && IsNo(g_aiIsSmallArmy))
            ComputerAttackTarget(platform, 1);
    } else {
        g_aiPlanScores[ai_plan::kBreakEnemyContinent] = 0;
    }
}

void ai::ComputerAttackAndMove(platform::Platform& platform) {
    const Route route = RouteOfPlan(g_aiPlan);
    if (route.row == 0 || route.start == route.end) return;
    const std::int32_t p = Current();
    const std::int32_t startTerritory = RouteAt(route.row, route.start);
    if (Owner(startTerritory) != p) return;
    // Single-step routes use kSingleStep. Longer routes hold armies back when the margin exceeds
    // 26 and the start territory lies in a continent the player holds or is a single-entry border.
    const bool single = std::abs(route.start - route.end) == 1;
    RouteMove mode = RouteMove::kAll;
    if (single)
        mode = RouteMove::kSingleStep;
    else if (route.margin > 26 &&
             (Holds(p, ContinentOf(startTerritory)) || IsSingleEntryBorder(startTerritory)))
        mode = RouteMove::kHoldBack;
    // Cards are turned in when the margin without them is below 7 for a single step, or 27
    // otherwise. Example: a margin of 30 with 6 card armies gives 24, which is below 27.
    if (g_aiCardArmies > 0 && route.margin - g_aiCardArmies < (single ? 7 : 27)) TurnInForArmies();
    PlaceAllOn(startTerritory);
    const int step = route.end > route.start ? 1 : -1;
    bool first = true;
    // The walk goes from start toward end. It skips territories the player already owns and stops
    // at the first lost or weak `from`, failed attack, or end of the game.
    for (int k = route.start; k != route.end && !g_isGameOver; k += step) {
        const std::int32_t from = RouteAt(route.row, k), to = RouteAt(route.row, k + step);
        if (Owner(from) != p || Armies(from) < 2) break;
        if (Owner(to) == p) continue;
        if (Armies(from) < g_aiMinAttackArmies || !Attack(platform, from, to)) break;
        if (g_isGameOver || Armies(from) - 1 <= 0) break;
        // Since `first` is cleared only after a conquest, the hold-back applies to the first
        // territory actually taken.
        MoveIntoConquered(from, to, RouteMoveAmount(mode, first, from, to), true,
                          conquest_move::kNoFallback);
        first = false;
    }
}
