// Tests of the attack resolution: both rules, Troop Experience, conquest and statistics,
// continents, elimination, strongholds, missions, campaigns, stalemate, the end of the game and
// the card a conquest earns.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/attack.h"
#include "core/rules/turn_order.h"
#include "core/turn/turn_state.h"
#include "platform/random.h"
#include "rules_fixture.h"
#include "setup/scores_file.h"
#include "shell/storage.h"

namespace {

using namespace rules_test;
using namespace player_field;
using Texts = std::vector<std::string>;

// Under one-for-one, the side with more armies wins. Both sides lose the smaller force, except at
// equal forces, where each side loses all but one. So 5 against 5 fails at 4 and 4, and 1 against
// 1 loses nothing.
TEST(Battle, OneForOneLosesTheSmallerForceOnBothSides) {
    struct Case {
        int count, defenders;
        bool succeeded;
        int attackerLoss, defenderLoss;
    };
    // 6 against 5 succeeds and costs each side 5. 3 against 5 fails and costs each side 3.
    const Case cases[] = {{5, 5, false, 4, 4},
                          {6, 5, true, 5, 5},
                          {3, 5, false, 3, 3},
                          {1, 1, false, 0, 0},
                          {9, 1, true, 1, 1}};
    for (const Case& c : cases) {
        const attack::BattleResult r = attack::FightOneForOne(c.count, c.defenders);
        EXPECT_EQ(r.succeeded, c.succeeded) << c.count << " vs " << c.defenders;
        EXPECT_EQ(r.attackerLoss, c.attackerLoss) << c.count << " vs " << c.defenders;
        EXPECT_EQ(r.defenderLoss, c.defenderLoss) << c.count << " vs " << c.defenders;
    }
}

// The dice-like rule runs until one side is used up. Either the defender has lost all 3, which is
// a success, or the attacker has lost all 4. Over 200 seeds, both outcomes must occur.
TEST(Battle, DiceLikeEndsWhenOneSideHasNoArmyLeft) {
    int wins = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        platform::Random random(seed);
        const attack::BattleResult r = attack::FightDiceLike(random, 4, 3);
        EXPECT_EQ(r.succeeded, r.defenderLoss == 3) << seed;
        EXPECT_TRUE(r.succeeded || r.attackerLoss == 4) << seed;
        EXPECT_LE(r.attackerLoss, 4);
        wins += r.succeeded ? 1 : 0;
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 200);
}

TEST(Battle, TroopExperienceHitsByPercent) {
    platform::Random random(1);
    // 150 % against 50 % under 1-for-1, 3 against 3: after two steps the defender is at 0 and
    // the attacker has lost 1.0.
    attack::BattleResult r = attack::FightWithExperience(random, 3, 3, 150, 50, true);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.attackerLoss, 1);
    EXPECT_EQ(r.defenderLoss, 3);
    // Without experience on both sides the plain rule decides.
    r = attack::FightWithExperience(random, 6, 5, 0, 0, true);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.attackerLoss, 5);
    // An attacker without experience never hits: the battle still ends, lost.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random dice(seed);
        // The last argument false selects the dice-like rule, as opposed to the true (one-for-one)
        // used above.
        r = attack::FightWithExperience(dice, 4, 2, 0, 50, false);
        EXPECT_FALSE(r.succeeded);
        EXPECT_EQ(r.defenderLoss, 0);
    }
}

// The four counts are artillery, infantry, cavalry and wild cards in the deck, in that order. A
// total of zero or less draws nothing.
TEST(CardDraw, DrawsByTheCardsLeftAndNothingFromAnEmptyDeck) {
    platform::Random random(7);
    EXPECT_EQ(attack::DrawCardKind(random, 0, 0, 0, 0), attack::CardKind::None);
    EXPECT_EQ(attack::DrawCardKind(random, -1, 0, 0, 0), attack::CardKind::None);
    for (int i = 0; i < 50; ++i) {
        // When only one kind is left, every draw is that kind.
        EXPECT_EQ(attack::DrawCardKind(random, 0, 0, 0, 2), attack::CardKind::Wild);
        EXPECT_EQ(attack::DrawCardKind(random, 1, 0, 0, 0), attack::CardKind::Artillery);
        EXPECT_EQ(attack::DrawCardKind(random, 0, 0, 3, 0), attack::CardKind::Cavalry);
    }
    std::map<attack::CardKind, int> seen;
    // Drawing 400 times from 17, 17, 17 and 2 must reach all four kinds, including the rare wild,
    // and must never return None.
    for (int i = 0; i < 400; ++i) ++seen[attack::DrawCardKind(random, 17, 17, 17, 2)];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.count(attack::CardKind::None), 0u);
}

TEST(EndMessage, EveryEndHasItsText) {
    struct Case {
        attack::EndFacts facts;
        const char* message;
    };
    // The helper builds the base facts with both names and losses, then lets each case switch on
    // its flags.
    auto facts = [](auto adjust) {
        attack::EndFacts f;
        f.attackerName = "Ann";
        f.attackerLosses = 12;
        f.defenderName = "Bob";
        f.defenderLosses = 34;
        adjust(f);
        return f;
    };
    // A lost campaign names the defender with the defender's 34 losses. A win names the attacker
    // with the attacker's 12. A campaign that is neither lost nor finished ends with a single
    // blank.
    const Case cases[] = {
        {facts([](auto& f) { f.inCampaign = f.campaignLost = f.stalemate = true; }),
         "Campaign failed, Stalemate ! "},
        {facts([](auto& f) {
             f.inCampaign = f.campaignLost = f.strongholdsOn = f.defenderStrongholdLost = true;
         }),
         "Bob Campaign failed ! , Stronghold lost. "},
        {facts([](auto& f) { f.inCampaign = f.campaignLost = true; }),
         "Bob Campaign failed ! , 34 losses. "},
        {facts([](auto& f) {
             f.inCampaign = f.campaignLost = f.missionGame = f.missionFailed = true;
         }),
         "Campaign Mission Failed !! "},
        {facts([](auto& f) { f.stalemate = true; }), "Stalemate ! "},
        {facts([](auto& f) { f.strongholdsOn = f.attackerStrongholdLost = true; }),
         "Stronghold lost, there is no winner in this game."},
        {facts([](auto&) {}), "Ann has won the game ! , 12 losses. "},
        {facts([](auto& f) { f.missionGame = f.missionFailed = true; }), "Mission Failed !! "},
        {facts([](auto& f) { f.missionGame = true; }), "Mission Completed !! "},
        {facts([](auto& f) { f.inCampaign = f.campaignFinished = true; }),
         "Ann has won the Campaign game ! , 12 losses. "},
        {facts([](auto& f) { f.inCampaign = f.campaignFinished = f.missionGame = true; }),
         "Campaign Mission Completed !! "},
        {facts([](auto& f) { f.inCampaign = true; }), " "},
    };
    for (const Case& c : cases) EXPECT_EQ(attack::EndMessage(c.facts), c.message);
}

// Ann (player 1, local) against the computer players Bob (2) and Cyd (3) on a ring of six:
// continent 1 is {1, 2} (bonus 2), continent 2 {3, 4} (bonus 3), continent 3 {5, 6} (bonus 5).
class Attack : public RulesFixture {
  protected:
    // The 'j' flag selects the one-for-one rule, and a test sets it to 'n' for dice. The deck
    // holds 17 + 17 + 17 + 2 = 53 cards.
    void SetUp() override {
        RulesFixture::SetUp();
        BuildBoard(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}},
                   {{{1, 2}, 2, {1, 2}}, {{3, 4}, 3, {3, 4}}, {{5, 6}, 5, {5, 6}}});
        g_playerCount = 3;
        g_humanPlayerCount = 1;
        rules::SetCurrentPlayer(1);
        g_playerNames[1] = "Ann";
        g_playerNames[2] = "Bob";
        g_playerNames[3] = "Cyd";
        g_isOneForOneRule = 'j';
        g_deckArtilleryCards = 17;
        g_deckInfantryCards = 17;
        g_deckCavalryCards = 17;
        g_deckWildCards = 2;
        // Territory 1 belongs to Ann with 7 armies, territories 2 and 3 to Bob with 5 and 2, and
        // territories 4 to 6 to Cyd with 3, 3 and 2.
        Layout({{1, 7}, {2, 5}, {2, 2}, {3, 3}, {3, 3}, {3, 2}});
    }
    // Entry i gives territory i + 1 its owner and armies. CountPlayers runs after every layout,
    // before the player totals are checked.
    void Layout(const std::vector<std::pair<int, int>>& ownerArmies) {
        for (std::size_t i = 0; i < ownerArmies.size(); ++i)
            Own(static_cast<int>(i) + 1, ownerArmies[i].first, ownerArmies[i].second);
        CountPlayers();
    }
    // ResolveAttack writes into cardFlag_. A conquest sets it to 'j', and tests read it
    // afterwards.
    void Resolve(int from, int count, int to) {
        rules::ResolveAttack(View().Platform(), from, count, to, cardFlag_);
    }
    int Cards(int player) const {
        const PlayerRecord& r = g_players[player];
        return r[kArtilleryCards] + r[kInfantryCards] + r[kCavalryCards] + r[kWildCards];
    }
    int Deck() const {
        return g_deckArtilleryCards + g_deckInfantryCards + g_deckCavalryCards + g_deckWildCards;
    }
    // A missing scores file counts as size 0. That lets a test tell "no score written" from one
    // record of kScoreRecordSize.
    std::uintmax_t ScoresFileSize() const {
        const std::string path = g_appDataFolder + "/" + kScoresFileName;
        return std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
    }

    char cardFlag_ = 'n';
};

// 6 against Bob's 5 wins under one-for-one, and both sides lose 5. Ann then holds territories 1
// and 2, the whole of continent 1. Her record's entry 1 marks that continent as held, and she
// draws one card, so the deck drops from 53 to 52.
TEST_F(Attack, OneForOneConquestCountsTheBattleAndGainsTheContinentAndACard) {
    Resolve(1, 6, 2);
    EXPECT_EQ(g_territories[2].owner, 1);
    EXPECT_EQ(g_territories[2].armies, 1);
    EXPECT_EQ(g_territories[1].armies, 1) << "7 - 5 lost - 1 moved";
    const PlayerRecord& ann = g_players[1];
    const PlayerRecord& bob = g_players[2];
    EXPECT_EQ(ann[kLosses], 5);
    EXPECT_EQ(bob[kLosses], 5);
    EXPECT_EQ(ann[kBattlesFought], 1);
    EXPECT_EQ(bob[kBattlesFought], 1);
    EXPECT_EQ(ann[kAttacksMade], 1);
    EXPECT_EQ(ann[kArmiesCommitted], 6);
    EXPECT_EQ(ann[kBattlesWon], 1);
    EXPECT_EQ(bob[kBattlesLost], 1);
    EXPECT_EQ(ann[kTerritories], 2);
    EXPECT_EQ(bob[kTerritories], 1);
    // Ann has 1 + 1 armies. Bob has only the 2 on territory 3 left.
    EXPECT_EQ(ann[kArmies], 2);
    EXPECT_EQ(bob[kArmies], 2);
    EXPECT_EQ(ann[1], 1);
    EXPECT_EQ(ann[player_field::kContinentBonus], 2);
    EXPECT_EQ(ann[kContinentsTaken], 1);
    EXPECT_EQ(g_lastGainedContinent, 1);
    EXPECT_EQ(g_lossesShown, 5);
    EXPECT_TRUE(g_hasAttackedThisTurn);
    EXPECT_EQ(g_eventCount, 0) << "a local attacker's continent is shown by the click";
    EXPECT_EQ(cardFlag_, 'j');
    EXPECT_EQ(Cards(1), 1);
    EXPECT_EQ(Deck(), 52);
    EXPECT_EQ(g_statusText.rfind("You have earned a Vorn card : ", 0), 0u) << g_statusText;
    EXPECT_FALSE(g_isGameOver);
}

// 5 against 5 fails. Each side loses 4 armies on the board, so territory 1 goes from 6 to 2 and
// territory 2 from 5 to 1. Ann's loss statistic still counts all 5 armies sent.
TEST_F(Attack, OneForOneAtEqualForcesFailsAndTheDefenderKeepsOne) {
    Layout({{1, 6}, {2, 5}, {2, 2}, {3, 3}, {3, 3}, {3, 2}});
    Resolve(1, 5, 2);
    EXPECT_EQ(g_territories[1].armies, 2);
    EXPECT_EQ(g_territories[2].armies, 1);
    EXPECT_EQ(g_territories[2].owner, 2);
    EXPECT_EQ(g_players[1][kLosses], 5) << "a failed attack counts every army sent";
    EXPECT_EQ(g_players[2][kLosses], 4);
    EXPECT_EQ(g_players[1][kBattlesLost], 1);
    EXPECT_EQ(g_players[2][kBattlesWon], 1);
    EXPECT_EQ(g_players[1][kArmies], 2);
    // Bob has 1 + 2 = 3 armies.
    EXPECT_EQ(g_players[2][kArmies], 3);
    EXPECT_EQ(cardFlag_, 'n');
    EXPECT_EQ(Cards(1), 0);
}

// The first call sends no armies. The second is Bob attacking his own territory 2. Neither changes
// the board, but both count an attack.
TEST_F(Attack, NoCountOrAnOwnTerritoryChangesOnlyTheCounters) {
    Resolve(1, 0, 2);
    Resolve(3, 1, 2);
    EXPECT_EQ(g_territories[1].armies, 7);
    EXPECT_EQ(g_territories[2].armies, 5);
    EXPECT_EQ(g_territories[3].armies, 2);
    EXPECT_EQ(g_players[1][kAttacksMade], 1);
    EXPECT_EQ(g_players[2][kAttacksMade], 1);
    // Bob's 3 battles are one as defender of each call plus one as attacker of his own.
    EXPECT_EQ(g_players[2][kBattlesFought], 3);
    EXPECT_EQ(g_players[2][kArmiesCommitted], 1);
    EXPECT_EQ(cardFlag_, 'n');
}

// Each round reseeds the platform random and restores the layout. Territory 1's 2 armies send 1
// against 1, so one outcome decides. Either way, both territories end with 1 army: after a win, 2
// - 1 moved; after a loss, 2 - 1 lost.
TEST_F(Attack, DiceLikeOneAgainstOneIsASingleCoin) {
    g_isOneForOneRule = 'n';
    int conquests = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Layout({{1, 2}, {2, 1}, {2, 2}, {3, 3}, {3, 3}, {3, 2}});
        Platform().random.Seed(seed);
        Resolve(1, 1, 2);
        if (g_territories[2].owner == 1) {
            ++conquests;
            EXPECT_EQ(g_territories[1].armies, 1);
            EXPECT_EQ(g_territories[2].armies, 1);
        } else {
            EXPECT_EQ(g_territories[1].armies, 1);
            EXPECT_EQ(g_territories[2].armies, 1);
            EXPECT_EQ(g_territories[2].owner, 2);
        }
    }
    EXPECT_GT(conquests, 0);
    EXPECT_LT(conquests, 40);
}

// Experience takes part from the tenth turn. The numbers match the FightWithExperience case: 3
// against 3 at 150 % and 50 % costs Ann 1 and Bob all 3.
TEST_F(Attack, TroopExperienceFromTheTenthTurn) {
    g_isTroopExperienceOn = true;
    g_turnsPlayed[1] = 10;
    g_troopExperience[1] = 150;
    g_troopExperience[2] = 50;
    Layout({{1, 4}, {2, 3}, {2, 2}, {3, 3}, {3, 3}, {3, 2}});
    Resolve(1, 3, 2);
    EXPECT_EQ(g_territories[2].owner, 1);
    EXPECT_EQ(g_territories[1].armies, 2) << "4 - trunc(1.0) - 1 moved";
    EXPECT_EQ(g_players[1][kLosses], 1);
    EXPECT_EQ(g_players[2][kLosses], 3);
}

// Experience is on and the turn is past ten, but both values are 0. The plain one-for-one result
// follows: 6 beats 5 and leaves 1 at home.
TEST_F(Attack, TroopExperienceOfZeroOnBothSidesFightsThePlainRule) {
    g_isTroopExperienceOn = true;
    g_turnsPlayed[1] = 12;
    g_troopExperience[1] = g_troopExperience[2] = 0;
    Resolve(1, 6, 2);
    EXPECT_EQ(g_territories[2].owner, 1);
    EXPECT_EQ(g_territories[1].armies, 1);
}

// Entry 1 of Ann's record already marks continent 1 as held. Taking it again counts no gain, but
// the continent bonus of 2 is still set.
TEST_F(Attack, AContinentFlaggedAsHeldBeforeIsNoNewGain) {
    g_players[1][1] = 1;
    Resolve(1, 6, 2);
    EXPECT_EQ(g_lastGainedContinent, 0);
    EXPECT_EQ(g_players[1][kContinentsTaken], 0);
    EXPECT_EQ(g_players[1][player_field::kContinentBonus], 2);
}

// Bob attacks from territory 3 with 3 against Cyd's single army on territory 4 and completes
// continent 2. A computer's gain goes into the event queue, not straight to the screen.
TEST_F(Attack, AComputerPlayersGainIsQueuedAndItsCardAnnounced) {
    rules::SetCurrentPlayer(2);
    Layout({{1, 1}, {2, 5}, {2, 4}, {3, 1}, {3, 3}, {3, 2}});
    Resolve(3, 3, 4);
    EXPECT_EQ(g_territories[4].owner, 2);
    // Both territories after the battle and again after the conquest, then the continent.
    const int t = event_type::kTerritory;
    EXPECT_EQ(TypesOf(g_eventQueue, g_eventCount),
              (std::vector<int>{t, t, t, t, event_type::kContinentGained,
                                event_type::kContinentRepaint, event_type::kText}));
    // The queue is indexed from 1: the last entry sits at g_eventCount. So [5] is the
    // continent-gained entry and [4] the last territory entry.
    EXPECT_EQ(g_eventQueue[5].a, 2);
    EXPECT_EQ(g_eventQueue[4].b, 1);
    EXPECT_EQ(g_eventQueue[4].c, 2);
    EXPECT_EQ(EventTexts(), (Texts{"Bob has earned a Vorn card."}));
    EXPECT_EQ(Cards(2), 1);
}

// Ann attacks from territory 2 with 3 against Bob's 2 on territory 3. That breaks continent 2,
// which Bob's record marks as held with a bonus of 3. With personalities on and Bob's set to 3,
// his avenge target becomes Ann.
TEST_F(Attack, BreakingAContinentCountsForTheAttackerAndMarksTheAvengersTarget) {
    Layout({{1, 7}, {1, 4}, {2, 2}, {2, 3}, {3, 3}, {3, 2}});
    g_players[2][2] = 1;
    g_players[2][player_field::kContinentBonus] = 3;
    g_arePersonalitiesActive = true;
    g_personalities[2] = 3;
    Resolve(2, 3, 3);
    ASSERT_EQ(g_territories[3].owner, 1);
    EXPECT_EQ(g_players[1][kContinentsBroken], 1);
    EXPECT_EQ(g_players[2][2], 0);
    EXPECT_EQ(g_players[2][player_field::kContinentBonus], 0);
    EXPECT_EQ(g_avengeTargets[2], 1);
}

// The player who is out takes its cards back to the deck, and no avenger pursues it any more.
TEST_F(Attack, AnEliminatedPlayersCardsGoBackToTheDeckBeforeTheDraw) {
    // Bob holds only territory 2, with 1 army, so this conquest removes him. The deck starts
    // empty, so Ann's card can only come from Bob's 3 returned cards, leaving 2 in the deck.
    Layout({{1, 7}, {2, 1}, {3, 2}, {3, 3}, {3, 3}, {3, 2}});
    g_avengeTargets[3] = 2;
    g_avengeTargets[4] = 1;
    g_players[2][kArtilleryCards] = 1;
    g_players[2][kInfantryCards] = 1;
    g_players[2][kCavalryCards] = 1;
    g_deckArtilleryCards = g_deckInfantryCards = g_deckCavalryCards = g_deckWildCards = 0;
    Resolve(1, 3, 2);
    EXPECT_EQ(g_players[2][kTerritories], 0);
    EXPECT_EQ(Cards(2), 0);
    EXPECT_EQ(Cards(1), 1);
    EXPECT_EQ(Deck(), 2);
    EXPECT_GE(g_deckArtilleryCards, 0);
    EXPECT_GE(g_deckInfantryCards, 0);
    EXPECT_GE(g_deckCavalryCards, 0);
    EXPECT_FALSE(g_isGameOver);
    // The avenger that targeted Bob is cleared. The one targeting Ann keeps its target.
    EXPECT_EQ(g_avengeTargets[3], 0);
    EXPECT_EQ(g_avengeTargets[4], 1);
}

// With an empty deck the conquest still sets the flag to 'j', but no card is drawn and no card
// text is written.
TEST_F(Attack, AnEmptyDeckGivesNoCard) {
    g_deckArtilleryCards = g_deckInfantryCards = g_deckCavalryCards = g_deckWildCards = 0;
    g_statusText.clear();
    Resolve(1, 6, 2);
    EXPECT_EQ(cardFlag_, 'j');
    EXPECT_EQ(Cards(1), 0);
    EXPECT_EQ(Deck(), 0);
    EXPECT_EQ(g_statusText, "");
}

// Strongholds sit on territories 1, 2 and 5. Taking territory 2 clears Bob's stronghold. Cyd still
// holds one, so the game goes on.
TEST_F(Attack, ATakenStrongholdIsAnnounced) {
    g_areStrongholdsOn = true;
    g_players[1][kStronghold] = 1;
    g_players[2][kStronghold] = 2;
    g_players[3][kStronghold] = 5;
    Resolve(1, 6, 2);
    EXPECT_EQ(g_players[2][kStronghold], 0);
    EXPECT_EQ(EventTexts(), (Texts{"Stronghold lost !!"}));
    EXPECT_FALSE(g_isGameOver);
}

// Cyd has no stronghold left. Once Bob's falls, Ann is its last holder: she is given every
// territory, the displayed board too, and wins. One score record is written, and no card is drawn.
TEST_F(Attack, TheLastStrongholdHolderTakesTheBoardAndWins) {
    g_areStrongholdsOn = true;
    g_players[1][kStronghold] = 1;
    g_players[2][kStronghold] = 2;
    g_players[3][kStronghold] = 0;
    Resolve(1, 6, 2);
    ASSERT_TRUE(g_isGameOver);
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(g_territories[t].owner, 1) << t;
    EXPECT_EQ(g_players[1][kTerritories], 6);
    EXPECT_EQ(g_players[3][kTerritories], 0);
    EXPECT_EQ(g_players[3][kArmies], 0);
    EXPECT_EQ(g_displayedTerritories[5].owner, 1);
    const std::string won = "Ann has won the game ! , 5 losses. ";
    EXPECT_EQ(EventTexts(), (Texts{"Stronghold lost !!", won, won, won}));
    EXPECT_EQ(ScoresFileSize(), kScoreRecordSize);
    EXPECT_EQ(cardFlag_, 'n') << "no card at the end";
}

// Ann holds everything but territory 2.
class EndOfGame : public Attack {
  protected:
    // Bob holds only territory 2, with 5 armies, so a successful 6 against 5 from territory 1 ends
    // the game. The fixed clock makes the end time checkable.
    void SetUp() override {
        Attack::SetUp();
        Layout({{1, 7}, {2, 5}, {1, 2}, {1, 3}, {1, 3}, {1, 2}});
        Platform().clock.Set(1'765'000'000);
    }
};

// The win text is queued three times even at the fast speed, and the speed flag is left as it was.
// A single local game-end message is queued at index 1.
TEST_F(EndOfGame, ALocalWinnerEndsTheGameAndIsRecorded) {
    g_isFastSpeed = true;
    Resolve(1, 6, 2);
    ASSERT_TRUE(g_isGameOver);
    const std::string won = "Ann has won the game ! , 5 losses. ";
    EXPECT_EQ(EventTexts(), (Texts{won, won, won})) << "played even at the fast speeds";
    EXPECT_TRUE(g_isFastSpeed);
    ASSERT_EQ(g_messageCount, 1);
    EXPECT_EQ(g_messageQueue[1].type, message_type::kLocalGameEnd);
    EXPECT_EQ(ScoresFileSize(), kScoreRecordSize);
    EXPECT_EQ(g_gameEndTime, 1'765'000'000);
}

TEST_F(EndOfGame, AComputerWinnerIsShownInTheStatusLine) {
    rules::SetCurrentPlayer(2);
    // Roles are swapped: Bob holds everything but territory 2, where Ann has 5.
    Layout({{2, 7}, {1, 5}, {2, 2}, {2, 3}, {2, 3}, {2, 2}});
    Resolve(1, 6, 2);
    ASSERT_TRUE(g_isGameOver);
    const std::string won = "Bob has won the game ! , 5 losses. ";
    EXPECT_EQ(g_statusText, won);
    EXPECT_EQ(EventTexts(), (Texts{won, won, won}));
    // The last queued event, at index g_eventCount, is the game-end entry.
    EXPECT_EQ(g_eventQueue[static_cast<std::size_t>(g_eventCount)].type, event_type::kGameEnd);
}

TEST_F(EndOfGame, AStalemateHasNoWinnerAndNoScore) {
    // Territory 6 of Cyd lies beyond Ann's reach.
    BuildBoard(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {{{1, 2}, 2, {}}, {{3, 4, 5, 6}, 3, {}}});
    // After taking territory 2 Ann holds 1 to 5. Cyd's territory 6 has no neighbour, so nobody can
    // win, and no score is written.
    Layout({{1, 7}, {2, 5}, {1, 2}, {1, 3}, {1, 3}, {3, 2}});
    Resolve(1, 6, 2);
    EXPECT_TRUE(g_isGameOver);
    EXPECT_TRUE(g_isGameWithoutWinner);
    EXPECT_EQ(EventTexts(), (Texts{"Stalemate ! ", "Stalemate ! ", "Stalemate ! "}));
    EXPECT_EQ(ScoresFileSize(), 0u);
}

// Step 2 of a 3-step campaign played by Ann. Bob's 4 against her single army on territory 1
// removes her. She loses 1 more, so her 17 becomes 18, and the message names her as the defender.
TEST_F(EndOfGame, ALostCampaignNamesTheDefender) {
    g_campaignNumber = 1;
    g_campaignStep = 2;
    g_campaignLength = 3;
    g_campaignPlayer = 1;
    rules::SetCurrentPlayer(2);
    Layout({{1, 1}, {2, 5}, {2, 2}, {2, 3}, {2, 3}, {3, 2}});
    g_players[1][kLosses] = 17;
    Resolve(2, 4, 1);
    EXPECT_TRUE(g_isCampaignLost);
    EXPECT_EQ(g_statusText, "Ann Campaign failed ! , 18 losses. ");
    EXPECT_EQ(ScoresFileSize(), 0u);
}

// The last step, 3 of 3, finishes the campaign. Its record begins with the campaign's title,
// padded to 14 characters.
TEST_F(EndOfGame, AFinishedCampaignIsRecordedUnderItsTitle) {
    g_campaignNumber = 1;
    g_campaignStep = 3;
    g_campaignLength = 3;
    g_campaignPlayer = 1;
    Resolve(1, 6, 2);
    EXPECT_TRUE(g_isCampaignFinished);
    EXPECT_EQ(EventTexts().front(), "Ann has won the Campaign game ! , 5 losses. ");
    ASSERT_EQ(ScoresFileSize(), kScoreRecordSize);
    EXPECT_EQ(std::string(g_scoreRecord.begin(), g_scoreRecord.begin() + 14), "Worlds        ");
}

// Winning an earlier step, 1 of 3, ends the game with blank texts and writes no score.
TEST_F(EndOfGame, AStepOfACampaignEndsWithABlankAndNoScore) {
    g_campaignNumber = 1;
    g_campaignStep = 1;
    g_campaignLength = 3;
    g_campaignPlayer = 1;
    Resolve(1, 6, 2);
    EXPECT_TRUE(g_isGameOver);
    EXPECT_EQ(EventTexts(), (Texts{" ", " ", " "}));
    EXPECT_EQ(ScoresFileSize(), 0u);
}

// The mission "Continents" on single-territory continents: continent c is territory c + 1 for
// c = 1..3, continent 4 is Ann's territory 1. Ann's order: 4, 2, 1, 3; continent 4 is done.
class Mission : public Attack {
  protected:
    // Territory 1 touches 2, 3 and 4, and Ann holds it with 20 armies. Entry 4 of her record marks
    // continent 4 as held. Entry 0 of the order is unused, and progress 2 points at order[2],
    // which is continent 2, that is territory 3.
    void SetUp() override {
        Attack::SetUp();
        BuildBoard(4, {{1, 2}, {1, 3}, {1, 4}},
                   {{{2}, 1, {}}, {{3}, 1, {}}, {{4}, 1, {}}, {{1}, 1, {}}});
        Layout({{1, 20}, {2, 1}, {2, 1}, {3, 1}});
        g_players[1][4] = 1;
        g_missionKind = 1;
        g_missionOrders[1] = {0, 4, 2, 1, 3};
        g_missionProgress = 2;
    }
    // Every target holds a single army, so 2 against 1 always conquers under one-for-one.
    void Take(int territory) {
        cardFlag_ = 'j';
        Resolve(1, 2, territory);
        ASSERT_EQ(g_territories[territory].owner, 1);
    }
};

// Territories 3, 2 and 4 are continents 2, 1 and 3, which are order[2], order[3] and order[4].
// Each one advances the progress, and the last completes the mission.
TEST_F(Mission, ContinentsTakenInOrderCompleteTheMission) {
    Take(3);
    EXPECT_EQ(g_missionProgress, 3);
    EXPECT_FALSE(g_isGameOver);
    Take(2);
    EXPECT_EQ(g_missionProgress, 4);
    Take(4);
    EXPECT_TRUE(g_isGameOver);
    EXPECT_FALSE(g_isMissionFailed);
    EXPECT_EQ(EventTexts().back(), "Mission Completed !! ");
}

// Territory 4 is continent 3, but order[2] asks for continent 2, so the mission fails and the game
// ends.
TEST_F(Mission, AContinentOutOfOrderFailsTheMission) {
    Take(4);
    EXPECT_TRUE(g_isMissionFailed);
    EXPECT_TRUE(g_isGameOver);
    EXPECT_EQ(EventTexts(),
              (Texts{"Mission Failed !! ", "Mission Failed !! ", "Mission Failed !! "}));
}

// The test hands continent 2 back to Bob and clears Ann's mark. Taking it again is recorded as a
// retaken continent, not as the next step, so the progress stays at 3.
TEST_F(Mission, AContinentOfTheOrderRetakenFailsNothing) {
    Take(3);
    g_territories[3].owner = 2;
    g_players[1][2] = 0;
    Take(3);
    EXPECT_EQ(g_retakenMissionContinent, 2);
    EXPECT_EQ(g_missionProgress, 3);
    EXPECT_FALSE(g_isMissionFailed);
}

// Bob is not a local player. Taking continent 3 out of Ann's order neither fails a mission nor
// ends the game.
TEST_F(Mission, AComputerPlayerHasNoMissionToFail) {
    rules::SetCurrentPlayer(2);
    Layout({{2, 20}, {1, 1}, {1, 1}, {3, 1}});
    cardFlag_ = 'j';
    Resolve(1, 2, 4);
    ASSERT_EQ(g_territories[4].owner, 2);
    EXPECT_FALSE(g_isMissionFailed);
    EXPECT_FALSE(g_isGameOver);
}

// Mission kind 2 is about holding continents. Ann holds continent 1 (territory 2, marked in her
// record). Bob's attack takes it, and that fails her mission.
TEST_F(Mission, HoldContinentsFailsWhenALocalPlayerLosesOne) {
    g_missionKind = 2;
    rules::SetCurrentPlayer(2);
    Layout({{1, 20}, {1, 1}, {2, 5}, {3, 1}});
    g_players[1][1] = 1;
    Resolve(3, 3, 2);
    EXPECT_TRUE(g_isMissionFailed);
    EXPECT_EQ(g_statusText, "Mission Failed !! ");
}

}  // namespace
