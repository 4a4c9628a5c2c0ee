// A whole LAN game between three real processes over loopback TCP: one host with a computer
// player and two joined seats, compared turn by turn, with a chat line passed around.
#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "hostile_peer.h"
#include "seat_processes.h"

namespace {

using namespace seat_test;

class LanGame : public seat_test::SeatGame {
  protected:
    LanGame() : SeatGame("marovek-lan-") {}
};

// The joined machines saw the host's boards, and all end alike.
void ExpectOneGame(const SeatLog& host, const std::vector<const SeatLog*>& joined) {
    for (const SeatLog* seat : joined) {
        // At least one per turn of each of the four players.
        EXPECT_GE(CompareBoards(host, *seat), 4);
        EXPECT_EQ(seat->end, host.end);
    }
    // Turns beyond the first round were played: the game went on to its end.
    ASSERT_FALSE(host.boards.empty());
    EXPECT_GT(host.boards.rbegin()->first.first, 4);
    EXPECT_FALSE(host.end.empty());
    // Whenever the turn went on to a joined seat, the host's board showed the game as it was.
    EXPECT_TRUE(host.stale.empty()) << host.stale.size() << " times, first at " << host.stale[0];
}

bool Reported(const SeatLog& log) {
    for (const std::string& status : log.statuses)
        if (status.rfind("Ignored a bad network message", 0) == 0) return true;
    return false;
}

// The host's seed picks the deal. Not every deal comes to an end: with two players left, one may
// keep reinforcing a border that its own big army already guards and never attack again. The deal
// of seed 7 ends within a few hundred turns.
TEST_F(LanGame, ThreeMachinesPlayToTheEndWithTheSameBoardAfterEveryTurn) {
    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                  "Ann", "--seed", "7", "--log", Log("host")});
    // The joined seats connect once the host listens, one after the other, so that their seats
    // are always the same however slowly the machine starts the programs.
    ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady)) << ReadLog(Log("host")).failure;
    Process bob({MAROVEK_SEAT, "--join", port_, "--name", "Bob", "--chat", "hello all", "--log",
                 Log("bob")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
    Process cid({MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--log", Log("cid")});

    const int hostExit = host.Wait(std::chrono::seconds(170));
    const int bobExit = bob.Wait(std::chrono::seconds(10));
    const int cidExit = cid.Wait(std::chrono::seconds(10));
    const SeatLog hostLog = ReadLog(Log("host"));
    const SeatLog bobLog = ReadLog(Log("bob"));
    const SeatLog cidLog = ReadLog(Log("cid"));
    ASSERT_EQ(hostExit, 0) << hostLog.failure;
    ASSERT_EQ(bobExit, 0) << bobLog.failure;
    ASSERT_EQ(cidExit, 0) << cidLog.failure;

    ExpectOneGame(hostLog, {&bobLog, &cidLog});

    // The line reached everyone once: relayed by the host, never back to its sender.
    for (const SeatLog* log : {&hostLog, &bobLog, &cidLog})
        EXPECT_EQ(CountOf(log->chat, "Bob: hello all"), 1);
    // The game won, every player is offered the next one.
    for (const SeatLog* log : {&hostLog, &bobLog, &cidLog}) EXPECT_EQ(log->menus, "new open");
}

std::string Frame(const std::string& message) {
    return platform::EncodeFrame(message);
}

// The board of a message with one field broken.
std::string Broken(const std::string& message, std::size_t at, const std::string& with) {
    std::string text = message;
    if (text.size() >= 4 + at + with.size()) text.replace(4 + at, with.size(), with);
    return text;
}

TEST_F(LanGame, HostileMessagesChangeNothingAndTheGameStillPlaysToItsEnd) {
    const std::string relayPort = std::to_string(seat_test::FreePort());
    std::atomic<int> toJoined{0};
    std::atomic<int> toHost{0};
    // Between Bob and the host: at the start of Bob's turns and of the others', and after Bob's
    // turn ends, bad, repeated and out-of-turn messages follow the real one.
    auto tamper = [&](const std::string& message, bool towardJoined, std::vector<std::string>& j,
                      std::vector<std::string>& h) {
        const std::string code = message.substr(0, 4);
        if (towardJoined && code == "1007" && toJoined < 30) {
            j = {Frame(message),
                 Frame("1002" + message.substr(4)),
                 Frame("1001"
                       "9"
                       "9"
                       "x"),
                 Frame(std::string(2000, 'x')),
                 Frame("10"),
                 Frame("1004" + message.substr(4))};
            toJoined += 6;
        } else if (towardJoined && code == "1022" && toJoined < 60) {
            j = {Frame(Broken(message, 0, "99")),        Frame(Broken(message, 2, "z")),
                 Frame("1007" + message.substr(4)),      Frame("2011" + message.substr(4)),
                 Frame("1017" + message.substr(4, 100)), Frame("3000\x01\x02")};
            toJoined += 6;
        } else if (!towardJoined && code == "1011" && toHost < 60) {
            h = {Frame(message),
                 Frame("1006" + message.substr(4)),
                 Frame("3001Cid: not Bob"),
                 Frame("1000Mallory"),
                 Frame("1028" + message.substr(4)),
                 Frame("2004" + message.substr(4)),
                 Frame(Broken(message, 353, "9999"))};
            toHost += 7;
        }
    };

    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                  "Ann", "--seed", "11", "--log", Log("host")});
    // A machine that connects first and never joins: junk, a name of control characters only, a
    // turn's end before any game, a message too long for the host, a stray acknowledgement.
    const int raw = seat_test::ConnectWhenListening(std::stoi(port_));
    ASSERT_GE(raw, 0);
    for (const std::string& junk :
         {std::string("xyz"), std::string("1000\x01\x02\x7f"), "1011" + std::string(940, '0'),
          std::string(3000, '7'), std::string("2007")})
        seat_test::SendMessage(raw, junk);
    seat_test::Relay relay(std::stoi(relayPort), std::stoi(port_), tamper);
    Process bob({MAROVEK_SEAT, "--join", relayPort, "--name", "Bob", "--log", Log("bob")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
    Process cid({MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--log", Log("cid")});

    const int hostExit = host.Wait(std::chrono::seconds(170));
    const int bobExit = bob.Wait(std::chrono::seconds(10));
    const int cidExit = cid.Wait(std::chrono::seconds(10));
    ::close(raw);
    const SeatLog hostLog = ReadLog(Log("host"));
    const SeatLog bobLog = ReadLog(Log("bob"));
    const SeatLog cidLog = ReadLog(Log("cid"));
    ASSERT_EQ(hostExit, 0) << hostLog.failure;
    ASSERT_EQ(bobExit, 0) << bobLog.failure;
    ASSERT_EQ(cidExit, 0) << cidLog.failure;
    EXPECT_GT(toJoined.load(), 0);
    EXPECT_GT(toHost.load(), 0);
    ExpectOneGame(hostLog, {&bobLog, &cidLog});
    EXPECT_TRUE(Reported(hostLog));
    EXPECT_TRUE(Reported(bobLog));
    // No seat may speak for another: the line in Cid's name from Bob's link went nowhere.
    for (const SeatLog* log : {&hostLog, &bobLog, &cidLog})
        EXPECT_EQ(CountOf(log->chat, "Cid: not Bob"), 0);
}

// A seat's board with every territory on the map made its own: `armies` as two base-32 digits,
// or the armies kept when empty; the records say nothing of it.
std::string TakeEverything(const std::string& message, const std::string& code,
                           const std::string& armies) {
    std::string forged = code + message.substr(4);
    for (int t = 0; t < 117; ++t) {
        const std::size_t at = 4 + 2 + 3 * static_cast<std::size_t>(t);
        if (forged[at + 2] == '0') continue;  // beyond the map
        if (!armies.empty()) forged.replace(at, 2, armies);
        forged[at + 2] = '2';
    }
    return forged;
}

// Between Bob's machine and the host, the end of Bob's first turn is rewritten with every
// territory his at 999 armies, and the end of his next turn into a won game on a board of every
// territory his. The host refuses the first, says why on Bob's machine and hands him his turn
// again from its own board, which he plays anew; it refuses the win and plays on without him.
// The others play to the end on one board.
TEST_F(LanGame, ASeatThatRewritesTheBoardIsRefusedPlaysItsTurnAgainAndAForgedWinLeavesIt) {
    const std::string relayPort = std::to_string(seat_test::FreePort());
    std::atomic<int> turnsEnded{0};
    auto tamper = [&](std::string& message, bool towardJoined, std::vector<std::string>&,
                      std::vector<std::string>&) {
        if (towardJoined || message.substr(0, 4) != "1011") return;
        const int ended = ++turnsEnded;
        // The first end is forged; the turn played again is passed on; the next is a win.
        if (ended == 1) message = TakeEverything(message, "1011", "V7");
        if (ended == 3) message = TakeEverything(message, "1028", "");
    };
    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                  "Ann", "--seed", "7", "--turns", "40", "--log", Log("host")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady)) << ReadLog(Log("host")).failure;
    seat_test::Relay relay(std::stoi(relayPort), std::stoi(port_), tamper);
    Process bob({MAROVEK_SEAT, "--join", relayPort, "--name", "Bob", "--log", Log("bob")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
    Process cid(
        {MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--turns", "40", "--log", Log("cid")});

    const int hostExit = host.Wait(std::chrono::seconds(90));
    const int bobExit = bob.Wait(std::chrono::seconds(10));
    const int cidExit = cid.Wait(std::chrono::seconds(10));
    const SeatLog hostLog = ReadLog(Log("host"));
    const SeatLog bobLog = ReadLog(Log("bob"));
    const SeatLog cidLog = ReadLog(Log("cid"));
    ASSERT_EQ(hostExit, 0) << hostLog.failure;
    ASSERT_EQ(cidExit, 0) << cidLog.failure;
    EXPECT_GE(turnsEnded.load(), 3);
    // Cid saw the host's board at every turn he saw begin, to the fortieth and beyond.
    EXPECT_GE(CompareBoards(hostLog, cidLog), 8);
    ASSERT_FALSE(hostLog.boards.empty());
    EXPECT_GE(hostLog.boards.rbegin()->first.first, 40);
    EXPECT_TRUE(hostLog.stale.empty());
    const std::string why = "armies lost that the losses do not count";
    EXPECT_EQ(
        CountOf(hostLog.statuses, "Ignored a bad network message from player 2 (" + why + ")"), 1);
    // The forged win's records still show every player's own territories.
    const std::string winWhy = "a win the records do not show";
    EXPECT_EQ(CountOf(hostLog.chat, "Bob's board was refused (" + why + ")."), 1);
    EXPECT_EQ(CountOf(hostLog.chat, "Bob's board was refused (" + winWhy + ")."), 1);
    EXPECT_EQ(CountOf(hostLog.chat, "Bob has left the game and is passed over."), 1);
    // Bob read both refusals on his machine; the game went on without him after the second.
    EXPECT_EQ(CountOf(bobLog.statuses, "The host refused your board (" + why +
                                           "). Your turn begins again from the host's board."),
              1);
    // The win was forged on its way, so his own machine plays on until the host lets him go:
    // the refusal stays in his chat window, and his game ends with his menus back.
    EXPECT_EQ(CountOf(bobLog.chat,
                      "The host refused your win (" + winWhy + "). The game goes on without you."),
              1);
    EXPECT_EQ(bobExit, 0) << bobLog.failure;
    EXPECT_EQ(bobLog.menus, "new open");
    // He played the turn he was handed again: the host saw it begin once, and end honestly.
    EXPECT_GE(CompareBoards(hostLog, bobLog), 2);
}

// A joined seat whose machine goes in the middle of its own turn: killed while its turn is open,
// or cut off halfway through the message that ends its turn. The host names it, passes it over at
// once, and the host, its computer player and the other joined seat play on with one board.
TEST_F(LanGame, ASeatThatDropsInItsOwnTurnIsPassedOverAndTheOthersPlayOn) {
    enum class Drop { Killed, CutInItsTurnsEnd };
    for (const Drop drop : {Drop::CutInItsTurnsEnd, Drop::Killed}) {
        SCOPED_TRACE(drop == Drop::Killed ? "killed" : "cut in its turn's end");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        port_ = std::to_string(seat_test::FreePort());
        const std::string relayPort = std::to_string(seat_test::FreePort());
        // Bob's second turn ends halfway through its message, the line cut.
        std::atomic<int> turnsEnded{0};
        auto cut = [&](const std::string& message, bool toJoined) {
            return !toJoined && message.rfind("1011", 0) == 0 && ++turnsEnded == 2;
        };
        seat_test::Relay relay(
            std::stoi(relayPort), std::stoi(port_),
            [](const std::string&, bool, std::vector<std::string>&, std::vector<std::string>&) {},
            cut);
        Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                      "Ann", "--seed", "7", "--turns", "30", "--seconds", "60", "--log",
                      Log("host")});
        ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady));
        // The killed machine is connected straight to the host, the other through the relay.
        const std::string bobPort = drop == Drop::Killed ? port_ : relayPort;
        std::vector<std::string> bobArgs = {MAROVEK_SEAT, "--join", bobPort,   "--name",
                                            "Bob",        "--log",  Log("bob")};
        if (drop == Drop::Killed) bobArgs.insert(bobArgs.end(), {"--stall-turn", "2"});
        Process bob(bobArgs);
        ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
        Process cid(
            {MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--turns", "30", "--log", Log("cid")});
        if (drop == Drop::Killed) {
            ASSERT_TRUE(WaitForLogLine(Log("bob"), "stalling", std::chrono::seconds(60)));
            bob.Kill();
        }

        const int hostExit = host.Wait(std::chrono::seconds(70));
        const int cidExit = cid.Wait(std::chrono::seconds(10));
        const SeatLog hostLog = ReadLog(Log("host"));
        const SeatLog cidLog = ReadLog(Log("cid"));
        ASSERT_EQ(hostExit, 0) << hostLog.failure;
        ASSERT_EQ(cidExit, 0) << cidLog.failure;
        const std::string left = "Bob has left the game and is passed over.";
        EXPECT_EQ(CountOf(hostLog.statuses, left), 1);
        // Every machine is told, and shows the same players panel and card counts then.
        for (const SeatLog* log : {&hostLog, &cidLog}) EXPECT_EQ(CountOf(log->chat, left), 1);
        ASSERT_FALSE(hostLog.notices.empty());
        ASSERT_FALSE(cidLog.notices.empty());
        EXPECT_EQ(cidLog.notices[0], hostLog.notices[0]);
        // Named once; the sends to his machine that follow fail quietly.
        for (const std::string& status : hostLog.statuses)
            EXPECT_NE(status.rfind("socket send ERROR", 0), 0u) << status;
        if (drop == Drop::CutInItsTurnsEnd) {
            EXPECT_EQ(turnsEnded.load(), 2);
        }
        // Bob was current for his placement, his first turn and the one he left in, never again;
        // the others' turns went on to 30.
        int bobCurrent = 0;
        for (const auto& entry : hostLog.boards) bobCurrent += entry.first.second == 2 ? 1 : 0;
        EXPECT_EQ(bobCurrent, 3);
        ASSERT_FALSE(hostLog.boards.empty());
        EXPECT_GE(hostLog.boards.rbegin()->first.first, 30);
        EXPECT_GE(CompareBoards(hostLog, cidLog), 8);
    }
}

// A fake host on loopback: it takes one machine, waits for its join request, then does `act` to
// it and closes.
class FakeHost {
  public:
    FakeHost(int port, std::function<void(int)> act) {
        listener_ = seat_test::ListenLoopback(port);
        thread_ = std::thread([this, act] {
            pollfd wait{listener_, POLLIN, 0};
            if (::poll(&wait, 1, 60'000) <= 0) return;
            const int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0) return;
            char buffer[256];
            pollfd read{peer, POLLIN, 0};
            if (::poll(&read, 1, 60'000) > 0 && ::recv(peer, buffer, sizeof buffer, 0) > 0)
                joinSeen_ = true;
            act(peer);
            ::close(peer);
        });
    }
    ~FakeHost() {
        thread_.join();
        ::close(listener_);
    }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    bool JoinSeen() const { return joinSeen_; }

  private:
    int listener_ = -1;
    std::atomic<bool> joinSeen_{false};
    std::thread thread_;
};

bool Logged(const std::string& path, const std::string& line) {
    std::ifstream in(path);
    std::string read;
    while (std::getline(in, read))
        if (read == line) return true;
    return false;
}

// A joining machine whose host goes before the game begins is told so and gets its menus back:
// the host program ends, a host that is no game host at all answers with junk, or a host has no
// seat left for it (as a stale line of the game list may lead to), which it says.
TEST_F(LanGame, AJoinerWhoseHostGoesBeforeTheStartIsToldAndGetsItsMenusBack) {
    for (const std::string which : {"host ends", "junk", "no free seat"}) {
        const std::string told =
            which == "no free seat"
                ? "status ERROR - The host's game is full: every seat is taken."
                : "status ERROR - The host closed the connection before the game began.";
        SCOPED_TRACE(which);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        port_ = std::to_string(seat_test::FreePort());
        std::unique_ptr<FakeHost> fake;
        std::unique_ptr<Process> host;
        std::vector<int> seated;
        if (which == "no free seat") {
            // Four machines have joined: the host takes a fifth and closes it at once.
            host = std::make_unique<Process>(std::vector<std::string>{MAROVEK_SEAT, "--host", port_,
                                                                      "--joins", "9", "--seconds",
                                                                      "40", "--log", Log("host")});
            for (int seat = 1; seat <= 4; ++seat) {
                const int fd = seat_test::ConnectWhenListening(std::stoi(port_));
                ASSERT_GE(fd, 0);
                seated.push_back(fd);
                seat_test::SendMessage(fd, "1000P" + std::to_string(seat));
                ASSERT_TRUE(WaitForLogLine(Log("host"), "joins " + std::to_string(seat), kReady));
            }
        } else {
            fake = std::make_unique<FakeHost>(std::stoi(port_), [&which](int peer) {
                if (which == "junk") seat_test::SendRaw(peer, "HTTP/1.1 400 Bad Request\r\n\r\n");
            });
        }
        Process bob({MAROVEK_SEAT, "--join", port_, "--name", "Bob", "--seconds", "30", "--log",
                     Log("bob")});
        EXPECT_EQ(bob.Wait(std::chrono::seconds(40)), 1);
        if (fake) {
            EXPECT_TRUE(fake->JoinSeen());
        }
        EXPECT_TRUE(Logged(Log("bob"), told)) << std::ifstream(Log("bob")).rdbuf();
        EXPECT_TRUE(Logged(Log("bob"), "menus new open"));
        EXPECT_EQ(ReadLog(Log("bob")).failure, "cannot join");
        for (int fd : seated) ::close(fd);
    }
}

// The rest of the first line of a seat's log that begins with `prefix` and a blank.
std::string LoggedAfter(const std::string& path, const std::string& prefix) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix + " ", 0) == 0) return line.substr(prefix.size() + 1);
    return "";
}

// A LAN game of three players and two computers saved by its host, opened again and hosted anew:
// the players join in the other order, or one of them stays away. Each who comes back plays on
// with his own territories; an absent player's go to the computer seat that takes his place, and
// the time played before goes on counting.
TEST_F(LanGame, AResumedGameGivesEachReturningPlayerHisOwnPositionAndKeepsItsPlayTime) {
    const std::string saved = (folder_ / "LAN_three of us.Mrvek").string();
    {
        Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "2", "--name",
                      "Ann", "--seed", "7", "--save-at", "12", saved, "--log", Log("host")});
        ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady));
        Process bob({MAROVEK_SEAT, "--join", port_, "--name", "Bob", "--log", Log("bob")});
        ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
        Process cid({MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--log", Log("cid")});
        ASSERT_EQ(host.Wait(std::chrono::seconds(90)), 0) << ReadLog(Log("host")).failure;
    }
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::map<std::string, std::string> before;
    for (const std::string name : {"Ann", "Bob", "Cid", "pc IV", "pc V"}) {
        before[name] = LoggedAfter(Log("host"), "saved " + name);
        ASSERT_FALSE(before[name].empty()) << name;
    }
    // Bob and Cid held different territories, so a swap shows.
    ASSERT_NE(before["Bob"], before["Cid"]);
    const double playedBefore = std::stod(LoggedAfter(Log("host"), "saved-playing"));
    EXPECT_GT(playedBefore, 0.0);

    struct Return {
        std::vector<std::string> joining;           // in the order they join
        std::map<std::string, std::string> heldBy;  // saved seat's name -> who holds it now
    };
    const Return returns[] = {
        {{"Cid", "Bob"},
         {{"Ann", "Ann"}, {"Bob", "Bob"}, {"Cid", "Cid"}, {"pc IV", "pc IV"}, {"pc V", "pc V"}}},
        {{"Cid"},
         {{"Ann", "Ann"}, {"Bob", "pc III"}, {"Cid", "Cid"}, {"pc IV", "pc IV"}, {"pc V", "pc V"}}},
    };
    for (const Return& r : returns) {
        const std::string which = std::to_string(r.joining.size());
        SCOPED_TRACE(which + " come back");
        port_ = std::to_string(seat_test::FreePort());
        Process host({MAROVEK_SEAT, "--open", port_, saved, "--joins", which, "--turns", "30",
                      "--log", Log("host" + which)});
        ASSERT_TRUE(WaitForLogLine(Log("host" + which), "listening", kReady));
        std::vector<std::unique_ptr<Process>> joined;
        for (const std::string& name : r.joining) {
            joined.push_back(std::make_unique<Process>(
                std::vector<std::string>{MAROVEK_SEAT, "--join", port_, "--name", name, "--turns",
                                         "30", "--log", Log(name + which)}));
            const std::string joins = "joins " + std::to_string(joined.size());
            ASSERT_TRUE(WaitForLogLine(Log("host" + which), joins, kReady));
        }
        ASSERT_EQ(host.Wait(std::chrono::seconds(90)), 0) << ReadLog(Log("host" + which)).failure;
        const SeatLog hostLog = ReadLog(Log("host" + which));
        for (std::size_t k = 0; k < joined.size(); ++k) {
            const std::string& name = r.joining[k];
            ASSERT_EQ(joined[k]->Wait(std::chrono::seconds(10)), 0)
                << ReadLog(Log(name + which)).failure;
            const SeatLog log = ReadLog(Log(name + which));
            // It took the start as it came and played its own position.
            EXPECT_FALSE(Reported(log)) << name;
            EXPECT_EQ(LoggedAfter(Log(name + which), "position " + name), before[name]);
            EXPECT_GE(CompareBoards(hostLog, log), 4) << name;
        }
        for (const auto& [savedName, holder] : r.heldBy)
            EXPECT_EQ(LoggedAfter(Log("host" + which), "position " + holder), before[savedName])
                << savedName;
        EXPECT_DOUBLE_EQ(std::stod(LoggedAfter(Log("host" + which), "position-playing")),
                         playedBefore);
    }
}

}  // namespace
