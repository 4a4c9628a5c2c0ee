// The receive step of every socket notification, and what both halves of the dispatch share.
#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/game_sounds.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "net/dispatch.h"
#include "net/message_text.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"
#include "platform/platform.h"
#include "platform/socket.h"
#include "platform/window_services.h"
#include "render/painting.h"

namespace {

// The receive buffer: a message longer than this is refused whole.
constexpr std::size_t kReceiveBuffer = 1024;
// Messages taken per notification at most, so that a flooding peer cannot starve the clock.
constexpr int kMostPerNotification = 64;

}  // namespace

namespace net {

void ShowReceived(std::int32_t type, std::int32_t a, std::int32_t b) {
    QueueRecord event;
    event.type = type;
    event.a = a;
    event.b = b;
    events::Publish(event, events::Origin::kReceived);
}

void RepaintWholeBoard() {
    g_isHighlightOn = false;
    for (int t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t) {
        const auto i = static_cast<std::size_t>(t);
        g_territoryHighlight[i] = g_territoryPicked[i] = kNo;
    }
    events::RedrawBoard();
}

void ShowGameWon() {
    events::PlaySound(game_sound::kVictory);
    SetBusy();
    for (int t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t)
        g_territoryHighlight[static_cast<std::size_t>(t)] = kYes;
    events::RedrawBoard();
    // The winner holds the whole map; the board was checked to show one before it came here.
    std::int32_t winner = TerritoriesInPlay() >= 1 ? g_territories[1].owner : 0;
    for (int t = 2; t <= TerritoriesInPlay(); ++t)
        if (g_territories[static_cast<std::size_t>(t)].owner != winner) winner = 0;
    if (IsPlayer(winner)) {
        rules::SetCurrentPlayer(winner);
        char text[160];
        std::snprintf(
            text, sizeof text, "%s has won the game ! , %d losses. ",
            g_playerNames[static_cast<std::size_t>(winner)].c_str(),
            static_cast<int>(g_players[static_cast<std::size_t>(winner)][player_field::kLosses]));
        events::ShowStatus(text);
    }
    g_isGameOver = true;
    EmptyQueues();
    OfferNextGame();
}

void ShowCardNotice() {
    QueueRecord notice;
    notice.type = event_type::kCardTurnIn;
    notice.a = g_lastCardTurnIn[5];
    notice.b = g_lastCardTurnIn[4];
    notice.c = g_lastCardTurnIn[3];
    notice.d = g_lastCardTurnIn[2];
    notice.e = g_lastCardTurnIn[1];
    notice.f = g_lastCardTurnIn[0];
    events::Publish(notice, events::Origin::kReceived);
}

void ShowCardsNoticeForAWhile() {
    ShowCardNotice();
    for (int i = 0; i < 3; ++i) QueuePauseMessage();
    QueueRecord& close = AppendMessage(message_type::kCardsWindowOff);
    close.text = " ";
}

void Relay(Network& network, int code, int except) {
    SendBoardToAll(network, code, except);
}

}  // namespace net

void net::OnSocketReceive(Network& network, int socket) {
    platform::Socket* link = network.SocketAt(socket);
    if (link == nullptr || socket < 1 || socket > 4) return;
    char buffer[kReceiveBuffer];
    for (int taken = 0; taken < kMostPerNotification; ++taken) {
        const int size = link->Receive(buffer, sizeof buffer);
        if (size == platform::kSocketFailed) {
            if (link->LastError() != platform::SocketError::MessageTooLong) return;
            net::ReportBadMessage(socket, "too long");
            continue;
        }
        const std::string_view message(buffer, static_cast<std::size_t>(size));
        const std::optional<int> code = net::MessageCode(message);
        // After the end every message is ignored, as are machines that are not in a game; only a
        // joined machine whose win the host refused still reads why.
        if (g_networkSeat == network_seat::kNone) continue;
        if (g_isGameOver &&
            (g_networkSeat == network_seat::kHost || code != net_code::kBoardRefused))
            continue;
        bool accepted = false;
        if (code) {
            const std::string_view payload = message.substr(4);
            if (g_networkSeat == network_seat::kHost)
                accepted = net::HostReceive(network, socket, *code, payload);
            else if (socket == 1)
                accepted = net::JoinedReceive(network, *code, payload);
        }
        if (!accepted)
            net::ReportBadMessage(socket,
                                  code ? "code " + net::CodeText(*code) + " refused" : "no code");
        // The handling may have closed this socket or ended the game.
        if (network.SocketAt(socket) != link || !link->IsOpen()) return;
    }
}
