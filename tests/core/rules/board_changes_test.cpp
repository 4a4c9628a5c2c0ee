// The board's changes by a player's action: what each refuses, and what it changes when applied.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/board_changes.h"
#include "core/turn/turn_state.h"
#include "tests/support/view_fixture.h"

namespace {

using namespace player_field;
using Hand = std::array<std::int32_t, 4>;  // artillery, infantry, cavalry, wild

// A line of five territories 1-2-3-4-5; player 1 holds 1, 2 and 5, player 2 holds 3 and 4.
class BoardChanges : public ::testing::Test {
  protected:
    // Territory 1 has 5 armies, territory 2 has 1, territory 3 has 4, territory 4 has 3 and
    // territory 5 has 2. Player 1's total of 8 is 5 + 1 + 2. The deck starts at 10, 10, 10 and 2.
    void SetUp() override {
        test_support::BuildBoard(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {});
        const std::array<TerritoryState, 6> board{{{}, {1, 5}, {1, 1}, {2, 4}, {2, 3}, {1, 2}}};
        for (int t = 1; t <= 5; ++t) g_territories[t] = board[t];
        for (PlayerRecord& record : g_players) record.fill(0);
        g_playerCount = 3;
        g_players[1][kTerritories] = 3;
        g_players[2][kTerritories] = 2;
        g_players[3][kTerritories] = 0;
        g_players[1][kArmies] = 8;
        g_turnsPlayed.fill(0);
        g_gameKind = 1;
        g_isTroopExperienceOn = false;
        g_deckArtilleryCards = g_deckInfantryCards = g_deckCavalryCards = 10;
        g_deckWildCards = 2;
    }

    // This snapshots owner and armies of territories 1 to 5, so a refused change can be checked to
    // leave the board as it was.
    static std::vector<std::pair<int, int>> Board() {
        std::vector<std::pair<int, int>> board;
        for (int t = 1; t <= 5; ++t)
            board.emplace_back(g_territories[t].owner, g_territories[t].armies);
        return board;
    }
    static Hand HandOf(int player) {
        const PlayerRecord& r = g_players[player];
        return {r[kArtilleryCards], r[kInfantryCards], r[kCavalryCards], r[kWildCards]};
    }
    static Hand Deck() {
        return {g_deckArtilleryCards, g_deckInfantryCards, g_deckCavalryCards, g_deckWildCards};
    }
};

// PlaceArmies returns the number placed. kAdd also raises the player's total, and kKeep does not.
// A count of zero or less, another player's territory, or player 0 or 11 places nothing.
TEST_F(BoardChanges, PlacementGoesOnlyOntoTheOwnersTerritoryAndCountsAsAsked) {
    struct Case {
        int player, territory, count;
        rules::Total total;
        int placed;
        int armiesAfter, totalAfter;
    };
    const Case cases[] = {
        {1, 2, 3, rules::Total::kAdd, 3, 4, 11},
        {1, 2, 3, rules::Total::kKeep, 3, 4, 8},  // the start pool is in the total already
        {1, 2, 0, rules::Total::kAdd, 0, 1, 8},
        {1, 2, -2, rules::Total::kAdd, 0, 1, 8},
        {1, 3, 3, rules::Total::kAdd, 0, 4, 8},  // player 2's
        {0, 2, 3, rules::Total::kAdd, 0, 1, 8},
        {11, 2, 3, rules::Total::kAdd, 0, 1, 8},
    };
    // SetUp runs again for every case, because each placement changes the board.
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(rules::PlaceArmies(c.player, c.territory, c.count, c.total), c.placed)
            << c.player << " on " << c.territory;
        EXPECT_EQ(g_territories[c.territory].armies, c.armiesAfter) << c.territory;
        EXPECT_EQ(g_players[1][kArmies], c.totalAfter);
    }
    // Territories outside 1..5, including 6 just past this board, are refused.
    for (int territory : {0, 6, -1, kMaxTerritories + 1}) {
        SetUp();
        const auto before = Board();
        EXPECT_EQ(rules::PlaceArmies(1, territory, 3, rules::Total::kAdd), 0) << territory;
        EXPECT_EQ(Board(), before);
    }
}

// MovableArmies is armies - 1 only when the player owns both territories and they are neighbours;
// otherwise it is 0. Asking to move more than that moves nothing rather than the most possible, so
// 5 out of territory 1's 5 is refused.
TEST_F(BoardChanges, MovesStayBetweenOwnNeighboursAndLeaveTheLastArmy) {
    struct Case {
        int player, from, to, count;
        int movable, moved;
        int fromAfter, toAfter;
    };
    const Case cases[] = {
        {1, 1, 2, 4, 4, 4, 1, 5},                            // all but the last army
        {1, 1, 2, 2, 4, 2, 3, 3}, {1, 1, 2, 5, 4, 0, 5, 1},  // the last army stays
        {1, 1, 2, 0, 4, 0, 5, 1}, {1, 2, 1, 1, 0, 0, 1, 5},  // a single army cannot move
        {1, 1, 5, 1, 0, 0, 5, 2},                            // both his, but no neighbours
        {1, 2, 3, 1, 0, 0, 1, 4},                            // into another's territory
        {1, 3, 4, 1, 0, 0, 4, 3},                            // out of another's territory
        {2, 3, 4, 3, 3, 3, 1, 6},                            // player 2's own move
        {1, 1, 1, 1, 0, 0, 5, 5},                            // never onto itself
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(rules::MovableArmies(c.player, c.from, c.to), c.movable)
            << c.from << " to " << c.to;
        EXPECT_EQ(rules::MoveArmies(c.player, c.from, c.to, c.count), c.moved)
            << c.from << " to " << c.to << " count " << c.count;
        EXPECT_EQ(g_territories[c.from].armies, c.fromAfter);
        EXPECT_EQ(g_territories[c.to].armies, c.toAfter);
    }
    // The neighbour list ends at its first 0, whatever stands after it.
    SetUp();
    // 5 stands after the 0 that ends territory 1's list, so it no longer counts as a neighbour.
    g_neighbours[1] = {0, 2, 0, 5};
    EXPECT_EQ(rules::MoveArmies(1, 1, 5, 1), 0);
    for (int outside : {0, 6}) EXPECT_EQ(rules::MoveArmies(1, 1, outside, 1), 0) << outside;
    EXPECT_EQ(rules::MoveArmies(1, 6, 5, 1), 0);
}

// A network game's territory holds no more armies than the machines' board text can carry, so
// every machine keeps the board it sends; a game on one machine stops at what a saved game holds.
TEST_F(BoardChanges, ATerritoryStopsAtWhatTheBoardTextOrASavedGameCarries) {
    // Placing 20 on 990 returns 20 and adds the full 20 to the total, 8 + 20 = 28. In a network
    // game the territory stops at 999, and on one machine it reaches 1010. The move into 995
    // likewise stops at 999, or reaches 1005, while still returning 10.
    for (const int kind : {game_kind::kNetworkHost, game_kind::kNetworkJoined, 1}) {
        SetUp();
        g_gameKind = kind;
        const bool network = kind != 1;
        g_territories[1].armies = 990;
        EXPECT_EQ(rules::PlaceArmies(1, 1, 20, rules::Total::kAdd), 20);
        EXPECT_EQ(g_territories[1].armies, network ? 999 : 1010) << kind;
        EXPECT_EQ(g_players[1][kArmies], 28) << kind;
        g_territories[2].armies = 995;
        EXPECT_EQ(rules::MoveArmies(1, 1, 2, 10), 10);
        EXPECT_EQ(g_territories[2].armies, network ? 999 : 1005) << kind;
    }
    SetUp();
    g_gameKind = 1;
    // Even on one machine a territory stops at kMostArmies. kKeep leaves the player's total out of
    // this huge count.
    g_territories[1].armies = rules::kMostArmies - 5;
    EXPECT_EQ(rules::PlaceArmies(1, 1, 0x7ffffff0, rules::Total::kKeep), 0x7ffffff0);
    EXPECT_EQ(g_territories[1].armies, rules::kMostArmies);
    g_territories[2].armies = rules::kMostArmies;
    EXPECT_EQ(rules::MoveArmies(1, 1, 2, 100), 100);
    EXPECT_EQ(g_territories[2].armies, rules::kMostArmies);
}

// A stronghold goes only onto the player's own territory within the board, and a refused one keeps
// the old value.
TEST_F(BoardChanges, StrongholdsTotalsAndBonusesAcceptOnlyTheTablesPlayers) {
    EXPECT_TRUE(rules::SetStronghold(1, 5));
    EXPECT_EQ(g_players[1][kStronghold], 5);
    EXPECT_FALSE(rules::SetStronghold(1, 3)) << "player 2's";
    EXPECT_FALSE(rules::SetStronghold(1, 6));
    EXPECT_EQ(g_players[1][kStronghold], 5);

    g_players[2][kArmies] = 99;
    // The recount sums the board: 4 + 3 = 7, replacing the stale 99.
    EXPECT_TRUE(rules::RecountArmies(2));
    EXPECT_EQ(g_players[2][kArmies], 7);
    EXPECT_TRUE(rules::SetArmyTotal(2, 12));
    EXPECT_EQ(g_players[2][kArmies], 12);
    g_players[2][player_field::kContinentBonus] = 5;
    EXPECT_TRUE(rules::ClearContinentBonus(2));
    EXPECT_EQ(g_players[2][player_field::kContinentBonus], 0);
    const auto players = g_players;
    // Player numbers outside the table return false and leave every record as it was.
    for (int player : {0, -1, kMaxPlayers + 1}) {
        EXPECT_FALSE(rules::RecountArmies(player));
        EXPECT_FALSE(rules::SetArmyTotal(player, 1));
        EXPECT_FALSE(rules::ClearContinentBonus(player));
        EXPECT_FALSE(rules::SetStronghold(player, 1));
    }
    EXPECT_EQ(g_players, players);
}

// SetUp does not run between cases, so the counters add up: continents 3, then cards 4 + 1 = 5. A
// count of zero or less, and a bad player number, count nothing.
TEST_F(BoardChanges, BonusArmiesAreCountedByWhereTheyCameFrom) {
    struct Case {
        int player;
        rules::BonusFrom from;
        int count;
        int counted;
        int continentsAfter, cardsAfter;
    };
    using rules::BonusFrom;
    const Case cases[] = {
        {2, BonusFrom::kContinents, 3, 3, 3, 0},
        {2, BonusFrom::kCards, 4, 4, 3, 4},
        {2, BonusFrom::kCards, 1, 1, 3, 5},
        {2, BonusFrom::kCards, 0, 0, 3, 5},
        {2, BonusFrom::kContinents, -2, 0, 3, 5},
        {0, BonusFrom::kCards, 2, 0, 3, 5},
        {kMaxPlayers + 1, BonusFrom::kContinents, 2, 0, 3, 5},
    };
    const PlayerRecord rowZero = g_players[0];
    for (const Case& c : cases) {
        EXPECT_EQ(rules::CountBonusPlaced(c.player, c.from, c.count), c.counted)
            << c.player << " " << c.count;
        EXPECT_EQ(g_players[2][kPlacedFromContinents], c.continentsAfter) << c.count;
        EXPECT_EQ(g_players[2][kPlacedFromCards], c.cardsAfter) << c.count;
    }
    // Neither row 0 nor player 1's counters are touched.
    EXPECT_EQ(g_players[0], rowZero);
    EXPECT_EQ(g_players[1][kPlacedFromContinents] + g_players[1][kPlacedFromCards], 0);
}

// A set lists artillery, infantry, cavalry, wild and then its armies. Player 1 holds 2 artillery,
// 1 infantry, no cavalry and 1 wild. A set is applied only when it is non-empty, has no negative
// count and fits the hand. Then its cards go back to the deck and its armies go into the pool.
TEST_F(BoardChanges, ATurnInMovesTheWholeSetOrNothing) {
    struct Case {
        CardSet set;
        int player;
        bool applied;
    };
    const Case cases[] = {
        {{2, 0, 0, 1, 10}, 1, true},  {{0, 1, 0, 1, 5}, 1, true},
        {{0, 2, 0, 0, 5}, 1, false},  // one infantry only
        {{3, 0, 0, 0, 10}, 1, false}, {{-1, 1, 0, 0, 5}, 1, false},
        {{0, 0, 0, 0, 5}, 1, false},  // no card at all
        {{2, 0, 0, 1, 10}, 0, false}, {{2, 0, 0, 1, 10}, 11, false},
    };
    for (const Case& c : cases) {
        SetUp();
        g_players[1][kArtilleryCards] = 2;
        g_players[1][kInfantryCards] = 1;
        g_players[1][kWildCards] = 1;
        std::int32_t pool = 3;
        EXPECT_EQ(rules::TurnInCards(c.player, c.set, pool), c.applied)
            << c.set.artillery << c.set.infantry << c.set.cavalry << c.set.wild;
        const Hand set{c.set.artillery, c.set.infantry, c.set.cavalry, c.set.wild};
        // k is 1 when the set was applied and 0 when it was refused, so one expectation covers
        // both outcomes.
        const int k = c.applied ? 1 : 0;
        EXPECT_EQ(HandOf(1), (Hand{2 - k * set[0], 1 - k * set[1], 0, 1 - k * set[3]}));
        EXPECT_EQ(Deck(), (Hand{10 + k * set[0], 10 + k * set[1], 10, 2 + k * set[3]}));
        EXPECT_EQ(pool, 3 + k * c.set.armies);
    }
}

// While a CardsPutBack is alive, turn-ins by any player are recorded. When it goes out of scope,
// the hands and the deck return to what they were.
TEST_F(BoardChanges, CardsPutBackRestoresEveryHandAndTheDeck) {
    g_players[1][kCavalryCards] = 3;
    g_players[2][kWildCards] = 2;
    std::int32_t pool = 0;
    {
        rules::CardsPutBack kept;
        ASSERT_TRUE(rules::TurnInCards(1, {0, 0, 3, 0, 10}, pool));
        ASSERT_TRUE(rules::TurnInCards(2, {0, 0, 0, 2, 5}, pool));
    }
    EXPECT_EQ(HandOf(1), (Hand{0, 0, 3, 0}));
    EXPECT_EQ(HandOf(2), (Hand{0, 0, 0, 2}));
    EXPECT_EQ(Deck(), (Hand{10, 10, 10, 2}));
    // The pool is 10 + 5 = 15.
    EXPECT_EQ(pool, 15) << "the pool is the caller's to put back";
}

// CountReinforcementRound always counts the round and returns true for a player in the table. It
// adds losses: none with Troop Experience on; 1 before the fifth turn or in game kinds other than
// 1; 2 when the player is the one with the fewest battles. Players with no territory are left out,
// and a tie goes to the lowest number.
TEST_F(BoardChanges, AReinforcementCostsLossesWithoutTroopExperience) {
    struct Case {
        bool experience;
        int gameKind;
        int turns;
        std::array<int, 4> battles;  // players 1..3 ([0] unused)
        int player;
        int losses;
    };
    const Case cases[] = {
        {true, 1, 9, {0, 0, 5, 5}, 1, 0},  {false, 1, 4, {0, 0, 5, 5}, 1, 1},  // no veteran yet
        {false, 1, 5, {0, 0, 5, 5}, 1, 2},  // a veteran who avoids battle
        {false, 1, 5, {0, 6, 5, 5}, 1, 1},  // player 2 fought fewer
        {false, 1, 5, {0, 5, 5, 5}, 2, 1},  // a tie goes to the lowest number
        {false, 1, 5, {0, 6, 5, 0}, 2, 2},  // player 3 is out of the game
        {false, 2, 5, {0, 0, 5, 5}, 1, 1},  // a network game
        {false, 3, 5, {0, 0, 5, 5}, 1, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        g_isTroopExperienceOn = c.experience;
        g_gameKind = c.gameKind;
        g_turnsPlayed[c.player] = c.turns;
        for (int p = 1; p <= 3; ++p) g_players[p][kBattlesFought] = c.battles[p];
        g_players[c.player][kLosses] = 7;
        // Player 1's 7 losses are set in every case, so the check reads the added losses alone.
        EXPECT_TRUE(rules::CountReinforcementRound(c.player));
        EXPECT_EQ(g_players[c.player][kLosses], 7 + c.losses)
            << c.experience << c.gameKind << c.turns << " player " << c.player;
        EXPECT_EQ(g_players[c.player][kReinforcementCount], 1);
    }
    EXPECT_FALSE(rules::CountReinforcementRound(0));
    EXPECT_FALSE(rules::CountReinforcementRound(kMaxPlayers + 1));
}

}  // namespace
