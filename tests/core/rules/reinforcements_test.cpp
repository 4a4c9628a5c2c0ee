// Tests of the turn start: reinforcement counts, the continent phase, the card demand, the
// prompts, Troop Experience and a computer player's turn start.
#include <gtest/gtest.h>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/reinforcements.h"
#include "core/rules/turn_order.h"
#include "rules_fixture.h"

namespace {

using namespace rules_test;
using namespace player_field;
using Texts = std::vector<std::string>;

// Each row gives territories, divisor and expected armies. 20 / 3 gives 6 and 130 / 5 gives 26,
// while 8 territories (2) and 0 territories are both raised to the minimum of 3. A divisor of 0
// with 20 territories also gives 6.
TEST(TerritoryReinforcements, OneArmyPerDivisorTerritoriesAndAtLeastThree) {
    struct Case {
        int territories;
        int divisor;
        int armies;
    };
    const Case cases[] = {{8, 3, 3}, {20, 3, 6}, {130, 5, 26}, {0, 3, 3}, {20, 0, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(TerritoryReinforcements(c.territories, c.divisor), c.armies)
            << c.territories << "/" << c.divisor;
}

TEST(CardsHeld, APlayerOutsideTheTablesHoldsNone) {
    // g_players is global and this test has no fixture, so the record is saved and restored by
    // hand.
    const PlayerRecord saved = g_players[1];
    g_players[1][kArtilleryCards] = 2;
    g_players[1][kWildCards] = 1;
    EXPECT_EQ(CardsHeld(1), 3);
    EXPECT_TRUE(HoldsCardSet(1));
    // Seat 0, a negative seat and a seat past the table must all report no cards and no set.
    for (int player : {0, -1, kMaxPlayers + 1}) {
        EXPECT_EQ(CardsHeld(player), 0) << player;
        EXPECT_FALSE(HoldsCardSet(player)) << player;
    }
    g_players[1] = saved;
}

// Player 1 (local, "Ann") owns territories 1..3 of a six-territory board; player 2 owns 4..6.
// Continent 1 is territories 1..3 with a bonus of 2.
class TurnStart : public RulesFixture {
  protected:
    void SetUp() override {
        RulesFixture::SetUp();
        BuildBoard(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}},
                   {{{1, 2, 3}, 2, {3}}, {{4, 5, 6}, 3, {4}}});
        // Own gives each territory its owner and two armies, and CountPlayers then updates the
        // player records from the board.
        for (int t = 1; t <= 3; ++t) Own(t, 1, 2);
        for (int t = 4; t <= 6; ++t) Own(t, 2, 2);
        CountPlayers();
        g_playerCount = 2;
        g_humanPlayerCount = 1;
        rules::SetCurrentPlayer(1);
        g_playerNames[1] = "Ann";
        g_playerNames[2] = "pc II";
        g_reinforcementDivisor = 3;
        g_isJustOpened = 'n';
    }
    void Hand(int artillery, int infantry, int cavalry, int wild) {
        g_players[1][kArtilleryCards] = artillery;
        g_players[1][kInfantryCards] = infantry;
        g_players[1][kCavalryCards] = cavalry;
        g_players[1][kWildCards] = wild;
    }
};

// Ann's 3 territories / 3 would give 1, so she receives the minimum of 3. The turn start clears
// the attack, card, next-player and move flags left over from the previous turn.
TEST_F(TurnStart, ALocalPlayerWithoutContinentIsReadyToAct) {
    g_hasAttackedThisTurn = true;
    g_hasEarnedCardThisTurn = 'j';
    g_canNextPlayer = g_canMove = true;
    rules::ComputeReinforcements();
    EXPECT_EQ(MessageTexts(), (Texts{"Ann is next.", "press Attack/Add etc."}));
    ASSERT_EQ(g_messageQueue[2].type, message_type::kTurnEnables);
    // The third queued message enables the turn's actions; its value 1 reflects that territory 3
    // borders the enemy's territory 4.
    EXPECT_EQ(g_messageQueue[2].a, 1) << "territory 3 can attack 4";
    EXPECT_TRUE(g_isHumanTurnStarted);
    EXPECT_EQ(g_territoryArmiesToAdd, 3);
    EXPECT_FALSE(g_isAddForContinents);
    EXPECT_FALSE(g_hasAttackedThisTurn);
    EXPECT_EQ(g_hasEarnedCardThisTurn, 'n');
    EXPECT_FALSE(g_canNextPlayer);
    EXPECT_FALSE(g_canMove);
    EXPECT_TRUE(g_canSave);
    EXPECT_TRUE(g_canSaveAs);
    EXPECT_EQ(g_cardsLinePlayer, 1);
    // The turn start takes a snapshot of every player record.
    EXPECT_EQ(g_playerRecordSnapshot, g_players);
    EXPECT_EQ(g_playersLeft, 2);
}

TEST_F(TurnStart, AContinentOpensItsPhaseAndWithFiveCardsTheTurnInIsDemandedToo) {
    g_players[1][player_field::kContinentBonus] = 2;
    // 2 + 2 + 0 + 1 makes five cards, which forces a turn-in alongside the continent phase.
    Hand(2, 2, 0, 1);
    rules::ComputeReinforcements();
    EXPECT_EQ(MessageTexts(), (Texts{"Ann is next.", "Add 2 armies based on your continents."}));
    EXPECT_TRUE(g_isAddForContinents);
    EXPECT_EQ(g_continentArmiesToAdd, 2);
    EXPECT_EQ(g_mustTurnInCards, 5);
    // Attacking stays off while cards must be turned in.
    EXPECT_FALSE(g_canAttack);
}

TEST_F(TurnStart, FiveCardsWithoutContinentOnlyDemandTheTurnIn) {
    // 3 + 0 + 1 + 1 also makes five cards; without a continent, only the turn-in message follows.
    Hand(3, 0, 1, 1);
    g_canAttack = true;
    rules::ComputeReinforcements();
    EXPECT_EQ(MessageTexts(),
              (Texts{"Ann is next.", "You must turn in at least one set of cards."}));
    EXPECT_FALSE(g_isAddForContinents);
    EXPECT_EQ(g_mustTurnInCards, 5);
    EXPECT_FALSE(g_canAttack);
    EXPECT_TRUE(g_canCards);
    // Saving is disabled while the turn-in is pending.
    EXPECT_FALSE(g_canSave);
}

TEST_F(TurnStart, TheContinentTextNamesOneArmyAndRepeatsInANetworkGame) {
    // A bonus of 1 uses the singular "army".
    g_players[1][player_field::kContinentBonus] = 1;
    g_networkSeat = 1;
    g_isFastSpeed = true;
    rules::ComputeReinforcements();
    const std::string text = "Add 1 army based on your continents.";
    // With a network seat and fast speed, the continent text is queued three times.
    EXPECT_EQ(MessageTexts(), (Texts{text, text, text}));
}

// Cards is offered for a hand that makes a set, and only then: three kinds once each make none.
TEST_F(TurnStart, CardsThatMakeASetCanBeTurnedIn) {
    struct Case {
        int artillery, infantry, cavalry, wild;
        bool cards;
        char canTurnIn;
    };
    // Two cards of a kind, a card with a wild, two wilds, and all four kinds once each make a set.
    // One artillery alone, two different kinds, and artillery, infantry and cavalry once each do
    // not.
    const Case cases[] = {
        {2, 0, 0, 0, true, 'j'}, {1, 0, 0, 1, true, 'j'},  {1, 1, 1, 0, false, 'n'},
        {0, 0, 0, 2, true, 'j'}, {1, 0, 0, 0, false, 'n'}, {1, 1, 0, 0, false, 'n'},
        {1, 1, 1, 1, true, 'j'},
    };
    for (const Case& c : cases) {
        Hand(c.artillery, c.infantry, c.cavalry, c.wild);
        g_canCards = false;
        rules::ComputeReinforcements();
        EXPECT_EQ(g_canCards, c.cards) << c.artillery << c.infantry << c.cavalry << c.wild;
        EXPECT_EQ(g_canTurnInCards, c.canTurnIn)
            << c.artillery << c.infantry << c.cavalry << c.wild;
    }
}

// A turn restored from a save keeps its attack flag and skips the continent phase even with a
// bonus. The just-opened flag is consumed and set back to 'n'.
TEST_F(TurnStart, ATurnRestoredFromASavedGameKeepsItsFlagsAndSkipsTheContinentPhase) {
    g_isJustOpened = 'j';
    g_hasAttackedThisTurn = true;
    g_players[1][player_field::kContinentBonus] = 2;
    rules::ComputeReinforcements();
    EXPECT_TRUE(g_hasAttackedThisTurn);
    EXPECT_FALSE(g_isAddForContinents);
    EXPECT_EQ(g_isJustOpened, 'n');
    EXPECT_EQ(MessageTexts().back(), "press Attack/Add etc.");
}

// For a computer player, only the announcement is queued. The armies to add and the continent
// phase are left untouched, but the window is still invalidated.
TEST_F(TurnStart, AComputerPlayerIsOnlyAnnounced) {
    rules::SetCurrentPlayer(2);
    g_territoryArmiesToAdd = 44;
    g_players[2][player_field::kContinentBonus] = 3;
    const int invalidations = Platform().window.invalidations;
    rules::ComputeReinforcements();
    EXPECT_EQ(MessageTexts(), (Texts{" is next."}));
    EXPECT_EQ(g_messageCount, 1);
    EXPECT_EQ(g_territoryArmiesToAdd, 44);
    EXPECT_FALSE(g_isAddForContinents);
    EXPECT_GT(Platform().window.invalidations, invalidations);
}

// 150 losses among 3 players average 50, which counts as 100 %. Player 1's 10 losses give 20 %,
// player 2's 50 give 100 %, and player 3's 90 give 180 %. Nothing is computed at turn 9, and at
// turn 13 player 1's 20 % is no longer raised.
TEST_F(TurnStart, TroopExperienceFollowsTheLossesFromTheTenthTurn) {
    g_isTroopExperienceOn = true;
    g_playerCount = 3;
    Own(6, 3, 2);
    CountPlayers();
    g_players[1][kLosses] = 10;
    g_players[2][kLosses] = 50;
    g_players[3][kLosses] = 90;  // all losses 150, 3 players: 100 % is 50 losses
    struct Case {
        int turn;
        std::array<int, 4> percent;
    };
    const Case cases[] = {
        {9, {0, 0, 0, 0}},        // not yet
        {11, {0, 50, 100, 180}},  // 20 % is raised to 50 up to turn 12
        {13, {0, 20, 100, 180}},
    };
    for (const Case& c : cases) {
        g_troopExperience.fill(0);
        g_turnsPlayed[1] = c.turn;
        rules::ComputeReinforcements();
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(g_troopExperience[p], c.percent[static_cast<std::size_t>(p)])
                << "turn " << c.turn << " player " << p;
            // Row 1 of the snapshots, the current player's row, must match the values just
            // computed.
            EXPECT_EQ(g_troopExperienceSnapshots[1][p], c.percent[static_cast<std::size_t>(p)]);
        }
    }
}

// 60 losses among 3 players average 20, so player 1's 10 losses give 50 %. Player 2's stronghold
// value of 0 yields 0 %, and player 3, as the neutral army, gets 100 % instead of the 200 % its 40
// losses would give.
TEST_F(TurnStart, TroopExperienceOfALostStrongholdAndOfTheNeutralArmy) {
    g_isTroopExperienceOn = true;
    g_playerCount = 3;
    Own(6, 3, 2);
    CountPlayers();
    g_players[1][kLosses] = 10;
    g_players[2][kLosses] = 10;
    g_players[3][kLosses] = 10;
    g_turnsPlayed[1] = 20;
    g_areStrongholdsOn = true;
    g_players[1][kStronghold] = 1;
    g_players[2][kStronghold] = 0;
    g_players[3][kStronghold] = 6;
    g_hasNeutralArmy = true;
    g_players[3][kLosses] = 40;
    rules::ComputeReinforcements();
    EXPECT_EQ(g_troopExperience[1], 50);
    EXPECT_EQ(g_troopExperience[2], 0) << "stronghold lost";
    EXPECT_EQ(g_troopExperience[3], 100) << "the neutral army";
}

}  // namespace
