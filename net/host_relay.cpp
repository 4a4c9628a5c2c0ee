// The messages a host sends for the events its clock plays, and a seat for its own selection.
#include "net/host_relay.h"

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/messages.h"
#include "net/network.h"

namespace net {

namespace {

using namespace net_code;

// Board-wide events copy their fields into the sync globals, which SendBoardToAll gets no
// arguments for; every other type is taken as one player's step, with event.a as the player.
void RelayPlayed(Network& network, const QueueRecord& event) {
    switch (event.type) {
        case event_type::kTerritory: {
            // A territory event whose slot is out of range sends nothing.
            if (!IsTerritorySlot(event.a)) return;
            g_syncTerritory = event.a;
            g_syncArmies = event.b;
            g_syncOwner = event.c;
            // Only d equal to 1 marks the territory; any other value clears the mark.
            g_syncMarked = event.d == 1;
            return SendBoardToAll(network, kTerritoryUpdate);
        }
        case event_type::kCardTurnIn:
            return SendBoardToAll(network, kCardsTurnedIn);
        case event_type::kCardsWindowOff:
            return SendBoardToAll(network, kCardsWindowOff);
        case event_type::kContinentGained:
        case event_type::kContinentRepaint:
            g_syncContinent = event.a;
            return SendBoardToAll(network, event.type == event_type::kContinentGained
                                               ? kContinentHighlight
                                               : kContinentRepaint);
        default:
            break;
    }
    // The steps of one player go out as that player's board.
    if (!IsPlayer(event.a)) return;
    // The scoped ActingAs is held to the end of the function, so it covers the send below.
    rules::ActingAs current(event.a);
    switch (event.type) {
        case event_type::kNextPlayer:
            // No next-player board goes out while the host still waits for joins.
            if (!g_isHostWaiting) SendBoardToAll(network, kNextPlayer);
            return;
        case event_type::kPlayerRepaint:
            return SendBoardToAll(network, kPlayerRepaint);
        case event_type::kPlacementStep:
            return SendBoardToAll(network, kPlacementStep);
        default:
            return;
    }
}

// The territory this machine's player selects in his own turn.
void RelaySelection(Network& network, std::int32_t territory) {
    // Only the machine whose player is current sends: the host to every machine while seat 1
    // plays, a joined machine to socket 1 in its own turn, and any other machine nothing.
    if (g_networkSeat == network_seat::kHost && g_currentPlayer == 1) {
        g_syncTerritory = territory;
        SendBoardToAll(network, kTerritorySelected);
    } else if (g_networkSeat >= network_seat::kFirstJoined && g_networkSeat == g_currentPlayer) {
        g_syncTerritory = territory;
        SendBoard(network, kSelectionOnTurn, 1);
    }
}

}  // namespace

// Stays attached to the event feed for its whole life; the destructor detaches it. It keeps a
// reference, so `network` must outlive it.
HostRelay::HostRelay(Network& network) : network_(network) {
    events::Attach(*this);
}

HostRelay::~HostRelay() {
    events::Detach(*this);
}

void HostRelay::OnGameEvent(const QueueRecord& event, events::Origin origin) {
    // Queued events are relayed by the host alone; an immediate kTerritoryMarked is passed on from
    // any machine, and RelaySelection checks the turn.
    if (origin == events::Origin::kQueue && g_networkSeat == network_seat::kHost)
        return RelayPlayed(network_, event);
    if (origin == events::Origin::kNow && event.type == event_type::kTerritoryMarked)
        RelaySelection(network_, event.a);
}

}  // namespace net
