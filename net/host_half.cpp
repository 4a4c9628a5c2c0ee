// The host's half of the dispatch: joins, acknowledgements, the placement and turns of the joined
// seats, their mirrored events, quitting, the win and chat. A seat speaks only in its turn.
#include <algorithm>
#include <array>
#include <string>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/game_sounds.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "net/board_state.h"
#include "net/dispatch.h"
#include "net/message_text.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"
#include "net/peer_board.h"
#include "net/seat_refusal.h"
#include "platform/platform.h"
#include "platform/window_services.h"
#include "render/painting.h"

namespace net {

using namespace net_code;

namespace {

bool IsRemoteSeat(std::int32_t seat) {
    return seat >= 2 && seat <= g_lastNetworkSeat;
}

// A seat's game message counts only once the game runs, from a joined seat, in its own turn.
bool IsSeatsTurn(int socket) {
    const std::int32_t seat = socket + 1;
    return !g_isHostWaiting && g_isPeerJoined[At(socket)] && IsRemoteSeat(seat) &&
           g_currentPlayer == seat;
}

const char kPlacementTail[] = ", initial army placement.   ++Chat program on the taskbar++";

void PassPlacementOn(Network& network, std::int32_t seat, const char* tail = kPlacementTail);
void PassTurnOn(Network& network);

const char* RefusalOf(std::string_view payload, std::int32_t seat, SeatBoardKind kind) {
    switch (kind) {
        case SeatBoardKind::kWon:
            return ReadPeerWin(payload, seat);
        case SeatBoardKind::kTurnEnd:
            return ReadPeerTurnEnd(payload, seat);
        case SeatBoardKind::kStep:
            break;
    }
    return ReadPeerBoard(payload, seat);
}

// A refused board is reported and undone: the seat plays its part again or it passes on.
bool ReadSeatBoard(Network& network, int socket, std::string_view payload,
                   SeatBoardKind kind = SeatBoardKind::kStep) {
    // Boards sent before the seat took up the part it was handed again are of the part refused.
    if (IsAwaitingSeat(socket)) return false;
    const std::int32_t seat = socket + 1;
    const char* why = RefusalOf(payload, seat, kind);
    if (why == nullptr) return true;
    ReportBadMessage(socket, why);
    // Reported here already; the caller drops it without a second report.
    g_isPeerReported[At(socket)] = true;
    const bool placement = g_isInitialPlacement || g_isStrongholdChoice;
    if (RefuseSeatBoard(network, socket, why, kind) != Refusal::kPassOn) return false;
    if (placement)
        PassPlacementOn(network, seat);
    else
        PassTurnOn(network);
    return false;
}

bool Join(Network& network, int socket, std::string_view payload) {
    if (!g_isHostWaiting || g_isPeerJoined[At(socket)]) return false;
    const std::optional<std::string> name = CleanPlayerName(payload);
    if (!name) return false;
    // Seat k + 1 plays on socket k: a machine that joins ahead of one that connected earlier but
    // has not joined takes that one's socket number.
    if (socket != g_joinedSeatCount) {
        network.SwapSockets(socket, g_joinedSeatCount);
        socket = g_joinedSeatCount;
    }
    g_isPeerJoined[At(socket)] = true;
    g_joinedSeatCount = socket + 1;
    // Two seats with one name could not be told apart on the panel or in the chat.
    std::vector<std::string> seated;
    for (int seat = 1; seat < g_joinedSeatCount; ++seat) seated.push_back(g_playerNames[At(seat)]);
    g_playerNames[At(g_joinedSeatCount)] = DistinctPlayerName(*name, seated);
    g_playerCount = std::max(g_playerCount, g_joinedSeatCount);
    events::RedrawPlayersPanel();
    SendSeatLists(network);
    events::ShowStatus("Waiting for others to join...   Press F2 to begin with current players.");
    if (g_showUsersJoinedRequest && g_joinedSeatCount >= 2) network.ShowUsersJoinedWindow();
    return true;
}

bool Probe(Network& network, int socket) {
    if (!g_isHostWaiting || g_isPeerJoined[At(socket)]) return false;
    FreeJoinSlot(network, socket);
    return true;
}

bool Acknowledged(int socket, int pendingCode) {
    if (g_ackPendingCode != pendingCode || g_ackSocket != socket) return true;  // stale: harmless
    ClearWatchdog();
    return true;
}

// The computer players place after the last joined seat; then the host's player starts.
void PlaceComputersAndStart() {
    while (g_isInitialPlacement && g_currentPlayer > g_lastNetworkSeat) {
        QueueComputerPlacementTurn();
        ++g_roundCounter;
        rules::SetCurrentPlayer(rules::NextInTurn(g_currentPlayer));
        if (g_currentPlayer == 1) break;
    }
    rules::SetCurrentPlayer(1);
    g_isInitialPlacement = g_isStrongholdChoice = false;
    QueueNextPlayerEvent();
    g_isHumanTurnStarted = false;
}

bool PlacementDone(Network& network, int socket, std::string_view payload) {
    const std::int32_t seat = socket + 1;
    if (!IsSeatsTurn(socket) || !(g_isInitialPlacement || g_isStrongholdChoice)) {
        // The same message again (its acknowledgement went astray): answered, not applied.
        if (g_peerLastCode[At(socket)] != kPlacementDone || g_currentPlayer == seat) return false;
        SendBoard(network, kAckPlacementDone, socket);
        return true;
    }
    if (!ReadSeatBoard(network, socket, payload)) return true;
    events::RedrawBoard();
    g_peerLastCode[At(socket)] = kPlacementDone;
    SendBoard(network, kAckPlacementDone, socket);
    PassPlacementOn(network, seat);
    return true;
}

// The placement goes on after `seat`'s: to the next joined seat not passed over, or to the
// computer players and then the host's player. `tail` follows the placing player's name.
void PassPlacementOn(Network& network, std::int32_t seat, const char* tail) {
    g_isInitialPlacement = true;
    g_isStrongholdChoice = false;
    ++g_roundCounter;
    std::int32_t next = rules::NextInTurn(seat);
    while (IsRemoteSeat(next) && IsSeatPassedOver(network, next)) {
        ++g_roundCounter;
        next = rules::NextInTurn(next);
    }
    rules::SetCurrentPlayer(next);
    if (next == 1 || next > g_lastNetworkSeat) {
        PlaceComputersAndStart();
        return;
    }
    const int nextSocket = next - 1;
    // A send that fails means that machine is leaving: its close passes it over.
    SendBoard(network, kPlacementBegins, nextSocket);
    events::ShowStatus(g_playerNames[At(next)] + tail);
    AwaitAcknowledgement(kPlacementBegins, nextSocket);
    events::RedrawPlayersPanel();
    for (int other = 1; other <= g_connectedClients && other <= 4; ++other) {
        if (other != nextSocket && IsJoinedSocketConnected(network, other))
            SendBoard(network, kOtherPlacement, other);
    }
}

// The turn goes on to the next player who can play; the host's own board is drawn afresh.
void PassTurnOn(Network& network) {
    NextPlayer(network);
    if (g_isGameOver) return;
    RepaintWholeBoard();
    if (g_currentPlayer == 1) g_isHumanTurnStarted = false;
}

bool TurnEnded(Network& network, int socket, std::string_view payload) {
    const std::int32_t seat = socket + 1;
    const std::optional<std::int32_t> turns = PeekTurnsPlayed(payload, seat);
    // A repeat of the turn already applied still counts that turn: answered, not applied.
    const bool repeat = turns && *turns < g_turnsPlayed[At(seat)];
    if (repeat && g_peerLastCode[At(socket)] == kTurnEnded) {
        SendBoard(network, kAckTurnEnded, socket);
        return true;
    }
    if (!IsSeatsTurn(socket) || g_isInitialPlacement || g_isStrongholdChoice) return false;
    if (!ReadSeatBoard(network, socket, payload, SeatBoardKind::kTurnEnd)) return true;
    g_peerLastCode[At(socket)] = kTurnEnded;
    SendBoard(network, kAckTurnEnded, socket);
    PassTurnOn(network);
    return true;
}

bool Selection(Network& network, int socket, std::string_view payload) {
    if (!IsSeatsTurn(socket)) return false;
    if (!ReadSeatBoard(network, socket, payload)) return true;
    MarkTerritoryAndSync(g_syncTerritory);
    Relay(network, kTerritorySelected, socket);
    return true;
}

bool CardsTurnedIn(Network& network, int socket, std::string_view payload) {
    if (!IsSeatsTurn(socket)) return false;
    if (!ReadSeatBoard(network, socket, payload)) return true;
    ShowCardsNoticeForAWhile();
    Relay(network, kCardsRelay, socket);
    return true;
}

bool Continent(Network& network, int socket, std::string_view payload, bool gained) {
    if (!IsSeatsTurn(socket)) return false;
    if (!ReadSeatBoard(network, socket, payload)) return true;
    ShowReceived(gained ? event_type::kContinentGained : event_type::kContinentRepaint,
                 g_syncContinent, gained ? kYes : kNo);
    Relay(network, gained ? kContinentHighlight : kContinentRepaint, socket);
    return true;
}

bool Won(Network& network, int socket, std::string_view payload) {
    if (!IsSeatsTurn(socket)) return false;
    if (!ReadSeatBoard(network, socket, payload, SeatBoardKind::kWon)) return true;
    ShowGameWon();
    Relay(network, kGameWon, socket);
    return true;
}

bool Quit(Network& network, int socket) {
    if (!g_isPeerJoined[At(socket)]) return false;
    // Before the start quitting is leaving: the others wait on for the game.
    if (g_isHostWaiting) {
        LeaveWaitingRoom(network, socket);
        return true;
    }
    const std::int32_t seat = socket + 1;
    const std::string text = g_playerNames[At(seat)] + " has quit the game, End of Game.";
    {
        rules::ActingAs quitter(seat);
        Relay(network, kQuitRelay, socket);
    }
    EndNetworkGame(network, text);
    return true;
}

bool Chat(Network& network, int socket, std::string_view payload) {
    if (!g_isPeerJoined[At(socket)]) return false;
    const std::string line = CleanText(payload, kChatLineMost);
    // A line names its sender: a seat cannot speak for another.
    const std::string prefix = g_playerNames[At(socket + 1)] + ": ";
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    network.AddChatLine(line);
    for (int other = 1; other <= g_connectedClients && other <= 4; ++other)
        if (other != socket && g_isPeerJoined[At(other)]) SendText(network, kHostChat, line, other);
    return true;
}

}  // namespace

void PassOverIfCurrent(Network& network, std::int32_t seat) {
    if (g_isGameOver || g_isHostWaiting || !IsRemoteSeat(seat) || g_currentPlayer != seat) return;
    // Nothing more will come from that machine: its placement or turn ends here.
    if (g_ackSocket == seat - 1) ClearWatchdog();
    if (g_isInitialPlacement || g_isStrongholdChoice)
        PassPlacementOn(network, seat);
    else
        PassTurnOn(network);
}

void SeatDropped(Network& network, int socket) {
    const std::int32_t seat = socket + 1;
    if (g_isGameOver || g_isHostWaiting || !IsRemoteSeat(seat)) return;
    TellSeatPassedOver(network, g_playerNames[At(seat)] + " has left the game and is passed over.");
    PassOverIfCurrent(network, seat);
}

void PassPlacementOnFromHost(Network& network) {
    PassPlacementOn(network, 1, ", initial army placement.    ++Chat program on the taskbar++");
}

bool HostReceive(Network& network, int socket, int code, std::string_view payload) {
    if (socket < 1 || socket > g_connectedClients) return false;
    switch (code) {
        case kSearchProbe:
            return Probe(network, socket);
        case kJoinRequest:
            return Join(network, socket, payload);
        case kAckPlacementBegins:
            return Acknowledged(socket, kPlacementBegins);
        case kAckTurnBegins:
            return Acknowledged(socket, kTurnBegins);
        case kPlacementDone:
            return PlacementDone(network, socket, payload);
        case kSelectionOnTurn:
            return Selection(network, socket, payload);
        case kTurnEnded:
            return TurnEnded(network, socket, payload);
        case kCardsOnJoined:
            return CardsTurnedIn(network, socket, payload);
        case kJoinedQuits:
            return Quit(network, socket);
        case kJoinedContinentHighlight:
            return Continent(network, socket, payload, true);
        case kJoinedContinentRepaint:
            return Continent(network, socket, payload, false);
        case kJoinedGameWon:
            return Won(network, socket, payload);
        case kJoinedChat:
            return Chat(network, socket, payload);
        default:
            return false;
    }
}

}  // namespace net
