// Seeded LAN games over real TCP between real seat programs, every rule option across them: both
// battle rules, Troop Experience, strongholds with the last stronghold's take-over, each mission,
// the neutral army, cards and eliminations as they come, on World and two other maps. The joined
// seats' computer players play by the real rules, and the host refuses none of their boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "seat_processes.h"

namespace {

using namespace seat_test;

class HonestGames : public seat_test::SeatGame {
  protected:
    HonestGames() : SeatGame("marovek-honest-") {}
};

struct Game {
    std::vector<std::string> options;
    int seed = 1;
    int joins = 2;  // the neutral army needs two players and a computer
};

// The machines of one game, started together with those of the other games of its batch.
struct Machines {
    std::string port;
    std::string name;
    std::unique_ptr<Process> host;
    std::vector<std::unique_ptr<Process>> seats;
};

constexpr const char* kTurns = "100";
// Games at a time: each waits on its clock far more than it works.
constexpr std::size_t kBatch = 7;

bool Refused(const SeatLog& host) {
    return std::any_of(host.statuses.begin(), host.statuses.end(), [](const std::string& s) {
        return s.rfind("Ignored a bad network message", 0) == 0;
    });
}

TEST_F(HonestGames, EveryRuleOptionPlaysOnWithoutARefusedBoard) {
    const std::vector<Game> games = {
        {{}, 1},
        {{"--dice"}, 2},
        {{"--experience"}, 3},
        {{"--dice", "--experience"}, 4},
        {{"--strongholds"}, 5},
        {{"--dice", "--strongholds"}, 6},
        {{"--strongholds", "--experience"}, 7},
        {{"--dice", "--strongholds", "--experience"}, 24},
        {{"--mission", "1"}, 9},
        {{"--mission", "2", "--dice", "--experience"}, 10},
        {{"--neutral"}, 11, 1},
        {{"--neutral", "--dice", "--experience"}, 12, 1},
        // Maps of more continents, more territories to an army of reinforcement, sea lanes.
        {{"--map", "Swamp", "--strongholds", "--experience"}, 13},
        {{"--map", "Great Britain", "--dice", "--mission", "1"}, 14},
    };
    const std::string names[] = {"Bob", "Cid"};
    int seatWins = 0;
    for (std::size_t first = 0; first < games.size(); first += kBatch) {
        std::vector<Machines> batch;
        for (std::size_t g = first; g < std::min(games.size(), first + kBatch); ++g) {
            Machines machines;
            machines.port = std::to_string(seat_test::FreePort());
            machines.name = "game" + std::to_string(g);
            std::vector<std::string> args = {MAROVEK_SEAT,
                                             "--host",
                                             machines.port,
                                             "--joins",
                                             std::to_string(games[g].joins),
                                             "--seed",
                                             std::to_string(games[g].seed),
                                             "--computers",
                                             "1",
                                             "--name",
                                             "Ann",
                                             "--turns",
                                             kTurns,
                                             "--log",
                                             Log(machines.name + "-host")};
            args.insert(args.end(), games[g].options.begin(), games[g].options.end());
            machines.host = std::make_unique<Process>(args);
            batch.push_back(std::move(machines));
        }
        // The seats join in turn, so that each has the same seat whatever the machine's speed.
        for (int seat = 0; seat < 2; ++seat) {
            for (std::size_t b = 0; b < batch.size(); ++b) {
                Machines& m = batch[b];
                if (seat >= games[first + b].joins) continue;
                const std::string awaited = seat == 0 ? "listening" : "joins 1";
                ASSERT_TRUE(WaitForLogLine(Log(m.name + "-host"), awaited, kReady)) << m.name;
                m.seats.push_back(std::make_unique<Process>(std::vector<std::string>{
                    MAROVEK_SEAT, "--join", m.port, "--name", names[seat], "--turns", kTurns,
                    "--log", Log(m.name + "-" + names[seat])}));
            }
        }
        for (std::size_t b = 0; b < batch.size(); ++b) {
            Machines& m = batch[b];
            SCOPED_TRACE(m.name);
            const int hostExit = m.host->Wait(std::chrono::seconds(90));
            const SeatLog host = ReadLog(Log(m.name + "-host"));
            ASSERT_EQ(hostExit, 0) << host.failure;
            EXPECT_FALSE(Refused(host));
            for (std::size_t s = 0; s < m.seats.size(); ++s) {
                const int seatExit = m.seats[s]->Wait(std::chrono::seconds(10));
                const SeatLog seat = ReadLog(Log(m.name + "-" + names[s]));
                // A seat ends with its game, or when the host it played with ends: both are fine
                // once the game has run.
                EXPECT_TRUE(seatExit == 0 || seat.failure.rfind("the program ended", 0) == 0)
                    << names[s] << ": " << seat.failure;
                int compared = 0;
                for (const auto& [key, board] : seat.boards) {
                    const auto found = host.boards.find(key);
                    if (found == host.boards.end()) continue;
                    EXPECT_EQ(found->second, board) << names[s] << " at turns " << key.first;
                    ++compared;
                }
                EXPECT_GE(compared, 4) << names[s];
            }
            for (const std::string& status : host.statuses)
                for (const std::string& name : names)
                    seatWins += status.rfind(name + " has won the game", 0) == 0 ? 1 : 0;
        }
    }
    // Some seat won on its own board, which the host believed.
    EXPECT_GE(seatWins, 1);
}

}  // namespace
