// One planning cycle of a computer turn: evaluate, filter and choose a plan, the stronghold and
// re-selection rules, the dominant leader, and the plan carried out.
#include <algorithm>

#include "ai/ai_state.h"
#include "ai/attack_steps.h"
#include "ai/board.h"
#include "ai/computer_player.h"
#include "ai/evaluation.h"
#include "ai/planning.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/board_changes.h"
#include "core/rules/deal.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "platform/platform.h"

namespace ai {

namespace {

using namespace player_field;

// The block-rival plans are the ones Dispatch carries out by placing from the pools.
bool IsPoolPlan(std::int32_t plan) {
    return std::ranges::find(ai_plan::kBlockRivalPlans, plan) != ai_plan::kBlockRivalPlans.end();
}

void ClearPoolPlans() {
    for (std::int32_t plan : ai_plan::kBlockRivalPlans) PlanScore(plan) = 0;
}

// The hands, the deck and the computer's card selection, put back when the estimate is done.
class CardContext {
  public:
    // Copies the ten values listed in Targets. The destructor writes them back, so an estimate
    // made inside the object's scope, such as a rival's card turn-in, leaves them as they were.
    CardContext() {
        for (std::size_t k = 0; k < values_.size(); ++k) values_[k] = *Targets()[k];
    }
    ~CardContext() {
        for (std::size_t k = 0; k < values_.size(); ++k) *Targets()[k] = values_[k];
    }
    CardContext(const CardContext&) = delete;
    CardContext& operator=(const CardContext&) = delete;

  private:
    // The constructor and the destructor both index this list by position, so a new entry must
    // also change the size 10 in values_.
    static std::array<std::int32_t*, 10> Targets() {
        return {&g_aiArtilleryCards, &g_aiInfantryCards,   &g_aiCavalryCards, &g_aiWildCards,
                &g_aiCardTotal,      &g_aiArmiesToPlace,   &g_aiCardArmies,   &g_cardSetArmies,
                &g_turnInArmies,     &g_cardsSelectedCount};
    }
    rules::CardsPutBack cards_;
    std::array<std::int32_t, 10> values_{};
};

// Path searches from the current player's strong territories towards a stronghold; the routes
// they learn are what PlanRouteMoves then walks.
void SearchTowards(std::int32_t stronghold, std::int32_t except) {
    // Starts are only the player's own territories other than `except`, with more than 4 armies
    // and more than the stronghold holds. For example, against a stronghold with 6 armies, a
    // territory with 5 is skipped.
    const std::int32_t me = Current();
    // One backward measure from the stronghold serves every start.
    SharedBounds bounds;
    for (int t = 1; t <= Territories(); ++t) {
        if (Owner(t) != me || t == except || Armies(t) <= 4 || Armies(t) <= Armies(stronghold))
            continue;
        // The small-source mark is set only for the length of one search, then cleared.
        g_aiSmallSourceMark = Armies(t) < kSmallSource;
        if (HasEnemyArmiesNext(t))
            FindAttackPath(t, stronghold, chain_choice::kMostArmiesLeft, &bounds);
        g_aiSmallSourceMark = false;
    }
}

// True when a stronghold route plan exists (row not 0) and its end cell is t.
bool RouteReaches(std::int32_t t) {
    return g_aiStrongholdRoutePlan.row != 0 && t != 0 &&
           RouteAt(g_aiStrongholdRoutePlan.row, g_aiStrongholdRoutePlan.end) == t;
}

// For each living rival, in turn, this acts as that rival. It lets the rival decide a card turn-in
// (only if no attack has been made this turn), searches towards p's stronghold from the rival's
// territories other than its own stronghold, and plans route moves. Danger means the chosen route
// ends at s.
bool IsDangerFromRoute(std::int32_t p, std::int32_t s) {
    for (int q = 1; q <= Players(); ++q) {
        if (q == p || TotalArmies(q) < 1) continue;
        bool danger = false;
        {
            CardContext cards;
            rules::ActingAs rival(q);
            if (!g_hasAttackedThisTurn) ComputerDecideCardTurnIn();
            SearchTowards(s, Stronghold(q));
            PlanRouteMoves();
            danger = RouteReaches(s);
        }
        // This runs after CardContext has put the values back, for every rival checked, before any
        // early return.
        if (g_hasAttackedThisTurn) g_aiArmiesToPlace = g_aiCardArmies = g_turnInArmies = 0;
        if (danger) return true;
    }
    return false;
}

// Checked in this order: a rival route reaching the stronghold, then a margin under 5 over the
// largest enemy neighbour, each choosing the guard plan and returning. Otherwise the route and
// strike plans below are tried. For example, a stronghold with 12 next to an enemy 8 gives 4 < 5,
// so the guard plan is chosen.
void ApplyStrongholdRules(std::int32_t p) {
    const std::int32_t s = Stronghold(p);
    if (!g_areStrongholdsOn || Owner(s) != p) return;
    WeighedArmies weighed(g_isTroopExperienceOn);
    if (IsDangerFromRoute(p, s)) {
        g_aiPlan = ai_plan::kGuardStronghold;
        return;
    }
    std::int32_t largest = 0;
    ForEachNeighbour(s, [&](std::int32_t n, int) {
        if (Owner(n) != p) largest = std::max(largest, Armies(n));
    });
    if (Armies(s) - largest < 5) {
        g_aiPlan = ai_plan::kGuardStronghold;
        return;
    }
    // Own routes are searched towards every living rival's stronghold that the rival still holds,
    // never starting from p's own stronghold.
    for (int q = 1; q <= Players(); ++q) {
        const std::int32_t theirs = Stronghold(q);
        if (q != p && TotalArmies(q) >= 1 && Owner(theirs) == q) SearchTowards(theirs, s);
    }
    PlanRouteMoves();
    // The route plan is taken when there is no leader, p is the leader, or the route ends at the
    // leader's stronghold.
    if (g_aiStrongholdRoutePlan.row != 0 &&
        (g_aiLeader == 0 || g_aiLeader == p || RouteReaches(Stronghold(g_aiLeader))))
        g_aiPlan = ai_plan::kRouteToStronghold;
    // Any own territory with more than 2 armies next to a rival's stronghold that has fewer armies
    // sets up a strike. Later matches overwrite earlier ones, so the last one in territory and
    // neighbour order wins. While another player leads, only the leader's stronghold counts. The
    // strike also cancels leader dominance, so AttackDominantLeader returns at once.
    for (int t = 1; t <= Territories(); ++t) {
        if (Owner(t) != p || Armies(t) <= 2) continue;
        ForEachNeighbour(t, [&](std::int32_t n, int) {
            const std::int32_t owner = Owner(n);
            if (owner == p || Stronghold(owner) != n || Armies(n) >= Armies(t)) return;
            if (g_aiLeader != 0 && g_aiLeader != p && owner != g_aiLeader) return;
            g_aiPlan = ai_plan::kStrikeStronghold;
            g_aiTargetTerritory = n;
            g_aiStrongholdAttackFrom = t;
            g_isLeaderDominant = kNo;
        });
    }
}

bool HasEnemyNext(std::int32_t t) {
    return IsTerritoryInPlay(t) && HasEnemyNeighbour(t);
}

// t1 is the top threat, t4 the top-ranked territory, t9 the route target and c the top-ranked
// continent. The rules below run in order, and a later rule can undo an earlier one.
void Reselect() {
    const std::int32_t t1 = g_aiThreatList[1].id, t4 = g_aiTerritoryRanking[1].id;
    const std::int32_t t9 = g_aiRouteTarget, c = g_aiContinentRanking[1].id;
    std::int32_t& plan = g_aiPlan;
    // Taking a continent with none ranked falls back to breaking one or to a route into a rival
    // continent. When both qualify, the route wins because it is checked last.
    if (plan == ai_plan::kTakeContinent && c == 0) {
        if (PlanScore(ai_plan::kBreakEnemyContinent) > 2 && ContinentOf(t4) != 0)
            plan = ai_plan::kBreakEnemyContinent;
        if (PlanScore(ai_plan::kRouteIntoRivalContinent) > 2 && ContinentOf(t9) != 0)
            plan = ai_plan::kRouteIntoRivalContinent;
    }
    // Breaking or routing goes back to taking the continent when c's bonus is at least as large as
    // the other continent's bonus.
    if ((plan == ai_plan::kBreakEnemyContinent || plan == ai_plan::kRouteIntoRivalContinent) &&
        PlanScore(ai_plan::kTakeContinent) > 0) {
        if (PlanScore(ai_plan::kBreakEnemyContinent) > 2 && Bonus(c) >= Bonus(ContinentOf(t4)))
            plan = ai_plan::kTakeContinent;
        if (PlanScore(ai_plan::kRouteIntoRivalContinent) > 2 && Bonus(c) >= Bonus(ContinentOf(t9)))
            plan = ai_plan::kTakeContinent;
    }
    // Continent plans give way to reinforcing t1 when it has an enemy neighbour and fewer than 20
    // armies. The threat check stays kYes unless t1 has no enemy next to it.
    if ((plan == ai_plan::kTakeContinent || plan == ai_plan::kBreakEnemyContinent ||
         plan == ai_plan::kCompleteContinentByRoute || plan == ai_plan::kRouteIntoRivalContinent) &&
        PlanScore(ai_plan::kReinforceThreatenedBorder) > 0) {
        g_aiThreatCheck = kYes;
        g_aiTargetTerritory = t1;
        if (HasEnemyNext(t1) && Armies(t1) < 20) plan = ai_plan::kReinforceThreatenedBorder;
        if (!HasEnemyNext(t1)) g_aiThreatCheck = kNo;
    }
    // Reinforcement in turn gives way to breaking when t4's continent bonus is at least as large
    // as t1's.
    if (plan == ai_plan::kReinforceThreatenedBorder &&
        PlanScore(ai_plan::kBreakEnemyContinent) > 2 &&
        Bonus(ContinentOf(t4)) >= Bonus(ContinentOf(t1)))
        plan = ai_plan::kBreakEnemyContinent;
    // A pool plan is replaced by the last of these that qualifies, so the precedence runs:
    // reinforcement, then completing by route, taking, the route into a rival continent, and
    // finally breaking. Breaking needs a score above 1; the rival route needs a score above 2.
    if (IsPoolPlan(plan)) {
        if (PlanScore(ai_plan::kBreakEnemyContinent) > 1) plan = ai_plan::kBreakEnemyContinent;
        if (PlanScore(ai_plan::kRouteIntoRivalContinent) > 2 && ContinentOf(t9) != 0)
            plan = ai_plan::kRouteIntoRivalContinent;
        if (PlanScore(ai_plan::kTakeContinent) >= 1) plan = ai_plan::kTakeContinent;
        if (PlanScore(ai_plan::kCompleteContinentByRoute) >= 1)
            plan = ai_plan::kCompleteContinentByRoute;
        if (PlanScore(ai_plan::kReinforceThreatenedBorder) >= 1 && ContinentOf(t1) != 0 &&
            HasEnemyNext(t1)) {
            plan = ai_plan::kReinforceThreatenedBorder;
            g_aiTargetTerritory = t1;
        }
    }
}

// Any continent plan with a score of at least 1 cancels the dominance instead of attacking. So
// does attacking the same leader again within 4 turns: attacked on turn 10, turn 13 gives 3 < 4
// and is skipped, while turn 14 attacks.
void AttackDominantLeader(platform::Platform& platform, std::int32_t p) {
    if (!IsYes(g_isLeaderDominant) || g_aiPlan == ai_plan::kRouteToStronghold) return;
    const bool attackPlans = PlanScore(ai_plan::kTakeContinent) >= 1 ||
                             PlanScore(ai_plan::kBreakEnemyContinent) >= 1 ||
                             PlanScore(ai_plan::kCompleteContinentByRoute) >= 1 ||
                             PlanScore(ai_plan::kRouteIntoRivalContinent) >= 1;
    if (attackPlans) {
        g_isLeaderDominant = kNo;
        return;
    }
    const std::int32_t leader = g_aiLeader;
    LastTarget& last = g_aiLastTargets[static_cast<std::size_t>(p)];
    const std::int32_t turns = g_turnsPlayed[static_cast<std::size_t>(p)];
    if (last.victim == leader && turns - last.turn < 4) {
        g_isLeaderDominant = kNo;
        return;
    }
    // The victim and turn are recorded first. The plan becomes kNone, so Dispatch does nothing
    // after these attacks.
    last = {leader, turns};
    g_aiPlan = ai_plan::kNone;
    // Ranked targets are limited to the border total, clamped to 0..kThreatEntries. Strengths are
    // rated again after each attack because the board has changed.
    const std::int32_t limit = std::clamp(g_borderTerritoryTotal, 0, kThreatEntries);
    for (int k = 1;
         k <= limit && g_aiTerritoryRanking[static_cast<std::size_t>(k)].id != 0 && !g_isGameOver;
         ++k) {
        if (Owner(g_aiTerritoryRanking[static_cast<std::size_t>(k)].id) != leader) continue;
        ComputerAttackTarget(platform, k);
        RatePlayerStrengths(strength::kWithContinents);
    }
    // Unless p is the strongest, p attacks the strongest player from each own territory other than
    // its stronghold that has at least 4 armies. The owner and army checks are repeated per
    // neighbour because an earlier attack from t may have changed them.
    const std::int32_t strongest = g_playerStrengths[1].id;
    if (strongest == p) return;
    for (int t = 1; t <= Territories() && !g_isGameOver; ++t) {
        if (Owner(t) != p || t == Stronghold(p) || Armies(t) < 4) continue;
        ForEachNeighbour(t, [&](std::int32_t n, int) {
            if (g_isGameOver || Owner(t) != p || Armies(t) < 4 || Owner(n) != strongest) return;
            AttackWithEverything(platform, t, n);
            RatePlayerStrengths(strength::kWithContinents);
        });
    }
}

// The opponent's territories, in territory order, are the target list of the pass.
void AttackOpponent(platform::Platform& platform, std::int32_t opponent, bool weakestNeighbour) {
    // The target list is saved and put back afterwards. It is filled from entry 1, leaving entry 0
    // unused, with up to g_maxContinentSize territories, clamped to kTargetListEntries.
    const auto saved = g_aiTargetList;
    g_aiTargetList.fill(0);
    const int limit = std::clamp(g_maxContinentSize, 0, kTargetListEntries);
    std::int32_t listed = 0;
    for (int t = 1; t <= Territories() && listed < limit; ++t)
        if (Owner(t) == opponent) g_aiTargetList[static_cast<std::size_t>(++listed)] = t;
    if (weakestNeighbour) g_aiAttackPassPlan = ai_plan::kAttackWeakestNeighbour;
    ComputerAttackPass(platform);
    g_aiAttackPassPlan = ai_plan::kNone;
    g_aiTargetList = saved;
}

// If the stronghold is lost, the target becomes 0 and ComputerPlaceArmiesOn picks a territory
// through OwnPlacementTarget. Setting placement done makes the cycle end with kToMoves.
void PlaceAllOnStronghold(std::int32_t p) {
    const std::int32_t s = Stronghold(p);
    g_aiTargetTerritory = Owner(s) == p ? s : 0;
    ComputerPlaceArmiesOn(g_aiTargetTerritory, g_aiArmiesToPlace);
    g_aiArmiesToPlace = 0;
    ComputerPlaceTerritoryArmies();
    g_aiPlacementDone = true;
}

// Attacks only while `from` is still owned, `to` is not, and `from` has at least 2 armies. After a
// won attack, at most Armies(from) - 1 are offered to ComputeArmiesToMove.
void StrikeStronghold(platform::Platform& platform) {
    const std::int32_t from = g_aiStrongholdAttackFrom, to = g_aiTargetTerritory;
    if (Owner(from) != Current() || Owner(to) == Current() || Armies(from) < 2) return;
    if (!Attack(platform, from, to) || g_isGameOver || Armies(from) - 1 <= 0) return;
    MoveIntoConquered(from, to,
                      ComputeArmiesToMove(from, to, Armies(from) - 1, conquest_move::kTargetAttack),
                      false, conquest_move::kNoFallback);
}

// Pool plans read their target and amount from arrays indexed by the plan id.
void Dispatch(platform::Platform& platform, std::int32_t p, std::int32_t plan) {
    if (IsPoolPlan(plan)) {
        g_aiTargetTerritory = g_aiPoolTargets[static_cast<std::size_t>(plan)];
        ComputerPlaceFromPool(g_aiPoolAmounts[static_cast<std::size_t>(plan)]);
        return;
    }
    switch (plan) {
        case ai_plan::kReinforceThreatenedBorder:
            return ComputerPlacementStep();
        case ai_plan::kTakeContinent:
            return ComputerAttackPass(platform);
        case ai_plan::kBreakEnemyContinent:
            return ComputerAttackTarget(platform, 1);
        case ai_plan::kCompleteContinentByRoute:
        case ai_plan::kRouteIntoRivalContinent:
        case ai_plan::kRouteToStronghold:
            return ComputerAttackAndMove(platform);
        case ai_plan::kAttackWeakestOpponent:
            return AttackOpponent(platform, g_aiWeakestOpponent, false);
        case ai_plan::kAttackWeakestNeighbour:
            return AttackOpponent(platform, g_aiWeakestNeighbourOpponent, true);
        case ai_plan::kGuardStronghold:
            return PlaceAllOnStronghold(p);
        case ai_plan::kStrikeStronghold:
            return StrikeStronghold(platform);
        default:
            return;
    }
}

void Evaluate() {
    // The army weighting stays in force for the whole evaluation. Strengths are rated first
    // because later steps, such as PlanBestAttack choosing a rival, read g_playerStrengths.
    WeighedArmies weighed(g_isTroopExperienceOn);
    RatePlayerStrengths(strength::kWithContinents);
    ComputerReinforceContinentBorders();
    RankContinentsForAllPlayers();
    PlanBestAttack(ai_plan::kCompleteContinentByRoute);
    RankEnemyContinentBorders();
    PlanBestAttack(ai_plan::kRouteIntoRivalContinent);
    PickWeakestOpponent();
    PickWeakestNeighbourOpponent();
    ComputerChooseStrategy();
}

// Normal level: a player down to two territories with a big army puts everything on one.
bool GatherOnTwoTerritories(std::int32_t p) {
    // All four conditions are needed: normal level, exactly 2 territories, at least 26 armies and
    // at least 4 players left. The pool goes to the first own territory with fewer than 10 armies;
    // when both have 10 or more, nothing happens and the cycle goes on.
    if (!g_isNormalLevel || TerritoriesOf(p) != 2 || TotalArmies(p) < 26 || g_playersLeft < 4)
        return false;
    std::int32_t target = 0;
    for (int t = 1; t <= Territories() && target == 0; ++t)
        if (Owner(t) == p && Armies(t) < 10) target = t;
    if (target == 0) return false;
    g_aiTargetTerritory = target;
    ComputerPlaceArmiesOn(target, g_aiArmiesToPlace);
    g_aiArmiesToPlace = 0;
    ComputerPlaceTerritoryArmies();
    return true;
}

// Integer division: a strongest player with 15 territories gives 5 and qualifies, while 14 gives 4
// and does not.
bool IsWorldRouteAttackDue(std::int32_t p) {
    const std::int32_t strongest = g_playerStrengths[1].id;
    return PlaysWorldRules() && g_arePersonalitiesActive &&
           g_personalities[static_cast<std::size_t>(p)] != personality::kDefensive &&
           strongest != p && TerritoriesOf(strongest) / 3 >= 5;
}

}  // namespace

// The level filter comes before the two-territory gathering. Pool plans are cleared before the
// choice when strongholds are on. The stronghold rules, re-selection and the leader attack can
// each replace the chosen plan, in that order.
CycleEnd RunPlanningCycle(platform::Platform& platform) {
    const std::int32_t p = Current();
    ++g_aiPlanCycle;
    g_aiAttackPassPlan = ai_plan::kNone;
    g_areMissilesEnabled = false;
    Evaluate();
    ApplyLevelFilter(p);
    if (GatherOnTwoTerritories(p)) return CycleEnd::kToMoves;
    ApplyPersonality(platform, p);
    if (g_areStrongholdsOn) ClearPoolPlans();
    ChoosePlan();
    ApplyStrongholdRules(p);
    Reselect();
    AttackDominantLeader(platform, p);
    // The plan is captured before Dispatch, so the end check below uses it even if carrying it out
    // changes g_aiPlan.
    const std::int32_t plan = g_aiPlan;
    if (!g_isGameOver) Dispatch(platform, p, plan);
    if (g_isGameOver) return CycleEnd::kTurnOver;
    if (!g_aiPlacementDone) {
        // After an attack, card armies are cleared and strengths rated again before the route
        // attack through the leader is tried.
        if (g_hasAttackedThisTurn) {
            g_aiCardArmies = 0;
            RatePlayerStrengths(strength::kWithContinents);
        }
        if (IsWorldRouteAttackDue(p)) {
            PlanRouteAttacks();
            if (g_aiLeaderRoutePlan.row != 0) {
                g_aiPlan = ai_plan::kRouteThroughLeader;
                ComputerAttackAndMove(platform);
            }
        }
        if (g_isGameOver) return CycleEnd::kTurnOver;
    }
    g_aiCardArmies = 0;
    if (g_aiPlacementDone) return CycleEnd::kToMoves;
    // The loop ends with no plan, after 3 placement steps, 4 pool placements, a finished attack
    // pass, or more than 3 target attacks.
    const bool ends = plan == ai_plan::kNone || g_aiPlacementStepRuns >= 3 ||
                      g_aiPoolPlacementRuns >= 4 || g_aiAttackPassDone != 0 ||
                      g_aiTargetAttackRuns > 3;
    return ends ? CycleEnd::kEndLoop : CycleEnd::kGoOn;
}

}  // namespace ai
