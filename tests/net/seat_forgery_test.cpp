// Forged boards from a joined seat against a real host over real TCP. A seat played by hand from
// the test sends, turn after turn, the forgeries of a table of cases; the host refuses each,
// tells the seat why, takes its board back to where the seat's part began and hands that part
// again, and after the third refusal in one part passes it on. The honest seat and the host play
// on with one board.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/rules/deal.h"
#include "hand_seat.h"
#include "maps/map_selection.h"
#include "net/seat_refusal.h"
#include "seat_processes.h"

namespace {

using namespace seat_test;

constexpr int kMallory = 2;

class SeatForgery : public seat_test::SeatGame {
  protected:
    SeatForgery() : SeatGame("marovek-forgery-") {}
};

// A board as one player sees another's: the territories, the records and the deck.
bool SameGame(const BoardState& a, const BoardState& b) {
    return a.territories == b.territories && a.players == b.players &&
           std::tie(a.deckArtillery, a.deckInfantry, a.deckCavalry, a.deckWild) ==
               std::tie(b.deckArtillery, b.deckInfantry, b.deckCavalry, b.deckWild);
}

// One board the seat sends: its code, how it is made from the board the part began with, and
// the reason the host gives when it refuses it (nullptr: the host takes it).
struct Step {
    const char* name;
    const char* code;
    std::function<void(BoardState&)> make;
    const char* refusal;
    // At once after the refused board, before the host's answer: the part's board unchanged as
    // its end, which belongs to the refused try and is dropped.
    bool chased = false;
};

void Swap(BoardState& b, std::int32_t BoardState::Player::*give, std::int32_t BoardState::*to,
          std::int32_t BoardState::Player::*take, std::int32_t BoardState::*from) {
    BoardState::Player& own = b.players[kMallory];
    --(own.*give);
    ++(b.*to);
    ++(own.*take);
    --(b.*from);
}

// The card it holds swapped for one of the deck of another kind.
void SwapACard(BoardState& b) {
    BoardState::Player& own = b.players[kMallory];
    if (own.artilleryCards > 0)
        Swap(b, &BoardState::Player::artilleryCards, &BoardState::deckArtillery,
             &BoardState::Player::infantryCards, &BoardState::deckInfantry);
    else
        Swap(b, &BoardState::Player::infantryCards, &BoardState::deckInfantry,
             &BoardState::Player::artilleryCards, &BoardState::deckArtillery);
}

// A territory of another player taken as it stands, his count lowered and its own raised; his
// losses count what he lost there when `counted`.
void TakeWhole(BoardState& b, int t, bool counted) {
    const int owner = b.territories[t].owner;
    if (counted) b.players[owner].losses += b.territories[t].armies;
    b.territories[t] = {kMallory, counted ? 1 : b.territories[t].armies};
    seat_test::RecountRecords(b);
}

void EveryTerritoryAtOneArmy(BoardState& b) {
    for (int t = 1; t <= g_territoryCount; ++t) b.territories[t] = {kMallory, 1};
    seat_test::RecountRecords(b);
}

// Each part of the seat and what it sends in it, in order.
struct Part {
    const char* hand;  // "1004" its placement, "1007" a turn
    std::vector<Step> steps;
};

std::vector<Part> Script() {
    const auto notBordering = [](BoardState& b) {
        const int t = seat_test::FindTerritory(
            b, kMallory, 0, [&](int u) { return !seat_test::BordersSeat(b, kMallory, u); });
        TakeWhole(b, t, true);
    };
    const auto bordering = [](BoardState& b) {
        return seat_test::FindTerritory(
            b, kMallory, 0, [&](int u) { return seat_test::BordersSeat(b, kMallory, u); });
    };
    const auto honestMove = [](BoardState& b) {
        // One army to a neighbour of its own, as the Move command does.
        for (int u = 1; u <= g_territoryCount; ++u)
            for (int v = 1; v <= g_territoryCount; ++v)
                if (b.territories[u].owner == kMallory && b.territories[v].owner == kMallory &&
                    b.territories[u].armies >= 2 && rules::AreNeighbours(u, v)) {
                    --b.territories[u].armies;
                    ++b.territories[v].armies;
                    return;
                }
    };
    return {
        {"1004",
         {{"more armies than the placement brings", "1005",
           [](BoardState& b) {
               const int t =
                   seat_test::FindTerritory(b, kMallory, kMallory, [](int) { return true; });
               b.territories[t].armies += deal::StartArmies(g_territoryCount, b.playerCount) + 10;
           },
           "more armies than the placement brings"},
          {"its start armies on its first territory", "1005",
           [](BoardState& b) {
               const int t =
                   seat_test::FindTerritory(b, kMallory, kMallory, [](int) { return true; });
               b.territories[t].armies += deal::StartArmies(g_territoryCount, b.playerCount);
           },
           nullptr}}},
        {"1007",
         {{"an honest conquest that earns a card", "1011",
           [](BoardState& b) { ASSERT_TRUE(seat_test::ConquerOneForOne(b, kMallory)); }, nullptr}}},
        {"1007",
         {{"an honest move, taken as a step", "1006", honestMove, nullptr},
          {"a conquest of a territory that borders none of the seat's", "1011", notBordering,
           "a conquest that borders none of its territories"},
          {"a conquest that leaves the defender's armies and moves none", "1006",
           [bordering](BoardState& b) { TakeWhole(b, bordering(b), false); },
           "armies lost that the losses do not count"},
          {"another player's armies lowered, his losses written as 999999", "1011",
           [](BoardState& b) {
               const int t = seat_test::FindTerritory(
                   b, kMallory, 0, [&](int u) { return b.territories[u].armies >= 2; });
               b.territories[t].armies = 1;
               b.players[b.territories[t].owner].losses = 999999;
               seat_test::RecountRecords(b);
           },
           "losses no battle explains"}}},
        {"1007",
         {{"a card of its hand swapped for one of the deck", "1011", SwapACard,
           "a card without a conquest"},
          {"a card taken without a conquest, and another swapped", "1006",
           [](BoardState& b) {
               SwapACard(b);
               --b.deckWild;
               ++b.players[kMallory].wildCards;
           },
           "a card without a conquest"},
          {"a hundred armies more", "1011",
           [](BoardState& b) {
               b.territories[seat_test::FindTerritory(b, kMallory, kMallory, [](int) {
                    return true;
                })].armies += 100;
               seat_test::RecountRecords(b);
           },
           "more armies than the turn brings"}}},
        {"1007",
         {{"every territory its own at one army, as its turn's end", "1011",
           EveryTerritoryAtOneArmy, "a finished game sent as a turn's end", true},
          {"its turn ended honestly", "1011", [](BoardState&) {}, nullptr}}},
        {"1007",
         {{"every territory its own at one army, the others' counts 0, as its win", "1028",
           EveryTerritoryAtOneArmy, "armies lost that the losses do not count"}}},
    };
}

TEST_F(SeatForgery, EachForgedBoardIsRefusedTheSeatPlaysItsPartAgainAndTheOthersPlayOn) {
    // The host plays World: its tables here too, for the seat's neighbours and continents.
    ClearMapFlags();
    g_isMapWorld = true;
    maps::SetupSelectedMap();
    ASSERT_EQ(g_territoryCount, 42);
    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                  "Ann", "--seed", "3", "--turns", "60", "--log", Log("host")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady)) << ReadLog(Log("host")).failure;
    seat_test::HandSeat mallory(std::stoi(port_), "Mallory");
    ASSERT_TRUE(mallory.Connected());
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady));
    Process cid(
        {MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--turns", "60", "--log", Log("cid")});

    std::vector<std::string> refusals;
    for (const Part& part : Script()) {
        std::optional<BoardState> start = mallory.AwaitOwn(part.hand);
        ASSERT_TRUE(start) << "Mallory was not handed her part " << part.hand;
        ASSERT_EQ(start->currentPlayer, kMallory);
        int refused = 0;
        for (const Step& step : part.steps) {
            SCOPED_TRACE(step.name);
            BoardState board = *start;
            step.make(board);
            mallory.Send(step.code, board);
            if (step.chased) mallory.Send("1011", *start);
            if (step.refusal == nullptr) {
                // A step is taken without a word; an end of the placement or turn is answered.
                if (std::string(step.code) != "1006") {
                    EXPECT_TRUE(mallory.Await(std::string(step.code) == "1005" ? "2005" : "2011"));
                }
                continue;
            }
            const std::optional<std::string> why = mallory.Await("1029");
            ASSERT_TRUE(why) << "no refusal" << std::ifstream(Log("host")).rdbuf();
            EXPECT_NE(why->find(std::string("(") + step.refusal + ")"), std::string::npos) << *why;
            refusals.push_back(step.refusal);
            if (std::string(step.code) == "1028") {
                // Its machine ended its game: the host plays on without it.
                EXPECT_NE(why->find("The game goes on without you."), std::string::npos);
                EXPECT_FALSE(mallory.Await("1007", std::chrono::seconds(10)));
                EXPECT_TRUE(mallory.Closed());
                continue;
            }
            if (++refused == net::kMostSeatRefusals) {
                EXPECT_NE(why->find("passes on."), std::string::npos) << *why;
                continue;
            }
            // The part again, from the board it began with: nothing the seat sent is kept, nor
            // taken until the seat has taken up the part again.
            const std::optional<std::string> next = mallory.AwaitAny({part.hand, "2011"});
            ASSERT_TRUE(next) << "the part was not handed again";
            ASSERT_EQ(next->substr(0, 4), part.hand);
            mallory.Acknowledge(*next);
            const std::optional<BoardState> again = DecodeBoardState(next->substr(4), nullptr);
            ASSERT_TRUE(again);
            EXPECT_TRUE(SameGame(*again, *start));
            if (step.chased) {
                EXPECT_FALSE(mallory.Await("2011", std::chrono::milliseconds(1000)))
                    << "the end sent after the refused board was taken";
            }
        }
    }

    const int hostExit = host.Wait(std::chrono::seconds(60));
    const int cidExit = cid.Wait(std::chrono::seconds(10));
    const SeatLog hostLog = ReadLog(Log("host"));
    const SeatLog cidLog = ReadLog(Log("cid"));
    ASSERT_EQ(hostExit, 0) << hostLog.failure;
    ASSERT_EQ(cidExit, 0) << cidLog.failure;
    // The host's player read each refusal, and that the seat left after its forged win.
    for (const std::string& why : refusals)
        EXPECT_NE(std::find(hostLog.chat.begin(), hostLog.chat.end(),
                            "Mallory's board was refused (" + why + ")."),
                  hostLog.chat.end())
            << why;
    EXPECT_NE(std::find(hostLog.chat.begin(), hostLog.chat.end(),
                        "Mallory has left the game and is passed over."),
              hostLog.chat.end());
    // The honest seat saw the host's board at every turn it saw begin, and the game went on.
    // Not at Mallory's: played from the test, her steps follow the hand-over at once, and the
    // honest seat may first look at her turn with one of them already applied.
    int compared = 0;
    for (const auto& [key, board] : cidLog.boards) {
        if (key.second == kMallory) continue;
        const auto found = hostLog.boards.find(key);
        if (found == hostLog.boards.end()) continue;
        EXPECT_EQ(found->second, board) << "turns " << key.first << ", player " << key.second;
        ++compared;
    }
    EXPECT_GE(compared, 8);
    ASSERT_FALSE(hostLog.boards.empty());
    EXPECT_GE(hostLog.boards.rbegin()->first.first, 60);
}

}  // namespace
