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
#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/simple-watch.h>
#include <unistd.h>

#include <chrono>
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
// A workstation that this test announces through the daemon: a name and an address of its own.
class AnnouncedPeer {
  public:
    explicit AnnouncedPeer(const std::string& address) {
        poll_ = avahi_simple_poll_new();
        int error = 0;
        client_ = avahi_client_new(avahi_simple_poll_get(poll_), static_cast<AvahiClientFlags>(0),
                                   nullptr, nullptr, &error);
        if (client_ == nullptr) return;
        const std::string host = "marovek-peer-" + std::to_string(::getpid()) + ".local";
        AvahiAddress parsed{};
        group_ = avahi_entry_group_new(client_, Changed, this);
        if (group_ == nullptr ||
            avahi_address_parse(address.c_str(), AVAHI_PROTO_INET, &parsed) == nullptr)
            return;
        const auto none = static_cast<AvahiPublishFlags>(0);
        if (avahi_entry_group_add_address(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, none,
                                          host.c_str(), &parsed) != 0 ||
            avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, none,
                                          host.c_str(), "_workstation._tcp", nullptr, host.c_str(),
                                          9, nullptr) != 0 ||
            avahi_entry_group_commit(group_) != 0)
            return;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!established_ && std::chrono::steady_clock::now() < end)
            avahi_simple_poll_iterate(poll_, 100);
    }
    ~AnnouncedPeer() {
        if (client_ != nullptr) avahi_client_free(client_);
        avahi_simple_poll_free(poll_);
    }
    AnnouncedPeer(const AnnouncedPeer&) = delete;
    AnnouncedPeer& operator=(const AnnouncedPeer&) = delete;

    bool DaemonRuns() const { return client_ != nullptr; }
    bool Established() const { return established_; }

  private:
    static void Changed(AvahiEntryGroup*, AvahiEntryGroupState state, void* data) {
        if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
            static_cast<AnnouncedPeer*>(data)->established_ = true;
    }

    AvahiSimplePoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
    bool established_ = false;
};

TEST(AnnouncedMachines, HoldTheAddressOfAWorkstationAnnouncedOnTheNetwork) {
    const std::string address = "198.51.100." + std::to_string(1 + ::getpid() % 250);
    AnnouncedPeer peer(address);
    if (!peer.DaemonRuns()) GTEST_SKIP() << "no mDNS daemon runs here";
    ASSERT_TRUE(peer.Established());
    const std::vector<std::string> found = posix::AnnouncedMachines(3000);
    EXPECT_NE(std::find(found.begin(), found.end(), address), found.end());
    const std::vector<std::string> all = posix::Neighbours();
    EXPECT_NE(std::find(all.begin(), all.end(), address), all.end());
}
#endif

}  // namespace
