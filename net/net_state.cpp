// The network message state and the game's sends to the other machines.
#include "net/messages.h"

#include <cstdio>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/net_links.h"
#include "net/network.h"
#include "net/peer_board.h"
#include "platform/socket.h"
#include "platform/window_services.h"

// Each build overwrites g_outgoingMessage, so a message is sent before the next one is built, and
// the broadcasts rebuild it for each socket.
std::string g_outgoingMessage;
std::string g_incomingMessage;
const std::string_view g_boardDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
std::string g_publishedHostText;

std::int32_t g_syncTerritory{};
std::int32_t g_syncArmies{};
std::int32_t g_syncOwner{};
std::int32_t g_syncContinent{};
bool g_syncMarked{};

// This also empties the peer tables and resumed seats and forgets the remembered turn start, so a
// new game inherits nothing from the last one; g_ownTurnMark goes back to -1, its value at program
// start, not 0.
void ResetNetState() {
    g_outgoingMessage.clear();
    g_incomingMessage.clear();
    g_publishedHostText.clear();
    g_syncTerritory = g_syncArmies = g_syncOwner = g_syncContinent = 0;
    g_syncMarked = false;
    g_isPeerJoined = {};
    g_isPeerReported = {};
    g_peerLastCode = {};
    g_peerAcceptedMs = {};
    g_hasNetworkGameStarted = g_isOwnTurnOpen = g_hasPlacedOwn = false;
    g_ownTurnMark = -1;
    g_resumedSeats = {};
    net::ForgetSeatTurnStart();
}

namespace net {

// The code is zero-padded: 7 gives "0007" and 1017 gives "1017"; a receiver splits the code off as
// the first four characters.
std::string CodeText(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", code);
    return text;
}

// On a host, code 1017 on socket 3 gives "socket send ERROR 1017 3"; socket 1 gets no number.
std::string SendErrorText(int code, int socket) {
    std::string text = "socket send ERROR " + CodeText(code);
    if (g_networkSeat == network_seat::kHost && socket >= 2) text += " " + std::to_string(socket);
    return text;
}

// Only kSocketFailed from Send counts as a failure; any other result is taken as sent.
bool SendOutgoing(Network& network, int socket) {
    platform::Socket* link = network.SocketAt(socket);
    if (link == nullptr || !link->IsOpen()) return false;
    return link->Send(g_outgoingMessage) != platform::kSocketFailed;
}

// On a host, the payload of a 1004 or 1007 board, after its four code characters, is remembered as
// the start of that seat's part, and the seat's later boards are checked against it.
void BuildBoardMessage(int code) {
    g_outgoingMessage = CodeText(code);
    AppendBoardState();
    if (g_networkSeat == network_seat::kHost &&
        (code == net_code::kPlacementBegins || code == net_code::kTurnBegins))
        RememberSeatTurnStart(std::string_view(g_outgoingMessage).substr(4),
                              code == net_code::kPlacementBegins);
}

namespace {

// True only once a host has stopped waiting, for a seat that had joined and whose socket is now
// missing or closed; while the host waits, every failure is shown.
bool IsSeatGone(Network& network, int socket) {
    if (g_networkSeat != network_seat::kHost || g_isHostWaiting || socket < 1 || socket > 4)
        return false;
    const platform::Socket* link = network.SocketAt(socket);
    return g_isPeerJoined[static_cast<std::size_t>(socket)] && (link == nullptr || !link->IsOpen());
}

// A failed send is not retried: it is reported and play goes on.
bool SendBuilt(Network& network, int code, int socket) {
    if (SendOutgoing(network, socket)) return true;
    // A seat whose machine has left was named when it left; its sends fail quietly from then on.
    if (IsSeatGone(network, socket)) return false;
    events::ShowStatus(SendErrorText(code, socket));
    return false;
}

// Socket 1 always, 2..4 as far as machines have joined.
template <typename Send>
void ForEachJoinedSocket(int except, Send send) {
    // With g_connectedClients 3 and except 2, socket 1 is sent, 2 is skipped, 3 is sent, and the
    // loop stops at 4; socket 1 is tried even when the count is 0.
    for (int socket = 1; socket <= 4; ++socket) {
        if (socket > 1 && g_connectedClients < socket) break;
        if (socket != except) send(socket);
    }
}

}  // namespace

bool SendBoard(Network& network, int code, int socket) {
    BuildBoardMessage(code);
    return SendBuilt(network, code, socket);
}

bool SendText(Network& network, int code, std::string_view payload, int socket) {
    g_outgoingMessage = CodeText(code);
    g_outgoingMessage += payload;
    return SendBuilt(network, code, socket);
}

void SendTextToAll(Network& network, int code, std::string_view payload) {
    ForEachJoinedSocket(0, [&](int socket) { SendText(network, code, payload, socket); });
}

void SendBoardToAll(Network& network, int code, int except) {
    ForEachJoinedSocket(except, [&](int socket) { SendBoard(network, code, socket); });
}

// A host sends hostCode to all its joined sockets, and a joining machine sends joinedCode to
// socket 1.
void SendBoardFromSeat(Network& network, int hostCode, int joinedCode) {
    if (g_networkSeat == network_seat::kHost) SendBoardToAll(network, hostCode);
    if (g_networkSeat >= network_seat::kFirstJoined) SendBoard(network, joinedCode, 1);
}

bool IsJoinedSocketConnected(Network& network, int socket) {
    if (socket < 1 || socket > g_connectedClients) return false;
    const platform::Socket* link = network.SocketAt(socket);
    return link != nullptr && link->IsOpen();
}

}  // namespace net

std::array<bool, 5> g_isPeerJoined{};
std::array<bool, 5> g_isPeerReported{};
std::array<std::int32_t, 5> g_peerLastCode{};
std::array<std::uint64_t, 5> g_peerAcceptedMs{};
bool g_hasNetworkGameStarted{};
bool g_isOwnTurnOpen{};
std::int32_t g_ownTurnMark = -1;
bool g_hasPlacedOwn{};
ResumedSeats g_resumedSeats;
