// Tests of the deal: start armies, the balance of a deal on World and on small boards, the
// neutral army, the refusal of maps that cannot be dealt, the demo and the mission orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/model/game_state.h"
#include "core/rules/board_reset.h"
#include "core/rules/deal.h"
#include "maps/map_catalogue.h"
#include "maps/map_setup.h"
#include "platform/random.h"
#include "rules_fixture.h"

namespace {

using namespace rules_test;
using namespace player_field;

// Each row gives the expected count for a board size and player count, for example 42 territories
// and 4 players give 20, and 42 and 6 give 13. The small rows check the floor: 2 territories for 3
// players, 1 territory for 10 players, and a zero player count all give 0 rather than a negative
// number.
TEST(StartArmies, FollowTheBoardSizeAndPlayerCountAndAreNeverNegative) {
    struct Case {
        int territories;
        int players;
        int armies;
    };
    const Case cases[] = {
        {42, 4, 20},   {42, 3, 21}, {42, 6, 13},
        {200, 10, 37}, {2, 3, 0},  // 15 fewer for three players would give -3
        {1, 10, 0},    {42, 0, 0},
    };
    // Streaming the case's inputs makes a failing row name itself in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(deal::StartArmies(c.territories, c.players), c.armies)
            << c.territories << " territories, " << c.players << " players";
}

class Deal : public RulesFixture {
  protected:
    // Clearing the map flags first leaves World as the only map flag set. The size is set before
    // the map is loaded, and the game is reset afterwards, so the deal starts from a freshly
    // loaded World.
    void SetUpWorld() {
        ClearMapFlags();
        g_isMapWorld = true;
        maps::SetBuiltinMapSize();
        ASSERT_TRUE(maps::SetupMapWorld());
        rules::ResetGame();
    }
    // Eleven continents of four, without border lists.
    void SetUpQuadBoard(int territories) {
        std::vector<BoardContinent> continents;
        // Consecutive territories are grouped by four, so a count that is not a multiple of four
        // ends with a shorter continent; for example, 42 gives ten continents of four and one
        // holding 41 and 42.
        for (int first = 1; first <= territories; first += 4) {
            BoardContinent continent;
            for (int t = first; t < first + 4 && t <= territories; ++t)
                continent.members.push_back(t);
            continents.push_back(continent);
        }
        // No neighbour pairs are passed, so these boards carry no borders.
        BuildBoard(territories, {}, continents);
    }
    // Returns how many territories each owner holds. Index 0 counts unowned territories, and an
    // owner above g_playerCount makes at() throw, so the count also checks the owners' range.
    std::vector<int> Dealt() const {
        std::vector<int> counts(static_cast<std::size_t>(g_playerCount) + 1, 0);
        for (int t = 1; t <= g_territoryCount; ++t)
            ++counts.at(static_cast<std::size_t>(g_territories[t].owner));
        return counts;
    }
};

// 42 World territories dealt to six players give 7 each, and 13 start armies are added on top of
// the one army already on each territory.
TEST_F(Deal, WorldForSixPlayersIsBalancedAndSetsUpThePlayers) {
    SetUpWorld();
    g_playerCount = 6;
    // A leftover statistic planted before the deal; the deal must reset it.
    g_players[3][kLosses] = 9;
    rules::DealTerritories(View().Platform());
    ASSERT_TRUE(g_areTerritoriesDealt);
    EXPECT_EQ(g_startArmies, 13);
    const deal::HeldTable held = deal::CountHeld(6);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(g_players[p][kTerritories], 7) << p;
        EXPECT_EQ(g_players[p][kArmies], 7 + 13) << p;
        EXPECT_EQ(g_players[p][kLosses], 0) << "statistics start afresh";
        for (int c = 1; c <= g_continentCount; ++c)
            EXPECT_LE(held[p][c], g_continents[c][kContinentMemberCount] / 3 + 1) << p << " " << c;
    }
    for (int t = 1; t <= 42; ++t) EXPECT_EQ(g_territories[t].armies, 1);
    // Slots beyond World's 42 territories must stay unowned.
    for (int t = 43; t <= kMaxTerritories; ++t) EXPECT_EQ(g_territories[t].owner, 0);
    // The displayed board must be a copy of the dealt board.
    EXPECT_EQ(BoardOf(g_displayedTerritories), BoardOf(g_territories));
}

// Player counts run from 3 to 10 with no neutral army, and 3 players are also tried with one. Ten
// different clock values give ten different deals for each setting.
TEST_F(Deal, WorldIsDealtForEveryPlayerCountWithinTheAttempts) {
    SetUpWorld();
    for (int players = 3; players <= 10; ++players) {
        for (bool neutral : {false, true}) {
            if (neutral && players != 3) continue;
            for (std::int64_t time = 1; time <= 10; ++time) {
                g_playerCount = players;
                g_hasNeutralArmy = neutral;
                Platform().clock.Set(time * 7919);
                rules::DealTerritories(View().Platform());
                ASSERT_TRUE(g_areTerritoriesDealt) << players << " players, time " << time;
            }
        }
    }
    // An empty message-box list means no deal was refused.
    EXPECT_TRUE(Platform().window.messageBoxes.empty());
}

// Every map a player can choose, for every number of players it offers, is dealt fairly: Swamp
// II's many small continents once defeated random deals for three players.
TEST_F(Deal, EveryBuiltinMapIsDealtFairlyToEveryPlayerCount) {
    // Every built-in map is loaded through the same flag, size, setup and reset sequence as World.
    for (const BuiltinMap& map : BuiltinMaps()) {
        ClearMapFlags();
        *map.flag = true;
        maps::SetBuiltinMapSize();
        ASSERT_TRUE(maps::SetupBuiltinMap(map)) << map.name;
        rules::ResetGame();
        for (int players = 3; players <= 10; ++players) {
            for (bool neutral : {false, true}) {
                if (neutral && players != 3) continue;
                g_playerCount = players;
                g_hasNeutralArmy = neutral;
                // The clock value differs for each player count and for the neutral setting, so
                // each deal starts from its own seed.
                Platform().clock.Set(players * 104729 + (neutral ? 1 : 0));
                rules::DealTerritories(View().Platform());
                ASSERT_TRUE(g_areTerritoriesDealt) << map.name << ", " << players << " players";
                const deal::HeldTable held = deal::CountHeld(players);
                EXPECT_TRUE(deal::PassesAllTests(held, players)) << map.name << " " << players;
                const std::vector<int> counts = Dealt();
                // The range starts at index 1, leaving unowned territories out of the comparison.
                const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.end());
                // Territory counts may differ by at most one between players.
                EXPECT_LE(*high - *low, 1) << map.name << ", " << players << " players";
                EXPECT_GE(g_startArmies, 1) << map.name << ", " << players << " players";
            }
        }
    }
    EXPECT_TRUE(Platform().window.messageBoxes.empty());
}

TEST_F(Deal, ABuiltDealKeepsTheCountsAndTheSharesOrSaysThereIsNone) {
    // Twelve continents of two and one of four: a random deal to three players almost always
    // puts both members of some pair with one player.
    std::vector<BoardContinent> continents;
    // Pairs 1–2 up to 23–24 each form a continent with a bonus of 1.
    for (int first = 1; first <= 23; first += 2) continents.push_back({{first, first + 1}, 1, {}});
    continents.push_back({{25, 26, 27, 28}, 2, {}});
    BuildBoard(28, {}, continents);
    // BuildBalancedDeal writes each player's territory count into this array.
    std::array<std::int32_t, kMaxPlayers + 1> dealt{};
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        platform::Random random(seed);
        // Each seed drives the deal directly, without going through DealTerritories or the clock.
        ASSERT_TRUE(deal::BuildBalancedDeal(random, 3, dealt));
        EXPECT_TRUE(deal::PassesAllTests(deal::CountHeld(3), 3)) << seed;
        std::vector<int> counts{dealt[1], dealt[2], dealt[3]};
        std::sort(counts.begin(), counts.end());
        // 28 territories among 3 players is 9 remainder 1, so the sorted counts must be 9, 9 and
        // 10.
        EXPECT_EQ(counts, (std::vector<int>{9, 9, 10})) << seed;
        for (int t = 1; t <= 28; ++t) EXPECT_EQ(g_territories[t].armies, 1);
    }
    // One continent of nine between two players: one of them always holds five.
    BuildBoard(9, {}, {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, {}}});
    platform::Random random(7);
    // With no possible deal the builder returns false, whatever the seed.
    EXPECT_FALSE(deal::BuildBalancedDeal(random, 2, dealt));
}

// Dealing twice at the same clock time must reproduce the board, which shows the deal is seeded
// from the clock. One second later the board must differ.
TEST_F(Deal, TheSameClockTimeDealsTheSameBoard) {
    SetUpWorld();
    g_playerCount = 4;
    Platform().clock.Set(1'800'000'000);
    rules::DealTerritories(View().Platform());
    const auto first = BoardOf(g_territories);
    rules::DealTerritories(View().Platform());
    EXPECT_EQ(BoardOf(g_territories), first);
    Platform().clock.Set(1'800'000'001);
    rules::DealTerritories(View().Platform());
    EXPECT_NE(BoardOf(g_territories), first);
}

// 44 territories among 6 players is 7 remainder 2, so exactly two players get 8. Those two must be
// neighbours in seat order, where player 6 and player 1 count as neighbours.
TEST_F(Deal, TheRemainderGoesToConsecutivePlayers) {
    SetUpQuadBoard(44);
    g_playerCount = 6;
    for (std::uint32_t time = 1; time <= 20; ++time) {
        Platform().clock.Set(time);
        rules::DealTerritories(View().Platform());
        ASSERT_TRUE(g_areTerritoriesDealt);
        const std::vector<int> counts = Dealt();
        std::vector<int> extra;
        for (int p = 1; p <= 6; ++p) {
            ASSERT_TRUE(counts[static_cast<std::size_t>(p)] == 7 ||
                        counts[static_cast<std::size_t>(p)] == 8);
            if (counts[static_cast<std::size_t>(p)] == 8) extra.push_back(p);
        }
        ASSERT_EQ(extra.size(), 2u);
        // Extra is filled in ascending player order, so a wrap-around pair appears as 1 then 6.
        const bool consecutive = extra[1] == extra[0] + 1 || (extra[0] == 1 && extra[1] == 6);
        EXPECT_TRUE(consecutive) << extra[0] << " " << extra[1];
        // The remainder is dealt last: territories 43 and 44.
        EXPECT_NE(g_territories[43].owner, g_territories[44].owner);
    }
}

TEST_F(Deal, ContinentShareAndBorderTestsRefuseTooLargeHoldings) {
    // Continent 1: 4 members (at most 2 each); continent 2: 9 members (at most 4 each).
    // Territory 13 lies outside both and borders 1, a border territory of continent 1.
    BuildBoard(14, {{1, 13}, {2, 3}},
               {{{1, 2, 3, 4}, 2, {1}}, {{5, 6, 7, 8, 9, 10, 11, 12, 14}, 5, {}}});
    // Territory i + 1 gets the owner at position i, with one army.
    auto assign = [](std::vector<int> owners) {
        for (std::size_t i = 0; i < owners.size(); ++i) Own(static_cast<int>(i) + 1, owners[i], 1);
    };
    struct Case {
        std::vector<int> owners;  // territories 1..14
        bool share;
    };
    // In the first row, player 1 holds 2 of continent 1 and 4 of continent 2, exactly at the caps
    // of 2 and 4, so the share test passes.
    const Case cases[] = {
        {{1, 1, 2, 3, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3}, true},
        {{1, 1, 1, 3, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3}, false},  // three of four
        {{1, 2, 2, 3, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3}, false},  // five of nine
    };
    for (const Case& c : cases) {
        assign(c.owners);
        const deal::HeldTable held = deal::CountHeld(3);
        EXPECT_EQ(deal::PassesContinentShare(held, 3), c.share);
        // The border test passes on all three boards; only the share test tells them apart.
        EXPECT_TRUE(deal::PassesBorderTest(held, 3));
    }
}

TEST_F(Deal, TheNeutralArmyTestWantsBothHumansEverywhereAndSmallContinentsBordered) {
    // Continent 1 (members 1..4, border 1 and 4) with outside neighbours 5 (of 1) and 6 (of 4).
    BuildBoard(8, {{1, 5}, {4, 6}}, {{{1, 2, 3, 4}, 2, {1, 4}}, {{5, 6, 7, 8}, 2, {5, 6}}});
    struct Case {
        std::vector<int> owners;
        bool passes;
    };
    const Case cases[] = {
        // Player 1 dominates continent 1 and player 2 continent 2; each border territory has
        // a neighbour of the other side outside.
        {{1, 1, 2, 1, 2, 2, 1, 3}, true},
        // Border territory 4's only outside neighbour 6 is no longer player 2's.
        {{1, 1, 2, 1, 2, 3, 1, 2}, false},
        // Player 2 owns nothing in continent 1.
        {{1, 1, 3, 3, 2, 2, 1, 3}, false},
        // Nobody dominates a continent.
        {{1, 2, 3, 3, 1, 2, 3, 3}, true},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.owners.size(); ++i)
            Own(static_cast<int>(i) + 1, c.owners[i], 1);
        // The table counts three players, and the test looks at players 1 and 2, the two humans.
        EXPECT_EQ(deal::PassesNeutralArmyTest(deal::CountHeld(3)), c.passes);
    }
}

// With a neutral army on World, players 1 and 2 must each hold at least one territory on every
// continent.
TEST_F(Deal, WithTheNeutralArmyBothHumansOwnATerritoryOfEveryContinent) {
    SetUpWorld();
    g_playerCount = 3;
    g_hasNeutralArmy = true;
    rules::DealTerritories(View().Platform());
    ASSERT_TRUE(g_areTerritoriesDealt);
    const deal::HeldTable held = deal::CountHeld(3);
    for (int c = 1; c <= g_continentCount; ++c) {
        EXPECT_GE(held[1][c], 1) << c;
        EXPECT_GE(held[2][c], 1) << c;
    }
}

TEST_F(Deal, AMapThatCanNeverBeDealtIsRefusedWithAMessage) {
    struct Case {
        bool neutral;
        int players;
        std::vector<BoardContinent> continents;
        std::string text;
        // Most cases use nine territories; the start-army case overrides this with 6.
        int territories = 9;
    };
    const std::vector<Case> cases = {
        // A one-member continent cannot hold both humans.
        {true, 3, {{{1}, 1, {}}, {{2, 3, 4, 5, 6}, 2, {}}}, deal::kNoNeutralDealText},
        // Nine members between two players: one always holds five, above 9 / 3 + 1.
        {false, 2, {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, {}}}, deal::NoBalancedDealText(2)},
        // Three players on six territories share no army to place.
        {false, 3, {{{1, 2, 3}, 1, {}}, {{4, 5, 6}, 1, {}}}, deal::NoStartArmiesText(3), 6},
    };
    for (const Case& c : cases) {
        BuildBoard(c.territories, {}, c.continents);
        g_hasNeutralArmy = c.neutral;
        g_playerCount = c.players;
        // Clearing the list means the single expected box comes from this deal alone.
        Platform().window.messageBoxes.clear();
        rules::DealTerritories(View().Platform());
        EXPECT_FALSE(g_areTerritoriesDealt);
        ASSERT_EQ(Platform().window.messageBoxes.size(), 1u);
        EXPECT_EQ(Platform().window.messageBoxes[0].text, c.text);
        // The board is left as a freshly loaded map shows it.
        EXPECT_EQ(g_territories[1].owner, 1);
        EXPECT_EQ(g_territories[1].armies, 1);
        // After the refusal, the neutral deal is reported possible for the two boards without a
        // neutral army, and impossible for the board with a one-member continent.
        EXPECT_EQ(deal::CanDealWithNeutralArmy(), !c.neutral);
    }
}

// Game kind 5 with the demo running turns a three-player deal into ten seats.
TEST_F(Deal, TheDemoHandsPlayerOnesShareToATenthPlayer) {
    SetUpWorld();
    g_gameKind = 5;
    g_isDemoRunning = true;
    g_playerCount = 3;
    rules::DealTerritories(View().Platform());
    ASSERT_TRUE(g_areTerritoriesDealt);
    EXPECT_EQ(g_playerCount, 10);
    const std::vector<int> counts = Dealt();
    // Player 1 ends with no territories and no armies; player 10 holds the share.
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[10], 0);
    EXPECT_EQ(g_players[1][kTerritories], 0);
    EXPECT_EQ(g_players[1][kArmies], 0);
    EXPECT_EQ(g_players[10][kTerritories], counts[10]);
    EXPECT_EQ(g_players[10][kArmies], counts[10] + g_startArmies);
    // Start armies are computed for nine receiving players on 42 territories, not for ten.
    EXPECT_EQ(g_startArmies, deal::StartArmies(42, 9));
}

// With missions on and two humans, each human's row from index 1 up to the continent count must
// hold a permutation of the continent numbers.
TEST_F(Deal, MissionOrdersShuffleTheContinentsOfEachHuman) {
    SetUpWorld();
    g_playerCount = 4;
    g_humanPlayerCount = 2;
    g_missionKind = 1;
    // A stale entry in player 3's row must be cleared by the deal.
    g_missionOrders[3][1] = 7;
    rules::DealTerritories(View().Platform());
    for (int p = 1; p <= 2; ++p) {
        std::vector<int> order(g_missionOrders[p].begin() + 1,
                               g_missionOrders[p].begin() + 1 + g_continentCount);
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<std::size_t>(g_continentCount));
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(order, all) << p;
    }
    EXPECT_EQ(g_missionOrders[3][1], 0) << "rows are cleared";
}

// From the second campaign map on, losses survive the deal while wild cards are reset to zero.
TEST_F(Deal, CampaignStatisticsCarryOverFromTheSecondMap) {
    SetUpWorld();
    g_playerCount = 4;
    g_campaignStep = 2;
    g_players[2][kLosses] = 31;
    g_players[2][kWildCards] = 2;
    rules::DealTerritories(View().Platform());
    EXPECT_EQ(g_players[2][kLosses], 31);
    EXPECT_EQ(g_players[2][kWildCards], 0);
}

}  // namespace
