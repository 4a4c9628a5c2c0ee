// What the clock does with each message record.
#include <array>

#include "ai/computer_player.h"
#include "core/commands/command_ids.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/turn_commands.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "net/messages.h"
#include "net/network.h"
#include "platform/window_services.h"
#include "render/window_title.h"
#include "view/child_view.h"
#include "view/clock/game_clock.h"

namespace game_clock {

namespace {

// A continents-mission blink record whose b has this value is the mission preview: its highlight
// plays no sound and its repaint opens the mission window.
constexpr std::int32_t kMissionPreview = 100;

bool IsSilentPreview(const QueueRecord& record) {
    return g_missionKind == mission_kind::kContinents && record.b == kMissionPreview;
}

void PlayContinentHighlight(CChildView& view, const QueueRecord& record) {
    // Skipped once the game is over. The busy state set here is cleared by the matching repaint
    // record.
    if (g_isGameOver) return;
    if (!IsSilentPreview(record)) view.PlayGameSound(game_sound::kContinentTaken);
    SetBusy();
    DrawContinent(view, record.a, kYes, kYes);
    view.Platform().window.Invalidate();
    g_syncContinent = record.a;
    net::SendBoardFromSeat(view.Net(), net_code::kContinentHighlight,
                           net_code::kJoinedContinentHighlight);
}

std::string ContinentName(std::int32_t continent) {
    if (continent < 1 || continent > kMaxContinents) return {};
    return g_continentNames[static_cast<std::size_t>(continent)];
}

// The mission window before the game's first turn: nothing may be done while it is shown.
void ShowMissionOrder(CChildView& view) {
    g_canAttack = g_canAdd = g_canMove = g_canCancel = false;
    g_isAttackFrom = g_isAttackTo = g_isMoveFrom = g_isMoveTo = g_isAddForTerritories = false;
    maps::SetContinentNames();
    std::int32_t continent = 0;
    // With the player or progress out of range the continent stays 0, and its name comes back
    // empty.
    if (IsPlayer(g_currentPlayer) && g_missionProgress >= 0 && g_missionProgress <= kMaxContinents)
        continent = g_missionOrders[static_cast<std::size_t>(g_currentPlayer)]
                                   [static_cast<std::size_t>(g_missionProgress)];
    render::UpdateWindowTitle(view.Platform().window);
    g_missionTextKind = 0;
    view.Game().ShowMissionDialog("Conquer  " + ContinentName(continent));
}

void PlayContinentRepaint(CChildView& view, const QueueRecord& record) {
    if (g_isGameOver) return;
    if (IsSilentPreview(record)) ShowMissionOrder(view);
    ClearBusy();
    DrawContinent(view, record.a, kNo, kNo);
    view.Platform().window.Invalidate();
    g_syncContinent = record.a;
    net::SendBoardFromSeat(view.Net(), net_code::kContinentRepaint,
                           net_code::kJoinedContinentRepaint);
}

// An a of 1 enables attack. Before any attack this turn only adding is enabled; after one, the
// flags are recomputed, moves are set to 7 when moving is allowed and to 0 otherwise, and next
// player is enabled.
void PlayTurnEnables(const QueueRecord& record) {
    g_canAttack = record.a == 1;
    if (!g_hasAttackedThisTurn) {
        g_canAdd = true;
        return;
    }
    rules::UpdateActionFlags();
    if (IsYes(g_canMoveState)) {
        g_movesLeft = 7;
        g_canMove = true;
    } else {
        g_movesLeft = 0;
    }
    g_canNextPlayer = true;
}

void PlayPick(CChildView& view, std::int32_t territory, bool picked) {
    // Out-of-range territories are ignored; an unpick also clears the highlight.
    if (!IsTerritorySlot(territory)) return;
    const auto t = static_cast<std::size_t>(territory);
    if (!picked) g_territoryHighlight[t] = kNo;
    g_territoryPicked[t] = YesNo(picked);
    DrawDisplayed(view, territory);
    view.Platform().window.Invalidate();
}

void SlowCommandDone(CChildView& view) {
    // Shared end of the map and slow commands: deferral goes back on and the cursor is shown
    // again.
    g_deferSlowCommands = true;
    view.Platform().window.ShowCursor(true);
}

// The map command runs again with its flag as it was before the first click; the selected map
// decides, and a command that is refused meanwhile leaves its map selected.
void PlayMapCommand(CChildView& view) {
    const BuiltinMap* map = SelectedBuiltinMap();
    if (map != nullptr && map->menuId != 0) {
        *map->flag = g_wasMapSelected;
        if (!view.OnCommand(map->menuId)) *map->flag = true;
    }
    SlowCommandDone(view);
}

void PlaySlowCommand(CChildView& view, std::int32_t type) {
    static constexpr std::array<int, 6> kCommands{
        cmd::kSmilies,           cmd::kBackground1, cmd::kDesktopShiningThrough,
        cmd::kYourColorSettings, cmd::kBackground2, cmd::kBackground3};
    // The command tells its played record from a click by this flag, not by the deferral,
    // which another pending record may have left off.
    g_isPlayingSlowCommand = true;
    // The index is the type's offset from the smilies message, so the six message types must stay
    // consecutive and in the array's order; the background-1 type, one past smilies, runs the
    // background-1 command.
    view.OnCommand(kCommands[static_cast<std::size_t>(type - message_type::kSmilies)]);
    g_isPlayingSlowCommand = false;
    SlowCommandDone(view);
}

void PlayJoinRequest(CChildView& view, const QueueRecord& record) {
    // The join text goes to seat 1; if it cannot be sent, an error is shown, New Game and Open are
    // enabled again and this machine leaves the network.
    g_outgoingMessage = net::CodeText(net_code::kJoinRequest) + record.text;
    if (net::SendOutgoing(view.Net(), 1)) return;
    events::ShowStatus(
        g_isInternetGame
            ? "ERROR - Can't find the host's game."
            : "ERROR - Can't find the host's game. Be sure to start a host game first.");
    g_canNewGame = g_canOpen = true;
    g_networkSeat = network_seat::kNone;
}

// The host's listing is published, then placement starts with player 1 in round 1, either by
// choosing strongholds or by the placement prompt.
void PlayHostedGameStart(CChildView& view) {
    view.PublishGameListEntry(g_publishedGameSlot, g_publishedHostText, 1);
    g_isInitialPlacement = true;
    rules::SetCurrentPlayer(1);
    g_roundCounter = 1;
    if (g_areStrongholdsOn) {
        g_isStrongholdChoice = true;
        QueueNextPlayerEvent();
        QueueMessage(StrongholdPromptText());
        return;
    }
    QueuePlacementPrompt();
}

}  // namespace

void PlayMessage(CChildView& view, const QueueRecord& record) {
    switch (record.type) {
        case message_type::kText:
            // A text record whose b carries the next-player sound plays it before the text is
            // shown.
            if (record.b == game_sound::kNextPlayer) view.PlayGameSound(game_sound::kNextPlayer);
            return events::ShowStatus(record.text);
        case message_type::kContinentHighlight:
            return PlayContinentHighlight(view, record);
        case message_type::kContinentRepaint:
            return PlayContinentRepaint(view, record);
        case message_type::kTurnEnables:
            return PlayTurnEnables(record);
        case message_type::kComputerTurns:
            return ai::RunComputerTurns(view.Platform());
        case message_type::kUnpick:
            return PlayPick(view, record.a, false);
        case message_type::kPick:
            return PlayPick(view, record.a, true);
        case message_type::kLocalGameEnd:
            return PlayGameEnd(view, true);
        case message_type::kHandOver:
            return net::NextPlayer(view.Net());
        case message_type::kEnableToolbars:
            return view.Platform().window.EnableToolbars(true);
        case message_type::kMapCommand:
            return PlayMapCommand(view);
        case message_type::kSmilies:
        case message_type::kBackground1:
        case message_type::kDesktopShiningThrough:
        case message_type::kYourColorSettings:
        case message_type::kBackground2:
        case message_type::kBackground3:
            return PlaySlowCommand(view, record.type);
        case message_type::kJoinRequest:
            return PlayJoinRequest(view, record);
        case message_type::kCardsWindowOff:
            // The notice is hidden and the panel marked closed together, so the flag matches what
            // is shown.
            view.HideCardsNotice();
            g_isCardsPanelShown = false;
            return;
        case message_type::kHostedGameStart:
            return PlayHostedGameStart(view);
        default:
            return;  // a pause, or a type no one appends
    }
}

}  // namespace game_clock
