// A whole game on World through the rules: a seeded deal, a turn start, attacks under the
// dice-like rule until one player has conquered the board, with the bookkeeping checked after
// every attack; and the attack-rules help window.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/rules/attack.h"
#include "core/rules/attack_help.h"
#include "core/rules/board_reset.h"
#include "core/rules/deal.h"
#include "core/rules/reinforcements.h"
#include "core/rules/turn_order.h"
#include "maps/map_catalogue.h"
#include "maps/map_setup.h"
#include "rules_fixture.h"
#include "setup/scores_file.h"

namespace {

using namespace rules_test;
using namespace player_field;

class WorldGame : public RulesFixture {
  protected:
    // Sets up World for three players with one human and the dice-like rule, with a reinforcement
    // divisor of 3. The fixed clock makes the seeded deal repeat on every run.
    void SetUp() override {
        RulesFixture::SetUp();
        ClearMapFlags();
        g_isMapWorld = true;
        maps::SetBuiltinMapSize();
        ASSERT_TRUE(maps::SetupMapWorld());
        rules::ResetGame();
        g_playerCount = 3;
        g_humanPlayerCount = 1;
        g_playerNames[1] = "Ann";
        g_playerNames[2] = "Bob";
        g_playerNames[3] = "Cyd";
        g_isOneForOneRule = 'n';
        g_reinforcementDivisor = 3;
        Platform().clock.Set(1'790'000'000);
    }
    // Counts the cards in the deck plus those in every player slot's hand. The card fields from
    // kArtilleryCards to kWildCards are read as one contiguous range.
    static int CardsInPlay() {
        int cards =
            g_deckArtilleryCards + g_deckInfantryCards + g_deckCavalryCards + g_deckWildCards;
        for (int p = 1; p <= kMaxPlayers; ++p)
            for (int f = kArtilleryCards; f <= kWildCards; ++f) cards += g_players[p][f];
        return cards;
    }
    // Ann's first territory that can attack, and its first enemy neighbour.
    static std::pair<int, int> NextAttack() {
        for (int t = 1; t <= g_territoryCount; ++t) {
            if (g_territories[t].owner != 1 || g_territories[t].armies < 2) continue;
            // A neighbour list ends at the first zero entry or at kMaxNeighbours.
            for (int k = 1; k <= kMaxNeighbours && g_neighbours[t][k] != 0; ++k) {
                const int n = g_neighbours[t][k];
                if (g_territories[n].owner != 1) return {t, n};
            }
        }
        // {0, 0} means Ann has no territory with a spare army that borders an enemy.
        return {0, 0};
    }
    static void ExpectBookkeeping() {
        std::array<int, kMaxPlayers + 1> owned{};
        for (int t = 1; t <= g_territoryCount; ++t) {
            ASSERT_GE(g_territories[t].armies, 1) << t;
            ++owned[static_cast<std::size_t>(g_territories[t].owner)];
        }
        for (int p = 1; p <= g_playerCount; ++p)
            ASSERT_EQ(g_players[p][kTerritories], owned[static_cast<std::size_t>(p)]) << p;
        // The total of 53 cards must stay the same after every attack: cards move between the deck
        // and hands, but none appear or disappear.
        ASSERT_EQ(CardsInPlay(), 53);
    }
};

TEST_F(WorldGame, AnnConquersTheWorldAndTheGameEndsWithHerScore) {
    rules::DealTerritories(View().Platform());
    ASSERT_TRUE(g_areTerritoriesDealt);
    rules::SetCurrentPlayer(1);
    rules::ComputeReinforcements();
    EXPECT_EQ(MessageTexts().front(), "Ann is next.");
    // 42 territories split three ways give Ann 14, and 14 / 3 gives 4 armies.
    EXPECT_EQ(g_territoryArmiesToAdd, 4) << "14 territories / 3";
    // Ann's placements, generously.
    for (int t = 1; t <= g_territoryCount; ++t)
        if (g_territories[t].owner == 1) g_territories[t].armies = 400;
    Platform().random.Seed(2024);
    int attacks = 0;
    while (!g_isGameOver && attacks < 5000) {
        // Every seventh attack, the earned-card flag is cleared so that later conquests keep
        // earning cards.
        if (g_hasEarnedCardThisTurn == 'j' && attacks % 7 == 0) g_hasEarnedCardThisTurn = 'n';
        const auto [from, to] = NextAttack();
        ASSERT_NE(from, 0) << "Ann ran out of armies after " << attacks << " attacks";
        // Each attack uses every army but the one that must stay behind.
        rules::ResolveAttack(View().Platform(), from, g_territories[from].armies - 1, to,
                             g_hasEarnedCardThisTurn);
        ++attacks;
        if (g_territories[to].owner == 1 && !g_isGameOver) {
            // After a conquest that does not end the game, half of the attacker's spare armies
            // move into the new territory, for example (401 - 1) / 2 = 200.
            const int move = (g_territories[from].armies - 1) / 2;
            g_territories[from].armies -= move;
            g_territories[to].armies += move;
        }
        ExpectBookkeeping();
        // ExpectBookkeeping's ASSERTs only leave that helper, so the fatal failure has to be
        // checked here to stop the loop.
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(g_isGameOver);
    EXPECT_EQ(g_players[1][kTerritories], 42);
    EXPECT_EQ(g_players[2][kTerritories] + g_players[3][kTerritories], 0);
    EXPECT_EQ(g_players[2][kArtilleryCards] + g_players[3][kWildCards], 0);
    char won[80];
    std::snprintf(won, sizeof won, "Ann has won the game ! , %d losses. ", g_players[1][kLosses]);
    EXPECT_EQ(EventTexts(), (std::vector<std::string>{won, won, won}));
    int allBonuses = 0;
    // The global :: qualifier picks the continent table's bonus field, while player_field:: picks
    // the player record's field of the same name.
    for (int c = 1; c <= g_continentCount; ++c) allBonuses += g_continents[c][::kContinentBonus];
    EXPECT_EQ(g_players[1][player_field::kContinentBonus], allBonuses) << "every continent";
    const std::string scores = g_appDataFolder + "/" + kScoresFileName;
    // The scores file must hold exactly one record, the one written at the end of Ann's game.
    ASSERT_EQ(std::filesystem::file_size(scores), kScoreRecordSize);
}

TEST_F(WorldGame, TheAttackRulesHelpWindowShowsBothRules) {
    CAttackhelpDlg help;
    // The scripted step clicks OK, so the modal run returns kIdOk without user input.
    Platform().dialogs.Script(CAttackhelpDlg::kIdd, {headless::ScriptStep::Click(kIdOk)});
    EXPECT_EQ(Platform().dialogs.RunModal(help), kIdOk);
    EXPECT_EQ(help.Caption(), "Attacking");
    std::vector<std::string> texts;
    for (const ControlTemplate& control : help.Template().controls) texts.push_back(control.text);
    for (const char* text : {"Dice-like", "1-for-1", "The outcome of the attack is unpredictable",
                             "Largest force loses as many as the smaller force",
                             "This option makes the game more challenging.", "OK"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

}  // namespace
