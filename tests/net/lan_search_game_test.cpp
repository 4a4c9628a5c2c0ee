// Machines that join a LAN game with no host name search their neighbours for it, among machines
// that never answer and machines that refuse, while others have joined: real processes on
// loopback TCP.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "net/host_search.h"
#include "net/network.h"
#include "seat_processes.h"

#ifdef MAROVEK_HAVE_AVAHI
#include "platform/posix/neighbourhood.h"
#include "tests/support/mdns.h"
#endif

namespace {

using namespace seat_test;

// A port that neither takes nor refuses a connection: its listener's queue is full and nothing
// accepts, so the system drops every further attempt unanswered, as a machine that is off does.
class SilentPort {
  public:
    SilentPort() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 0);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~SilentPort() {
        for (int filler : fillers_) ::close(filler);
        ::close(listener_);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int Port() const { return port_; }

  private:
    int listener_ = -1;
    int fillers_[2] = {-1, -1};
    int port_ = 0;
};

class LanSearchGame : public seat_test::SeatGame {
  protected:
    LanSearchGame() : SeatGame("marovek-search-") {}

    // A searching seat: `neighbours` as its neighbourhood; "hostbox" leads to the host, "quietN"
    // to a silent port, "shut" to a port that refuses, and this machine's own name to the host
    // too, so that only leaving it out keeps it from being taken for the host.
    std::vector<std::string> Searcher(const std::string& name, const std::string& neighbours) {
        std::vector<std::string> args{MAROVEK_SEAT, "--join",   port_,   "--name", name,
                                      "--search",   neighbours, "--log", Log(name)};
        auto route = [&](const std::string& from, const std::string& to) {
            args.insert(args.end(), {"--route", from + "=" + to});
        };
        route("hostbox", "127.0.0.1");
        route(OwnName(), "127.0.0.1");
        route("shut", "127.0.0.1:" + std::to_string(shut_));
        for (int i = 0; i < 10; ++i)
            route("quiet" + std::to_string(i), "127.0.0.1:" + std::to_string(silent_.Port()));
        return args;
    }
    static std::string OwnName() {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return name;
    }
    // How long the seat's search took, and the host it found ("" when none).
    static std::pair<long, std::string> Searched(const std::string& log) {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("searched ", 0) != 0) continue;
            std::istringstream words(line.substr(9));
            long ms = -1;
            std::string host;
            words >> ms >> host;
            return {ms, host};
        }
        return {-1, ""};
    }

    SilentPort silent_;
    int shut_ = seat_test::FreePort();
};

TEST_F(LanSearchGame, SearchersFindTheHostAmongSilentAndRefusingMachinesAndNoSeatIsLost) {
    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                  "Ann", "--seed", "7", "--log", Log("host")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady)) << ReadLog(Log("host")).failure;
    Process bob(Searcher("Bob", OwnName() + ",quiet0,shut,nowhere.invalid,quiet1,hostbox"));
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
    // While Bob has joined: one search among ten silent machines, one that finds the host.
    Process dan(Searcher("Dan",
                         "quiet0,quiet1,quiet2,quiet3,quiet4,quiet5,quiet6,quiet7,"
                         "quiet8,quiet9"));
    Process cid(Searcher("Cid", "shut,quiet2,hostbox,quiet3"));

    const int danExit = dan.Wait(std::chrono::seconds(30));
    const int hostExit = host.Wait(std::chrono::seconds(170));
    const int bobExit = bob.Wait(std::chrono::seconds(10));
    const int cidExit = cid.Wait(std::chrono::seconds(10));
    const SeatLog hostLog = ReadLog(Log("host"));
    ASSERT_EQ(hostExit, 0) << hostLog.failure;
    ASSERT_EQ(bobExit, 0) << ReadLog(Log("Bob")).failure;
    ASSERT_EQ(cidExit, 0) << ReadLog(Log("Cid")).failure;
    EXPECT_EQ(Searched(Log("Bob")).second, "hostbox");
    EXPECT_EQ(Searched(Log("Cid")).second, "hostbox");
    // Both joined in their seats though every search connected to the host first.
    EXPECT_TRUE(WaitForLogLine(Log("host"), "joins 2", std::chrono::seconds(1)));
    EXPECT_FALSE(ReadLog(Log("host")).end.empty());
    EXPECT_EQ(ReadLog(Log("Bob")).end, hostLog.end);
    EXPECT_EQ(ReadLog(Log("Cid")).end, hostLog.end);

    // Ten machines that never answer end the search at the probes' time limit, within seconds.
    EXPECT_EQ(danExit, 1);
    const SeatLog danLog = ReadLog(Log("Dan"));
    EXPECT_EQ(danLog.failure, "no host found");
    EXPECT_EQ(std::count(danLog.statuses.begin(), danLog.statuses.end(),
                         "ERROR - Can't find the host's game. Be sure to start a host game first."),
              1);
    const long danMs = Searched(Log("Dan")).first;
    EXPECT_GE(danMs, static_cast<long>(net::kProbeLimitMs));
    EXPECT_LT(danMs, static_cast<long>(net::kProbeLimitMs) + 2000);
}

// Four machines that connect and never join hold every slot of a waiting host only for its join
// limit: then they are closed, each freeing its own slot, and two honest machines join and play
// the game to its end.
TEST_F(LanSearchGame, ConnectionsThatNeverJoinAreClosedAndHonestMachinesThenJoin) {
    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                  "Ann", "--seed", "7", "--log", Log("host")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady)) << ReadLog(Log("host")).failure;
    std::vector<int> silent;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port_)));
        ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        silent.push_back(s);
    }
    // Each is closed by the host (read gives the end of the stream), none before the limit.
    for (const int s : silent) {
        timeval limit{30, 0};
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char byte = 0;
        EXPECT_EQ(::recv(s, &byte, 1, 0), 0) << "a silent connection was kept";
        ::close(s);
    }
    const auto held = std::chrono::steady_clock::now() - start;
    EXPECT_GE(held, std::chrono::milliseconds(net::kJoinLimitMs - 500));

    Process bob({MAROVEK_SEAT, "--join", port_, "--name", "Bob", "--log", Log("bob")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
    Process cid({MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--log", Log("cid")});
    const int hostExit = host.Wait(std::chrono::seconds(170));
    const SeatLog hostLog = ReadLog(Log("host"));
    ASSERT_EQ(hostExit, 0) << hostLog.failure;
    ASSERT_EQ(bob.Wait(std::chrono::seconds(10)), 0) << ReadLog(Log("bob")).failure;
    ASSERT_EQ(cid.Wait(std::chrono::seconds(10)), 0) << ReadLog(Log("cid")).failure;
    EXPECT_FALSE(hostLog.end.empty());
    EXPECT_EQ(ReadLog(Log("bob")).end, hostLog.end);
    EXPECT_EQ(ReadLog(Log("cid")).end, hostLog.end);
}

#ifdef MAROVEK_HAVE_AVAHI
// Whether the daemon lists a game on `port` hosted by "Ann" (another test's host may be "Ann's
// game #2"), or not, within ten seconds.
bool AnnouncedOn(const std::string& port, bool announced) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        const auto games = mdns_test::ListServices(posix::kGameServiceType, 1000);
        const bool listed = std::any_of(games.begin(), games.end(), [&](const auto& game) {
            return std::to_string(game.port) == port && game.name.rfind("Ann's game", 0) == 0;
        });
        if (listed == announced) return true;
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// A waiting host announces its game on the network. A searcher that has never talked to the
// host's machine and knows it only by that kind of announcement probes it first and joins; once
// the game has started, the host no longer announces it.
TEST_F(LanSearchGame, AGameAnnouncedOnTheNetworkIsFoundJoinedAndNoLongerAnnouncedOnceStarted) {
    mdns_test::AnnouncedPeer peer(posix::kGameServiceType,
                                  static_cast<std::uint16_t>(std::stoi(port_)));
    const std::string& address = peer.Address();
    MAROVEK_NEED_MDNS_DAEMON(peer.DaemonRuns());
    ASSERT_TRUE(peer.Established());

    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "1", "--computers", "1", "--name",
                  "Ann", "--seed", "7", "--log", Log("host")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady)) << ReadLog(Log("host")).failure;
    EXPECT_TRUE(AnnouncedOn(port_, true));

    // The searcher's neighbourhood is the system's: the announced address leads to the host.
    Process bob({MAROVEK_SEAT, "--join", port_, "--name", "Bob", "--search", "-", "--route",
                 address + "=127.0.0.1", "--stall-turn", "1", "--log", Log("bob")});
    ASSERT_TRUE(WaitForLogLine(Log("bob"), "stalling", std::chrono::seconds(60)))
        << ReadLog(Log("bob")).failure;
    EXPECT_EQ(Searched(Log("bob")).second, address);
    // The game waits for Bob's turn: the host still runs, and announces nothing.
    EXPECT_TRUE(AnnouncedOn(port_, false));
    EXPECT_EQ(host.Wait(std::chrono::seconds(0)), -1) << "the host ended";
}
#endif

}  // namespace
