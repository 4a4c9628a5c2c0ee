// The two halves of the message dispatch and what they share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

class Network;

// What a joining machine's player reads when the host leaves before the game began, or after.
inline constexpr char kHostGoneText[] =
    "ERROR - The host closed the connection before the game began.";
inline constexpr char kServerQuitText[] = "Server player has quit the game, End of Game.";

// A table index that its caller has checked against the table's bounds.
inline std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// Each answers false for a message that it refuses: malformed, out of turn or from a wrong seat.
bool HostReceive(Network& network, int socket, int code, std::string_view payload);
bool JoinedReceive(Network& network, int code, std::string_view payload);

// The host lost a joined machine once the game runs: its seat is passed over from now on, at
// once when it was that seat's placement or turn.
void SeatDropped(Network& network, int socket);
// The placement or turn of a seat that is passed over goes on to the next player, when it is
// that seat's.
void PassOverIfCurrent(Network& network, std::int32_t seat);
// The host names a seat that is passed over on every machine: on its status line, in every chat
// list, and with the players panel and the card counts of the board as it stands.
void TellSeatPassedOver(Network& network, const std::string& text);
// The seat list, sent to every joined machine with its own seat number.
void SendSeatLists(Network& network);
// A joined machine that leaves a waiting host frees its seat: the later ones move up a seat.
void LeaveWaitingRoom(Network& network, int socket);
// A joining machine's join ends before the game began: its player is told why and gets his menus
// back.
void EndJoin(Network& network, const std::string& why);
// The turn's commands and input phases closed, as at every hand-over.
void DisableTurnCommands();
// An event of the other machine shown here as this machine's presenter shows it.
void ShowReceived(std::int32_t type, std::int32_t a = 0, std::int32_t b = 0);
// Every territory drawn plainly from the displayed board, and the players panel.
void RepaintWholeBoard();
// The game is won: the board highlighted, the winner named, play stopped on this machine.
void ShowGameWon();
// The card notice of the last turn-in (g_lastCardTurnIn), and the same shown for a while: three
// pauses, then the record that closes it.
void ShowCardNotice();
void ShowCardsNoticeForAWhile();
// A board message to every joined socket but `except`, each failure on the status line.
void Relay(Network& network, int code, int except);

}  // namespace net
