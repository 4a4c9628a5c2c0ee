// The host's answer to a refused board of a joined seat.
#include "net/seat_refusal.h"

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/dispatch.h"
#include "net/messages.h"
#include "net/network.h"
#include "net/peer_board.h"

namespace net {

namespace {

void ClearWatchdogOf(int socket) {
    if (g_ackSocket == socket) ClearWatchdog();
}

// The part handed to the seat again with the host's board, and the other machines shown that
// board in place of what the seat played.
void HandAgain(Network& network, std::int32_t seat, bool placement) {
    const int socket = seat - 1;
    const int code = placement ? net_code::kPlacementBegins : net_code::kTurnBegins;
    SendBoard(network, code, socket);
    AwaitAcknowledgement(code, socket);
    SendBoardToAll(network, placement ? net_code::kOtherPlacement : net_code::kOtherTurn, socket);
}

}  // namespace

bool IsAwaitingSeat(int socket) {
    return g_ackSocket == socket && (g_ackPendingCode == net_code::kPlacementBegins ||
                                     g_ackPendingCode == net_code::kTurnBegins);
}

Refusal RefuseSeatBoard(Network& network, int socket, const std::string& why, SeatBoardKind kind) {
    const std::int32_t seat = socket + 1;
    const bool placement = g_isInitialPlacement || g_isStrongholdChoice;
    const int refusals = CountSeatRefusal();
    RestoreSeatTurnStart();
    RepaintWholeBoard();
    events::RedrawPlayersPanel();
    const std::string name = g_playerNames[static_cast<std::size_t>(seat)];
    const std::string part = placement ? "placement" : "turn";
    network.AddChatLine(name + "'s board was refused (" + why + ").");
    if (kind == SeatBoardKind::kWon) {
        // Its machine has ended its game and plays no more: the others play on without it.
        SendText(network, net_code::kBoardRefused,
                 "The host refused your win (" + why + "). The game goes on without you.", socket);
        ClearWatchdogOf(socket);
        network.CloseSocket(socket);
        SeatDropped(network, socket);
        return Refusal::kLeft;
    }
    if (refusals >= kMostSeatRefusals) {
        SendText(network, net_code::kBoardRefused,
                 "The host refused your board again (" + why + "). Your " + part + " passes on.",
                 socket);
        ClearWatchdogOf(socket);
        return Refusal::kPassOn;
    }
    SendText(network, net_code::kBoardRefused,
             "The host refused your board (" + why + "). Your " + part +
                 " begins again from the host's board.",
             socket);
    HandAgain(network, seat, placement);
    return Refusal::kPlayAgain;
}

}  // namespace net
