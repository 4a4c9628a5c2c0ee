// Seats passed over on a host: the one rule every hand-over consults, the notice every machine
// shows, and the watchdog that stops waiting for a seat that has gone or went silent.
#include <string>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/dispatch.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"

namespace net {

bool IsSeatPassedOver(Network& network, std::int32_t player) {
    return g_networkSeat == network_seat::kHost && player >= 2 && player <= g_lastNetworkSeat &&
           !IsJoinedSocketConnected(network, player - 1);
}

void TellSeatPassedOver(Network& network, const std::string& text) {
    events::ShowStatus(text);
    // The status line moves on with the next player; the chat list keeps it.
    network.AddChatLine(text);
    // From here every machine shows the same players panel and card counts: the host's board
    // goes out first, then the notice, on which a joined machine takes them from that board.
    g_playerRecordSnapshot = g_players;
    events::RedrawPlayersPanel();
    for (int socket = 1; socket <= g_connectedClients && socket <= 4; ++socket) {
        if (!g_isPeerJoined[At(socket)] || !IsJoinedSocketConnected(network, socket)) continue;
        SendBoard(network, net_code::kPlayerRepaint, socket);
        SendText(network, net_code::kHostChat, text, socket);
    }
}

void StopWaitingForSeat(Network& network, int socket) {
    ClearWatchdog();
    if (socket < 1 || socket > 4) return;
    if (IsJoinedSocketConnected(network, socket)) {
        // It did not answer however often it was asked: its machine is taken to have left, so
        // that one silent machine cannot hold up or end the game of the others.
        network.CloseSocket(socket);
        SeatDropped(network, socket);
        return;
    }
    // Named when it left; whatever it was given goes on without it.
    PassOverIfCurrent(network, socket + 1);
}

}  // namespace net
