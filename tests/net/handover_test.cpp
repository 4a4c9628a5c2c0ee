// The hand-over: on one machine, on a host with computers and joined players, on a joined machine.
#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "net/network.h"
#include "tests/core/turn/turn_fixture.h"
#include "view/clock/game_clock.h"

namespace turn_test {
namespace {

using HandOverTest = TurnFixture;

TEST_F(HandOverTest, OnOneMachineTheTurnEndsAndTheComputersAreQueued) {
    struct Case {
        int gameKind;
        bool fast;
        std::vector<std::string> texts;  // of the queued message records before the type 5
    };
    // A normal game queues nothing before the type 5 record. Fast speed queues a single space
    // first, and game kind 5 queues the demo text first.
    const Case cases[] = {{1, false, {}}, {1, true, {" "}}, {5, false, {kDemoText}}};
    for (const Case& c : cases) {
        // The queues are emptied for each case, because the fixture is not rebuilt between cases.
        EmptyQueues();
        StartGame(3, 1, 1);
        g_gameKind = c.gameKind;
        g_isFastSpeed = c.fast;
        g_canAttack = g_canNextPlayer = g_canSetFastSpeeds = g_isAttackFrom = true;
        net::NextPlayer(View().Net());
        // The queue is numbered from 1, so the count is the case's texts plus the type 5 record
        // that ends them.
        ASSERT_EQ(g_messageCount, static_cast<int>(c.texts.size()) + 1);
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(g_messageQueue[i + 1].text, c.texts[i]);
        EXPECT_EQ(g_messageQueue[g_messageCount].type, 5);
        EXPECT_EQ(g_eventCount, 0);
        // Ending the turn clears every action flag that was set above.
        EXPECT_FALSE(g_canAttack || g_canNextPlayer || g_canSetFastSpeeds || g_isAttackFrom);
    }
}

TEST_F(HandOverTest, HighlightedTerritoriesAreRedrawnPlain) {
    StartGame(3, 1, 1);
    g_territoryHighlight[4] = 'j';
    g_territories[4] = {1, 5};
    g_isHighlightOn = true;
    net::NextPlayer(View().Net());
    // The highlight mark goes from 'j' to 'n', and the displayed armies are refreshed from
    // g_territories, here 5.
    EXPECT_EQ(g_territoryHighlight[4], 'n');
    EXPECT_EQ(g_displayedTerritories[4].armies, 5);
    EXPECT_FALSE(g_isHighlightOn);
}

TEST_F(HandOverTest, AHostPlaysItsComputersAtOnceAndStopsAtPlayerOne) {
    StartGame(4, 1, 1);
    DealBoard();
    ConnectJoinedMachines(0);
    g_lastNetworkSeat = 1;
    g_isHumanTurnStarted = true;
    net::NextPlayer(View().Net());
    // With no joined machine connected, the host plays computers 2 to 4 in this one call and stops
    // at player 1, so every player has played exactly one turn.
    EXPECT_EQ(ComputerTurnsPlayed(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(g_currentPlayer, 1);
    EXPECT_FALSE(g_isHumanTurnStarted);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g_turnsPlayed[p], 1) << p;
}

TEST_F(HandOverTest, AHostHandsTheTurnToAJoinedPlayerAndWaitsForTheAcknowledgement) {
    struct Case {
        int player;
        std::vector<std::string> codes;
        int socket;
    };
    // With three joined machines, the turn (1007) goes to the new player's socket, 1 for player 2
    // and 2 for player 3. The other two sockets get 1022.
    const Case cases[] = {{2, {"1007@1", "1022@2", "1022@3"}, 1},
                          {3, {"1007@2", "1022@1", "1022@3"}, 2}};
    for (const Case& c : cases) {
        // TearDown and SetUp rebuild the fixture, so the second case starts fresh.
        TearDown();
        SetUp();
        EmptyQueues();
        StartGame(4, 1, c.player - 1);
        ConnectJoinedMachines(3);
        g_lastNetworkSeat = 4;
        net::NextPlayer(View().Net());
        EXPECT_EQ(SentCodes(), c.codes);
        EXPECT_EQ(g_ackPendingCode, 1007);
        EXPECT_EQ(g_ackSocket, c.socket);
        EXPECT_EQ(g_currentPlayer, c.player);
        ASSERT_EQ(g_eventCount, 1);
        // One type 7 event naming the new player is queued, while the host waits for the 1007
        // acknowledgement.
        EXPECT_EQ(g_eventQueue[1].type, 7);
        EXPECT_EQ(g_eventQueue[1].a, c.player);
        EXPECT_TRUE(ComputerTurnsPlayed().empty());
    }
}

TEST_F(HandOverTest, AJoinedPlayerWhoseMachineIsNotConnectedIsPassedOverWithoutAWatchdog) {
    StartGame(3, 1, 1);
    DealBoard();
    ConnectJoinedMachines(0);
    g_lastNetworkSeat = 2;
    net::NextPlayer(View().Net());
    // The seat has no connection, so nothing is sent and no acknowledgement is awaited. Computer 3
    // plays, and the turn comes back to player 1.
    EXPECT_EQ(g_ackPendingCode, 0);
    EXPECT_EQ(ComputerTurnsPlayed(), std::vector<int>{3});
    EXPECT_EQ(g_currentPlayer, 1);
}

TEST_F(HandOverTest, PlayerOneOutOfTheGameRestartsTheHandOverWhichMakesProgress) {
    StartGame(3, 1, 3);
    DealBoard();
    // Player 1 holds no territory after this, so he is out of the game.
    GiveAwayTerritoriesOf(1, 2);
    ConnectJoinedMachines(0);
    g_lastNetworkSeat = 1;
    g_isHumanTurnStarted = true;  // as player 1's last turn left it
    QueueMessage("left over");
    net::NextPlayer(View().Net());
    // The leftover message is discarded, and a single type 9 record is queued with the read index
    // reset to 0.
    ASSERT_EQ(g_messageCount, 1);
    EXPECT_EQ(g_messageReadIndex, 0);
    EXPECT_EQ(g_messageQueue[1].type, 9);
    EXPECT_TRUE(ComputerTurnsPlayed().empty());
    // The restarted hand-over goes on past player 1 instead of meeting him again.
    Tick();
    EXPECT_EQ(ComputerTurnsPlayed(), (std::vector<int>{2, 3}));
    // Player 1's turn is never handed to him, which would clear the flag for the clock.
    EXPECT_TRUE(g_isHumanTurnStarted);
    EXPECT_NE(g_currentPlayer, 1);
    EXPECT_EQ(g_turnsPlayed[1], 0);
    EXPECT_EQ(g_turnsPlayed[2], 1);
    // Player 3 has played twice: once before player 2 in the first round and once again after the
    // restart.
    EXPECT_EQ(g_turnsPlayed[3], 2);
    EXPECT_EQ(g_messageQueue[1].type, 9);
}

TEST_F(HandOverTest, AJoinedMachineReportsTheEndOfItsTurnUnlessTheGameIsOver) {
    StartGame(3, 2, 2);
    ConnectToHost(2);
    g_isGameOver = true;
    // When the game is over, a joined machine sends nothing at the end of its turn.
    net::NextPlayer(View().Net());
    EXPECT_TRUE(SentCodes().empty());
    g_isGameOver = false;
    net::NextPlayer(View().Net());
    // Otherwise it reports 1011 to the host on socket 1 and waits for the acknowledgement.
    EXPECT_EQ(SentCodes(), (std::vector<std::string>{"1011@1"}));
    EXPECT_EQ(g_ackPendingCode, 1011);
    EXPECT_EQ(g_ackSocket, 1);
}

// The watchdog asks again every five ticks, four times. Then a host passes the silent seat over
// and plays on; a joined machine whose host is silent ends its game and offers the next one.
TEST_F(HandOverTest, TheWatchdogResendsEveryFiveTicksFourTimesThenGivesUpOnTheSilentMachine) {
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "joined machine");
        TearDown();
        SetUp();
        EmptyQueues();
        StartGame(3, 1, 2);
        DealBoard();
        if (host) {
            ConnectJoinedMachines(1);
            g_lastNetworkSeat = 2;
            g_isPeerJoined[1] = true;
        } else {
            ConnectToHost(2);
        }
        g_ackPendingCode = host ? 1007 : 1011;
        g_ackSocket = 1;
        std::vector<int> resentAt;
        for (int tick = 1; tick <= 20; ++tick) {
            // The number of sent messages is taken before each tick, so a resend is attributed to
            // the tick that made it.
            const std::size_t before = SentMessages().size();
            Tick();
            if (SentMessages().size() > before) resentAt.push_back(tick);
        }
        EXPECT_EQ(resentAt, (std::vector<int>{5, 10, 15, 20}));
        for (const Sent& sent : SentMessages())
            EXPECT_EQ(sent.text.substr(0, 4), host ? "1007" : "1011");
        EXPECT_TRUE(Window().messageBoxes.empty());
        // The 21st tick gives up: the socket is closed and no acknowledgement is pending anymore,
        // but the program does not quit.
        Tick();
        EXPECT_FALSE(Window().hasQuit);
        EXPECT_FALSE(View().Net().SocketAt(1)->IsOpen());
        EXPECT_EQ(g_ackPendingCode, 0);
        if (host) {
            EXPECT_TRUE(Window().messageBoxes.empty());
            const std::vector<std::string>& shown = Window().statusTextsSet;
            EXPECT_NE(std::find(shown.begin(), shown.end(),
                                "Player2 has left the game and is passed over."),
                      shown.end());
            EXPECT_EQ(ComputerTurnsPlayed(), std::vector<int>{3});
            EXPECT_EQ(g_currentPlayer, 1);
            EXPECT_FALSE(g_isGameOver);
        } else {
            // A joined machine cannot play on without its host, so it shows one error, ends the
            // game and enables new and open.
            ASSERT_EQ(Window().messageBoxes.size(), 1u);
            EXPECT_EQ(Window().messageBoxes[0].text, "Network errors, End of Game.");
            EXPECT_EQ(Window().messageBoxes[0].caption, "Error");
            EXPECT_TRUE(g_isGameOver);
            EXPECT_TRUE(g_canNewGame && g_canOpen);
        }
    }
}

TEST_F(HandOverTest, AFailedResendIsReportedAndPlayGoesOn) {
    struct Case {
        int code;
        int seat;
        std::string status;
    };
    // Seat 1 is the host, and its status text adds the socket, 3. A joined seat's status text
    // names only the code.
    const Case cases[] = {{1004, 1, "socket send ERROR 1004 3"},
                          {1007, 1, "socket send ERROR 1007 3"},
                          {1011, 2, "socket send ERROR 1011"}};
    for (const Case& c : cases) {
        g_networkSeat = c.seat;
        g_connectedClients = 0;
        g_ackPendingCode = c.code;
        g_ackSocket = 3;
        // With 4 ticks already counted, this tick reaches 5 and resends. With no connected clients
        // the send fails, the failure is reported in the status text and counted as a resend, and
        // the tick count starts over at 0.
        g_ackTicks = 4;
        g_ackResends = 0;
        Tick();
        EXPECT_EQ(g_statusText, c.status);
        EXPECT_EQ(g_ackResends, 1);
        EXPECT_EQ(g_ackTicks, 0);
    }
}

// Without a chat window nothing is typed: the line is the sender's name alone, here one long
// enough to be cut.
TEST_F(HandOverTest, AChatLineIsSentCutTo120Characters) {
    StartGame(3, 1, 1);
    ConnectJoinedMachines(2);
    g_playerNames[1] = std::string(200, 'H');
    g_isHumanTurnStarted = true;
    g_isChatLinePending = true;
    Tick();
    // The line is the 200-character name followed by ": ", which is 202 characters. It is cut to
    // 120 and sent with code 3000 to both joined sockets.
    const std::string line = std::string(200, 'H') + ": ";
    EXPECT_FALSE(g_isChatLinePending);
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{1, "3000" + line.substr(0, 120)},
                                                 {2, "3000" + line.substr(0, 120)}}));
}

TEST_F(HandOverTest, TheHostStartsItsPlayersTurnWithTheTurnMessage) {
    StartGame(3, 1, 1);
    ConnectJoinedMachines(1);
    g_isHumanTurnStarted = false;
    Tick();
    // A host whose own player has not started his turn sends 1010 to its joined machine on the
    // next tick and shows that player 1 is to play.
    EXPECT_EQ(SentCodes(), (std::vector<std::string>{"1010@1"}));
    const std::vector<std::string>& shown = Window().statusTextsSet;
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Player1 to play.."), shown.end());
}

}  // namespace
}  // namespace turn_test
