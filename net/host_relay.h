// A host's network side of the game's events: what its clock plays, and what its own player
// selects in his turn, told to the joined machines in the messages they expect.
#pragma once

#include "core/turn/events.h"

namespace net {

class Network;

class HostRelay : public events::Observer {
  public:
    explicit HostRelay(Network& network);
    ~HostRelay() override;
    HostRelay(const HostRelay&) = delete;
    HostRelay& operator=(const HostRelay&) = delete;

    void OnGameEvent(const QueueRecord& event, events::Origin origin) override;

  private:
    Network& network_;
};

}  // namespace net
