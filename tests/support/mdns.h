// The local network's mDNS daemon as the tests meet it: another machine's announcement made in
// its name, and what the daemon lists of a service type. Where no daemon runs the tests skip,
// unless MAROVEK_REQUIRE_MDNS is set (CI starts a daemon and sets it: there they fail instead).
#pragma once

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/simple-watch.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace mdns_test {

inline bool DaemonRequired() {
    return std::getenv("MAROVEK_REQUIRE_MDNS") != nullptr;
}

// Skips the test where no daemon runs, or fails it where one is required.
#define MAROVEK_NEED_MDNS_DAEMON(runs)                                             \
    do {                                                                           \
        if (!(runs)) {                                                             \
            if (mdns_test::DaemonRequired()) FAIL() << "no mDNS daemon runs here"; \
            GTEST_SKIP() << "no mDNS daemon runs here";                            \
        }                                                                          \
    } while (false)

// A number of this process's own for each peer, so that peers never share a name or an address
// with each other or with another test process's.
inline int NextPeer() {
    static int peers = 0;
    return ::getpid() * 8 + peers++;
}

// An address of a benchmarking range that no machine of a real network has.
inline std::string PeerAddress(int peer) {
    const int n = peer % (2 * 256 * 254);
    return "198." + std::to_string(18 + n / (256 * 254)) + "." + std::to_string(n / 254 % 256) +
           "." + std::to_string(1 + n % 254);
}

// A machine of the network, as the daemon announces it on its behalf: a host name and an address
// of its own, and one service of `type` on `port`.
class AnnouncedPeer {
  public:
    AnnouncedPeer(const char* type, std::uint16_t port)
        : peer_(NextPeer()), address_(PeerAddress(peer_)) {
        poll_ = avahi_simple_poll_new();
        int error = 0;
        client_ = avahi_client_new(avahi_simple_poll_get(poll_), static_cast<AvahiClientFlags>(0),
                                   nullptr, nullptr, &error);
        if (client_ == nullptr) return;
        const std::string host = "marovek-peer-" + std::to_string(peer_) + ".local";
        AvahiAddress parsed{};
        group_ = avahi_entry_group_new(client_, Changed, this);
        if (group_ == nullptr ||
            avahi_address_parse(address_.c_str(), AVAHI_PROTO_INET, &parsed) == nullptr)
            return;
        const auto none = static_cast<AvahiPublishFlags>(0);
        if (avahi_entry_group_add_address(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, none,
                                          host.c_str(), &parsed) != 0 ||
            avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, none,
                                          host.c_str(), type, nullptr, host.c_str(), port,
                                          nullptr) != 0 ||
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
    const std::string& Address() const { return address_; }

  private:
    static void Changed(AvahiEntryGroup*, AvahiEntryGroupState state, void* data) {
        if (state == AVAHI_ENTRY_GROUP_ESTABLISHED)
            static_cast<AnnouncedPeer*>(data)->established_ = true;
    }

    int peer_;
    std::string address_;
    AvahiSimplePoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
    bool established_ = false;
};

// One service the daemon lists, this machine's own included.
struct Service {
    std::string name;
    std::uint16_t port = 0;
    bool operator==(const Service&) const = default;
};

// What a browse of one service type found.
struct ServiceBrowse {
    AvahiClient* client = nullptr;
    std::vector<Service> found;
    int resolving = 0;
    bool listed = false;

    static void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol,
                         AvahiResolverEvent event, const char* name, const char*, const char*,
                         const char*, const AvahiAddress*, std::uint16_t port, AvahiStringList*,
                         AvahiLookupResultFlags, void* data) {
        auto& browse = *static_cast<ServiceBrowse*>(data);
        const Service service{name != nullptr ? name : "", port};
        if (event == AVAHI_RESOLVER_FOUND &&
            std::find(browse.found.begin(), browse.found.end(), service) == browse.found.end())
            browse.found.push_back(service);
        avahi_service_resolver_free(resolver);
        --browse.resolving;
    }
    static void Browsed(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                        AvahiBrowserEvent event, const char* name, const char* type,
                        const char* domain, AvahiLookupResultFlags, void* data) {
        auto& browse = *static_cast<ServiceBrowse*>(data);
        if (event == AVAHI_BROWSER_NEW) {
            if (avahi_service_resolver_new(browse.client, interface, protocol, name, type, domain,
                                           AVAHI_PROTO_INET, static_cast<AvahiLookupFlags>(0),
                                           Resolved, data) != nullptr)
                ++browse.resolving;
        } else if (event == AVAHI_BROWSER_ALL_FOR_NOW || event == AVAHI_BROWSER_FAILURE) {
            browse.listed = true;
        }
    }
};

// The services of `type` the daemon knows now, with their ports; waits at most `limitMs`, and
// no longer than until `wanted` is among them when it is given.
inline std::vector<Service> ListServices(const char* type, int limitMs = 3000,
                                         const Service* wanted = nullptr) {
    ServiceBrowse browse;
    AvahiSimplePoll* poll = avahi_simple_poll_new();
    int error = 0;
    browse.client = avahi_client_new(avahi_simple_poll_get(poll), static_cast<AvahiClientFlags>(0),
                                     nullptr, nullptr, &error);
    if (browse.client != nullptr &&
        avahi_service_browser_new(browse.client, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, type, nullptr,
                                  static_cast<AvahiLookupFlags>(0), ServiceBrowse::Browsed,
                                  &browse) != nullptr) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        auto found = [&] {
            return wanted != nullptr && std::find(browse.found.begin(), browse.found.end(),
                                                  *wanted) != browse.found.end();
        };
        while (!(browse.listed && browse.resolving == 0) && !found() &&
               std::chrono::steady_clock::now() < end)
            avahi_simple_poll_iterate(poll, 50);
    }
    if (browse.client != nullptr) avahi_client_free(browse.client);
    avahi_simple_poll_free(poll);
    return browse.found;
}

}  // namespace mdns_test
