// A game waiting for players, announced through the mDNS daemon (Avahi) for as long as it
// waits. The daemon answers the network; the client's own small thread only keeps up the
// conversation with the daemon (a renamed service, a restarted daemon) and touches nothing of
// the game's.
#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include "platform/posix/neighbourhood.h"

namespace posix {

namespace {

// Service names are UTF-8 of at most 63 bytes; a player's name may be anything, so only its
// printable ASCII is kept.
std::string ServiceName(const std::string& name) {
    std::string kept;
    for (const char c : name)
        if (c >= ' ' && c <= '~' && kept.size() < 63) kept += c;
    return kept.find_first_not_of(' ') == std::string::npos ? "Marovek" : kept;
}

class AvahiGameAnnouncement : public platform::GameAnnouncement {
  public:
    AvahiGameAnnouncement(const std::string& name, std::uint16_t port)
        : name_(avahi_strdup(ServiceName(name).c_str())), port_(port) {}
    ~AvahiGameAnnouncement() override {
        // The thread stops first, so that no callback runs while the client goes; freeing the
        // client withdraws what it announced.
        if (poll_ != nullptr) avahi_threaded_poll_stop(poll_);
        if (client_ != nullptr) avahi_client_free(client_);
        if (poll_ != nullptr) avahi_threaded_poll_free(poll_);
        avahi_free(name_);
    }
    AvahiGameAnnouncement(const AvahiGameAnnouncement&) = delete;
    AvahiGameAnnouncement& operator=(const AvahiGameAnnouncement&) = delete;

    // False when no daemon can be reached.
    bool Start() {
        poll_ = avahi_threaded_poll_new();
        if (poll_ == nullptr || name_ == nullptr) return false;
        int error = 0;
        // The daemon may already answer inside avahi_client_new, before its thread runs.
        client_ = avahi_client_new(avahi_threaded_poll_get(poll_), static_cast<AvahiClientFlags>(0),
                                   ClientChanged, this, &error);
        return client_ != nullptr && avahi_threaded_poll_start(poll_) == 0;
    }

  private:
    static void ClientChanged(AvahiClient* client, AvahiClientState state, void* data) {
        auto& self = *static_cast<AvahiGameAnnouncement*>(data);
        if (state == AVAHI_CLIENT_S_RUNNING) {
            self.Publish(client);
        } else if ((state == AVAHI_CLIENT_S_COLLISION || state == AVAHI_CLIENT_S_REGISTERING) &&
                   self.group_ != nullptr) {
            // The daemon's host name changes: announced again once it runs under the new one.
            avahi_entry_group_reset(self.group_);
        }
    }

    static void GroupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* data) {
        auto& self = *static_cast<AvahiGameAnnouncement*>(data);
        if (state != AVAHI_ENTRY_GROUP_COLLISION || !self.Rename()) return;
        avahi_entry_group_reset(group);
        self.Publish(avahi_entry_group_get_client(group));
    }

    // Another game on the network has this name: the next free variant ("name #2").
    bool Rename() {
        char* other = avahi_alternative_service_name(name_);
        if (other == nullptr) return false;
        avahi_free(name_);
        name_ = other;
        return true;
    }

    void Publish(AvahiClient* client) {
        if (group_ == nullptr) group_ = avahi_entry_group_new(client, GroupChanged, this);
        if (group_ == nullptr || !avahi_entry_group_is_empty(group_)) return;
        // A name this machine announces already is refused at once; a few variants are tried.
        for (int tries = 0; tries < 10; ++tries) {
            const int result = avahi_entry_group_add_service(
                group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, static_cast<AvahiPublishFlags>(0),
                name_, kGameServiceType, nullptr, nullptr, port_, nullptr);
            if (result == 0) {
                avahi_entry_group_commit(group_);
                return;
            }
            if (result != AVAHI_ERR_COLLISION || !Rename()) return;
        }
    }

    char* name_;
    std::uint16_t port_;
    AvahiThreadedPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
};

}  // namespace

std::unique_ptr<platform::GameAnnouncement> AnnounceGame(const std::string& name,
                                                         std::uint16_t port) {
    auto announcement = std::make_unique<AvahiGameAnnouncement>(name, port);
    if (!announcement->Start()) return nullptr;
    return announcement;
}

}  // namespace posix
