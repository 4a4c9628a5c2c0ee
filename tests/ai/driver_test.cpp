// The turn driver: the plan choice and its filters, the hand-over between computer players, and
// one turn played through the clock.
#include "ai/computer_player.h"
#include "ai/planning.h"
#include "ai_fixture.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_order.h"

namespace {

using namespace ai_test;

class Driver : public AiFixture {};

// With every score zero nothing is chosen and 0 comes back. Plans 9, 5 and 22 all at 12 must give
// 5, the lowest number, so a tie is decided by plan order and not by the order the scores were
// set. One point more on plan 26 then wins outright.
TEST_F(Driver, TiesGoToTheEarlierPlanAndNoScoreChoosesNothing) {
    g_aiPlanScores.fill(0);
    EXPECT_EQ(ai::ChoosePlan(), 0);
    g_aiPlanScores[9] = 12;
    g_aiPlanScores[5] = 12;
    g_aiPlanScores[22] = 12;
    EXPECT_EQ(ai::ChoosePlan(), 5);
    g_aiPlanScores[26] = 13;
    EXPECT_EQ(ai::ChoosePlan(), 26);
}

TEST_F(Driver, EasyLevelLeavesOnlyPlacementAndSimpleAttacks) {
    BuildLine();
    SetBoard({{1, 30}, {1, 3}, {1, 3}, {2, 8}, {2, 2}, {3, 1}});
    g_isNormalLevel = false;
    g_aiPlanScores.fill(0);
    // Each plan from 3 to 26 scores its own number, so any plan the filter zeroes drops out of the
    // list read below.
    for (int plan = 3; plan <= 26; ++plan) g_aiPlanScores[plan] = plan;
    ai::ApplyLevelFilter(1);
    std::vector<int> left;
    for (int plan = 3; plan <= 26; ++plan)
        if (g_aiPlanScores[plan] > 0) left.push_back(plan);
    EXPECT_EQ(left, (std::vector<int>{3, 5, 8, 9, 12, 15, 16, 17, 18, 19, 20, 21}));
}

// Player 3 holds two territories, yet from player 2 the turn passes straight to player 1; only one
// message is queued, of the computer-turns kind.
TEST_F(Driver, NeutralArmyNeverTakesATurn) {
    BuildLine();
    g_hasNeutralArmy = true;
    g_humanPlayerCount = 0;
    g_isFastestSpeed = true;
    g_isFastSpeed = true;
    SetBoard({{1, 3}, {1, 3}, {2, 3}, {2, 3}, {3, 2}, {3, 1}});
    rules::SetCurrentPlayer(2);
    ai::RunComputerTurns(View().Platform());
    EXPECT_EQ(g_currentPlayer, 1) << "after player 2 comes player 1";
    EXPECT_EQ(g_messageCount, 1);
    EXPECT_EQ(g_messageQueue[1].type, message_type::kComputerTurns);
    // Player 1 now holds nothing, so the only player besides the skipped one is player 2, who
    // follows himself.
    SetBoard({{2, 3}, {2, 3}, {2, 3}, {2, 3}, {3, 2}, {3, 1}});
    rules::SetCurrentPlayer(2);
    ai::RunComputerTurns(View().Platform());
    EXPECT_EQ(g_currentPlayer, 2) << "with player 1 out, player 2 plays again";
}

// Three players, one of them human: starting from 2, players 2 and 3 each play one turn, and the
// run stops at player 1 without starting his turn.
TEST_F(Driver, ConsecutiveComputerTurnsStopAtALivingHuman) {
    BuildLine();
    g_playerCount = 3;
    g_humanPlayerCount = 1;
    g_isFastestSpeed = true;
    g_isFastSpeed = true;
    SetBoard({{1, 3}, {1, 3}, {2, 3}, {2, 3}, {3, 2}, {3, 1}});
    rules::SetCurrentPlayer(2);
    ai::RunComputerTurns(View().Platform());
    EXPECT_EQ(g_currentPlayer, 1);
    EXPECT_EQ(g_turnsPlayed[2], 1);
    EXPECT_EQ(g_turnsPlayed[3], 1);
    EXPECT_FALSE(g_isHumanTurnStarted);
}

// Game kind 5 with territory 2 at 701 armies: one computer turn ends the game, and a game-end
// event is queued at the current event count.
TEST_F(Driver, DemoEndsWhenATerritoryHoldsMoreThanSevenHundred) {
    BuildLine();
    g_gameKind = 5;
    SetBoard({{1, 3}, {1, 701}, {2, 3}, {2, 3}, {3, 2}, {3, 1}});
    rules::SetCurrentPlayer(2);
    ai::PlayComputerTurn(View().Platform());
    EXPECT_TRUE(g_isGameOver);
    EXPECT_EQ(g_eventQueue[g_eventCount].type, event_type::kGameEnd);
}

}  // namespace
