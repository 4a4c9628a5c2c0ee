// The kernel's neighbour table read over rtnetlink.
#include "platform/posix/neighbourhood.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/neighbour.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace posix {

namespace {

// The interfaces that are up, loopback left out.
std::set<unsigned> UpInterfaces() {
    std::set<unsigned> up;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return up;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        if (const unsigned index = if_nametoindex(entry->ifa_name); index != 0) up.insert(index);
    }
    freeifaddrs(list);
    return up;
}

// A neighbour that answered lately, or one set by hand; not one that failed or is still asked.
bool IsKnown(std::uint16_t state) {
    return (state & (NUD_REACHABLE | NUD_STALE | NUD_DELAY | NUD_PROBE | NUD_PERMANENT)) != 0;
}

std::string AddressText(const ndmsg& entry, const unsigned char* address, std::size_t size) {
    std::array<char, INET6_ADDRSTRLEN + IF_NAMESIZE + 1> text{};
    if (entry.ndm_family == AF_INET && size == 4) {
        if (address[0] >= 224) return "";  // multicast and broadcast
        return inet_ntop(AF_INET, address, text.data(), text.size()) ? text.data() : "";
    }
    if (entry.ndm_family != AF_INET6 || size != 16) return "";
    if (address[0] == 0xff) return "";  // multicast
    if (!inet_ntop(AF_INET6, address, text.data(), text.size())) return "";
    std::string result = text.data();
    // A link-local address means something only together with its interface.
    if (address[0] == 0xfe && (address[1] & 0xc0) == 0x80) {
        std::array<char, IF_NAMESIZE> name{};
        if (if_indextoname(static_cast<unsigned>(entry.ndm_ifindex), name.data()) == nullptr)
            return "";
        result += '%';
        result += name.data();
    }
    return result;
}

// Netlink's records and their attributes start on four-byte boundaries.
constexpr std::size_t Aligned(std::size_t size) {
    return (size + 3) & ~std::size_t{3};
}

// Copies the record that starts `at` bytes into the first `size` bytes of `data`; false when it
// does not fit there. Copied, the records need no alignment of the buffer.
template <typename Record>
bool ReadAt(const char* data, std::size_t size, std::size_t at, Record& record) {
    if (at > size || size - at < sizeof record) return false;
    std::memcpy(&record, data + at, sizeof record);
    return true;
}

// Appends the destination addresses among the attributes in [at, end) of one neighbour entry.
void ReadAddresses(const char* data, std::size_t at, std::size_t end, const ndmsg& entry,
                   std::vector<std::string>& found) {
    for (rtattr attribute{}; ReadAt(data, end, at, attribute); at += Aligned(attribute.rta_len)) {
        if (attribute.rta_len < sizeof attribute || attribute.rta_len > end - at) return;
        if (attribute.rta_type != NDA_DST) continue;
        const std::size_t payload = Aligned(sizeof attribute);
        if (attribute.rta_len < payload) continue;
        std::string text =
            AddressText(entry, reinterpret_cast<const unsigned char*>(data) + at + payload,
                        attribute.rta_len - payload);
        if (!text.empty() && std::find(found.begin(), found.end(), text) == found.end())
            found.push_back(std::move(text));
    }
}

// Appends the addresses of one answer of the dump; false at its end or on an error.
bool ReadAnswer(const char* data, std::size_t size, const std::set<unsigned>& up,
                std::vector<std::string>& found) {
    for (std::size_t at = 0;;) {
        nlmsghdr header{};
        if (!ReadAt(data, size, at, header) || header.nlmsg_len < sizeof header ||
            header.nlmsg_len > size - at)
            return true;
        if (header.nlmsg_type == NLMSG_DONE || header.nlmsg_type == NLMSG_ERROR) return false;
        const std::size_t end = at + header.nlmsg_len;
        const std::size_t body = at + Aligned(sizeof header);
        ndmsg entry{};
        if (header.nlmsg_type == RTM_NEWNEIGH && ReadAt(data, end, body, entry) &&
            up.count(static_cast<unsigned>(entry.ndm_ifindex)) != 0 && IsKnown(entry.ndm_state))
            ReadAddresses(data, body + Aligned(sizeof entry), end, entry, found);
        at += Aligned(header.nlmsg_len);
    }
}

}  // namespace

std::vector<std::string> NeighbourTable() {
    std::vector<std::string> found;
    const std::set<unsigned> up = UpInterfaces();
    if (up.empty()) return found;
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) return found;
    // The kernel answers at once; the limit only keeps a broken answer from stopping the game.
    timeval limit{0, 500'000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    struct {
        nlmsghdr header;
        ndmsg entry;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETNEIGH;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.entry.ndm_family = AF_UNSPEC;
    if (::send(fd, &request, sizeof request, 0) == static_cast<ssize_t>(sizeof request)) {
        std::array<char, 32 * 1024> buffer{};
        for (;;) {
            const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (got <= 0 || !ReadAnswer(buffer.data(), static_cast<std::size_t>(got), up, found))
                break;
        }
    }
    ::close(fd);
    return found;
}

#ifndef MAROVEK_HAVE_AVAHI
Announced AnnouncedMachines(int) {
    return {};
}

std::unique_ptr<platform::GameAnnouncement> AnnounceGame(const std::string&, std::uint16_t) {
    return nullptr;
}
#endif

std::vector<std::string> Neighbours() {
    // The daemon answers from what it has seen at once; the limit keeps the window responsive.
    Announced announced = AnnouncedMachines(300);
    std::vector<std::string> found;
    auto add = [&found](std::string name) {
        if (std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(std::move(name));
    };
    for (std::string& name : announced.games) add(std::move(name));
    for (std::string& name : NeighbourTable()) add(std::move(name));
    for (std::string& name : announced.workstations) add(std::move(name));
    return found;
}

}  // namespace posix
