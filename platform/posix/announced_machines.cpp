// The machines that announce themselves on the local network, as the mDNS daemon (Avahi) has
// seen them: the addresses of the workstations it knows, this machine left out.
#include "platform/posix/neighbourhood.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/address.h>
#include <avahi-common/simple-watch.h>
#include <avahi-common/timeval.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

namespace posix {

namespace {

struct Browse {
    AvahiClient* client = nullptr;
    std::string ownHost;
    std::vector<std::string> found;
    int resolving = 0;
    bool listed = false;  // the daemon has told all it knows now
};

void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
              const char*, const char*, const char*, const char* host, const AvahiAddress* address,
              std::uint16_t, AvahiStringList*, AvahiLookupResultFlags, void* data) {
    auto& browse = *static_cast<Browse*>(data);
    if (event == AVAHI_RESOLVER_FOUND && address != nullptr && host != nullptr &&
        browse.ownHost != host) {
        std::array<char, AVAHI_ADDRESS_STR_MAX> text{};
        avahi_address_snprint(text.data(), text.size(), address);
        if (std::find(browse.found.begin(), browse.found.end(), text.data()) == browse.found.end())
            browse.found.emplace_back(text.data());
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

std::vector<std::string> AnnouncedMachines(int limitMs) {
    Browse browse;
    AvahiSimplePoll* poll = avahi_simple_poll_new();
    if (poll == nullptr) return {};
    int error = 0;
    // No daemon, no client: nothing is announced, which is no fault.
    browse.client = avahi_client_new(avahi_simple_poll_get(poll), static_cast<AvahiClientFlags>(0),
                                     nullptr, nullptr, &error);
    if (browse.client != nullptr) {
        if (const char* own = avahi_client_get_host_name_fqdn(browse.client)) browse.ownHost = own;
        AvahiServiceBrowser* browser = avahi_service_browser_new(
            browse.client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, "_workstation._tcp", nullptr,
            static_cast<AvahiLookupFlags>(0), Browsed, &browse);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (browser != nullptr && !(browse.listed && browse.resolving == 0)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0 || avahi_simple_poll_iterate(poll, static_cast<int>(left)) != 0) break;
        }
        // Freeing the client frees its browser and the resolvers still at work.
        avahi_client_free(browse.client);
    }
    avahi_simple_poll_free(poll);
    return browse.found;
}

}  // namespace posix
