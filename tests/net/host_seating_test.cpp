// A host's seats on the in-memory network: the fifth machine is refused, a machine that joins
// ahead of a silent one takes its socket, and a reopened game gives returning players their
// saved positions.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "net/network.h"
#include "tests/support/view_fixture.h"

namespace {

class HostSeating : public test_support::ViewFixture {
  protected:
    HostSeating() : ViewFixture("host-seating") {}

    struct Remote {
        headless::SocketEventLog log;
        std::unique_ptr<platform::Socket> socket;
    };

    headless::LoopbackSocketFactory& Net() { return platform_->sockets; }

    void Host() {
        g_networkPort = 5466;
        g_playerNames[1] = "Ann";
        ASSERT_TRUE(net::HostNetworkGame(View().Net()));
    }
    Remote& Connect() {
        remotes_.push_back(std::make_unique<Remote>());
        Remote& remote = *remotes_.back();
        remote.socket = Net().CreateSocket(remote.log);
        EXPECT_TRUE(remote.socket->Connect(Net().LocalHostName(), 5466));
        Net().Pump();
        return remote;
    }
    static std::vector<std::string> Received(Remote& remote) {
        std::vector<std::string> messages;
        char buffer[1024];
        for (int size; (size = remote.socket->Receive(buffer, sizeof buffer)) >= 0;)
            messages.emplace_back(buffer, static_cast<std::size_t>(size));
        return messages;
    }
    void TearDown() override {
        view_.reset();
        remotes_.clear();
        ViewFixture::TearDown();
    }

    std::vector<std::unique_ptr<Remote>> remotes_;
};

TEST_F(HostSeating, AFifthMachineIsClosedAtOnceAndAJoinTakesTheFirstSilentSocket) {
    Host();
    Remote& silent = Connect();
    Remote& bob = Connect();
    Connect();
    Connect();
    Remote& fifth = Connect();
    EXPECT_EQ(g_connectedClients, 4);
    EXPECT_EQ(fifth.log.events.back(), "close ok");
    EXPECT_NE(silent.log.events.back(), "close ok");

    bob.socket->Send("1000Bob");
    Net().Pump();
    // Bob plays seat 2, so he is on the host's socket 1 now.
    const std::vector<std::string> toBob = Received(bob);
    ASSERT_EQ(toBob.size(), 1u);
    EXPECT_EQ(toBob[0].substr(0, 6), "100122");
    EXPECT_EQ(toBob[0].substr(6, 3), "Ann");
    EXPECT_EQ(toBob[0].substr(26, 3), "Bob");
    EXPECT_EQ(g_joinedSeatCount, 2);
    EXPECT_EQ(g_playerNames[2], "Bob");
    EXPECT_TRUE(Received(silent).empty());
}

TEST_F(HostSeating, AJoinUnderANameAlreadySeatedIsToldItsNumberedName) {
    Host();
    Remote& first = Connect();
    Remote& second = Connect();
    first.socket->Send("1000ann");
    Net().Pump();
    second.socket->Send("1000ANN");
    Net().Pump();
    EXPECT_EQ(g_playerNames[2], "ann 2");
    EXPECT_EQ(g_playerNames[3], "ANN 3");
    // The seat list the newcomer receives carries the name it plays under.
    const std::vector<std::string> toSecond = Received(second);
    ASSERT_FALSE(toSecond.empty());
    EXPECT_EQ(toSecond.back().substr(26, 5), "ann 2");
    EXPECT_EQ(toSecond.back().substr(46, 5), "ANN 3");
}

// A machine that joined and leaves before the start, by closing or by quitting, frees its seat:
// the one after it moves up and is told its new seat, and the host waits on.
TEST_F(HostSeating, AMachineThatLeavesBeforeTheStartFreesItsSeatAndTheNextMovesUp) {
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "quits" : "closes");
        TearDown();
        SetUp();
        Host();
        Remote& bob = Connect();
        bob.socket->Send("1000Bob");
        Net().Pump();
        Remote& cid = Connect();
        cid.socket->Send("1000Cid");
        Net().Pump();
        Received(cid);
        if (quits)
            bob.socket->Send("1020");
        else
            bob.socket->Close();
        Net().Pump();
        EXPECT_TRUE(g_isHostWaiting);
        EXPECT_TRUE(platform_->window.messageBoxes.empty());
        EXPECT_FALSE(platform_->window.hasQuit);
        EXPECT_EQ(g_joinedSeatCount, 2);
        EXPECT_EQ(g_connectedClients, 1);
        EXPECT_EQ(g_playerNames[2], "Cid");
        EXPECT_EQ(g_playerNames[3], " ");
        const std::vector<std::string> toCid = Received(cid);
        ASSERT_FALSE(toCid.empty());
        EXPECT_EQ(toCid.back().substr(0, 6), "100122");
        EXPECT_EQ(toCid.back().substr(26, 3), "Cid");
    }
}

// A count of joined machines gone wrong never opens a socket outside the table: the machine is
// refused as one without a seat.
TEST_F(HostSeating, AMachineArrivingWhileTheCountIsWrongIsClosedAtOnce) {
    Host();
    g_connectedClients = -3;
    Remote& arriving = Connect();
    EXPECT_EQ(arriving.log.events.back(), "close ok");
    EXPECT_EQ(g_connectedClients, -3);
    EXPECT_THROW(View().Net().OpenSocket(5), std::out_of_range);
    EXPECT_THROW(View().Net().OpenSocket(-1), std::out_of_range);
}

TEST_F(HostSeating, AReopenedGameGivesReturningPlayersTheirSavedPositions) {
    test_support::BuildBoard(6, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}},
                             {{{1, 2, 3, 4, 5, 6}, 2, {}}});
    const int owners[] = {0, 1, 1, 2, 2, 3, 3};
    for (int t = 1; t <= 6; ++t) g_territories[t] = {owners[t], 10 * t};
    g_playerCount = 3;
    g_humanPlayerCount = 1;
    g_playerNames[2] = "Bob";
    g_playerNames[3] = "Cid";
    for (int p = 1; p <= 3; ++p) {
        g_players[p][player_field::kTerritories] = 2;
        g_players[p][player_field::kLosses] = 100 * p;
    }
    g_currentPlayer = 1;
    g_isGameFromFile = kYes;
    Host();
    // They come back in the other order: Cid takes seat 2, Bob seat 3.
    Remote& cid = Connect();
    Remote& bob = Connect();
    cid.socket->Send("1000Cid");
    Net().Pump();
    bob.socket->Send("1000Bob");
    Net().Pump();
    Received(cid);
    Received(bob);

    View().OnKeyDown(113);
    Net().Pump();

    EXPECT_FALSE(g_isHostWaiting);
    EXPECT_EQ(g_lastNetworkSeat, 3);
    EXPECT_EQ(g_playerNames[2], "Cid");
    EXPECT_EQ(g_playerNames[3], "Bob");
    const int expected[] = {0, 1, 1, 3, 3, 2, 2};
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(g_territories[t].owner, expected[t]) << t;
        EXPECT_EQ(g_territories[t].armies, 10 * t) << t;
    }
    EXPECT_EQ(g_players[2][player_field::kLosses], 300);
    EXPECT_EQ(g_players[3][player_field::kLosses], 200);
    for (Remote* remote : {&cid, &bob}) {
        const std::vector<std::string> got = Received(*remote);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0].substr(0, 4), "1002");
    }
    EXPECT_FALSE(View().Net().SocketAt(0)->IsOpen());
}

// Three returning players each at another one's seat: every one gets his own position back, as
// the players of two swapped seats do.
TEST_F(HostSeating, ThreePlayersReturningInARoundOfSeatsEachGetTheirOwn) {
    test_support::BuildBoard(8, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}},
                             {{{1, 2, 3, 4, 5, 6, 7, 8}, 2, {}}});
    const int owners[] = {0, 1, 1, 2, 2, 3, 3, 4, 4};
    for (int t = 1; t <= 8; ++t) g_territories[t] = {owners[t], 10 * t};
    g_playerCount = 4;
    g_humanPlayerCount = 1;
    const char* names[] = {"", "Ann", "Bob", "Cid", "Dan"};
    for (int p = 2; p <= 4; ++p) g_playerNames[p] = names[p];
    for (int p = 1; p <= 4; ++p) g_players[p][player_field::kLosses] = 100 * p;
    g_currentPlayer = 1;
    g_isGameFromFile = kYes;
    Host();
    // Cid comes back first, then Dan, then Bob.
    for (const char* name : {"Cid", "Dan", "Bob"}) {
        Connect().socket->Send(std::string("1000") + name);
        Net().Pump();
    }
    View().OnKeyDown(113);
    Net().Pump();

    ASSERT_EQ(g_lastNetworkSeat, 4);
    for (int seat = 2; seat <= 4; ++seat) {
        const std::string name = g_playerNames[seat];
        int saved = 0;
        for (int p = 1; p <= 4; ++p)
            if (name == names[p]) saved = p;
        ASSERT_NE(saved, 0) << name;
        EXPECT_EQ(g_players[seat][player_field::kLosses], 100 * saved) << name;
        for (int t = 1; t <= 8; ++t)
            if (owners[t] == saved) {
                EXPECT_EQ(g_territories[t].owner, seat) << name << " " << t;
            }
    }
    EXPECT_EQ(g_playerNames[2], "Cid");
    EXPECT_EQ(g_territories[1].owner, 1);
}

}  // namespace

namespace {

class JoinSlots : public HostSeating {
  protected:
    // The machines whose connection the host closed.
    int ClosedByHost() const {
        int closed = 0;
        for (const auto& remote : remotes_) closed += remote->log.events.back() == "close ok";
        return closed;
    }
    // The host's clock ticks after `ms` more milliseconds.
    void TickAfter(std::uint64_t ms) {
        platform_->clock.Advance(ms);
        View().RunClockTick();
        Net().Pump();
    }
    // Four honest machines join one after the other: each is given the next seat.
    void ExpectFourJoin() {
        for (int k = 1; k <= 4; ++k) {
            Remote& remote = Connect();
            const std::string name = "P" + std::to_string(k);
            remote.socket->Send("1000" + name);
            Net().Pump();
            ASSERT_EQ(g_joinedSeatCount, k + 1) << name;
            EXPECT_EQ(g_playerNames[static_cast<std::size_t>(k + 1)], name);
            const std::vector<std::string> got = Received(remote);
            ASSERT_FALSE(got.empty()) << name;
            EXPECT_EQ(got.back().substr(4, 1), std::to_string(k + 1)) << name;
        }
        EXPECT_EQ(g_connectedClients, 4);
    }
};

// Whichever order machines that never join leave in, each frees exactly its own slot.
TEST_F(JoinSlots, EveryConnectionThatLeavesBeforeJoiningFreesItsOwnSlot) {
    Host();
    for (int round = 0; round < 250; ++round) {
        Remote& first = Connect();
        Remote& second = Connect();
        Remote& third = Connect();
        ASSERT_EQ(g_connectedClients, 3);
        // The first probes, the second closes, the third probes: lowest socket first.
        first.socket->Send("9999");
        first.socket->Close();
        Net().Pump();
        second.socket->Close();
        Net().Pump();
        EXPECT_EQ(g_connectedClients, 1);
        third.socket->Send("9999");
        Net().Pump();
        third.socket->Close();
        Net().Pump();
        ASSERT_EQ(g_connectedClients, 0) << "round " << round;
    }
    ExpectFourJoin();
}

TEST_F(JoinSlots, ConnectionsThatSayNothingAreClosedAfterTheJoinTimeLimit) {
    Host();
    for (int k = 0; k < 4; ++k) Connect();
    Remote& late = Connect();
    EXPECT_EQ(late.log.events.back(), "close ok");
    EXPECT_EQ(g_connectedClients, 4);

    TickAfter(net::kJoinLimitMs - 1);
    EXPECT_EQ(g_connectedClients, 4);
    // One that joined in time keeps its seat; the silent ones go.
    remotes_[1]->socket->Send("1000Bob");
    Net().Pump();
    TickAfter(1);
    EXPECT_EQ(g_connectedClients, 1);
    EXPECT_EQ(g_joinedSeatCount, 2);
    EXPECT_NE(remotes_[1]->log.events.back(), "close ok");
    EXPECT_EQ(ClosedByHost(), 4);
    Remote& carl = Connect();
    carl.socket->Send("1000Carl");
    Net().Pump();
    EXPECT_EQ(g_joinedSeatCount, 3);
    EXPECT_EQ(g_playerNames[3], "Carl");
}

}  // namespace
