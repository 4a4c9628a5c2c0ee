// A joined seat's board against the board its turn began with, and the board of a won game.
#include "net/seat_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr std::int32_t kSeat = 2;

// Nine territories, three players of three each; seat 2 to play, one card in each hand.
BoardState TurnStart() {
    BoardState s;
    s.playerCount = 3;
    s.humanPlayerCount = 2;
    s.currentPlayer = kSeat;
    for (int t = 1; t <= 9; ++t) s.territories[t] = {(t - 1) / 3 + 1, 4};
    for (int p = 1; p <= 3; ++p) {
        s.players[p].territories = 3;
        s.players[p].armies = 12;
        s.players[p].losses = 10;
    }
    s.players[1].artilleryCards = 1;
    s.players[2].infantryCards = 1;
    s.players[3].cavalryCards = 1;
    s.deckArtillery = s.deckInfantry = s.deckCavalry = 16;
    s.deckWild = 2;
    return s;
}

net::SeatTurn Turn(bool placement) {
    net::SeatTurn turn;
    turn.seat = kSeat;
    turn.territoryCount = 9;
    turn.placement = placement;
    turn.placementArmies = 20;
    turn.continentBonusMost = 5;
    return turn;
}

// Seat 2 takes territory 7 from player 3 with armies moved from 4, and earns a card.
void Conquest(BoardState& s) {
    s.territories[4].armies = 2;
    s.territories[7] = {kSeat, 3};
    s.players[kSeat].territories = 4;
    s.players[3].territories = 2;
    s.players[3].losses = 14;
    --s.deckWild;
    ++s.players[kSeat].wildCards;
}

// Player 3 is put out: his territories are the seat's and his card goes back to the deck.
void PutOut(BoardState& s) {
    for (int t = 7; t <= 9; ++t) s.territories[t] = {kSeat, 1};
    s.players[3].territories = 0;
    s.players[3].losses += 12;
    s.players[3].cavalryCards = 0;
    ++s.deckCavalry;
}

struct Case {
    const char* name;
    bool placement;
    std::function<void(BoardState&)> play;
    const char* refusal;  // nullptr: accepted
};

TEST(SeatBoard, OnlyWhatTheSeatsTurnCanChangeIsAccepted) {
    const Case cases[] = {
        {"reinforcing own territories", false,
         [](BoardState& s) { s.territories[5].armies += 3 + 5 + 5 * 2; }, nullptr},
        {"a conquest and a card", false, Conquest, nullptr},
        {"putting a player out", false, PutOut, nullptr},
        {"turning a set in", false,
         [](BoardState& s) {
             s.players[kSeat].infantryCards = 0;
             ++s.deckInfantry;
             s.territories[6].armies += 3;
         },
         nullptr},
        {"placing the start armies", true, [](BoardState& s) { s.territories[4].armies += 20; },
         nullptr},
        {"choosing a stronghold", true, [](BoardState& s) { s.players[kSeat].stronghold = 5; },
         nullptr},
        {"every territory its own at 999", false,
         [](BoardState& s) {
             for (int t = 1; t <= 9; ++t) s.territories[t] = {kSeat, 999};
         },
         "more armies than the turn brings"},
        {"more than its reinforcements", false,
         [](BoardState& s) { s.territories[5].armies += 3 + 5 + 5 * 2 + 1; },
         "more armies than the turn brings"},
        {"an own territory handed over", false, [](BoardState& s) { s.territories[4].owner = 1; },
         "a territory of its own lost in its turn"},
        {"one rival's territory to another", false,
         [](BoardState& s) { s.territories[1].owner = 3; }, "a territory given to another"},
        {"a rival's armies raised", false, [](BoardState& s) { s.territories[1].armies = 9; },
         "another player's armies raised"},
        {"a card from nowhere", false, [](BoardState& s) { s.players[kSeat].wildCards = 9; },
         "cards out of nowhere"},
        {"two cards in a turn", false,
         [](BoardState& s) {
             s.deckWild -= 2;
             s.players[kSeat].wildCards += 2;
         },
         "more cards than a turn earns"},
        {"a rival's card taken", false,
         [](BoardState& s) {
             s.players[1].artilleryCards = 0;
             ++s.players[kSeat].artilleryCards;
         },
         "another player's cards"},
        {"a rival's territory count raised", false,
         [](BoardState& s) { s.players[1].territories = 30; }, "another player's counts"},
        {"a rival's losses undone", false, [](BoardState& s) { s.players[3].losses = 0; },
         "another player's counts"},
        {"a stronghold moved in a turn", false,
         [](BoardState& s) { s.players[kSeat].stronghold = 5; }, "stronghold moved"},
        {"a stronghold on a rival's territory", true,
         [](BoardState& s) { s.players[kSeat].stronghold = 1; }, "stronghold moved"},
        {"a conquest in the placement", true, [](BoardState& s) { s.territories[7].owner = kSeat; },
         "a conquest in the placement"},
        {"more than the placement's armies", true,
         [](BoardState& s) { s.territories[4].armies += 21; }, "more armies than the turn brings"},
        {"a rival's territory taken without a battle", false,
         [](BoardState& s) { s.territories[7].owner = kSeat; }, "armies lost without a battle"},
        {"the battle rule switched", false, [](BoardState& s) { s.battleRule = 'j'; },
         "the game's rules"},
        {"a continent bonus beyond the map's", false,
         [](BoardState& s) { s.players[kSeat].continentBonus = 999; }, "continent bonus"},
        {"a rival's record in the placement", true, [](BoardState& s) { s.players[1].losses = 11; },
         "another player's record"},
    };
    for (const Case& c : cases) {
        const BoardState before = TurnStart();
        BoardState after = before;
        c.play(after);
        const char* why = net::CheckSeatBoard(before, after, Turn(c.placement));
        if (c.refusal == nullptr)
            EXPECT_EQ(why, nullptr) << c.name << ": " << why;
        else
            EXPECT_STREQ(why, c.refusal) << c.name;
    }
}

// Where the last stronghold stands, its holder takes every territory as it is, without battles.
TEST(SeatBoard, TheLastStrongholdTakesTheBoardWithoutBattles) {
    BoardState before = TurnStart();
    before.strongholds = true;
    for (int p = 1; p <= 3; ++p) before.players[p].stronghold = 3 * p - 2;
    BoardState after = before;
    after.territories[7] = {kSeat, 1};  // the stronghold of player 3 falls
    after.players[3].losses += 4;
    after.players[3].stronghold = after.players[1].stronghold = 0;
    for (int t = 1; t <= 9; ++t) after.territories[t].owner = kSeat;
    after.players[1].territories = after.players[3].territories = 0;
    after.players[1].artilleryCards = after.players[3].cavalryCards = 0;
    ++after.deckArtillery;
    ++after.deckCavalry;
    EXPECT_EQ(net::CheckSeatBoard(before, after, Turn(false)), nullptr);
    after.players[1].stronghold = 1;  // a stronghold still stands: no takeover
    EXPECT_STREQ(net::CheckSeatBoard(before, after, Turn(false)), "armies lost without a battle");
}

TEST(SeatBoard, AWinNeedsTheWholeMapAndRecordsThatAgree) {
    BoardState won = TurnStart();
    for (int t = 1; t <= 9; ++t) won.territories[t].owner = kSeat;
    won.players[1].territories = won.players[3].territories = 0;
    won.players[kSeat].territories = 9;
    EXPECT_EQ(net::CheckWonBoard(won, 9, kSeat), nullptr);
    EXPECT_EQ(net::CheckWonBoard(won, 9, 0), nullptr);
    EXPECT_STREQ(net::CheckWonBoard(won, 9, 3), "a win without the whole map");

    BoardState recordsOnly = TurnStart();  // the records name a winner the table does not show
    recordsOnly.players[1].territories = recordsOnly.players[3].territories = 0;
    recordsOnly.players[kSeat].territories = 9;
    EXPECT_STREQ(net::CheckWonBoard(recordsOnly, 9, kSeat), "a win without the whole map");

    BoardState tableOnly = won;  // the table shows a winner the records do not
    tableOnly.players[3].territories = 3;
    EXPECT_STREQ(net::CheckWonBoard(tableOnly, 9, kSeat), "a win the records do not show");
}

}  // namespace
