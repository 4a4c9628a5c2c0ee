// This machine's side of a network game: the five sockets with their receivers, the network
// windows, and the platform they reach out through. Socket 0 listens on a host; 1..4 are a host's
// joined machines, 1 a joining machine's host.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/network_windows.h"
#include "platform/socket.h"

namespace platform {
struct Platform;
}

namespace net {

// Turns one socket's notifications into the network's handlers; it knows its socket by index.
class CMySocket;

class Network {
  public:
    explicit Network(platform::Platform& platform);
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    platform::Platform& Platform() { return platform_; }

    platform::Socket* SocketAt(int index) const;
    void AttachSocket(int index, std::unique_ptr<platform::Socket> socket);
    // A new socket at `index` (0..4; std::out_of_range otherwise) that reports to this network.
    platform::Socket& OpenSocket(int index);
    void CloseSocket(int index);
    // Sockets a and b (1..4) trade places, each keeping its receiver.
    void SwapSockets(int a, int b);
    // A receiver for a connection that is refused: it takes no notice of anything.
    platform::SocketEvents& RefusedEvents() { return refused_; }

    // The network windows: the LAN host dialog, the chat window (created minimised once per
    // network game) and the joined players' window.
    NetworkWindows& Windows();
    void ShowChatWindow();
    // Out of the way of a settings change that redraws the board.
    void MinimiseChatWindow();
    void CloseNetworkWindows();
    void ShowUsersJoinedWindow();
    // The game announced to the local network under `name` on the game port while `on`; a
    // change of name announces it anew. Where nothing can announce, it is tried once a name.
    void AnnounceGame(bool on, const std::string& name);
    bool IsGameAnnounced() const { return announcement_ != nullptr; }
    void DestroyUsersJoinedWindow();
    void GetChatText(std::string* text);
    void ClearChatText();
    void AddChatLine(const std::string& line);

  private:
    class Refused : public platform::SocketEvents {
      public:
        void OnConnect(platform::SocketError) override {}
        void OnClose(platform::SocketError) override {}
    };

    platform::Platform& platform_;
    // Before the sockets: the receivers must outlive the sockets that report to them.
    std::array<std::unique_ptr<CMySocket>, 5> receivers_;
    Refused refused_;
    std::array<std::unique_ptr<platform::Socket>, 5> sockets_;
    std::unique_ptr<NetworkWindows> windows_;
    std::unique_ptr<platform::GameAnnouncement> announcement_;
    std::optional<std::string> announcedName_;  // the name last tried while on
};

// The socket notifications.
void OnSocketAccept(Network& network);
void OnSocketReceive(Network& network, int socket);
void OnSocketClose(Network& network, int socket);
void OnSocketConnect(Network& network, int socket, bool connected);

// A waiting host closes every connection that has not joined within kJoinLimitMs (run by the game
// clock), so that machines that connect and say nothing cannot hold the seats.
inline constexpr std::uint64_t kJoinLimitMs = 10'000;
void CloseSilentConnections(Network& network);

// A LAN host announces its game on the local network for as long as it waits for players, so
// that a joining machine's search finds it though the two never talked before (run by the game
// clock, and at once when hosting starts).
void KeepGameAnnounced(Network& network);

// Hosting: listens on g_networkPort and waits for players (the New Game host step, and the
// resume of a saved network game). False when the port cannot be opened.
bool HostNetworkGame(Network& network);
// Joining: connects to the host and queues the join request with the player's name.
bool JoinNetworkGame(Network& network, const std::string& host);

// The end of a turn and the hand-over to the next player, on one machine, a host or a joined one.
void NextPlayer(Network& network);

// The one rule of every hand-over on a host (placement, stronghold choice, turns and the
// watchdog): a joined player whose machine has left the game is passed over.
bool IsSeatPassedOver(Network& network, std::int32_t player);
// The host's watchdog: the seat it waits for on `socket` is passed over, or has not answered
// in time and is dropped; play goes on without it.
void StopWaitingForSeat(Network& network, int socket);
// The host's own initial placement is done: the placement goes on with the next seat.
void PassPlacementOnFromHost(Network& network);

// The network game ends on this machine (the host or a joined player quit, the host went, the
// network failed): its player is told why and gets his menus back; the program goes on.
void EndNetworkGame(Network& network, const std::string& why);
// A network game that came to its end on this machine, won or not: the Game menu's commands
// that start another game are offered again.
void OfferNextGame();

// The board text of the game's tables appended to g_outgoingMessage; and g_incomingMessage's
// board applied, false (nothing applied) when it fails its checks.
void AppendBoardState();
bool ReadBoardState();

}  // namespace net
