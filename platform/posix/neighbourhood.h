// The machines next to this one on the local network, as the system knows them, and the
// announcement of a game hosted here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/socket.h"

namespace posix {

// The mDNS service type of a game that waits for players; its port is the game port.
inline constexpr char kGameServiceType[] = "_marovek._tcp";

// Hosts that announce a game first, as the likeliest to be looked for; then the addresses in the
// kernel's neighbour table; then the workstations the mDNS daemon has seen announce themselves.
// Each once. Empty when nothing is known; never waits long.
std::vector<std::string> Neighbours();

// The addresses in the kernel's neighbour table of every interface that is up (loopback left
// out) that answered lately or are fixed, in the table's order; link-local IPv6 addresses carry
// their interface ("fe80::1%eth0").
std::vector<std::string> NeighbourTable();

// What the mDNS daemon has seen announced by other machines: IPv4 addresses, each once.
struct Announced {
    std::vector<std::string> games;         // hosts of a game waiting for players
    std::vector<std::string> workstations;  // machines that announce themselves
};

// Asks the mDNS daemon, waiting at most `limitMs`; empty when no daemon runs or the program was
// built without its client.
Announced AnnouncedMachines(int limitMs);

// Announces a game that waits for players on `port` through the mDNS daemon until the returned
// object is destroyed; null when no daemon runs or the program was built without its client.
std::unique_ptr<platform::GameAnnouncement> AnnounceGame(const std::string& name,
                                                         std::uint16_t port);

}  // namespace posix
