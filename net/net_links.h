// What the network code remembers about each peer, and a resumed game's seats.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/socket.h"

// What the host knows of each joined socket 1..4, and a joined machine of its own turn.
extern std::array<bool, 5> g_isPeerJoined;             // the socket's machine has sent its name
extern std::array<bool, 5> g_isPeerReported;           // a bad message was shown once already
extern std::array<std::int32_t, 5> g_peerLastCode;     // the last turn message applied from it
extern std::array<std::uint64_t, 5> g_peerAcceptedMs;  // when the host took the connection
// On a joined machine: the game has started (1002 applied), and this seat's placement or turn
// is open (opened by 1004/1007, closed by their acknowledgement 2005/2011).
extern bool g_hasNetworkGameStarted;
extern bool g_isOwnTurnOpen;
// The marks of the placement and the turn applied last, so that a late repeat of either is only
// answered: the turns the host had counted for this seat, and whether it has placed.
extern std::int32_t g_ownTurnMark;
extern bool g_hasPlacedOwn;

namespace net {
class Network;
// Shows the first bad message of a peer on the status line; later ones are dropped silently.
void ReportBadMessage(int socket, const std::string& why);
// A waiting host closes a connection that has not joined and frees exactly its slot: the last
// connection takes its socket number, so that sockets 1..g_connectedClients stay the open ones.
void FreeJoinSlot(Network& network, int socket);
// A waiting host's seats whose machines have left are freed, so that F2 seats only machines still
// connected.
void ForgetLeftSeats(Network& network);
// What a seat that nobody has taken shows while the host waits: blank, or in a reopened game
// the first letters of the name the file gives it.
std::string WaitingSeatName(std::int32_t seat);
}  // namespace net

// A saved network game hosted again: each seat's name, record and territories as the file left
// them, kept when hosting starts so that returning players find their own positions at F2.
struct ResumedSeats {
    bool valid = false;
    std::array<std::string, 11> names{};
    std::array<std::array<std::int32_t, 45>, 11> players{};  // PlayerRecord
    std::array<std::int32_t, 201> owners{};
    std::array<std::int32_t, 201> armies{};
};
extern ResumedSeats g_resumedSeats;
