// The machines next to this one on the local network, as the system knows them.
#pragma once

#include <string>
#include <vector>

namespace posix {

// The addresses in the kernel's neighbour table of every interface that is up (loopback left
// out) that answered lately or are fixed, in the table's order; link-local IPv6 addresses carry
// their interface ("fe80::1%eth0"). Then, when an mDNS daemon runs, the names of the machines it
// has seen announce themselves. Empty when nothing is known; never waits long.
std::vector<std::string> Neighbours();

// The neighbour table alone.
std::vector<std::string> NeighbourTable();

// The addresses of the workstations that the mDNS daemon has seen announce themselves, waiting
// at most `limitMs`; empty when no daemon runs or the program was built without its client.
std::vector<std::string> AnnouncedMachines(int limitMs);

}  // namespace posix
