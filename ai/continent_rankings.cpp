// Rankings of the evaluation: continents to take for every player, enemy continent borders,
// the weakest opponents, and the shares test that lowers attack plans.
#include <algorithm>
#include <array>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/evaluation.h"
#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/deal.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/platform.h"

namespace ai {

namespace {

using namespace player_field;

// Opponents owning more than this many territories are never picked as the weakest.
constexpr std::int32_t kMaxOpponentTerritories = 20;
// Starting best score for PickWeakest: a player is picked only if his score is below this, and the
// winner stays 0 when nobody qualifies.
constexpr std::int32_t kNoScore = 32000;

// What each continent is worth to each player (and to nobody, 0) on the board as read now: his
// armies in it and next to its borders, less 2 more than each other member's armies and all but 2
// of each other's strong neighbour's (a neutral army's excepted).
using ContinentValues = std::array<std::array<std::int32_t, kMaxPlayers + 1>, kMaxContinents + 1>;

// Each value counts every territory as another's, then adds back for its owner the difference:
// one pass over the board for every player.
ContinentValues ValueContinents() {
    // Worked example for one continent of two members: A is player 1's with 3 armies, B is player
    // 2's with 1. Then others = -(3+2) - (1+2) = -8, of[1] = 3+5 = 8 and of[2] = 1+3 = 4. After
    // adding others, of[1] = 0 (3 less B's 1+2), of[2] = -4 (1 less A's 3+2) and of[0] = -8.
    ContinentValues values{};
    const MapIndex& index = CurrentMapIndex();
    // Owner 0 is a valid slot, so unowned territories also feed the "nobody" column.
    auto isSlot = [](std::int32_t owner) { return owner >= 0 && owner <= kMaxPlayers; };
    for (int c = 1; c <= Continents(); ++c) {
        std::array<std::int32_t, kMaxPlayers + 1>& of = values[static_cast<std::size_t>(c)];
        std::int32_t others = 0;
        ForEachMember(c, [&](std::int32_t m) {
            const std::int32_t a = Armies(m), owner = Owner(m);
            others -= a + 2;
            if (isSlot(owner)) of[static_cast<std::size_t>(owner)] += a + (a + 2);
        });
        // Each territory next to the continent's borders once.
        for (int i = index.aroundFrom[static_cast<std::size_t>(c)];
             i < index.aroundFrom[static_cast<std::size_t>(c) + 1]; ++i) {
            const std::int32_t n = index.around[static_cast<std::size_t>(i)];
            const std::int32_t a = Armies(n), owner = Owner(n);
            // A neighbour counts against the others only above 2 armies, and only by what exceeds
            // 2. A neutral army's neighbour never counts against anyone while g_hasNeutralArmy is
            // set.
            const std::int32_t other =
                a > 2 && !(g_hasNeutralArmy && owner == kNeutralPlayer) ? -(a - 2) : 0;
            others += other;
            // Adding back a - other leaves the owner's net gain at exactly a once others is added
            // below.
            if (isSlot(owner)) of[static_cast<std::size_t>(owner)] += a - other;
        }
        // Every column, including 0, takes the continent's total debit; owners were credited
        // beforehand so that their own territories end up positive.
        for (std::int32_t& value : of) value += others;
    }
    return values;
}

// True when any player from 1 to Players() holds c whole.
bool HeldBySomeone(std::int32_t c) {
    for (int q = 1; q <= Players(); ++q)
        if (Holds(q, c)) return true;
    return false;
}

// Armies and count of q's first 20 territories, which also fill the target list.
std::int32_t FillTargetsOf(std::int32_t q) {
    // Clears g_aiTargetList, then lists q's territories from index 1 in territory order, up to
    // kTargetListEntries of them. Only their armies are summed and returned.
    g_aiTargetList.fill(0);
    std::int32_t listed = 0, armies = 0;
    for (int t = 1; t <= Territories() && listed < kTargetListEntries; ++t) {
        if (Owner(t) != q) continue;
        g_aiTargetList[static_cast<std::size_t>(++listed)] = t;
        armies += Armies(t);
    }
    return armies;
}

// True when some territory of q touches a territory of p that could attack. That territory needs 2
// or more armies, or just 1 while p still has pool or card armies to come. The neighbour loop
// cannot stop early, so found only accumulates.
bool BordersUsableTerritoryOf(std::int32_t q, std::int32_t p) {
    const bool hasArmiesToCome = g_aiArmiesToPlace > 0 || g_aiCardArmies > 0;
    for (int t = 1; t <= Territories(); ++t) {
        if (Owner(t) != q) continue;
        bool found = false;
        ForEachNeighbour(t, [&](std::int32_t n, int) {
            found = found || (Owner(n) == p && (Armies(n) >= 2 || hasArmiesToCome));
        });
        if (found) return true;
    }
    return false;
}

void PickWeakest(bool withOptions, std::int32_t& winner, std::int32_t& best) {
    const std::int32_t p = Current();
    // FillTargetsOf overwrites the target list for each candidate, so the caller's list is put
    // back at the end.
    const auto savedTargets = g_aiTargetList;
    winner = 0;
    best = kNoScore;
    // Asked once: they walk the board, and choosing targets changes no owner.
    const bool avenger = IsActiveAvenger(p);
    const Holdings held = HoldingsOnBoard();
    for (int q = 1; q <= Players(); ++q) {
        // A player with no armies on the board, or p himself, is never a candidate.
        if (q == p || held.armies[static_cast<std::size_t>(q)] < 1) continue;
        if (avenger && q != g_avengeTargets[static_cast<std::size_t>(p)]) continue;
        const std::int32_t owned = held.territories[static_cast<std::size_t>(q)];
        const std::int32_t armies = FillTargetsOf(q);
        bool counts = false;
        // With options, q's territories are left in the target list for ChooseAttackTargets to
        // read. Without them, q only needs to touch a territory of p that could attack.
        if (withOptions)
            counts = ChooseAttackTargets() > 0 && owned <= kMaxOpponentTerritories;
        else
            counts =
                owned >= 1 && owned <= kMaxOpponentTerritories && BordersUsableTerritoryOf(q, p);
        if (!counts) continue;
        // Lower is weaker: 3 territories with 5 armies score 8. A tie keeps the earlier player,
        // because an equal score is skipped.
        const std::int32_t score = armies + owned;
        if (score >= best) continue;
        best = score;
        winner = q;
    }
    g_aiTargetList = savedTargets;
}

struct PlanTarget {
    std::int32_t armies = 0;
    std::int32_t owner = 0;
};

// Returns the armies the plan must beat and who owns them. An unknown plan, or a route plan with
// no chosen candidate, gives 0 armies and owner 0.
PlanTarget TargetOfPlan(std::int32_t plan) {
    PlanTarget target;
    switch (plan) {
        case ai_plan::kTakeContinent:
            // Sums the listed targets up to the first empty entry. The owner is that of the first
            // target only.
            for (int k = 1;
                 k <= kTargetListEntries && g_aiTargetList[static_cast<std::size_t>(k)] != 0; ++k)
                target.armies += Armies(g_aiTargetList[static_cast<std::size_t>(k)]);
            target.owner = Owner(g_aiTargetList[1]);
            break;
        case ai_plan::kBreakEnemyContinent:
            target.armies = Armies(g_aiTerritoryRanking[1].id);
            target.owner = Owner(g_aiTerritoryRanking[1].id);
            break;
        case ai_plan::kRouteIntoRivalContinent: {
            if (g_aiChosenAttackCandidate < 1) break;
            const RouteCandidate& c =
                g_attackCandidates[static_cast<std::size_t>(g_aiChosenAttackCandidate)];
            // The route is walked from the step after the source to the target inclusive, in
            // either direction. Source 3 and target 6 gives positions 4, 5, 6; source 6 and target
            // 3 gives 5, 4, 3.
            const int step = c.target > c.source ? 1 : -1;
            for (int k = c.source + step; k != c.target + step; k += step)
                target.armies += Armies(RouteAt(c.row, k));
            target.owner = Owner(RouteAt(c.row, c.target));
            break;
        }
        case ai_plan::kAttackWeakestOpponent:
            // For the weakest-opponent plans, the armies figure is PickWeakest's score, which is
            // armies plus territories.
            target = {g_aiWeakestOpponentScore, g_aiWeakestOpponent};
            break;
        case ai_plan::kAttackWeakestNeighbour:
            target = {g_aiWeakestNeighbourScore, g_aiWeakestNeighbourOpponent};
            break;
        default:
            break;
    }
    return target;
}

void TestPlanShares(std::int32_t plan) {
    std::int32_t& score = g_aiPlanScores[static_cast<std::size_t>(plan)];
    if (score <= 0) return;
    const std::int32_t p = Current();
    std::array<std::int32_t, kMaxPlayers + 1> totals{};
    for (int q = 1; q <= kMaxPlayers; ++q) {
        // Players still in play use the evaluation's army totals; other seats use the armies in
        // their record.
        totals[static_cast<std::size_t>(q)] =
            IsPlayer(q) ? g_aiArmyTotals[static_cast<std::size_t>(q)] : Record(q)[kArmies];
    }
    const PlanTarget target = TargetOfPlan(plan);
    // The fight is assumed to cost both sides as many armies as the target holds. If p is left
    // with fewer than 25, the plan is dropped outright.
    totals[static_cast<std::size_t>(p)] -= target.armies;
    if (IsPlayer(target.owner)) totals[static_cast<std::size_t>(target.owner)] -= target.armies;
    if (totals[static_cast<std::size_t>(p)] < 25) {
        score = 0;
        return;
    }
    const std::int32_t dominant = FindDominantPlayer(totals.data());
    if (dominant == 0 || dominant == p) return;
    // Taking a continent is excused whenever there is a leader. The other plans are excused only
    // when they hit the leader himself.
    const bool excused = plan == ai_plan::kTakeContinent
                             ? g_aiLeader != 0
                             : g_aiLeader == target.owner && g_aiLeader != 0;
    if (excused) return;
    score = 0;
    // A dropped plan sets the small-army flag that matches its kind. The weakest-opponent plans
    // set neither flag.
    if (plan == ai_plan::kTakeContinent) g_aiIsSmallArmyAlt = kYes;
    if (plan == ai_plan::kBreakEnemyContinent || plan == ai_plan::kRouteIntoRivalContinent)
        g_aiIsSmallArmy = kYes;
}

// RankContinentsToTake from the continents' values on the board as read now.
void RankContinents(const ContinentValues& values) {
    const std::int32_t p = Current();
    g_aiTargetList.fill(0);
    g_aiOwnList.fill(0);
    g_aiContinentRanking.fill({});
    g_aiContinentCandidates.fill(0);
    std::int32_t listed = 0;
    for (int c = 1; c <= Continents(); ++c) {
        // Candidates are continents p does not hold whole and that have members, listed from index
        // 1.
        if (Holds(p, c) || MemberCount(c) == 0) continue;
        g_aiContinentCandidates[static_cast<std::size_t>(++listed)] = c;
        g_aiContinentRanking[static_cast<std::size_t>(listed)] = {
            c, values[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)]};
    }
    g_cardsSelectedCount = g_aiContinentRankingCount = listed;
    if (listed == 0) return;
    SortScoreTables(score_table::kContinentRanking, listed);
    const std::int32_t own = Stronghold(p);
    // The stronghold's continent, if not held and not already first, overwrites the first entry
    // with the first's value less 200. The displaced continent is then no longer first.
    if (g_areStrongholdsOn && IsTerritoryInPlay(own)) {
        const std::int32_t home = ContinentOf(own);
        if (home != 0 && !Holds(p, home) && g_aiContinentRanking[1].id != home)
            g_aiContinentRanking[1] = {home, g_aiContinentRanking[1].value - 200};
    }
    std::int32_t owned = 0, targets = 0;
    // Splits the top continent's members into p's own (g_aiOwnList) and those to take
    // (g_aiTargetList), each listed from index 1.
    ForEachMember(g_aiContinentRanking[1].id, [&](std::int32_t m) {
        if (Owner(m) == p)
            g_aiOwnList[static_cast<std::size_t>(++owned)] = m;
        else
            g_aiTargetList[static_cast<std::size_t>(++targets)] = m;
    });
}

}  // namespace

void RankContinentsToTake() {
    RankContinents(ValueContinents());
}

void RankContinentsForAllPlayers() {
    const std::int32_t p = Current();
    g_aiRivalCount = RivalCount();
    // The board is the same for every player ranking.
    const ContinentValues values = ValueContinents();
    std::int32_t q = p;
    for (int k = 1; k <= g_aiRivalCount; ++k) {
        // Rivals follow p in seat order, wrapping after Players() to 1. With p = 3, 4 players and
        // 2 rivals, they are 4 then 1.
        q = q >= Players() ? 1 : q + 1;
        rules::ActingAs rival(q);
        RankContinents(values);
        g_aiRivalContinentRankings[static_cast<std::size_t>(k)] = {q, g_aiContinentRanking};
    }
    // p is ranked last so that the shared ranking tables, and the target list ChooseAttackTargets
    // reads, are left as p's own.
    RankContinents(values);
    g_aiContinentOptionCount = ChooseAttackTargets();
}

void RankEnemyContinentBorders() {
    const std::int32_t p = Current();
    g_aiTerritoryRanking.fill({});
    // The one-for-one rule asks for 3 armies to attack from instead of 2.
    const std::int32_t least = IsYes(g_isOneForOneRule) ? 3 : 2;
    std::int32_t count = 0;
    for (int c = 1; c <= Continents(); ++c) {
        if (Holds(p, c) || !HeldBySomeone(c)) continue;
        ForEachBorder(c, [&](std::int32_t b) {
            // The score is p's usable neighbour armies less the border's own. A border of 4 with
            // own neighbours of 6 and 1 (nothing to come, least 2) scores 6 - 4 = 2. Borders with
            // no usable neighbour are not listed.
            std::int32_t score = -Armies(b);
            bool marked = false;
            ForEachNeighbour(b, [&](std::int32_t n, int) {
                if (Owner(n) != p) return;
                if (Armies(n) + g_aiCardArmies + g_aiArmiesToPlace < least) return;
                score += Armies(n);
                marked = true;
            });
            if (marked && count < kThreatEntries)
                g_aiTerritoryRanking[static_cast<std::size_t>(++count)] = {b, score};
        });
    }
    g_aiTerritoryRankingCount = count;
    SortScoreTables(score_table::kTerritoryRanking, count);
}

void PickWeakestOpponent() {
    PickWeakest(true, g_aiWeakestOpponent, g_aiWeakestOpponentScore);
}

void PickWeakestNeighbourOpponent() {
    PickWeakest(false, g_aiWeakestNeighbourOpponent, g_aiWeakestNeighbourScore);
}

void EvaluateContinentShares() {
    for (std::int32_t plan :
         {ai_plan::kTakeContinent, ai_plan::kBreakEnemyContinent, ai_plan::kRouteIntoRivalContinent,
          ai_plan::kAttackWeakestOpponent, ai_plan::kAttackWeakestNeighbour})
        TestPlanShares(plan);
    // With no leader, a single outsized army can still block the continent and route plans.
    if (g_aiLeader != 0) return;
    std::int32_t biggest = 0;
    for (int t = 1; t <= Territories(); ++t)
        if (Armies(t) > Armies(biggest)) biggest = t;
    if (biggest == 0 || Owner(biggest) == Current() || Armies(biggest) < 41) return;
    std::int32_t elsewhere = 0;
    for (int t = 1; t <= Territories(); ++t)
        if (t != biggest) elsewhere = std::max(elsewhere, Armies(t));
    // The big army must exceed twice the next largest: 50 against 24 blocks the plans, 50 against
    // 25 does not.
    if (Armies(biggest) <= 2 * elsewhere) return;
    for (std::int32_t plan :
         {ai_plan::kTakeContinent, ai_plan::kBreakEnemyContinent,
          ai_plan::kCompleteContinentByRoute, ai_plan::kRouteIntoRivalContinent})
        g_aiPlanScores[static_cast<std::size_t>(plan)] = 0;
    g_aiIsSmallArmy = kYes;
}

}  // namespace ai
