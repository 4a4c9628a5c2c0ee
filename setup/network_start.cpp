// F2 on a waiting host: the seats are fixed (computer players for the free ones; a reopened game
// gives each returning player his saved position), every joined machine gets the start, and the
// first phase opens.
#include <algorithm>
#include <array>
#include <string>

#include "core/model/board_picture.h"
#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/deal.h"
#include "core/rules/turn_order.h"
#include "core/turn/clock_rate.h"
#include "core/turn/events.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_selection.h"
#include "net/game_list.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_state.h"

namespace {

constexpr const char* kComputerNames[kMaxPlayers + 1] = {
    "", "", "pc II", "pc III", "pc IV", "pc V", "pc VI", "pc VII", "pc VIII", "pc IX", "pc X"};

std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

bool IsHumanName(const std::string& name) {
    return !name.empty() && name.compare(0, 2, "pc") != 0;
}

void NameComputerSeats() {
    for (int p = g_lastNetworkSeat + 1; p <= g_playerCount && p <= kMaxPlayers; ++p)
        g_playerNames[At(p)] = kComputerNames[p];
}

// The listening socket and every connection that never joined are closed: no one joins now.
void CloseJoining(SetupCommands& setup) {
    setup.Net().CloseSocket(0);
    for (int socket = g_joinedSeatCount; socket <= 4; ++socket) setup.Net().CloseSocket(socket);
    g_connectedClients = std::min(g_connectedClients, g_joinedSeatCount - 1);
}

// A returning player at another seat than his saved one gets his saved position back. The
// computer seats keep the positions of the file's computer players and take those of the
// players who stayed away, so that every position stays with a seat in play; a seat whose player
// the file does not know by name keeps its own position where it is free.
void ReseatByName() {
    if (!g_resumedSeats.valid) return;
    const ResumedSeats& saved = g_resumedSeats;
    std::array<std::int32_t, kMaxPlayers + 1> from{};
    std::array<bool, kMaxPlayers + 1> taken{};
    const auto take = [&](std::int32_t p, std::int32_t q) {
        from[At(p)] = q;
        taken[At(q)] = true;
    };
    for (std::int32_t p = 1; p <= g_joinedSeatCount && p <= kMaxPlayers; ++p) {
        const std::string& name = g_playerNames[At(p)];
        for (std::int32_t q = 1; q <= kMaxPlayers && IsHumanName(name); ++q) {
            if (saved.names[At(q)] == name && !taken[At(q)]) {
                take(p, q);
                break;
            }
        }
    }
    for (std::int32_t p = g_lastNetworkSeat + 1; p <= g_playerCount && p <= kMaxPlayers; ++p)
        if (!taken[At(p)] && !IsHumanName(saved.names[At(p)])) take(p, p);
    // The first position left is an absent player's before any beyond the game's players.
    const auto firstLeft = [&taken] {
        std::int32_t q = 1;
        while (q < kMaxPlayers && taken[At(q)]) ++q;
        return q;
    };
    // Everyone else in seat order: a joined seat its own position when free, else the first left.
    for (std::int32_t p = 1; p <= kMaxPlayers; ++p) {
        if (from[At(p)] != 0) continue;
        take(p, p <= g_lastNetworkSeat && !taken[At(p)] ? p : firstLeft());
    }
    std::array<std::int32_t, kMaxPlayers + 1> to{};
    for (std::int32_t p = 1; p <= kMaxPlayers; ++p) {
        to[At(from[At(p)])] = p;
        g_players[At(p)] = g_playerRecordSnapshot[At(p)] = saved.players[At(from[At(p)])];
    }
    for (int t = 1; t <= kMaxTerritories; ++t) {
        const std::int32_t owner = saved.owners[At(t)];
        if (owner >= 1 && owner <= kMaxPlayers)
            g_territories[At(t)] = {to[At(owner)], saved.armies[At(t)]};
        g_displayedTerritories[At(t)] = g_territories[At(t)];
    }
}

void SendStart(SetupCommands& setup) {
    for (int socket = 1; socket <= g_connectedClients && socket <= 4; ++socket)
        net::SendBoard(setup.Net(), net_code::kGameStart, socket);
}

// Answers false when the dialog cannot be shown: the host then goes on waiting.
bool ChooseComputerPlayers(SetupCommands& setup) {
    setup.Setup().name.name.clear();
    CPlayers810Dlg& dialog = setup.Setup().players810;
    dialog.isHotseat = false;
    dialog.seated = g_joinedSeatCount;
    const std::int32_t preset = std::max(3 - g_joinedSeatCount, 0);
    do {
        dialog.choice = preset;
        if (setup.Platform().dialogs.RunModal(dialog) < 0) return false;
        if (dialog.choice >= 0 && dialog.choice <= 9)
            g_computerPlayerCount = dialog.choice;
        else
            g_computerPlayerCount = preset;
    } while (g_joinedSeatCount + g_computerPlayerCount < 3 ||
             g_joinedSeatCount + g_computerPlayerCount > kMaxPlayers);
    return true;
}

void OpenFirstPhase() {
    if (g_isInternetGame && g_publishedGameSlot != game_list::kNoSlot) {
        // The clock closes the list entry first and then opens the placement.
        QueueMessage("Wait a moment for the game to start...");
        for (int pause = 0; pause < 3; ++pause) QueuePauseMessage();
        AppendMessage(message_type::kHostedGameStart);
        return;
    }
    g_isStrongholdChoice = g_areStrongholdsOn;
    g_isInitialPlacement = !g_areStrongholdsOn;
    if (g_areStrongholdsOn) {
        QueueNextPlayerEvent();
        QueueMessage(StrongholdPromptText());
        return;
    }
    QueuePlacementPrompt();
}

}  // namespace

void SetupCommands::StartNetworkGame() {
    events::PlaySound(0);
    if (!g_isHostWaiting) return;
    // Only machines still connected are seated; when every one has gone the host waits on.
    const std::int32_t joined = g_joinedSeatCount;
    net::ForgetLeftSeats(network_);
    if (g_joinedSeatCount < joined && g_joinedSeatCount < 2) return;
    g_isHostWaiting = false;
    events::ShowStatus(" ");
    g_gameStartTime = g_playResumeTime = g_gameEndTime = platform_.clock.Now();
    if (g_resumedSeats.valid) {
        CloseJoining(*this);
        g_humanPlayerCount = 1;
        g_lastNetworkSeat = g_joinedSeatCount;
        g_computerPlayerCount = std::max(g_playerCount - g_joinedSeatCount, 0);
        ReseatByName();
        NameComputerSeats();
        SendStart(*this);
        g_freshMapMarker = "0";
        events::RedrawBoard();
        QueueNextPlayerEvent();
        g_isHumanTurnStarted = false;
        network_.ShowChatWindow();
        return;
    }
    if (!ChooseComputerPlayers(*this)) {
        g_isHostWaiting = true;
        return;
    }
    CloseJoining(*this);
    g_humanPlayerCount = 1;
    g_lastNetworkSeat = g_joinedSeatCount;
    g_playerCount = g_computerPlayerCount + g_joinedSeatCount;
    NameComputerSeats();
    rules::DealTerritories(platform_);
    events::RedrawBoard();
    // The host's player places first; the start tells every machine so.
    rules::SetCurrentPlayer(1);
    g_roundCounter = 1;
    SendStart(*this);
    OpenFirstPhase();
    network_.ShowChatWindow();
}
