// The board text of the game's tables: every field round-trips, bad texts change nothing.
#include "core/model/game_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "net/board_state.h"
#include "net/network.h"
#include "net/peer_board.h"
#include "tests/core/turn/turn_fixture.h"

namespace turn_test {
namespace {

using BoardGlueTest = TurnFixture;

// Each field gets a distinct pattern so that a dropped or swapped field shows up after the round
// trip. Territory owners run 0 to 10 and armies 0 to 999, which fits the text's columns.
void FillTables() {
    rules::SetCurrentPlayer(7);
    for (int t = 1; t <= 117; ++t) g_territories[t] = {t % 11, (t * 37) % 1000};
    for (int p = 1; p <= 10; ++p) {
        PlayerRecord& r = g_players[p];
        r[player_field::kTerritories] = p * 3;
        r[player_field::kArmies] = p * 101;
        r[player_field::kContinentBonus] = p;
        r[player_field::kArtilleryCards] = p % 4;
        r[player_field::kInfantryCards] = (p + 1) % 4;
        r[player_field::kCavalryCards] = (p + 2) % 4;
        r[player_field::kWildCards] = p % 2;
        // Record entries 1 to 15 get alternating 0 and 1 by `c + p`.
        for (int c = 1; c <= 15; ++c) r[c] = (c + p) % 2;
        r[player_field::kLosses] = p * 1234;
        r[player_field::kStronghold] = p + 20;
        g_turnsPlayed[p] = p * 11;
    }
    g_deckArtilleryCards = 12;
    g_deckInfantryCards = 13;
    g_deckCavalryCards = 14;
    g_deckWildCards = 2;
    g_humanPlayerCount = 2;
    g_playerCount = 10;
    g_isOneForOneRule = 'n';
    g_isTroopExperienceOn = true;
    g_areStrongholdsOn = false;
    g_isHighlightOn = true;
    g_syncTerritory = 42;
    g_roundCounter = 321;
    g_lastCardTurnIn = {3, 10, 1, 1, 0, 1};
    g_syncArmies = 77;
    g_syncOwner = 10;
    g_syncContinent = 6;
    g_syncMarked = true;
    // Only seats 1 to 5 are named here, so the round trip shows what seats 6 to 10 come back as.
    for (int p = 1; p <= 5; ++p) g_playerNames[p] = "Name" + std::to_string(p);
    g_mapName = "World";
}

TEST_F(BoardGlueTest, EveryCarriedFieldComesBack) {
    FillTables();
    // A four-character message code, so the text appended after it is 940 characters long.
    g_outgoingMessage = "1003";
    net::AppendBoardState();
    ASSERT_EQ(g_outgoingMessage.size(), 944u);
    // Copies taken before the tables are wiped, to compare against after reading.
    const auto territories = g_territories;
    const auto players = g_players;
    const auto turns = g_turnsPlayed;
    const auto cards = g_lastCardTurnIn;

    // A receiving machine with other tables.
    for (int t = 1; t <= 117; ++t) g_territories[t] = {}, g_displayedTerritories[t] = {};
    for (int p = 1; p <= 10; ++p) {
        g_players[p].fill(0);
        g_players[p][player_field::kBattlesWon] = 99;  // not carried: kept
        g_turnsPlayed[p] = 0;
    }
    rules::SetCurrentPlayer(0);
    g_humanPlayerCount = g_playerCount = g_roundCounter = 0;
    g_deckArtilleryCards = g_deckInfantryCards = g_deckCavalryCards = g_deckWildCards = 0;
    g_isTroopExperienceOn = g_isHighlightOn = g_syncMarked = false;
    g_areStrongholdsOn = g_areTerritoriesHidden = true;
    g_syncTerritory = g_syncArmies = g_syncOwner = g_syncContinent = 0;
    g_lastCardTurnIn = {};
    for (int p = 1; p <= 10; ++p) g_playerNames[p] = "";
    g_mapName = "";

    // The code is stripped, because the reader takes only the board text.
    g_incomingMessage = g_outgoingMessage.substr(4);
    ASSERT_TRUE(net::ReadBoardState());
    EXPECT_EQ(g_currentPlayer, 7);
    for (int t = 1; t <= 117; ++t) {
        EXPECT_EQ(g_territories[t].owner, territories[t].owner) << t;
        EXPECT_EQ(g_territories[t].armies, territories[t].armies) << t;
        // Reading sets the displayed territories as well as the real ones.
        EXPECT_EQ(g_displayedTerritories[t].armies, territories[t].armies) << t;
    }
    for (int p = 1; p <= 10; ++p) {
        for (int f : {1, 7, 15, 26, 27, 28, 29, 30, 31, 32, 33, 44})
            EXPECT_EQ(g_players[p][f], players[p][f]) << p << " field " << f;
        EXPECT_EQ(g_players[p][player_field::kBattlesWon], 99);
        EXPECT_EQ(g_turnsPlayed[p], turns[p]);
    }
    EXPECT_EQ(std::vector<int>({g_deckArtilleryCards, g_deckInfantryCards, g_deckCavalryCards,
                                g_deckWildCards, g_humanPlayerCount, g_playerCount}),
              std::vector<int>({12, 13, 14, 2, 2, 10}));
    EXPECT_EQ(g_isOneForOneRule, 'n');
    // Follows from the battle rule `'n'`; see `TheBattleRuleSetsTheComputersMinimumAttack`.
    EXPECT_EQ(g_aiMinAttackArmies, 2);
    EXPECT_TRUE(g_isTroopExperienceOn);
    EXPECT_FALSE(g_areStrongholdsOn);
    // Set to true before reading, and reading clears it.
    EXPECT_FALSE(g_areTerritoriesHidden);
    EXPECT_TRUE(g_isHighlightOn);
    EXPECT_EQ(g_syncTerritory, 42);
    EXPECT_EQ(g_roundCounter, 321);
    EXPECT_EQ(g_lastCardTurnIn, cards);
    EXPECT_EQ(g_syncArmies, 77);
    EXPECT_EQ(g_syncOwner, 10);
    EXPECT_EQ(g_syncContinent, 6);
    EXPECT_TRUE(g_syncMarked);
    EXPECT_EQ(g_playerNames[1], "Name1");
    EXPECT_EQ(g_playerNames[5], "Name5");
    // Seats 6 to 10 come back as "pc" followed by the seat's Roman numeral.
    EXPECT_EQ(g_playerNames[6], "pc VI");
    EXPECT_EQ(g_playerNames[10], "pc X");
    // The map name is padded with blanks to its 14-character column.
    EXPECT_EQ(g_mapName, "World         ");
}

// Gathering the board to send changes nothing of it: a territory past what the text carries is
// sent as 999 and keeps its armies here (the rules keep a network game within it).
TEST_F(BoardGlueTest, TheWriterSendsAtMost999AndLeavesTheSendersArmies) {
    // 1500 armies do not fit the text's three characters.
    g_territories[3] = {10, 1500};
    g_playerCount = 10;
    g_outgoingMessage = "1017";
    net::AppendBoardState();
    EXPECT_EQ(g_territories[3].armies, 1500);
    // Past the 4-character code, the 2-character current player and territories 1 and 2 (three
    // characters each) are territory 3's columns. "V7" is the same as 999 is written, and "A" is
    // owner 10.
    EXPECT_EQ(g_outgoingMessage.substr(4 + 2 + 6, 3), "V7A");
}

TEST_F(BoardGlueTest, ATextThatFailsAppliesNothing) {
    FillTables();
    // No code in front, so `good` is the bare 940-character board text.
    g_outgoingMessage = "";
    net::AppendBoardState();
    const std::string good = g_outgoingMessage;
    std::string badOwner = good;
    // The owner column of territory 51: two characters of current player, 50 territories of three,
    // then the third character.
    badOwner[2 + 3 * 50 + 2] = 'Z';
    // One character short, one too many, a bad owner, and all blanks.
    const std::string cases[] = {good.substr(0, 939), good + "x", badOwner, std::string(940, ' ')};
    // These values differ from the sent text, so any partial apply would change them.
    g_territories[51] = {4, 4};
    rules::SetCurrentPlayer(1);
    for (const std::string& text : cases) {
        g_incomingMessage = text;
        EXPECT_FALSE(net::ReadBoardState());
        EXPECT_EQ(g_currentPlayer, 1);
        EXPECT_EQ(g_territories[51].armies, 4);
    }
    // A refused text is reported only by the return value: no boxes and no status text.
    EXPECT_TRUE(Window().messageBoxes.empty());
    EXPECT_TRUE(Window().statusTextsSet.empty());
}

// A joined machine's board of a game of three on six territories, as its host would send it,
// with one field changed: values each field can hold that no game of three on this map has.
TEST_F(BoardGlueTest, AJoinedMachineRefusesABoardOutsideItsGame) {
    g_networkSeat = 2;
    g_territoryCount = 6;
    g_playerCount = 3;
    g_humanPlayerCount = 2;
    rules::SetCurrentPlayer(1);
    // Territories 1 to 6 go to players 1, 1, 2, 2, 3, 3, with three armies each. The rest are
    // unowned.
    for (int t = 1; t <= 117; ++t) g_territories[t] = {t <= 6 ? (t - 1) / 2 + 1 : 0, 3};
    g_deckArtilleryCards = g_deckInfantryCards = g_deckCavalryCards = 17;
    g_deckWildCards = 2;
    g_syncOwner = 0;
    g_outgoingMessage = "";
    net::AppendBoardState();
    const std::string good = g_outgoingMessage;
    // Player blocks start at 353, after 2 + 117 × 3 characters, and are 39 wide, so player 2's
    // block starts at 392.
    constexpr std::size_t kPlayer2 = 353 + 39;
    struct Case {
        const char* name;
        std::size_t at;
        std::string with;
        const char* why;
    };
    // Each case replaces one field with a value its column can hold. Offset 822 is the sync owner,
    // `kPlayer2 + 36` player 2's stronghold, 749 the deck's wild cards, `kPlayer2 + 11` the four
    // card digits of player 2's hand, and 2 + 2 territory 1's owner.
    const Case cases[] = {
        {"the sync owner a player the game lacks", 822, "9", "sync owner"},
        {"a stronghold past the map", kPlayer2 + 36, "117", "stronghold beyond the map"},
        {"99 wild cards in the deck", 749, "99", "more cards than the deck holds"},
        {"9 of each kind in one hand", kPlayer2 + 11, "9999", "more cards than the deck holds"},
        {"an owner the game lacks", 2 + 2, "4", "board text"},
    };
    // The host's own text is accepted: a null reason.
    EXPECT_EQ(net::ReadPeerBoard(good, 1), nullptr);
    for (const Case& c : cases) {
        std::string text = good;
        text.replace(c.at, c.with.size(), c.with);
        EXPECT_STREQ(net::ReadPeerBoard(text, 1), c.why) << c.name;
        // A refused board changes none of the fields the cases touch.
        EXPECT_EQ(g_syncOwner, 0) << c.name;
        EXPECT_EQ(g_players[2][player_field::kStronghold], 0) << c.name;
        EXPECT_EQ(g_deckWildCards, 2) << c.name;
    }
}

TEST_F(BoardGlueTest, TheBattleRuleSetsTheComputersMinimumAttack) {
    for (char rule : {'j', 'n'}) {
        g_isOneForOneRule = rule;
        g_outgoingMessage.clear();
        net::AppendBoardState();
        // Scrambled so that only reading can bring the rule back.
        g_isOneForOneRule = 'x';
        g_incomingMessage = g_outgoingMessage;
        ASSERT_TRUE(net::ReadBoardState());
        EXPECT_EQ(g_isOneForOneRule, rule);
        // The rule `'j'` gives the computer a minimum attack of 3, `'n'` gives 2.
        EXPECT_EQ(g_aiMinAttackArmies, rule == 'j' ? 3 : 2);
    }
}

TEST_F(BoardGlueTest, HostTerritorySelectionIsSentToEveryJoinedMachine) {
    StartGame(3, 1, 1);
    // Two joined machines, so the host must send once to each.
    ConnectJoinedMachines(2);
    g_territories[8] = {1, 9};
    MarkTerritoryAndSync(8);
    // One `"1003"` message for each joined machine.
    EXPECT_EQ(SentCodes(), (std::vector<std::string>{"1003@1", "1003@2"}));
    EXPECT_EQ(g_syncTerritory, 8);
    EXPECT_EQ(g_displayedTerritories[8].armies, 9);
}

}  // namespace
}  // namespace turn_test
