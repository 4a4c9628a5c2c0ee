// The messages a host sends for the events its clock plays, and a seat for its own selection.
#include "net/host_relay.h"

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/services/network.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "view/child_view.h"

namespace net {

namespace {

using namespace net_code;

void RelayPlayed(CChildView& view, const QueueRecord& event) {
    switch (event.type) {
        case event_type::kTerritory: {
            if (!IsTerritorySlot(event.a)) return;
            g_syncTerritory = event.a;
            g_syncArmies = event.b;
            g_syncOwner = event.c;
            g_syncMarked = event.d == 1;
            return SendBoardToAll(view, kTerritoryUpdate);
        }
        case event_type::kCardTurnIn:
            return SendBoardToAll(view, kCardsTurnedIn);
        case event_type::kCardsWindowOff:
            return SendBoardToAll(view, kCardsWindowOff);
        case event_type::kContinentGained:
        case event_type::kContinentRepaint:
            g_syncContinent = event.a;
            return SendBoardToAll(view, event.type == event_type::kContinentGained
                                            ? kContinentHighlight
                                            : kContinentRepaint);
        default:
            break;
    }
    // The steps of one player go out as that player's board.
    if (!IsPlayer(event.a)) return;
    rules::ActingAs current(event.a);
    switch (event.type) {
        case event_type::kNextPlayer:
            if (!g_isHostWaiting) SendBoardToAll(view, kNextPlayer);
            return;
        case event_type::kPlayerRepaint:
            return SendBoardToAll(view, kPlayerRepaint);
        case event_type::kPlacementStep:
            return SendBoardToAll(view, kPlacementStep);
        default:
            return;
    }
}

// The territory this machine's player selects in his own turn.
void RelaySelection(CChildView& view, std::int32_t territory) {
    if (g_networkSeat == 1 && g_currentPlayer == 1) {
        g_syncTerritory = territory;
        SendBoardToAll(view, kTerritorySelected);
    } else if (g_networkSeat >= 2 && g_networkSeat == g_currentPlayer) {
        g_syncTerritory = territory;
        SendBoard(view, kSelectionOnTurn, 1);
    }
}

}  // namespace

HostRelay::HostRelay(CChildView& view) : view_(view) {
    events::Attach(*this);
}

HostRelay::~HostRelay() {
    events::Detach(*this);
}

void HostRelay::OnGameEvent(const QueueRecord& event, events::Origin origin) {
    if (origin == events::Origin::kQueue && g_networkSeat == 1) return RelayPlayed(view_, event);
    if (origin == events::Origin::kNow && event.type == event_type::kTerritoryMarked)
        RelaySelection(view_, event.a);
}

}  // namespace net
