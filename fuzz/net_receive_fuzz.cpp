// Fuzzes what a machine of a network game does with the messages it receives. A game of three on
// six territories is under way: as its host (seats 2 and 3 joined on the in-memory network, seat
// 2 handed its turn) or as the joined machine of seat 2. The input is a list of messages, each
// a code the receiver takes and either the receiver's own board with some bytes patched or raw
// bytes, sent from a peer and followed by clock ticks. After every message the receiver's board
// must still be one a game can hold.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/cards/cards.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "fuzz/fuzz_support.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"
#include "platform/headless/test_platform.h"
#include "view/child_view.h"
#include "view/process_state.h"

namespace {

constexpr int kTerritories = 6;
constexpr int kPlayers = 3;

// The codes each side takes, and some it does not.
constexpr std::array<int, 16> kToHost{1000, 1005, 1006, 1011, 1016, 1020, 1025, 1026,
                                      1028, 2004, 2007, 3001, 9999, 1007, 1027, 2011};
constexpr std::array<int, 25> kToJoined{1001, 1002, 1003, 1004, 1007, 1008, 1009, 1010, 1012,
                                        1013, 1014, 1015, 1017, 1018, 1019, 1021, 1022, 1023,
                                        1024, 1027, 1029, 2005, 2011, 3000, 1011};

const std::string& Home() {
    static const std::string home = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / "marovek-fuzz-net-receive";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return home;
}

// Ann hosts, Bob plays seat 2, Cid seat 3; two territories each, three armies on each, one
// continent of all six worth 2, a card in each hand and the rest in the deck.
void SetUpGame() {
    g_territoryCount = kTerritories;
    g_continentCount = 1;
    for (int t = 1; t <= kTerritories; ++t) {
        g_neighbours[t].fill(0);
        g_neighbours[t][1] = t == 1 ? kTerritories : t - 1;
        g_neighbours[t][2] = t == kTerritories ? 1 : t + 1;
        g_continents[1][t] = t;
        g_territories[t] = {(t - 1) / 2 + 1, 3};
        g_displayedTerritories[t] = g_territories[t];
    }
    for (int t = kTerritories + 1; t <= kMaxTerritories; ++t)
        g_territories[t] = g_displayedTerritories[t] = TerritoryState{};
    g_continents[1][kContinentMemberCount] = kTerritories;
    g_continents[1][kContinentBonus] = 2;
    g_playerNames[1] = "Ann";
    g_playerNames[2] = "Bob";
    g_playerNames[3] = "Cid";
    g_playerCount = kPlayers;
    g_humanPlayerCount = kPlayers;
    for (int p = 1; p <= kPlayers; ++p) {
        g_players[p][player_field::kTerritories] = 2;
        g_players[p][player_field::kArmies] = 6;
        g_players[p][player_field::kArtilleryCards + p - 1] = 1;
    }
    g_deckArtilleryCards = kFullDeck[0] - 1;
    g_deckInfantryCards = kFullDeck[1] - 1;
    g_deckCavalryCards = kFullDeck[2] - 1;
    g_deckWildCards = kFullDeck[3];
    g_isFastSpeed = g_isFastestSpeed = true;
    g_isSoundOff = true;
    g_isJustOpened = kNo;
    g_isDemoRunning = false;
    g_hasNetworkGameStarted = true;
}

// Every territory of the map held by a player of the game with armies the board text carries,
// none beyond it, no player's stronghold off the map, and no more cards than a deck has.
// A joined machine takes the players and the map from its host; a host keeps its own.
void RequireBoardInPlay(bool host) {
    for (int t = 1; t <= kMaxTerritories; ++t) {
        const TerritoryState& territory = g_territories[static_cast<std::size_t>(t)];
        if (t > g_territoryCount) continue;
        fuzz::Require(territory.owner >= 1 && territory.owner <= g_playerCount,
                      "every territory owned by a player of the game");
        fuzz::Require(territory.armies >= 1 && territory.armies <= 999, "armies in range");
    }
    if (host) {
        fuzz::Require(g_territoryCount == kTerritories, "the map stays");
        fuzz::Require(g_playerCount == kPlayers, "the players stay");
    }
    fuzz::Require(g_currentPlayer >= 1 && g_currentPlayer <= g_playerCount, "a current player");
    std::array<std::int32_t, 4> cards{g_deckArtilleryCards, g_deckInfantryCards, g_deckCavalryCards,
                                      g_deckWildCards};
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const PlayerRecord& record = g_players[static_cast<std::size_t>(p)];
        fuzz::Require(record[player_field::kStronghold] >= 0 &&
                          record[player_field::kStronghold] <= g_territoryCount,
                      "a stronghold on the map");
        for (std::size_t k = 0; k < cards.size(); ++k)
            cards[k] += record[player_field::kArtilleryCards + static_cast<int>(k)];
    }
    for (std::size_t k = 0; k < cards.size(); ++k)
        fuzz::Require(cards[k] <= kFullDeck[k], "no more cards than the deck");
}

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One message from the input: a code of the list, then the receiver's board with patches (each
// an offset of two bytes and the byte put there) or raw bytes, as the next byte says.
template <std::size_t N>
std::string NextMessage(Input& in, const std::array<int, N>& codes, std::int32_t current) {
    const int code = codes[in.Byte() % N];
    const std::uint8_t shape = in.Byte();
    if ((shape & 0x80) != 0) {
        std::string raw = net::CodeText(code);
        for (int n = shape & 0x7F; n > 0 && !in.Empty(); --n) raw += static_cast<char>(in.Byte());
        return raw;
    }
    const std::int32_t kept = g_currentPlayer;
    g_currentPlayer = current;
    net::BuildBoardMessage(code);
    g_currentPlayer = kept;
    std::string message = g_outgoingMessage;
    for (int n = shape & 0x1F; n > 0 && !in.Empty(); --n) {
        const std::size_t offset = 4 + ((in.Byte() << 8) | in.Byte()) % (message.size() - 4);
        message[offset] = static_cast<char>(in.Byte());
    }
    return message;
}

void Deliver(headless::TestPlatform& platform, CChildView& view, platform::Socket& from,
             const std::string& message) {
    from.Send(message);
    platform.sockets.Pump();
    for (int tick = 0; tick < 2 && !g_isGameOver; ++tick) {
        view.RunClockTick();
        platform.sockets.Pump();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    ResetProcessState();
    headless::TestPlatform platform({{"HOME", Home()}}, Home(), {1280, 1024});
    headless::SocketEventLog log;
    std::vector<std::unique_ptr<platform::Socket>> peers;
    {
        CChildView view(platform.platform);
        SetUpGame();
        Input in(data, size);
        const bool host = (in.Byte() & 1) == 0;
        const int sockets = host ? 2 : 1;
        std::unique_ptr<platform::Socket> listener = platform.sockets.CreateSocket(log);
        listener->Listen(0);
        for (int k = 1; k <= sockets; ++k) {
            peers.push_back(platform.sockets.CreateSocket(log));
            peers.back()->Connect(platform.sockets.LocalHostName(), listener->LocalPort());
            platform.sockets.Pump();
            listener->Accept(view.Net().OpenSocket(k));
        }
        platform.sockets.Pump();
        if (host) {
            g_gameKind = game_kind::kNetworkHost;
            g_networkSeat = network_seat::kHost;
            g_connectedClients = 2;
            g_joinedSeatCount = g_lastNetworkSeat = 3;
            g_isPeerJoined[1] = g_isPeerJoined[2] = true;
            g_isHostWaiting = false;
            // Bob's turn begins as the hand-over gives it.
            rules::SetCurrentPlayer(2);
            net::SendBoard(view.Net(), net_code::kTurnBegins, 1);
        } else {
            g_gameKind = game_kind::kNetworkJoined;
            g_networkSeat = 2;
            g_joinedSeatCount = 3;
            g_connectedClients = 0;
            rules::SetCurrentPlayer(1);
        }
        platform.sockets.Pump();
        for (int messages = 0; messages < 8 && !in.Empty() && !g_isGameOver; ++messages) {
            const std::uint8_t which = in.Byte();
            std::string message;
            if (host) {
                const std::int32_t seat = 2 + (which & 1);
                message = NextMessage(in, kToHost, seat);
                Deliver(platform, view, *peers[static_cast<std::size_t>(seat - 2)], message);
            } else {
                message = NextMessage(in, kToJoined, 1 + which % kPlayers);
                Deliver(platform, view, *peers[0], message);
            }
            if (g_hasNetworkGameStarted) RequireBoardInPlay(host);
            // MAROVEK_FUZZ_VERBOSE=1 tells what each message did, to check that seeds go deep.
            if (std::getenv("MAROVEK_FUZZ_VERBOSE") != nullptr)
                std::fprintf(stderr, "%s: player %d, over %d, status \"%s\"\n",
                             message.substr(0, 4).c_str(), g_currentPlayer, g_isGameOver ? 1 : 0,
                             g_statusText.c_str());
        }
        if (g_isGameOver && IsPlayer(g_currentPlayer) && g_territoryCount >= 1) {
            // A game that ended on a received board names the player who holds the map.
            bool wholeMap = true;
            for (int t = 1; t <= TerritoriesInPlay(); ++t)
                wholeMap = wholeMap && g_territories[t].owner == g_territories[1].owner;
            if (wholeMap) fuzz::Require(g_currentPlayer == g_territories[1].owner, "the winner");
        }
    }
    peers.clear();
    return 0;
}
