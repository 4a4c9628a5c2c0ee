// New Game's network steps: the host's options, and on the LAN its listening and the joining
// machine's host name and connection (the Internet road is in new_game_internet.cpp).
#include <string>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/game_options.h"
#include "core/turn/clock_rate.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "net/network.h"
#include "net/network_windows.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "platform/socket.h"
#include "render/window_title.h"
#include "setup/new_game.h"
#include "setup/saved_game_open.h"
#include "setup/setup_commands.h"
#include "setup/setup_dialogs.h"
#include "shell/settings.h"

namespace new_game {

namespace {

constexpr std::int32_t kConnectSound = 10;
constexpr std::int32_t kStartSound = 0;

// The host name as typed, without surrounding blanks; empty when blank.
std::string TypedHost(const std::string& text) {
    // Only spaces are stripped, not tabs: "  lanbox " gives "lanbox", and "   " gives "", which
    // NetworkSteps and ContinueHostSearch take as a request to search the LAN.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Remembers the host in its settings field and connects to it; false (New Game and Open given
// back) when the connection cannot even start.
bool JoinHost(SetupCommands& setup, std::string& remembered, const std::string& host) {
    // `remembered` is one of the settings strings, so it is assigned before SaveSettings to have
    // the new host saved with it; the flag is set only for the length of that one save.
    remembered = host;
    g_isSavingHostAddress = true;
    shell::SaveSettings(setup.Platform());
    g_isSavingHostAddress = false;
    events::PlaySound(kStartSound);
    if (net::JoinNetworkGame(setup.Net(), host)) return true;
    // When joining cannot start, New Game and Open are enabled again so the player can try once
    // more.
    g_canNewGame = g_canOpen = true;
    return false;
}

}  // namespace

Next Sequence::HostOptions() {
    // Both values are taken before the dialog runs, because LoadChosenMap compares the newly
    // loaded map against them.
    const PreviousMapFlags previous = CurrentMapFlags();
    const bool wasWorld = *DefaultMap().flag;
    COpties1Dlg& dialog = dialogs_.hostOptions;
    // A cancel here restarts without Reenable, unlike the later network steps.
    if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return Next::kRestart;
    // A hosted game is never a campaign: campaign 0, length 1, and no test map.
    g_campaignNumber = 0;
    g_campaignLength = 1;
    g_isTestCustomMap = false;
    // The dialog's load-map choice is passed on as -1, and any other choice is passed as the map's
    // own index.
    SelectMapChoice(dialog.map == COpties1Dlg::kLoadMapChoice ? -1 : dialog.map);
    const Next loaded = LoadChosenMap(previous, wasWorld);
    // Any outcome other than kGo from loading, such as a restart, is returned before the rules are
    // touched.
    if (loaded != Next::kGo) return loaded;
    // A rule value of 1 turns one-for-one off, and every other value turns it on.
    rules::ApplyGameOptions({.oneForOne = dialog.rule != 1,
                             .strongholds = dialog.strongholds != 0,
                             .troopExperience = dialog.troopExperience != 0});
    g_isNormalLevel = true;
    // Only the host is counted at this point.
    g_humanPlayerCount = 1;
    g_playerCount = 1;
    return Next::kGo;
}

Next Sequence::NetworkSteps() {
    // Every network game starts on the slow timer period at fast speed, with very fast and fastest
    // cleared.
    game_clock::RearmTimer(setup_.Platform().window, game_clock::kSlowPeriodMs);
    g_isFastSpeed = true;
    g_isVeryFastSpeed = g_isFastestSpeed = false;
    events::PlaySound(kConnectSound);
    if (g_isInternetGame)
        return g_gameKind == game_kind::kNetworkHost ? HostInternet() : JoinInternet();
    if (g_gameKind == game_kind::kNetworkHost) {
        if (!net::HostNetworkGame(setup_.Net())) return Reenable(Next::kRestart);
        const platform::SocketFactory& sockets = setup_.Platform().sockets;
        // The status line shows this machine's host name and address so that joining players know
        // what to type.
        events::ShowStatus(
            saved_game::WaitingText(false, sockets.LocalHostName(), sockets.LocalAddress()));
        render::UpdateWindowTitle(setup_.Platform().window);
        return Next::kLeave;
    }
    CHostnaamDlg& dialog = setup_.Net().Windows().hostName;
    dialog.host = g_settingsString176;
    if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return Reenable(Next::kRestart);
    const std::string host = TypedHost(dialog.host);
    // A blank host name starts a LAN search instead. kLeave returns control at once, and
    // ContinueHostSearch finishes the join when it is polled later.
    if (host.empty()) {
        setup_.SearchForLanHost();
        return Next::kLeave;
    }
    return Connect(g_settingsString176, host);
}

Next Sequence::Connect(std::string& remembered, const std::string& host) {
    // kLeave when the connection started; otherwise kRestart, with New Game and Open already
    // enabled again by JoinHost.
    return JoinHost(setup_, remembered, host) ? Next::kLeave : Next::kRestart;
}

}  // namespace new_game

void SetupCommands::SearchForLanHost() {
    events::ShowStatus("Searching for available games... ");
    // The search object is made on the first search and reused by every later one.
    if (!hostSearch_) hostSearch_ = std::make_unique<net::HostSearch>(platform_.sockets);
    const platform::SocketFactory& sockets = platform_.sockets;
    // The candidates are built from the neighbours, the local name and the local address. The port
    // is g_networkPort narrowed to 16 bits, and the clock tick gives the start time.
    hostSearch_->Start(net::SearchCandidates(sockets.Neighbours(), sockets.LocalHostName(),
                                             sockets.LocalAddress()),
                       static_cast<std::uint16_t>(g_networkPort), platform_.clock.TickMs());
}

void SetupCommands::ContinueHostSearch() {
    // This is polled repeatedly and does nothing until SearchForLanHost has made a search.
    if (!hostSearch_) return;
    const net::HostSearch::Outcome outcome = hostSearch_->Poll(platform_.clock.TickMs());
    if (outcome == net::HostSearch::Outcome::kFound) {
        new_game::JoinHost(*this, g_settingsString176, hostSearch_->Host());
        return;
    }
    // Any outcome other than found or none-found means the search is still running, so it is
    // polled again later.
    if (outcome != net::HostSearch::Outcome::kNoneFound) return;
    events::ShowStatus("ERROR - Can't find the host's game. Be sure to start a host game first.");
    CHostnaamDlg& dialog = network_.Windows().hostName;
    // Cancelling the host-name dialog after a failed search clears the network seat and reopens
    // New Game.
    if (platform_.dialogs.RunModal(dialog) != kIdOk) {
        g_networkSeat = network_seat::kNone;
        events::PlaySound(new_game::kStartSound);
        g_canNewGame = g_canOpen = true;
        OnNewGame();
        return;
    }
    const std::string host = new_game::TypedHost(dialog.host);
    // A blank name starts another search, so the player can go back and forth between searching
    // and typing a name.
    if (host.empty()) {
        SearchForLanHost();
        return;
    }
    new_game::JoinHost(*this, g_settingsString176, host);
}
