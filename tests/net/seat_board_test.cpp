// A joined seat's board against the board its part began with: what a legal placement or turn can
// leave under each battle rule is accepted, and what none can explain is refused, saying why.
#include "net/seat_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/game_state.h"

namespace {

using net::Battles;

// Player 2 is the seat under check; in TurnStart it holds continent 2, territories 4 to 6.
constexpr std::int32_t kSeat = 2;
constexpr int kTerritories = 9;

// Nine territories in a row, each bordering the one before and after it; three continents of
// three, worth 2, 3 and 4.
void SetUpMap() {
    // The rest of the file reads these globals, so SetUpMap must run before any board is built or
    // checked.
    g_territoryCount = kTerritories;
    g_continentCount = 3;
    // Neighbour slots start at 1. Territory 1 has only 2, territory 9 only 8 in slot 1, and each
    // one between has t-1 in slot 1 and t+1 in slot 2. The cut in the win test relies on this
    // layout.
    for (int t = 1; t <= kTerritories; ++t) {
        int k = 1;
        if (t > 1) g_neighbours[t][k++] = t - 1;
        if (t < kTerritories) g_neighbours[t][k++] = t + 1;
    }
    // Continent c holds territories 3c-2 to 3c, with bonus c+1: 2, 3 and 4.
    for (int c = 1; c <= 3; ++c) {
        for (int k = 1; k <= 3; ++k) g_continents[c][k] = 3 * (c - 1) + k;
        g_continents[c][kContinentMemberCount] = 3;
        g_continents[c][kContinentBonus] = c + 1;
    }
}

// Each player's territory count, army total and continents, as the rules keep them.
void Recount(BoardState& s) {
    // Counts are rebuilt from owners and armies alone, so a case that edits the table and then
    // calls Recount leaves records that agree with it. Cases that skip Recount leave the records
    // stale on purpose.
    for (int p = 1; p <= 3; ++p) {
        BoardState::Player& player = s.players[p];
        player.territories = player.armies = player.continentBonus = 0;
        for (int t = 1; t <= kTerritories; ++t) {
            if (s.territories[t].owner != p) continue;
            ++player.territories;
            player.armies += s.territories[t].armies;
        }
        for (int c = 1; c <= 3; ++c) {
            bool held = true;
            // Uses the same range 3c-2..3c that SetUpMap gives each continent, and the same bonus
            // c+1.
            for (int t = 3 * c - 2; t <= 3 * c; ++t) held = held && s.territories[t].owner == p;
            player.continentHeld[c] = held ? 1 : 0;
            if (held) player.continentBonus += c + 1;
        }
    }
}

// Player p holds continent p, four armies on each territory; seat 2 to play. Player 1 holds an
// artillery card, the seat two infantry, player 3 a cavalry card.
BoardState TurnStart() {
    BoardState s;
    s.playerCount = 3;
    s.humanPlayerCount = 2;
    s.currentPlayer = kSeat;
    // (t-1)/3+1 gives owner 1 for territories 1 to 3, owner 2 for 4 to 6 and owner 3 for 7 to 9.
    // Each player therefore starts with 3 territories, 12 armies and one continent.
    for (int t = 1; t <= kTerritories; ++t) s.territories[t] = {(t - 1) / 3 + 1, 4};
    // Losses start at 10 rather than 0, so cases can lower them and be refused as undone.
    for (int p = 1; p <= 3; ++p) s.players[p].losses = 10;
    s.players[1].artilleryCards = 1;
    s.players[kSeat].infantryCards = 2;
    s.players[3].cavalryCards = 1;
    s.deckArtillery = s.deckCavalry = 16;
    s.deckInfantry = 15;
    s.deckWild = 2;
    Recount(s);
    return s;
}

// The seat takes `to` from `from`: the battle costs it `lost` and the defender all he had there,
// and `moved` armies follow.
void Take(BoardState& s, int from, int to, int lost, int moved) {
    // The defender's owner and armies must be read before `to` is overwritten below.
    s.players[s.territories[to].owner].losses += s.territories[to].armies;
    s.players[kSeat].losses += lost;
    // Both the dead and the armies that move leave `from`.
    s.territories[from].armies -= lost + moved;
    s.territories[to] = {kSeat, moved};
    Recount(s);
}

void EarnWild(BoardState& s) {
    --s.deckWild;
    ++s.players[kSeat].wildCards;
}

// The seat places its continent's three armies on territory 6, then takes 7 by dice for two
// armies of its own, moving three in, and earns a card.
void ConquestByDice(BoardState& s) {
    // Three is continent 2's bonus, giving 7 on territory 6. Take then leaves 7 - 2 - 3 = 2 there,
    // puts 3 on territory 7 and adds 4 to player 3's losses.
    s.territories[6].armies += 3;
    Take(s, 6, 7, 2, 3);
    EarnWild(s);
}

// Player 3 put out: his cavalry card goes back to the deck.
void PutOut(BoardState& s) {
    ConquestByDice(s);
    // Territory 7's three armies move on: 1 stays, 2 take 8; then 1 stays on 8 and 1 takes 9,
    // leaving player 3 with no territory.
    Take(s, 7, 8, 0, 2);
    Take(s, 8, 9, 0, 1);
    s.players[3].cavalryCards = 0;
    ++s.deckCavalry;
}

// Strongholds on 1 and 5 (player 3's fell in an earlier turn, and he plays no more). The seat
// gathers its armies on 4 with its continent's three, takes 3, 2 and player 1's stronghold on
// 1, which puts him out: the last stronghold standing is its own, and the rest of the board
// passes to it whole.
BoardState StrongholdStart() {
    BoardState s = TurnStart();
    s.strongholds = true;
    s.players[1].stronghold = 1;
    s.players[kSeat].stronghold = 5;
    return s;
}
void TakeStrongholdOne(BoardState& s) {
    // Thirteen armies: the four already there, the continent's three, and three each from 5 and 6,
    // which keep one.
    s.territories[4].armies = 4 + 3 + 3 + 3;
    s.territories[5].armies = s.territories[6].armies = 1;
    // Territory 4 keeps 2 and 10 take 3. Territory 3 keeps 3 and 5 take 2. Territory 2 keeps 2 and
    // 2 take 1. Player 1's losses rise by 4 at each step, 12 in all.
    Take(s, 4, 3, 1, 10);
    Take(s, 3, 2, 2, 5);
    Take(s, 2, 1, 1, 2);
}
void TakeOver(BoardState& s) {
    TakeStrongholdOne(s);
    s.players[1].stronghold = 0;
    s.players[1].artilleryCards = 0;
    ++s.deckArtillery;
    // Armies stay where they stand; only owners change before the recount.
    for (int t = 1; t <= kTerritories; ++t) s.territories[t].owner = kSeat;
    Recount(s);
}

// The seat places its continent's three armies on 6 and attacks 7 with four against four:
// one for one, both lose three, and the seat counts all four it sent.
void FailedEqualAttack(BoardState& s) {
    // Three placed and three lost leave territory 6 at its four, while territory 7 drops from 4 to
    // 1.
    s.territories[6].armies += 3 - 3;
    s.territories[7].armies = 1;
    s.players[kSeat].losses += 4;
    s.players[3].losses += 3;
    Recount(s);
}

// Used only by the Troop Experience cases, as their starting board.
BoardState OneForOneStart() {
    BoardState s = TurnStart();
    s.battleRule = 'j';
    s.troopExperience = true;
    return s;
}

// startArmies 20 bounds the placement cases: 12 + 8 is accepted, 21 refused. territoryArmies 3 is
// the turn's territory share, which the first cases add to the continent's three.
net::SeatTurn Turn(Battles battles, bool placement = false) {
    net::SeatTurn turn;
    turn.seat = kSeat;
    turn.territoryCount = kTerritories;
    turn.placement = placement;
    turn.startArmies = 20;
    turn.territoryArmies = 3;
    turn.battles = battles;
    return turn;
}

// Fields after `refusal` have defaults, so most cases name only four. `start` is TurnStart unless
// a case needs strongholds or other armies.
struct Case {
    const char* name;
    Battles battles;
    std::function<void(BoardState&)> play;
    const char* refusal;  // nullptr: accepted
    bool placement = false;
    std::function<BoardState()> start = TurnStart;
    bool seatLacksExperience = false;
};

void Expect(const Case& c) {
    // SetUpMap runs for every case, so no case sees a map changed by another.
    SetUpMap();
    const BoardState before = c.start();
    // `after` starts as a copy of `before`; play changes only what the case describes.
    BoardState after = before;
    c.play(after);
    net::SeatTurn turn = Turn(c.battles, c.placement);
    turn.seatMayLackExperience = c.seatLacksExperience;
    const char* why = net::CheckSeatBoard(before, after, turn);
    if (c.refusal == nullptr)
        EXPECT_EQ(why, nullptr) << c.name << ": " << why;
    else
        EXPECT_STREQ(why, c.refusal) << c.name;
}

TEST(SeatBoard, WhatALegalTurnCanLeaveIsAccepted) {
    const Case cases[] = {
        {"adding for territories and continents", Battles::kDice,
         [](BoardState& s) {
             // Three for territories and three for continent 2. The army total is raised by hand
             // because no Recount follows.
             s.territories[5].armies += 3 + 3;
             s.players[kSeat].armies += 6;
             ++s.players[kSeat].losses;  // the reinforcement round's army
         },
         nullptr},
        {"a conquest by dice, and its card", Battles::kDice, ConquestByDice, nullptr},
        {"putting a player out, his card back in the deck", Battles::kDice, PutOut, nullptr},
        {"a conquest one for one", Battles::kOneForOne,
         [](BoardState& s) {
             // Territory 6 reaches 7, then loses 4 and sends 1, keeping 2. Player 3's losses rise
             // by the 4 he had on territory 7.
             s.territories[6].armies += 3;
             Take(s, 6, 7, 4, 1);
         },
         nullptr},
        {"a failed attack of equal forces, one for one", Battles::kOneForOne, FailedEqualAttack,
         nullptr},
        {"a failed attack of equal forces by a seat without experience, one for one",
         Battles::kExperience, FailedEqualAttack, nullptr, false, OneForOneStart, true},
        {"a battle lost by one army, seen only in the losses, and a move after it", Battles::kDice,
         [](BoardState& s) {
             // Territory 6 gains the three placed less the one lost. Then three armies move from 5
             // to 6, its neighbour, leaving 5 at 1 and 6 at 9.
             s.territories[6].armies += 3 - 1;
             s.players[kSeat].losses += 1;
             s.territories[5].armies -= 3;
             s.territories[6].armies += 3;
             Recount(s);
         },
         nullptr},
        {"a set turned in, its armies placed and its notice", Battles::kDice,
         [](BoardState& s) {
             // Both infantry cards go back to the deck. The notice names the seat, and territory 5
             // gets the continent's three plus five for the set.
             s.players[kSeat].infantryCards = 0;
             s.deckInfantry += 2;
             s.lastCardTurnIn = {kSeat, 5, 0, 0, 2, 0};
             s.territories[5].armies += 3 + 5;
             Recount(s);
         },
         nullptr},
        {"a conquest by experience counting more than it took", Battles::kExperience,
         [](BoardState& s) {
             // Nothing is placed. Territory 6 keeps 1 and territory 7 gets 2. Player 3's losses
             // rise by 4 in Take and by 7 more, 11 against the 4 armies he had there.
             Take(s, 6, 7, 1, 2);
             s.players[3].losses += 7;
         },
         nullptr},
        {"the last stronghold takes what is left whole", Battles::kDice, TakeOver, nullptr, false,
         StrongholdStart},
        {"placing the start armies", Battles::kDice,
         [](BoardState& s) {
             // 12 + 8 = 20, exactly the placement's startArmies.
             s.territories[4].armies += 12;
             s.territories[6].armies += 8;
         },
         nullptr, true},
        {"choosing a stronghold", Battles::kDice,
         [](BoardState& s) {
             s.strongholds = true;
             s.players[kSeat].stronghold = 5;
             s.territories[5].armies += 14 + 20;
         },
         nullptr, true,
         [] {
             // Strongholds are on but none is chosen yet.
             BoardState s = TurnStart();
             s.strongholds = true;
             return s;
         }},
    };
    for (const Case& c : cases) Expect(c);
}

TEST(SeatBoard, WhatNoTurnCanExplainIsRefusedWithItsReason) {
    const Case cases[] = {
        {"a conquest that borders none of the seat's", Battles::kDice,
         [](BoardState& s) { Take(s, 6, 9, 0, 1); },
         "a conquest that borders none of its territories"},
        {"a conquest that leaves the defender's armies and moves none", Battles::kDice,
         [](BoardState& s) {
             // Territory 7 changes hands with its four armies still on it, and no losses are
             // recorded.
             s.territories[7].owner = kSeat;
             Recount(s);
         },
         "armies lost that the losses do not count"},
        {"another player's armies lowered, his losses at the bound", Battles::kDice,
         [](BoardState& s) {
             // Territory 1 borders only 2, which is not the seat's, yet its armies drop from 4 to
             // 1.
             s.territories[1].armies = 1;
             s.players[1].losses = 999999;
             Recount(s);
         },
         "losses no battle explains"},
        {"the same under Troop Experience", Battles::kExperience,
         [](BoardState& s) {
             s.territories[1].armies = 1;
             s.players[1].losses = 999999;
             Recount(s);
         },
         "losses no battle explains"},
        {"armies taken from another in a battle that cost nothing", Battles::kDice,
         [](BoardState& s) {
             // Territory 7 drops from 4 to 1 and player 3's losses count the three, but the seat's
             // losses stay unchanged.
             s.territories[7].armies = 1;
             s.players[3].losses += 3;
             Recount(s);
         },
         "armies lost without a battle"},
        {"a card of the hand swapped for one of the deck", Battles::kDice,
         [](BoardState& s) {
             // Hand and deck totals stay even while the kinds change.
             --s.players[kSeat].infantryCards;
             ++s.deckInfantry;
             ++s.players[kSeat].artilleryCards;
             --s.deckArtillery;
         },
         "a card without a conquest"},
        {"a card taken without a conquest and another swapped", Battles::kDice,
         [](BoardState& s) {
             EarnWild(s);
             --s.players[kSeat].infantryCards;
             ++s.deckInfantry;
             ++s.players[kSeat].cavalryCards;
             --s.deckCavalry;
         },
         "a card without a conquest"},
        {"two cards for one conquest", Battles::kDice,
         [](BoardState& s) {
             // Two wild cards leave the deck for one conquest.
             ConquestByDice(s);
             EarnWild(s);
         },
         "more cards than a turn earns"},
        {"a card given up alone, which makes no set", Battles::kDice,
         [](BoardState& s) {
             --s.players[kSeat].infantryCards;
             ++s.deckInfantry;
         },
         "cards given up that make no set"},
        {"a card from nowhere", Battles::kDice,
         [](BoardState& s) { s.players[kSeat].wildCards = 9; }, "cards out of nowhere"},
        {"another player's card taken", Battles::kDice,
         [](BoardState& s) {
             s.players[1].artilleryCards = 0;
             ++s.players[kSeat].artilleryCards;
         },
         "another player's cards"},
        {"a notice of another player's set", Battles::kDice,
         [](BoardState& s) { s.lastCardTurnIn = {1, 25, 0, 0, 2, 0}; },
         "a card notice of another player"},
        {"every territory its own at one army, the others' counts 0", Battles::kDice,
         [](BoardState& s) {
             // After Recount the rivals hold nothing. Twenty-four of their armies vanish while
             // every loss stays at 10.
             for (int t = 1; t <= kTerritories; ++t) s.territories[t] = {kSeat, 1};
             Recount(s);
         },
         "armies lost that the losses do not count"},
        {"more than continents and territories bring", Battles::kDice,
         [](BoardState& s) {
             // Seven against the six that three territories and continent 2 bring.
             s.territories[5].armies += 3 + 3 + 1;
             Recount(s);
         },
         "more armies than the turn brings"},
        {"the territories' armies in a turn that fought", Battles::kDice,
         [](BoardState& s) {
             // Territory 6 already took the continent's three, and three more go on territory 5.
             ConquestByDice(s);
             s.territories[5].armies += 3;
             Recount(s);
         },
         "more armies than the turn brings"},
        {"a conquest one for one that cost the seat nothing", Battles::kOneForOne,
         [](BoardState& s) {
             // Territory 6 ends back at 4 after Take and the added army, and the four losses hide
             // the army it gained.
             Take(s, 6, 7, 0, 1);
             s.territories[6].armies += 1;
             s.players[kSeat].losses += 4;
             Recount(s);
         },
         "more armies than the turn brings"},
        {"its losses below what one for one cost it", Battles::kOneForOne,
         [](BoardState& s) {
             // Territory 6 falls from 3 to 1 while the seat's losses stay as they were.
             Take(s, 6, 7, 0, 1);
             s.territories[6].armies -= 2;
             Recount(s);
         },
         "its losses below what it lost"},
        {"armies gathered from a territory that borders no one, in a turn without a battle",
         Battles::kDice,
         [](BoardState& s) {
             // Territories 4, 5 and 6 are all the seat's, so no battle explains this movement.
             s.territories[5].armies -= 3;
             s.territories[4].armies += 3;
         },
         "armies moved beyond its moves"},
        {"more armies brought to one territory than placing and moving can", Battles::kDice,
         [](BoardState& s) {
             // Fifteen armies leave territory 6, which starts at 20, and land on 4, two steps
             // away.
             s.territories[6].armies -= 15;
             s.territories[4].armies += 15;
         },
         "armies moved beyond its moves", false,
         [] {
             BoardState s = TurnStart();
             s.territories[6].armies = 20;
             Recount(s);
             return s;
         }},
        {"the same by a seat whose experience makes it lose what it counts", Battles::kExperience,
         FailedEqualAttack, "more armies than the turn brings", false, OneForOneStart},
        {"a conquest holding armies from a territory far from it", Battles::kDice,
         [](BoardState& s) {
             // Twenty-five of territory 4's thirty reach 7, three steps away, alongside the
             // conquest.
             ConquestByDice(s);
             s.territories[4].armies -= 25;
             s.territories[7].armies += 25;
             Recount(s);
         },
         "armies moved beyond its moves", false,
         [] {
             BoardState s = TurnStart();
             s.territories[4].armies = 30;
             Recount(s);
             return s;
         }},
        {"an own territory handed over", Battles::kDice,
         [](BoardState& s) { s.territories[4].owner = 1; },
         "a territory of its own lost in its turn"},
        {"one rival's territory to another", Battles::kDice,
         [](BoardState& s) { s.territories[1].owner = 3; }, "a territory given to another"},
        {"a rival's armies raised", Battles::kDice,
         [](BoardState& s) { s.territories[1].armies = 9; }, "another player's armies raised"},
        {"a rival's territory count raised", Battles::kDice,
         [](BoardState& s) { s.players[1].territories = 30; }, "another player's counts"},
        {"a rival's losses undone", Battles::kDice, [](BoardState& s) { s.players[3].losses = 0; },
         "losses undone"},
        {"a continent bonus beyond the map's", Battles::kDice,
         [](BoardState& s) { s.players[kSeat].continentBonus = 999; }, "continent bonus"},
        {"a continent kept after its conquest", Battles::kDice,
         [](BoardState& s) {
             ConquestByDice(s);
             // Territory 7 is the seat's after the conquest, so player 3 cannot still hold
             // continent 3.
             s.players[3].continentHeld[3] = 1;
         },
         "continents held"},
        {"the battle rule switched", Battles::kDice, [](BoardState& s) { s.battleRule = 'j'; },
         "the game's rules"},
        {"a stronghold moved in a turn", Battles::kDice,
         [](BoardState& s) { s.players[kSeat].stronghold = 4; }, "stronghold moved", false,
         StrongholdStart},
        {"a stronghold taken but still standing", Battles::kDice, TakeStrongholdOne,
         "stronghold moved", false, StrongholdStart},
        {"the last stronghold without the whole board", Battles::kDice,
         [](BoardState& s) { s.players[1].stronghold = 0; },
         "the last stronghold without the whole board", false, StrongholdStart},
        {"a take-over whose stronghold lay beyond the losses", Battles::kDice,
         [](BoardState& s) {
             // The three conquests raised his losses by 12, so 8 remain.
             TakeOver(s);
             s.players[1].losses -= 4;  // as if only the stronghold itself had fallen
         },
         "a stronghold taken beyond its reach", false, StrongholdStart},
        {"a conquest in the placement", Battles::kDice,
         [](BoardState& s) { s.territories[7].owner = kSeat; }, "a conquest in the placement",
         true},
        {"more than the placement's armies", Battles::kDice,
         [](BoardState& s) { s.territories[4].armies += 21; },
         "more armies than the placement brings", true},
        {"a stronghold on a rival's territory", Battles::kDice,
         [](BoardState& s) { s.players[kSeat].stronghold = 1; }, "stronghold moved", true},
        {"a rival's record in the placement", Battles::kDice,
         [](BoardState& s) { s.players[1].losses = 11; }, "another player's record", true},
    };
    // Expect runs SetUpMap first for each case, so the order of cases does not matter.
    for (const Case& c : cases) Expect(c);
}

// CheckSeatBoardFollows compares a board with the last one accepted in the same part. An unchanged
// board passes.
TEST(SeatBoard, ABoardFollowsTheOneAcceptedBeforeItInTheSamePart) {
    SetUpMap();
    BoardState last = TurnStart();
    ConquestByDice(last);
    BoardState after = last;
    EXPECT_EQ(net::CheckSeatBoardFollows(last, after, Turn(Battles::kDice)), nullptr);
    after.territories[7] = {3, 4};  // the conquest undone
    EXPECT_STREQ(net::CheckSeatBoardFollows(last, after, Turn(Battles::kDice)),
                 "a territory of its own lost in its turn");
    after = last;
    // Player 3's losses go back by the four the conquest added.
    after.players[3].losses -= 4;
    EXPECT_STREQ(net::CheckSeatBoardFollows(last, after, Turn(Battles::kDice)), "losses undone");
}

TEST(SeatBoard, AWinNeedsTheWholeMapAndRecordsThatAgreeOrAStalemate) {
    SetUpMap();
    BoardState won = TurnStart();
    // Only owners change here; Recount then brings the records in line.
    for (int t = 1; t <= kTerritories; ++t) won.territories[t].owner = kSeat;
    Recount(won);
    // Seat 0 as winner is also accepted on a whole map, but a rival named as winner is refused.
    EXPECT_EQ(net::CheckWonBoard(won, kTerritories, kSeat), nullptr);
    EXPECT_EQ(net::CheckWonBoard(won, kTerritories, 0), nullptr);
    EXPECT_STREQ(net::CheckWonBoard(won, kTerritories, 3), "a win without the whole map");

    BoardState recordsOnly = TurnStart();  // the records name a winner the table does not show
    // Only the records change; the table still shows three owners.
    recordsOnly.players[1].territories = recordsOnly.players[3].territories = 0;
    recordsOnly.players[kSeat].territories = 9;
    EXPECT_STREQ(net::CheckWonBoard(recordsOnly, kTerritories, kSeat),
                 "a win without the whole map");

    BoardState tableOnly = won;  // the table shows a winner the records do not
    tableOnly.players[3].territories = 3;
    EXPECT_STREQ(net::CheckWonBoard(tableOnly, kTerritories, kSeat),
                 "a win the records do not show");

    // Territory 9 cut off from 8: the seat that takes 1 to 8 faces no one.
    g_neighbours[8][2] = g_neighbours[9][1] = 0;
    // With 9 cut from 8, player 3's single territory cannot be reached. Seat 2 is accepted as
    // winner, while the same board is refused with winner 0.
    BoardState stalemate = won;
    stalemate.territories[9].owner = 3;
    Recount(stalemate);
    EXPECT_EQ(net::CheckWonBoard(stalemate, kTerritories, kSeat), nullptr);
    EXPECT_STREQ(net::CheckWonBoard(stalemate, kTerritories, 0), "a win without the whole map");
}

}  // namespace
