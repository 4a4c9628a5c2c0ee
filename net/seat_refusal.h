// What the host does with a joined seat whose board it refused: the host's board goes back to
// where that seat's placement or turn began, the seat's player is told why, and the seat plays
// that part again; the third refusal in one part passes it on.
#pragma once

#include <string>

namespace net {

class Network;

// The board a seat sent: a step of its part, the end of its turn, or its win.
enum class SeatBoardKind { kStep, kTurnEnd, kWon };

enum class Refusal {
    kPlayAgain,  // the part is handed to the seat again
    kPassOn,     // the caller passes the part on to the next player
    kLeft,       // a refused win: the seat's machine ended its game, and its seat is dropped
};

inline constexpr int kMostSeatRefusals = 3;

Refusal RefuseSeatBoard(Network& network, int socket, const std::string& why, SeatBoardKind kind);

// The host has handed the seat on `socket` its placement or turn and awaits its
// acknowledgement, which comes before anything the seat sends in that part.
bool IsAwaitingSeat(int socket);

}  // namespace net
