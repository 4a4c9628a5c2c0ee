// The sockets of a network game: opening, accepting, closing, hosting and joining.
#include <algorithm>
#include <string>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "net/board_state.h"
#include "net/dispatch.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/socket.h"
#include "platform/window_services.h"
#include "render/window_title.h"

namespace {

constexpr int kMostJoined = 4;
const char kCantFindLan[] =
    "ERROR - Can't find the host's game. Be sure to start a host game first.";

// A reopened game is hosted with the seats as its file left them; the joins rename the seats.
void KeepResumedSeats() {
    g_resumedSeats = {};
    if (!IsYes(g_isGameFromFile)) return;
    g_resumedSeats.valid = true;
    for (std::size_t p = 1; p <= kMaxPlayers; ++p) {
        g_resumedSeats.names[p] = g_playerNames[p];
        g_resumedSeats.players[p] = g_players[p];
    }
    for (std::size_t t = 1; t <= kMaxTerritories; ++t) {
        g_resumedSeats.owners[t] = g_territories[t].owner;
        g_resumedSeats.armies[t] = g_territories[t].armies;
    }
}

}  // namespace

namespace net {

// A joining machine whose host cannot be reached, has gone before the start or has no seat for
// it: the player is told, the join is dropped and the menus are given back.
void EndJoin(Network& network, const std::string& why) {
    events::ShowStatus(why);
    network.CloseSocket(1);
    g_networkSeat = network_seat::kNone;
    g_canNewGame = g_canOpen = true;
    // The join request queued for the clock has nowhere to go.
    EmptyQueues();
    render::UpdateWindowTitle(network.Platform().window);
}

void OfferNextGame() {
    g_hasFinishedGame = true;
    g_canNewGame = g_canOpen = true;
}

void EndNetworkGame(Network& network, const std::string& why) {
    g_isGameOver = true;
    ClearWatchdog();
    // Nothing more comes from the other machines, nor goes to them; what was sent last still
    // reaches them.
    for (int socket = 0; socket <= kMostJoined; ++socket) network.CloseSocket(socket);
    EmptyQueues();
    DisableTurnCommands();
    events::ShowStatus(why);
    network.Platform().window.MessageBox(why, "Error", platform::MessageButtons::Ok,
                                         platform::MessageIcon::Error);
    OfferNextGame();
}

void ReportBadMessage(int socket, const std::string& why) {
    if (socket < 0 || socket > kMostJoined) return;
    if (g_isPeerReported[static_cast<std::size_t>(socket)]) return;
    g_isPeerReported[static_cast<std::size_t>(socket)] = true;
    const int seat = g_networkSeat == network_seat::kHost ? socket + 1 : 1;
    events::ShowStatus("Ignored a bad network message from player " + std::to_string(seat) + " (" +
                       why + ")");
}

void FreeJoinSlot(Network& network, int socket) {
    network.CloseSocket(socket);
    if (socket != g_connectedClients) network.SwapSockets(socket, g_connectedClients);
    --g_connectedClients;
}

void CloseSilentConnections(Network& network) {
    if (g_networkSeat != network_seat::kHost || !g_isHostWaiting) return;
    const std::uint64_t now = network.Platform().clock.TickMs();
    // From the last down: a freed slot takes the last connection, which was looked at already.
    for (int socket = std::min(g_connectedClients, kMostJoined); socket >= 1; --socket) {
        const auto k = static_cast<std::size_t>(socket);
        if (!g_isPeerJoined[k] && now - g_peerAcceptedMs[k] >= kJoinLimitMs)
            FreeJoinSlot(network, socket);
    }
}

void KeepGameAnnounced(Network& network) {
    const platform::Socket* listener = network.SocketAt(0);
    const bool waiting = g_networkSeat == network_seat::kHost && g_isHostWaiting &&
                         !g_isInternetGame && listener != nullptr && listener->IsOpen();
    network.AnnounceGame(waiting, g_playerNames[1] + "'s game");
}

}  // namespace net

void net::OnSocketAccept(Network& network) {
    platform::Socket* listener = network.SocketAt(0);
    if (listener == nullptr || g_networkSeat != network_seat::kHost) return;
    if (!g_isHostWaiting || g_connectedClients < 0 || g_connectedClients >= kMostJoined) {
        // No seat for it: told so and closed at once, so that it does not wait unanswered.
        std::unique_ptr<platform::Socket> refused =
            network.Platform().sockets.CreateSocket(network.RefusedEvents());
        if (listener->Accept(*refused)) {
            refused->Send(EncodeSeatList(0, 0, {}));
            refused->Close();
        }
        return;
    }
    const int index = g_connectedClients + 1;
    platform::Socket& socket = network.OpenSocket(index);
    if (!listener->Accept(socket)) {
        socket.Close();
        return;
    }
    g_connectedClients = index;
    g_isPeerJoined[static_cast<std::size_t>(index)] = false;
    g_peerAcceptedMs[static_cast<std::size_t>(index)] = network.Platform().clock.TickMs();
    g_isPeerReported[static_cast<std::size_t>(index)] = false;
    g_peerLastCode[static_cast<std::size_t>(index)] = 0;
}

// Only the connection that closed is closed: the other machines play on, and a seat lost once
// the game runs is passed over. A joining machine that loses its host before the start gets its
// menus back; once the game runs it cannot play on.
void net::OnSocketClose(Network& network, int socket) {
    network.CloseSocket(socket);
    if (g_networkSeat == network_seat::kHost) {
        // A machine that left before the start frees its slot, and its seat when it had joined.
        if (g_isHostWaiting && socket >= 1 && socket <= g_connectedClients) {
            if (g_isPeerJoined[static_cast<std::size_t>(socket)])
                LeaveWaitingRoom(network, socket);
            else
                FreeJoinSlot(network, socket);
            return;
        }
        // A seat lost once the game runs is passed over, and named.
        if (!g_isHostWaiting && g_isPeerJoined[static_cast<std::size_t>(socket)])
            SeatDropped(network, socket);
        return;
    }
    if (g_networkSeat >= network_seat::kFirstJoined && !g_hasNetworkGameStarted && socket == 1) {
        EndJoin(network, kHostGoneText);
        return;
    }
    if (g_networkSeat >= network_seat::kFirstJoined && !g_isGameOver && g_hasNetworkGameStarted)
        EndNetworkGame(network, kServerQuitText);
}

void net::OnSocketConnect(Network& network, int socket, bool connected) {
    if (connected || socket != 1 || g_networkSeat < network_seat::kFirstJoined) return;
    EndJoin(network, g_isInternetGame ? "ERROR - Can't find the host's game." : kCantFindLan);
}

bool net::HostNetworkGame(Network& network) {
    for (int socket = 0; socket <= kMostJoined; ++socket) network.CloseSocket(socket);
    platform::Socket& listener = network.OpenSocket(0);
    if (!listener.Listen(static_cast<std::uint16_t>(g_networkPort))) {
        events::ShowStatus(std::string("ERROR - Can't host the game: ") +
                           platform::SocketErrorText(listener.LastError()));
        listener.Close();
        return false;
    }
    g_connectedClients = 0;
    g_joinedSeatCount = 1;
    g_isHostWaiting = true;
    g_networkSeat = network_seat::kHost;
    g_isPeerJoined = {};
    g_isPeerReported = {};
    g_peerLastCode = {};
    KeepResumedSeats();
    KeepGameAnnounced(network);
    return true;
}

bool net::JoinNetworkGame(Network& network, const std::string& host) {
    for (int socket = 0; socket <= kMostJoined; ++socket) network.CloseSocket(socket);
    platform::Socket& link = network.OpenSocket(1);
    g_networkSeat = network_seat::kFirstJoined;
    g_hasNetworkGameStarted = g_isOwnTurnOpen = g_hasPlacedOwn = false;
    g_ownTurnMark = -1;
    g_isPeerReported = {};
    if (!link.Connect(host, static_cast<std::uint16_t>(g_networkPort))) {
        OnSocketConnect(network, 1, false);
        return false;
    }
    events::ShowStatus("Waiting for host to start game... ");
    g_joinedSeatCount = 1;
    QueuePauseMessage();
    QueuePauseMessage();
    QueueRecord& request = AppendMessage(message_type::kJoinRequest);
    request.a = static_cast<std::int32_t>(g_playerNames[1].size());
    request.text = g_playerNames[1];
    render::UpdateWindowTitle(network.Platform().window);
    return true;
}
