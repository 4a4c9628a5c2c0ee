// The machines that announce themselves or a game on the local network, as the mDNS daemon
// (Avahi) has seen them: their IPv4 addresses, this machine left out.
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/simple-watch.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/posix/neighbourhood.h"

namespace posix {

namespace {

// One service type's browser and the addresses it found.
struct Browse {
    AvahiClient* client = nullptr;
    const std::string* ownHost = nullptr;
    std::vector<std::string>* found = nullptr;
    int resolving = 0;
    bool listed = false;  // the daemon has told all it knows now
};

void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
              const char*, const char*, const char*, const char* host, const AvahiAddress* address,
              std::uint16_t, AvahiStringList*, AvahiLookupResultFlags, void* data) {
    auto& browse = *static_cast<Browse*>(data);
    if (event == AVAHI_RESOLVER_FOUND && address != nullptr && host != nullptr &&
        *browse.ownHost != host) {
        std::array<char, AVAHI_ADDRESS_STR_MAX> text{};
        avahi_address_snprint(text.data(), text.size(), address);
        std::vector<std::string>& found = *browse.found;
        if (std::find(found.begin(), found.end(), text.data()) == found.end())
            found.emplace_back(text.data());
    }
    avahi_service_resolver_free(resolver);
    --browse.resolving;
}

void Browsed(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
             AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
             AvahiLookupResultFlags, void* data) {
    auto& browse = *static_cast<Browse*>(data);
    if (event == AVAHI_BROWSER_NEW) {
        // IPv4 addresses, as the game's other LAN addresses are.
        if (avahi_service_resolver_new(browse.client, interface, protocol, name, type, domain,
                                       AVAHI_PROTO_INET, static_cast<AvahiLookupFlags>(0), Resolved,
                                       data) != nullptr)
            ++browse.resolving;
    } else if (event == AVAHI_BROWSER_ALL_FOR_NOW || event == AVAHI_BROWSER_FAILURE) {
        browse.listed = true;
    }
}

}  // namespace

Announced AnnouncedMachines(int limitMs) {
    Announced announced;
    AvahiSimplePoll* poll = avahi_simple_poll_new();
    if (poll == nullptr) return announced;
    int error = 0;
    // No daemon, no client: nothing is announced, which is no fault.
    AvahiClient* client = avahi_client_new(
        avahi_simple_poll_get(poll), static_cast<AvahiClientFlags>(0), nullptr, nullptr, &error);
    if (client != nullptr) {
        std::string ownHost;
        if (const char* own = avahi_client_get_host_name_fqdn(client)) ownHost = own;
        // Both kinds are asked at once, so that the wait is the daemon's answer to one question.
        std::array<Browse, 2> browses{Browse{client, &ownHost, &announced.games},
                                      Browse{client, &ownHost, &announced.workstations}};
        const std::array<const char*, 2> types{kGameServiceType, "_workstation._tcp"};
        bool asked = true;
        for (std::size_t k = 0; k < browses.size(); ++k)
            asked = asked && avahi_service_browser_new(
                                 client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, types[k], nullptr,
                                 static_cast<AvahiLookupFlags>(0), Browsed, &browses[k]) != nullptr;
        auto done = [&browses] {
            return std::all_of(browses.begin(), browses.end(),
                               [](const Browse& b) { return b.listed && b.resolving == 0; });
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (asked && !done()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0 || avahi_simple_poll_iterate(poll, static_cast<int>(left)) != 0) break;
        }
        // Freeing the client frees its browsers and the resolvers still at work.
        avahi_client_free(client);
    }
    avahi_simple_poll_free(poll);
    return announced;
}

}  // namespace posix
