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

#ifdef MAROVEK_HAVE_AVAHI
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/support/mdns.h"
#endif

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

#ifdef MAROVEK_HAVE_AVAHI
bool Holds(const std::vector<std::string>& list, const std::string& address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

TEST(AnnouncedMachines, HoldTheAddressOfAWorkstationAnnouncedOnTheNetwork) {
    mdns_test::AnnouncedPeer peer("_workstation._tcp", 9);
    const std::string& address = peer.Address();
    MAROVEK_NEED_MDNS_DAEMON(peer.DaemonRuns());
    ASSERT_TRUE(peer.Established());
    const posix::Announced announced = posix::AnnouncedMachines(3000);
    EXPECT_TRUE(Holds(announced.workstations, address));
    EXPECT_FALSE(Holds(announced.games, address));
    EXPECT_TRUE(Holds(posix::Neighbours(), address));
}

// A machine this one never talked to, known only by the game it announces, is the first
// neighbour a search probes.
TEST(AnnouncedMachines, AHostThatAnnouncesAGameComesFirstAmongTheNeighbours) {
    mdns_test::AnnouncedPeer peer(posix::kGameServiceType, 5466);
    const std::string& address = peer.Address();
    MAROVEK_NEED_MDNS_DAEMON(peer.DaemonRuns());
    ASSERT_TRUE(peer.Established());
    const posix::Announced announced = posix::AnnouncedMachines(3000);
    EXPECT_TRUE(Holds(announced.games, address));
    EXPECT_FALSE(Holds(announced.workstations, address));
    const std::vector<std::string> all = posix::Neighbours();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), address);
    EXPECT_FALSE(Holds(posix::NeighbourTable(), address));
}

// Waits up to ten seconds for the daemon's list of games to hold `service` or not.
bool ListedWithin(const mdns_test::Service& service, bool listed) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        const auto services =
            mdns_test::ListServices(posix::kGameServiceType, 1000, listed ? &service : nullptr);
        if ((std::find(services.begin(), services.end(), service) != services.end()) == listed)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A game announced here is listed under its name and port, a second one of the same name under
// the next free variant, a name of any bytes as its printable part; each until withdrawn.
TEST(GameAnnouncement, IsListedWithItsNameAndPortUntilWithdrawn) {
    const std::string name = "Ann's game " + std::to_string(::getpid());
    std::unique_ptr<platform::GameAnnouncement> first = posix::AnnounceGame(name, 40123);
    MAROVEK_NEED_MDNS_DAEMON(first != nullptr);
    std::unique_ptr<platform::GameAnnouncement> second = posix::AnnounceGame(name, 40124);
    const std::string odd =
        "\x01"
        "Bj\xc3\xb6"
        "rn " +
        std::to_string(::getpid()) + std::string(70, 'x');
    std::unique_ptr<platform::GameAnnouncement> third = posix::AnnounceGame(odd, 40125);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    const std::string printable = ("Bjrn " + std::to_string(::getpid()) + std::string(70, 'x'));
    EXPECT_TRUE(ListedWithin({name, 40123}, true));
    EXPECT_TRUE(ListedWithin({name + " #2", 40124}, true));
    EXPECT_TRUE(ListedWithin({printable.substr(0, 63), 40125}, true));
    first.reset();
    EXPECT_TRUE(ListedWithin({name, 40123}, false));
    EXPECT_TRUE(ListedWithin({name + " #2", 40124}, true));
    second.reset();
    third.reset();
    EXPECT_TRUE(ListedWithin({name + " #2", 40124}, false));
    EXPECT_TRUE(ListedWithin({printable.substr(0, 63), 40125}, false));
}
#endif

}  // namespace
