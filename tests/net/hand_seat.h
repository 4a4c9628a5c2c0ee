// A joined seat played by hand from a test over real loopback TCP: it joins a real host, answers
// the hand-overs it is sent and sends whatever boards the test makes, honest or forged. The map's
// tables are this process's own (the host's map, set up here), so that a test can find
// neighbours and play a legal turn.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/game_state.h"
#include "core/rules/board_changes.h"
#include "core/rules/holdings.h"
#include "hostile_peer.h"
#include "net/board_state.h"
#include "platform/message_frames.h"

namespace seat_test {

class HandSeat {
  public:
    HandSeat(int port, const std::string& name) : fd_(ConnectWhenListening(port)) {
        if (fd_ >= 0) SendMessage(fd_, "1000" + name);
    }
    ~HandSeat() {
        if (fd_ >= 0) ::close(fd_);
    }
    HandSeat(const HandSeat&) = delete;
    HandSeat& operator=(const HandSeat&) = delete;

    bool Connected() const { return fd_ >= 0; }
    bool Closed() const { return closed_; }

    void Send(const std::string& code, const BoardState& board) {
        SendMessage(fd_, code + EncodeBoardState(board));
    }

    // The next message from the host whose code is `code`, the others read past; nullopt when
    // none came within `limit` or the host closed the connection.
    std::optional<std::string> Await(const std::string& code,
                                     std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const std::optional<std::string> message = AwaitAny({code}, limit);
        if (!message) return std::nullopt;
        return message->substr(4);
    }

    // The next message, code and payload, whose code is one of `codes`.
    std::optional<std::string> AwaitAny(
        const std::vector<std::string>& codes,
        std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            while (reader_.HasMessage()) {
                std::string message = reader_.Take();
                for (const std::string& code : codes)
                    if (message.compare(0, 4, code) == 0) return message;
            }
            if (closed_) return std::nullopt;
            pollfd wait{fd_, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed_ = true;
                continue;
            }
            reader_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
        }
        return std::nullopt;
    }

    // This seat's placement (1004) or turn (1007) handed to it: acknowledged, and its board.
    std::optional<BoardState> AwaitOwn(const std::string& code) {
        const std::optional<std::string> message = AwaitAny({code});
        if (!message) return std::nullopt;
        Acknowledge(*message);
        return DecodeBoardState(message->substr(4), nullptr);
    }

    // The answer to a hand-over: 2004 for 1004, 2007 for 1007, with the board it came with.
    void Acknowledge(const std::string& handOver) { SendMessage(fd_, "200" + handOver.substr(3)); }

  private:
    int fd_ = -1;
    bool closed_ = false;
    platform::FrameReader reader_;
};

// Each player's records as the rules keep them after a change of the board: territories, army
// total, continents held and their bonus.
inline void RecountRecords(BoardState& board) {
    TerritoryTable table{};
    for (int t = 1; t <= kBoardTerritories; ++t)
        table[t] = {board.territories[t].owner, board.territories[t].armies};
    for (int p = 1; p <= kMaxPlayers; ++p) {
        BoardState::Player& player = board.players[p];
        player.territories = player.armies = 0;
        for (int t = 1; t <= g_territoryCount; ++t) {
            if (board.territories[t].owner != p) continue;
            ++player.territories;
            player.armies += board.territories[t].armies;
        }
        const rules::ContinentHoldings held = rules::ContinentsHeld(table, p);
        for (int c = 1; c <= 15; ++c) player.continentHeld[c] = held.held[c];
        player.continentBonus = held.bonus;
    }
}

// A territory of `owner` (0: anybody's but `seat`'s) that `test` accepts; 0 when none does.
inline int FindTerritory(const BoardState& board, int seat, int owner,
                         const std::function<bool(int)>& test) {
    for (int t = 1; t <= g_territoryCount; ++t) {
        const int held = board.territories[t].owner;
        if ((owner == 0 ? held != seat : held == owner) && test(t)) return t;
    }
    return 0;
}

inline bool BordersSeat(const BoardState& board, int seat, int t) {
    for (int u = 1; u <= g_territoryCount; ++u)
        if (board.territories[u].owner == seat &&
            (rules::AreNeighbours(u, t) || rules::AreNeighbours(t, u)))
            return true;
    return false;
}

// An honest conquest by one for one: the seat's strongest territory attacks a weaker neighbour
// with all but one army, loses as many as it kills, moves one in and earns a card. False when no
// neighbour is weak enough.
inline bool ConquerOneForOne(BoardState& board, int seat) {
    int from = FindTerritory(board, seat, seat, [](int) { return true; });
    for (int t = 1; t <= g_territoryCount; ++t)
        if (board.territories[t].owner == seat &&
            board.territories[t].armies > board.territories[from].armies)
            from = t;
    const int attackers = board.territories[from].armies - 1;
    const int to = FindTerritory(board, seat, 0, [&](int t) {
        return rules::AreNeighbours(from, t) && board.territories[t].armies < attackers;
    });
    if (to == 0) return false;
    const int defenders = board.territories[to].armies;
    board.players[board.territories[to].owner].losses += defenders;
    board.players[seat].losses += defenders;
    board.territories[from].armies -= defenders + 1;
    board.territories[to] = {seat, 1};
    RecountRecords(board);
    std::int32_t* deck[] = {&board.deckArtillery, &board.deckInfantry, &board.deckCavalry,
                            &board.deckWild};
    std::int32_t* hand[] = {&board.players[seat].artilleryCards, &board.players[seat].infantryCards,
                            &board.players[seat].cavalryCards, &board.players[seat].wildCards};
    for (int k = 0; k < 4; ++k) {
        if (*deck[k] <= 0) continue;
        --*deck[k];
        ++*hand[k];
        break;
    }
    return true;
}

}  // namespace seat_test
