// The game clock's tick: chat line, network windows, demo, watchdog, then one queued record.
#include "view/clock/game_clock.h"

#include "ai/computer_player.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/reinforcements.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/messages.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "shell/settings.h"
#include "view/child_view.h"

namespace game_clock {

// Draws what g_displayedTerritories holds for the territory, which is the state on show rather
// than the live state; a value that is not a territory slot draws nothing.
void DrawDisplayed(CChildView& view, std::int32_t territory) {
    if (!IsTerritorySlot(territory)) return;
    const TerritoryState& shown = g_displayedTerritories[static_cast<std::size_t>(territory)];
    render::DrawTerritoryArmies(view.Platform(), territory, shown.armies, shown.owner,
                                g_isHighlightOn);
}

// Members sit at record indices 1..count, and the count is clamped to kMaxContinentMembers. A mark
// of 0 leaves that array as it is, and every valid member is redrawn.
void DrawContinent(CChildView& view, std::int32_t continent, char highlightMark, char pickedMark) {
    if (continent < 1 || continent > kMaxContinents) return;
    const ContinentRecord& record = g_continents[static_cast<std::size_t>(continent)];
    const int members = std::min(record[kContinentMemberCount], kMaxContinentMembers);
    for (int i = 1; i <= members; ++i) {
        const std::int32_t t = record[static_cast<std::size_t>(i)];
        if (!IsTerritorySlot(t)) continue;
        if (highlightMark != 0) g_territoryHighlight[static_cast<std::size_t>(t)] = highlightMark;
        if (pickedMark != 0) g_territoryPicked[static_cast<std::size_t>(t)] = pickedMark;
        DrawDisplayed(view, t);
    }
}

}  // namespace game_clock

namespace {

using namespace game_clock;

// Only the line sent over the network is cut to this length; the local chat window keeps the whole
// line.
constexpr std::size_t kChatSendLength = 120;

void SendChatLine(CChildView& view) {
    if (!g_isChatLinePending) return;
    std::string typed;
    view.Net().GetChatText(&typed);
    // A seat that is not a player gives an empty name, so the line starts with ": ".
    const std::string name =
        IsPlayer(g_networkSeat) ? g_playerNames[static_cast<std::size_t>(g_networkSeat)] : "";
    const std::string line = name + ": " + typed;
    view.Net().AddChatLine(line);
    view.Net().ClearChatText();
    // The pending flag is cleared before sending, so a send that fails is not retried on the next
    // tick.
    g_isChatLinePending = false;
    const std::string sent = line.substr(0, kChatSendLength);
    // The host sends the line to every seat, while a joined machine sends it to socket 1.
    if (g_networkSeat == network_seat::kHost)
        net::SendTextToAll(view.Net(), net_code::kHostChat, sent);
    if (g_networkSeat >= network_seat::kFirstJoined)
        net::SendText(view.Net(), net_code::kJoinedChat, sent, 1);
}

void SaveIfHostAddressChanged(CChildView& view) {
    if (g_hostIpText != g_hostIpAtStart) shell::SaveSettings(view.Platform());
}

void ServeNetworkWindowRequests(CChildView& view) {
    // This check reads g_chatRoomRequest before the loop below clears it, so a chat-room request
    // both closes the users-joined window and closes the direct IP window on the same tick.
    if (g_isUsersJoinedShown && g_chatRoomRequest) {
        view.Net().DestroyUsersJoinedWindow();
        g_showUsersJoinedRequest = g_isUsersJoinedShown = false;
    } else if (g_showUsersJoinedRequest && !g_isUsersJoinedShown) {
        view.Net().ShowUsersJoinedWindow();
        g_isUsersJoinedShown = true;
    }
    for (bool* request : {&g_chatRoomRequest, &g_emailIpRequest}) {
        if (!*request) continue;
        view.Game().DestroyDirectIpWindow();
        *request = false;
        SaveIfHostAddressChanged(view);
    }
    if (g_advancedIpRequest) {
        g_advancedIpRequest = false;
        if (g_hostIpText != g_hostIpAtStart) {
            // g_isSavingHostAddress is set only while this save runs.
            g_isSavingHostAddress = true;
            shell::SaveSettings(view.Platform());
            g_isSavingHostAddress = false;
            events::ShowStatus("Waiting for others to join...   Your IP:   " + g_hostIpText);
        }
    }
}

// Begin codes go back to the socket being waited on; done and ended codes go to socket 1. Any
// other pending code is not resent.
void ResendPending(CChildView& view) {
    switch (g_ackPendingCode) {
        case net_code::kPlacementBegins:
        case net_code::kTurnBegins:
            net::SendBoard(view.Net(), g_ackPendingCode, g_ackSocket);
            break;
        case net_code::kPlacementDone:
        case net_code::kTurnEnded:
            net::SendBoard(view.Net(), g_ackPendingCode, 1);
            break;
        default:
            break;
    }
}

// Answers true when the game ends here.
bool RunWatchdog(CChildView& view) {
    if (g_networkSeat <= network_seat::kNone) return false;
    const bool host = g_networkSeat == network_seat::kHost;
    // A host does not wait for a seat that is passed over, nor for ever for one that is silent:
    // play goes on without it.
    if (host && g_ackPendingCode > 0 && net::IsSeatPassedOver(view.Net(), g_ackSocket + 1)) {
        net::StopWaitingForSeat(view.Net(), g_ackSocket);
        return false;
    }
    // Ticks count only while an acknowledgement is pending. Every fifth tick (over 4) resends and
    // resets the count, and the first tick after the fourth resend (over 3) gives up: a host stops
    // waiting for the seat, and a joined machine ends the game.
    if (g_ackPendingCode > 0) ++g_ackTicks;
    if (g_ackResends > 3) {
        if (host) {
            net::StopWaitingForSeat(view.Net(), g_ackSocket);
            return false;
        }
        // A joined machine whose host no longer answers has no game to play on.
        net::EndNetworkGame(view.Net(), "Network errors, End of Game.");
        return true;
    }
    if (g_ackTicks > 4) {
        ResendPending(view);
        g_ackTicks = 0;
        ++g_ackResends;
    }
    return false;
}

void CaptureMouseOnce(CChildView& view) {
    // The flag pairs capture with release, so repeated calls neither capture twice nor release
    // twice.
    if (g_isMouseCaptured) return;
    g_isMouseCaptured = true;
    view.Platform().window.SetCapture();
    view.Platform().window.SetWaitCursor(true);
}

void ReleaseMouse(CChildView& view) {
    if (!g_isMouseCaptured) return;
    g_isMouseCaptured = false;
    view.Platform().window.ReleaseCapture();
    view.Platform().window.SetWaitCursor(false);
}

// Answers true when an event record was played.
bool PlayNextEvent(CChildView& view) {
    // The index is raised before it is read, so records are numbered from 1. Once it passes the
    // count, RunTickSteps resets both counters to 0.
    ++g_eventReadIndex;
    if (g_eventReadIndex > g_eventCount) return false;
    if (!g_isDemoRunning) CaptureMouseOnce(view);
    // A copy: the play may append records and so move the queue's storage.
    const QueueRecord record = g_eventQueue[static_cast<std::size_t>(g_eventReadIndex)];
    PlayEvent(view, record);
    return true;
}

// Before any game the current player is 0: no one's turn starts then.
void StartHumanTurnIfDue(CChildView& view) {
    if (g_currentPlayer < 1 || !IsLocalPlayer(g_currentPlayer) || g_isHumanTurnStarted) return;
    ai::StartHumanTurn();
    g_canSetSlowSpeed = g_canSetFastSpeeds = true;
    view.Platform().window.Invalidate();
    if (g_networkSeat != network_seat::kHost) return;
    events::ShowStatus(g_playerNames[static_cast<std::size_t>(g_currentPlayer)] + " to play..");
    net::SendBoardToAll(view.Net(), net_code::kHumanTurnStarts);
}

void PlayNextMessage(CChildView& view) {
    // Messages are played only once the event queue is empty, one per tick; when they run out both
    // counters reset and the mouse is released.
    ++g_messageReadIndex;
    if (g_messageReadIndex > g_messageCount) {
        g_messageCount = g_messageReadIndex = 0;
        ReleaseMouse(view);
        return;
    }
    const QueueRecord record = g_messageQueue[static_cast<std::size_t>(g_messageReadIndex)];
    PlayMessage(view, record);
}

// Network upkeep runs on every tick. After it, a demo step or a watchdog that ends the game stops
// the tick, and so does a played event. Only an empty event queue lets a human turn start and a
// message play.
void RunTickSteps(CChildView& view) {
    view.Game().ContinueHostSearch();
    net::CloseSilentConnections(view.Net());
    net::KeepGameAnnounced(view.Net());
    SendChatLine(view);
    ServeNetworkWindowRequests(view);
    if (g_isDemoRunning && RunDemoStep(view)) return;
    if (RunWatchdog(view)) return;
    if (PlayNextEvent(view)) return;
    g_eventCount = g_eventReadIndex = 0;
    StartHumanTurnIfDue(view);
    PlayNextMessage(view);
}

// A modal window opened by a play runs a nested event loop in which the timer goes on firing;
// those ticks must not play records underneath it.
bool g_isTickRunning = false;

}  // namespace

void CChildView::RunClockTick() {
    if (g_isTickRunning) return;
    g_isTickRunning = true;
    // The destructor clears the flag on every way out of the tick, including an exception.
    struct Done {
        ~Done() { g_isTickRunning = false; }
    } done;
    RunTickSteps(*this);
}
