// Machines that leave a LAN game, as real processes on loopback TCP: before the start, during the
// host's initial placement, and those whose leaving ends the game for the others.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostile_peer.h"
#include "seat_processes.h"

namespace {

using namespace seat_test;

class SeatsLeaving : public seat_test::SeatGame {
  protected:
    SeatsLeaving() : SeatGame("marovek-leaving-") {}
    // A fresh folder and port for the next case of a table.
    void NextCase() {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        port_ = std::to_string(seat_test::FreePort());
    }
};

// The names of the host's players in seat order, as it logged their positions at the start.
std::vector<std::string> SeatedNames(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("position ", 0) == 0 && line.rfind("position-", 0) != 0)
            names.push_back(line.substr(9, line.rfind(' ') - 9));
    return names;
}

// A joined seat whose machine goes while the host's player places his initial armies: switched
// off, or hung with its connection open. The host names it on every machine, with the same
// players panel and card counts everywhere, passes it over in the placement and every turn after,
// and the others play on with one board.
TEST_F(SeatsLeaving, ASeatLostDuringTheHostsPlacementIsPassedOverAndEveryMachineIsTold) {
    enum class Drop { Killed, Hung };
    for (const Drop drop : {Drop::Killed, Drop::Hung}) {
        SCOPED_TRACE(drop == Drop::Killed ? "killed" : "hung");
        NextCase();
        Process host({MAROVEK_SEAT, "--host", port_, "--joins", "2", "--computers", "1", "--name",
                      "Ann", "--seed", "7", "--turns", "16", "--seconds", "60",
                      "--hold-placement-ms", "2000", "--log", Log("host")});
        ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady));
        Process bob({MAROVEK_SEAT, "--join", port_, "--name", "Bob", "--seconds", "60", "--log",
                     Log("bob")});
        ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady)) << ReadLog(Log("bob")).failure;
        Process cid({MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--turns", "16", "--seconds",
                     "60", "--log", Log("cid")});
        // The host's player takes his time over his placement; Bob's machine goes meanwhile.
        ASSERT_TRUE(WaitForLogLine(Log("bob"), "started", kReady));
        if (drop == Drop::Killed)
            bob.Kill();
        else
            bob.Stop();

        const int hostExit = host.Wait(std::chrono::seconds(70));
        const int cidExit = cid.Wait(std::chrono::seconds(10));
        const SeatLog hostLog = ReadLog(Log("host"));
        const SeatLog cidLog = ReadLog(Log("cid"));
        ASSERT_EQ(hostExit, 0) << hostLog.failure;
        ASSERT_EQ(cidExit, 0) << cidLog.failure;
        EXPECT_TRUE(hostLog.boxes.empty());
        const std::string left = "Bob has left the game and is passed over.";
        // The host's status line moves on at once when it hands the placement on from a hung
        // machine; its chat list keeps the line.
        if (drop == Drop::Killed) {
            EXPECT_EQ(CountOf(hostLog.statuses, left), 1);
        }
        for (const SeatLog* log : {&hostLog, &cidLog}) EXPECT_EQ(CountOf(log->chat, left), 1);
        ASSERT_FALSE(hostLog.notices.empty());
        ASSERT_FALSE(cidLog.notices.empty());
        EXPECT_EQ(cidLog.notices[0], hostLog.notices[0]);
        for (const std::string& status : hostLog.statuses) {
            EXPECT_NE(status.rfind("socket send ERROR", 0), 0u) << status;
            EXPECT_NE(status, "Player has left the game. End of game.");
        }
        // A hung machine was handed its placement and waited for a while; after that, and a
        // machine switched off at all, Bob is never the current player.
        int bobCurrent = 0;
        for (const auto& entry : hostLog.boards) bobCurrent += entry.first.second == 2 ? 1 : 0;
        EXPECT_EQ(bobCurrent, drop == Drop::Killed ? 0 : 1);
        ASSERT_FALSE(hostLog.boards.empty());
        EXPECT_GE(hostLog.boards.rbegin()->first.first, 16);
        EXPECT_GE(CompareBoards(hostLog, cidLog), 8);
    }
}

// A machine that joins and leaves again before the start frees its seat: the seats after it move
// up, every machine is sent the seat list anew, and F2 seats only the machines still there.
TEST_F(SeatsLeaving, AMachineThatLeavesTheWaitingRoomFreesItsSeat) {
    Process host({MAROVEK_SEAT, "--host", port_, "--joins", "3", "--computers", "0", "--name",
                  "Ann", "--seed", "7", "--turns", "16", "--seconds", "60", "--log", Log("host")});
    const int bob = seat_test::ConnectWhenListening(std::stoi(port_));
    ASSERT_GE(bob, 0);
    seat_test::SendMessage(bob, "1000Bob");
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady));
    Process cid({MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--turns", "16", "--seconds", "60",
                 "--log", Log("cid")});
    ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 2", kReady)) << ReadLog(Log("cid")).failure;
    // Shut down, not only closed: the seat programs started since hold a copy of it.
    ::shutdown(bob, SHUT_RDWR);
    ::close(bob);
    ASSERT_TRUE(WaitForLogLine(Log("host"),
                               "status Bob has left.   Press F2 to begin with current players.",
                               std::chrono::seconds(20)));
    Process dan({MAROVEK_SEAT, "--join", port_, "--name", "Dan", "--turns", "16", "--seconds", "60",
                 "--log", Log("dan")});
    Process eve({MAROVEK_SEAT, "--join", port_, "--name", "Eve", "--turns", "16", "--seconds", "60",
                 "--log", Log("eve")});

    ASSERT_EQ(host.Wait(std::chrono::seconds(70)), 0) << ReadLog(Log("host")).failure;
    const SeatLog hostLog = ReadLog(Log("host"));
    // Cid moved up to Bob's seat; Dan and Eve took the next two in whichever order they came.
    std::vector<std::string> seated = SeatedNames(Log("host"));
    ASSERT_EQ(seated.size(), 4u);
    if (seated[2] == "Eve") std::swap(seated[2], seated[3]);
    EXPECT_EQ(seated, (std::vector<std::string>{"Ann", "Cid", "Dan", "Eve"}));
    for (const std::string name : {"cid", "dan", "eve"}) {
        Process& seat = name == "cid" ? cid : name == "dan" ? dan : eve;
        ASSERT_EQ(seat.Wait(std::chrono::seconds(10)), 0) << ReadLog(Log(name)).failure;
        EXPECT_GE(CompareBoards(hostLog, ReadLog(Log(name))), 4) << name;
    }
}

// A network game that ends otherwise than by a win: the host's player quits, a joined player
// quits, or the host hangs. Every machine left is told why and offers its player the next game:
// the program goes on.
TEST_F(SeatsLeaving, AGameThatEndsOnAMachineOffersItsPlayerTheNextGame) {
    struct Case {
        const char* what;
        std::vector<std::string> hostArgs;
        std::vector<std::string> bobArgs;
        std::vector<std::pair<std::string, std::string>> told;  // machine, its message box
    };
    const Case cases[] = {
        {"the host quits",
         {"--quit-at", "6"},
         {},
         {{"bob", "Server player has quit the game, End of Game."},
          {"cid", "Server player has quit the game, End of Game."}}},
        {"a joined player quits",
         {},
         {"--quit-at", "6"},
         {{"host", "Bob has quit the game, End of Game."},
          {"cid", "Bob, has quit the game, End of Game."}}},
        {"the host hangs",
         {},
         {"--stall-turn", "2", "--stall-seconds", "1"},
         {{"bob", "Network errors, End of Game."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextCase();
        std::vector<std::string> hostArgs = {MAROVEK_SEAT, "--host", port_,      "--joins",
                                             "2",          "--name", "Ann",      "--seed",
                                             "7",          "--log",  Log("host")};
        hostArgs.insert(hostArgs.end(), c.hostArgs.begin(), c.hostArgs.end());
        std::vector<std::string> bobArgs = {MAROVEK_SEAT, "--join", port_,     "--name",
                                            "Bob",        "--log",  Log("bob")};
        bobArgs.insert(bobArgs.end(), c.bobArgs.begin(), c.bobArgs.end());
        std::map<std::string, std::unique_ptr<Process>> machines;
        machines["host"] = std::make_unique<Process>(hostArgs);
        ASSERT_TRUE(WaitForLogLine(Log("host"), "listening", kReady));
        machines["bob"] = std::make_unique<Process>(bobArgs);
        ASSERT_TRUE(WaitForLogLine(Log("host"), "joins 1", kReady));
        machines["cid"] = std::make_unique<Process>(std::vector<std::string>{
            MAROVEK_SEAT, "--join", port_, "--name", "Cid", "--log", Log("cid")});
        if (c.told.size() == 1) {
            // The host hangs while Bob plays his turn, which he then ends with nobody to hear it.
            ASSERT_TRUE(WaitForLogLine(Log("bob"), "stalling", kReady));
            machines["host"]->Stop();
        }
        for (const auto& [machine, box] : c.told) {
            ASSERT_EQ(machines[machine]->Wait(std::chrono::seconds(60)), 0)
                << machine << ": " << ReadLog(Log(machine)).failure;
            const SeatLog log = ReadLog(Log(machine));
            EXPECT_EQ(log.boxes, std::vector<std::string>{box}) << machine;
            EXPECT_EQ(log.menus, "new open") << machine;
        }
    }
}

}  // namespace
