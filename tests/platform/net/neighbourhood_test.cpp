// The neighbour table read over netlink against the kernel's own text list of IPv4 neighbours.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/posix/neighbourhood.h"

namespace {

std::set<std::string> UpInterfaceNames() {
    std::set<std::string> names;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return names;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0)
            names.insert(entry->ifa_name);
    freeifaddrs(list);
    return names;
}

// The complete entries of /proc/net/arp on interfaces that are up.
std::set<std::string> ArpNeighbours() {
    const std::set<std::string> up = UpInterfaceNames();
    std::set<std::string> found;
    std::ifstream in("/proc/net/arp");
    std::string line;
    std::getline(in, line);  // the column titles
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string address, type, flags, hardware, mask, device;
        columns >> address >> type >> flags >> hardware >> mask >> device;
        if ((std::stoul(flags, nullptr, 16) & 0x2) != 0 && up.count(device) != 0)
            found.insert(address);
    }
    return found;
}

std::set<std::string> Ipv4Of(const std::vector<std::string>& neighbours) {
    std::set<std::string> found;
    for (const std::string& address : neighbours)
        if (address.find(':') == std::string::npos) found.insert(address);
    return found;
}

TEST(NeighbourTable, HoldsTheAnsweringIpv4NeighboursOfTheInterfacesThatAreUp) {
    // The table may change between the two reads: a few tries find a moment when it stood still.
    std::set<std::string> netlink, arp;
    for (int attempt = 0; attempt < 5; ++attempt) {
        netlink = Ipv4Of(posix::NeighbourTable());
        arp = ArpNeighbours();
        if (netlink == arp) break;
    }
    EXPECT_EQ(netlink, arp);
    for (const std::string& address : posix::NeighbourTable()) {
        EXPECT_NE(address.rfind("127.", 0), 0u) << address;
        EXPECT_NE(address, "::1");
    }
}

}  // namespace
