// What the level, the personalities and the strongholds take out of the plan scores, and the
// choice of the plan with the highest score.
#include <initializer_list>

#include "ai/ai_state.h"
#include "ai/board.h"
#include "ai/computer_player.h"
#include "ai/planning.h"
#include "core/cards/cards.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/attack.h"
#include "core/rules/deal.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace ai {

namespace {

// On equal scores the earlier plan of this order is chosen.
constexpr std::int32_t kPlanOrder[] = {ai_plan::kReinforceThreatenedBorder,
                                       ai_plan::kTakeContinent,
                                       ai_plan::kBreakEnemyContinent,
                                       ai_plan::kBlockRival1,
                                       ai_plan::kBlockRival2,
                                       ai_plan::kCompleteContinentByRoute,
                                       ai_plan::kRouteIntoRivalContinent,
                                       ai_plan::kBlockRival3,
                                       ai_plan::kBlockRival4,
                                       ai_plan::kAttackWeakestOpponent,
                                       ai_plan::kAttackWeakestNeighbour,
                                       ai_plan::kBlockRival5,
                                       ai_plan::kBlockRival6,
                                       ai_plan::kBlockRival7,
                                       ai_plan::kBlockRival8,
                                       ai_plan::kBlockRival9};

// Sets the score of each listed plan to 0. ChoosePlan takes only scores above 0, so a cleared plan
// can no longer be chosen.
void Clear(std::initializer_list<std::int32_t> plans) {
    for (std::int32_t plan : plans) g_aiPlanScores[static_cast<std::size_t>(plan)] = 0;
}

void ClearBlockRivalPlans() {
    for (std::int32_t plan : ai_plan::kBlockRivalPlans)
        g_aiPlanScores[static_cast<std::size_t>(plan)] = 0;
}

}  // namespace

// Below normal level, the continent taking, both opponent attacks and every block-rival plan are
// cleared, and the army check is skipped. At normal level, a player with fewer than 25 armies (12
// while the demo runs) loses the four continent plans, but only while more than two players are
// left. For example, 20 armies with three players left clears them; with two players left nothing
// is cleared.
void ApplyLevelFilter(std::int32_t player) {
    if (!g_isNormalLevel) {
        Clear({ai_plan::kTakeContinent, ai_plan::kAttackWeakestOpponent,
               ai_plan::kAttackWeakestNeighbour});
        ClearBlockRivalPlans();
        return;
    }
    if (TotalArmies(player) < (g_isDemoRunning ? 12 : 25) && g_playersLeft > 2)
        Clear({ai_plan::kTakeContinent, ai_plan::kBreakEnemyContinent,
               ai_plan::kCompleteContinentByRoute, ai_plan::kRouteIntoRivalContinent});
}

void ApplyPersonality(platform::Platform& platform, std::int32_t p) {
    const auto i = static_cast<std::size_t>(p);
    // When personalities are off, this returns before the Unstable redraw below, so no personality
    // changes either.
    if (!g_arePersonalitiesActive) return;
    {
        const bool fourLeft = g_playersLeft >= 4;
        switch (g_personalities[i]) {
            case personality::kConqueror:
                ClearBlockRivalPlans();
                break;
            case personality::kDefensive:
                Clear({ai_plan::kAttackWeakestOpponent, ai_plan::kAttackWeakestNeighbour});
                if (fourLeft) Clear({ai_plan::kRouteIntoRivalContinent});
                break;
            case personality::kDetermined:
                ClearBlockRivalPlans();
                Clear({ai_plan::kAttackWeakestOpponent, ai_plan::kAttackWeakestNeighbour});
                if (g_playersLeft > 3)
                    Clear({ai_plan::kBreakEnemyContinent, ai_plan::kRouteIntoRivalContinent});
                break;
            case personality::kHunter:
                Clear({ai_plan::kTakeContinent, ai_plan::kCompleteContinentByRoute});
                // With four or more players left, the Hunter drops the route into a rival
                // continent only when there is no leader or it is the leader itself.
                if (fourLeft && (g_aiLeader == 0 || g_aiLeader == p))
                    Clear({ai_plan::kRouteIntoRivalContinent});
                // These scores are read after the clears made above and by ApplyLevelFilter. An
                // attack plan already cleared there does not trigger this extra clearing.
                if (PlanScore(ai_plan::kAttackWeakestOpponent) > 0 ||
                    PlanScore(ai_plan::kAttackWeakestNeighbour) > 0) {
                    Clear({ai_plan::kReinforceThreatenedBorder, ai_plan::kBreakEnemyContinent,
                           ai_plan::kRouteIntoRivalContinent});
                    ClearBlockRivalPlans();
                }
                break;
            default:
                break;
        }
    }
    // An Unstable player draws its personality again now and then.
    const std::int32_t turns = g_turnsPlayed[i];
    // A redraw is possible only on turns 10, 20, 30 and so on; `turns <= 9` keeps turn 0 out. Even
    // then it goes ahead on one draw in three, when Next() % 3 is 1.
    if (g_unstableMarks[i] != personality::kUnstableMark || turns % 10 != 0 || turns <= 9) return;
    platform::Random& random = platform.random;
    if (random.Next() % 3 != 1) return;
    // The new personality is Next() % 6, so one of the values 0 to 5. A player that is no longer
    // an Avenger loses its avenge target.
    g_personalities[i] = random.Next() % 6;
    if (g_personalities[i] != personality::kAvenger) g_avengeTargets[i] = 0;
}

// The best score starts at 0, so a plan must score above 0 to be taken. Because the comparison is
// strict, a later plan with an equal score never replaces an earlier one: with scores 3, 5, 5 in
// kPlanOrder, the second plan wins.
std::int32_t ChoosePlan() {
    g_aiPlan = ai_plan::kNone;
    g_aiPlanScore = 0;
    for (std::int32_t plan : kPlanOrder) {
        if (PlanScore(plan) <= g_aiPlanScore) continue;
        g_aiPlan = plan;
        g_aiPlanScore = PlanScore(plan);
    }
    return g_aiPlan;
}

}  // namespace ai
