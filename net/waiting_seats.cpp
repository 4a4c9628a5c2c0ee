// The seats of a host waiting for players: the seat list every joined machine is sent, and the
// seat freed by a machine that leaves before the game begins.
#include <algorithm>
#include <array>
#include <string>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/board_state.h"
#include "net/dispatch.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"

namespace net {

std::string WaitingSeatName(std::int32_t seat) {
    if (!g_resumedSeats.valid || seat < 1 || seat > kMaxPlayers) return " ";
    const std::string& saved = g_resumedSeats.names[At(seat)];
    // A reopened game shows whose seats wait, without giving their names away whole.
    if (saved.empty() || saved.compare(0, 2, "pc") == 0) return saved;
    return saved.substr(0, 2) + "..";
}

void SendSeatLists(Network& network) {
    std::array<std::string, 6> names{};
    for (int seat = 1; seat <= g_joinedSeatCount && seat <= 5; ++seat)
        names[At(seat)] = g_playerNames[At(seat)];
    for (int other = 1; other < g_joinedSeatCount && other <= 4; ++other) {
        g_outgoingMessage = EncodeSeatList(other + 1, g_joinedSeatCount, names);
        if (!SendOutgoing(network, other))
            events::ShowStatus(SendErrorText(net_code::kSeatList, other));
    }
}

void LeaveWaitingRoom(Network& network, int socket) {
    if (!g_isHostWaiting || socket < 1 || socket >= g_joinedSeatCount || socket > 4) return;
    const std::string name = g_playerNames[At(socket + 1)];
    network.CloseSocket(socket);
    // Seat k + 1 plays on socket k: the later seats move up one, names and sockets together.
    for (int k = socket; k + 1 < g_joinedSeatCount; ++k) {
        network.SwapSockets(k, k + 1);
        g_playerNames[At(k + 1)] = g_playerNames[At(k + 2)];
    }
    const int freed = g_joinedSeatCount - 1;
    g_isPeerJoined[At(freed)] = false;
    FreeJoinSlot(network, freed);
    // The seat freed stays on the players panel, without a name, until F2 counts the players.
    g_playerNames[At(g_joinedSeatCount)] = WaitingSeatName(g_joinedSeatCount);
    --g_joinedSeatCount;
    SendSeatLists(network);
    events::RedrawPlayersPanel();
    events::ShowStatus(name + " has left.   " +
                       (g_joinedSeatCount >= 2 ? "Press F2 to begin with current players."
                                               : "Waiting for others to join..."));
    if (g_isUsersJoinedShown) network.ShowUsersJoinedWindow();
}

void ForgetLeftSeats(Network& network) {
    // From the last down, so that a seat moved up is looked at already.
    for (int socket = std::min(g_joinedSeatCount - 1, 4); socket >= 1; --socket)
        if (g_isPeerJoined[At(socket)] && !IsJoinedSocketConnected(network, socket))
            LeaveWaitingRoom(network, socket);
}

}  // namespace net
