// What the clock does with each event record: the game's own steps it runs, and the rest it
// publishes for this machine's presenter and a host's network side.
#include "ai/computer_player.h"
#include "core/model/game_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "view/child_view.h"
#include "view/clock/game_clock.h"

namespace game_clock {

void PlayEvent(CChildView& view, const QueueRecord& record) {
    switch (record.type) {
        case event_type::kComputerPlacement:
            if (!IsPlayer(record.a)) return;
            {
                rules::ActingAs current(record.a);
                ai::ComputerPlaceArmies();
            }
            return;
        case event_type::kGameEnd:
            return PlayGameEnd(view, false);
        case event_type::kPause:
            return;
        default:
            return events::Publish(record, events::Origin::kQueue);
    }
}

}  // namespace game_clock
