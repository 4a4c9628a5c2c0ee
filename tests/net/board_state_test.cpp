// The board-state text: its columns, its round trip and its refusal of damaged texts.
#include "net/board_state.h"

#include <gtest/gtest.h>

namespace {

// Every field gets a value that fits its column, so the round trip must be exact. Owners run 0 to
// 6 against six players, losses reach six digits, and each card count is a single digit.
BoardState SampleState() {
    BoardState s;
    s.currentPlayer = 3;
    for (int t = 1; t <= kBoardTerritories; ++t) {
        s.territories[t].armies = (t * 37) % 1000;
        s.territories[t].owner = t % 7;  // unowned and the six players
    }
    for (int p = 1; p <= 10; ++p) {
        BoardState::Player& pl = s.players[p];
        pl.territories = p * 3;
        pl.armies = p * 1234;
        pl.continentBonus = p;
        pl.artilleryCards = p % 10;
        pl.infantryCards = (p + 1) % 10;
        pl.cavalryCards = (p + 2) % 10;
        pl.wildCards = p % 3;
        for (int c = 1; c <= 15; ++c) pl.continentHeld[c] = (c + p) % 2;
        pl.losses = p * 99999;
        pl.stronghold = p * 11;
    }
    s.deckArtillery = 17;
    s.deckInfantry = 16;
    s.deckCavalry = 5;
    s.deckWild = 2;
    s.humanPlayerCount = 2;
    s.playerCount = 6;
    for (int p = 1; p <= 10; ++p) s.turnsPlayed[p] = p * 100 + 7;
    s.battleRule = 'j';
    s.troopExperience = true;
    s.strongholds = false;
    s.highlight = true;
    s.syncTerritory = 42;
    s.roundCounter = 1234;
    s.lastCardTurnIn = {4, 6, 8, 10, 12, 15};
    s.syncArmies = 321;
    s.syncOwner = 10;
    s.syncContinent = 7;
    s.syncMarked = true;
    s.names = {"", "Anna", "pc II", "Bob the Builder", "D", "Eve"};
    // Already padded to 14 characters, as decoding returns it, so the decoded state compares
    // equal.
    s.mapName = "World         ";
    return s;
}

TEST(BoardState, TextHasItsColumns) {
    BoardState s = SampleState();
    s.playerCount = 10;
    // Territories 1 to 5 cover unowned, owner 10, and armies of 31, 999 and 1500.
    s.territories[1] = {0, 0};
    s.territories[2] = {10, 31};
    s.territories[3] = {4, 32};
    s.territories[4] = {9, 999};
    s.territories[5] = {1, 1500};
    const std::string text = EncodeBoardState(s);
    // 2 for the current player, 117 × 3 for territories, 10 × 39 for players, then the fixed tail,
    // up to the 14-character map name ending at 940.
    ASSERT_EQ(text.size(), 940u);
    EXPECT_EQ(text.substr(0, 2), " 3");
    // Each territory is two army characters and one owner character. Owner 10 is `'A'`, and 1500
    // is written in the same columns as 999.
    EXPECT_EQ(text.substr(2, 15),
              "000"
              "0VA"
              "104"
              "V79"
              "V71");
    // Player 2's block.
    EXPECT_EQ(text.substr(353 + 39, 39),
              "  6 2468  2"
              "2342"
              "101010101010101"
              "199998"
              " 22");
    // Two characters each for the deck's four kinds, the human count and the player count.
    EXPECT_EQ(text.substr(743, 12), "1716 5 2 210");
    // The first two of ten 4-character turn counts.
    EXPECT_EQ(text.substr(755, 8), " 107 207");
    // The battle rule, then three one-digit flags.
    EXPECT_EQ(text.substr(795, 4), "j101");
    EXPECT_EQ(text.substr(799, 3), " 42");
    EXPECT_EQ(text.substr(802, 4), "1234");
    // The six entries of the last card turn-in are written last to first: 15 first and 4 at the
    // end.
    EXPECT_EQ(text.substr(806, 12), "151210 8 6 4");
    // Sync armies (4 characters), owner `'A'` for 10, continent (2 characters) and the marked
    // flag.
    EXPECT_EQ(text.substr(818, 8), " 321A 71");
    // Each of names 1 to 5 is padded to 20 characters. Name 0 is not sent.
    EXPECT_EQ(text.substr(826, 20), "Anna                ");
    EXPECT_EQ(text.substr(926, 14), "World         ");
}

TEST(BoardState, RoundTripsEveryField) {
    const BoardState s = SampleState();
    std::string error;
    const auto back = DecodeBoardState(EncodeBoardState(s), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, s);
}

TEST(BoardState, OverlongNumbersAndNamesAreClampedIntoTheirFields) {
    BoardState s = SampleState();
    s.players[1].artilleryCards = 12;
    s.deckArtillery = 150;
    s.roundCounter = 12345;
    s.territories[7].armies = 5000;
    s.names[1] = "A name of more than twenty letters";
    s.mapName = "A very long map name";
    const std::string text = EncodeBoardState(s);
    ASSERT_EQ(text.size(), 940u);
    const auto back = DecodeBoardState(text, nullptr);
    ASSERT_TRUE(back);
    // Each number is capped at the largest its columns hold: 9, 99, 9999 and 999.
    EXPECT_EQ(back->players[1].artilleryCards, 9);
    EXPECT_EQ(back->deckArtillery, 99);
    EXPECT_EQ(back->roundCounter, 9999);
    EXPECT_EQ(back->territories[7].armies, 999);
    // The name is cut to 20 characters, and the trailing blank of the cut is dropped on reading.
    EXPECT_EQ(back->names[1], "A name of more than");
    // Cut to exactly the map name's 14 characters.
    EXPECT_EQ(back->mapName, "A very long ma");
}

TEST(BoardState, DamagedTextsAreRefusedWhole) {
    const std::string good = EncodeBoardState(SampleState());
    struct Case {
        const char* what;
        std::size_t at;
        char c;
    };
    const Case cases[] = {
        {"armies digit outside the set", 2, 'W'},
        {"armies above 999", 2, 'V'},  // with the next digit set below
        {"owner not a digit or A", 4, 'B'},
        {"current player not a number", 1, 'x'},
        {"card count not a digit", 353 + 11, '-'},
        {"continent flag not 0 or 1", 353 + 15, '2'},
        {"battle rule", 795, 'x'},
        {"flag", 796, ' '},
        {"control character in a name", 830, '\n'},
        {"control character in the map name", 930, '\x01'},
    };
    for (const Case& c : cases) {
        std::string text = good;
        text[c.at] = c.c;
        // `"V7"` is 999, so `"VV"` is a value past it.
        if (c.at == 2 && c.c == 'V') text[3] = 'V';
        std::string error;
        EXPECT_FALSE(DecodeBoardState(text, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string blanks = good;
    // The current player's columns left blank.
    blanks.replace(0, 2, "  ");
    EXPECT_FALSE(DecodeBoardState(blanks, nullptr));
    EXPECT_FALSE(DecodeBoardState(good.substr(0, 939), nullptr));
    EXPECT_FALSE(DecodeBoardState(good + " ", nullptr));
    EXPECT_FALSE(DecodeBoardState("", nullptr));
}

// Fields that are each in range but name players the game does not have.
TEST(BoardState, FieldsThatDisagreeAreRefusedWhole) {
    struct Case {
        const char* what;
        void (*change)(BoardState&);
    };
    const Case cases[] = {
        {"no players", [](BoardState& s) { s.playerCount = s.humanPlayerCount = 0; }},
        {"more humans than players", [](BoardState& s) { s.humanPlayerCount = 7; }},
        {"current player beyond the players", [](BoardState& s) { s.currentPlayer = 7; }},
    };
    for (const Case& c : cases) {
        BoardState s = SampleState();
        c.change(s);
        std::string error;
        EXPECT_FALSE(DecodeBoardState(EncodeBoardState(s), &error)) << c.what;
        EXPECT_EQ(error, c.what);
    }
    std::string owner = EncodeBoardState(SampleState());
    // 2 + 3 × 116 + 2 is territory 117's owner column. The sample has six players.
    owner[2 + 3 * 116 + 2] = '7';  // territory 117's owner, past the six players
    std::string error;
    EXPECT_FALSE(DecodeBoardState(owner, &error));
    EXPECT_EQ(error, "owner beyond the players");

    // The encoder writes an owner past the player count as 0 instead of producing a text that
    // would be refused.
    BoardState stale = SampleState();
    stale.territories[117].owner = 9;
    const std::optional<BoardState> sent = DecodeBoardState(EncodeBoardState(stale), nullptr);
    ASSERT_TRUE(sent) << "a slot no player can hold is written unowned";
    EXPECT_EQ(sent->territories[117].owner, 0);

    // Six is the player count, so seat 6 is the highest accepted value for these fields.
    BoardState edge = SampleState();
    edge.currentPlayer = edge.humanPlayerCount = 6;
    edge.territories[117].owner = 6;
    EXPECT_TRUE(DecodeBoardState(EncodeBoardState(edge), nullptr)) << "the last player is one";
}

TEST(SeatList, CarriesSeatCountAndPaddedNames) {
    const std::array<std::string, 6> names = {"", "Host", "Joiner", "Third", "", ""};
    // Seat 3 of 3 players: the code `"1001"`, one digit each for seat and count, then names 1 to
    // `count`, each 20 wide.
    const std::string text = EncodeSeatList(3, 3, names);
    EXPECT_EQ(text, "100133Host                Joiner              Third               ");
    // The decoder takes the text after the 4-character code.
    const auto back = DecodeSeatList(std::string_view(text).substr(4));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seat, 3);
    EXPECT_EQ(back->seatCount, 3);
    EXPECT_EQ(back->names[2], "Joiner");
    // Refused: empty, short, a seat larger than the count, too few name characters, and a control
    // character.
    for (const char* bad : {"", "3", "03", "30", "36", "33Host", "2\x31Ho\nt                "})
        EXPECT_FALSE(DecodeSeatList(bad)) << bad;
    // Seat 0 of no seats: a full host has no seat for the machine.
    EXPECT_EQ(EncodeSeatList(0, 0, {}), "100100");
    // `"00"` decodes as seat 0 of no seats.
    const auto none = DecodeSeatList("00");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->seat, 0);
    EXPECT_EQ(none->seatCount, 0);
}

}  // namespace
