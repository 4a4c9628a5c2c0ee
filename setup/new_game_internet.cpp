// New Game's network steps over the Internet: the host's address (asked for behind a router),
// its listening and its entry in the game list or the "Internet Game" window; the joining
// player's typed or listed host and the connection.
#include <string>

#include "core/model/session_state.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "net/game_list.h"
#include "net/host_address.h"
#include "net/network.h"
#include "platform/dialog_host.h"
#include "platform/platform.h"
#include "platform/socket.h"
#include "platform/window_services.h"
#include "render/window_title.h"
#include "setup/internet_dialogs.h"
#include "setup/new_game.h"
#include "setup/setup_commands.h"
#include "shell/settings.h"

namespace new_game {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Said when the external address typed is one of the home network's own.
constexpr char kPrivateAddressText[] =
    " is an address inside your own network: players on the Internet cannot reach it. Type the "
    "external address that the Internet knows your router by.";

// Not blank: the first two characters are not both blanks (and there are any).
bool IsFilled(const std::string& text) {
    return !Trimmed(text.substr(0, 2)).empty();
}

}  // namespace

// The address this host is reached at; false restarts New Game.
bool Sequence::HostAddress() {
    const std::string stored = SettingsText(kExternalAddressOffset);
    const std::string local = setup_.Platform().sockets.LocalAddress();
    const std::string address = Trimmed(IsFilled(stored) ? stored : local);
    if (!host_address::IsPrivate(address) && !address.empty()) {
        g_hostIpText = address;
        return true;
    }
    CHostip2Dlg& dialog = setup_.Internet().hostip2;
    dialog.external = stored;
    dialog.internal = local;
    dialog.gameName = SettingsText(kGameListNameOffset);
    if (setup_.Platform().dialogs.RunModal(dialog) != kIdOk) return false;
    if (dialog.external == stored && dialog.gameName == SettingsText(kGameListNameOffset))
        return false;
    // A refused address, or one that is itself private, leaves the previous one in place.
    if (!CheckHostAddress(setup_, dialog.external)) return false;
    if (host_address::IsPrivate(dialog.external)) {
        setup_.Platform().window.MessageBox(Trimmed(dialog.external) + kPrivateAddressText,
                                            "Marovek", platform::MessageButtons::Ok,
                                            platform::MessageIcon::Exclamation);
        return false;
    }
    g_hostIpText = Trimmed(dialog.external);
    g_settingsString216 = dialog.external;
    g_settingsString236 = dialog.gameName;
    // Kept at once, so that a game that ends in any way does not lose them.
    g_isSavingHostAddress = true;
    shell::SaveSettings(setup_.Platform());
    g_isSavingHostAddress = false;
    g_advancedIpRequest = true;
    return true;
}

Next Sequence::HostInternet() {
    if (!HostAddress()) return Reenable(Next::kRestart);
    if (!net::HostNetworkGame(setup_.Net())) return Reenable(Next::kRestart);
    events::ShowStatus("Waiting for others to join...   Your IP:   " + g_hostIpText);
    InternetWindows& windows = setup_.Internet();
    windows.askFtp.choice = 0;
    bool chosen = setup_.Platform().dialogs.RunModal(windows.askFtp) == kIdOk;
    if (chosen && windows.askFtp.choice == 1) {
        g_chatRoomRequest = g_emailIpRequest = false;
        g_hostIpAtStart = g_hostIpText;
        g_advancedIpRequest = false;
        if (!windows.directIp.IsOpen()) setup_.Platform().dialogs.CreateModeless(windows.directIp);
    } else if (chosen) {
        std::string status;
        const bool answered =
            setup_.FetchInternetGameList(status, " Your game goes on without being listed.");
        if (status == "E") chosen = false;
        // A list that could not be read was told of; the game goes on unlisted.
        else if (answered) {
            const std::int32_t slot = game_list::ChooseSlot(
                g_hostIpText, SettingsText(kGameListNameOffset), setup_.Platform().random);
            setup_.PublishGameListEntry(slot, g_hostIpText, 0);
        }
        g_chatRoomRequest = g_emailIpRequest = false;
    }
    if (!chosen) {
        setup_.Net().CloseSocket(0);
        g_isHostWaiting = false;
        g_networkSeat = network_seat::kNone;
        events::ShowStatus(" ");
        return Reenable(Next::kRestart);
    }
    render::UpdateWindowTitle(setup_.Platform().window);
    return Next::kLeave;
}

// The host the joining player typed or chose in the Games window; empty restarts New Game, with
// `why` for the status line when the player is to be told.
std::string Sequence::InternetHost(std::string& why) {
    platform::DialogHost& dialogs = setup_.Platform().dialogs;
    InternetWindows& windows = setup_.Internet();
    windows.joinFtp.choice = 0;
    if (dialogs.RunModal(windows.joinFtp) != kIdOk) return {};
    std::string host;
    if (windows.joinFtp.choice == 1) {
        windows.hostIp.host = g_settingsString196;
        while (Trimmed(host).empty()) {
            if (dialogs.RunModal(windows.hostIp) != kIdOk) return {};
            host = windows.hostIp.host;
        }
    } else {
        windows.gameList.selected = " ";
        std::string status;
        setup_.FetchInternetGameList(status);
        if (status == "E" || dialogs.RunModal(windows.gameList) != kIdOk) return {};
        host = game_list::HostField(windows.gameList.selected);
        if (host.rfind("Closed", 0) == 0) {
            why = "That game has begun already: choose another one or host a game.";
            return {};
        }
    }
    host = Trimmed(host);
    // Whatever the list or the player gave is checked before anything connects to it.
    if (host.empty() || !CheckHostAddress(setup_, host)) return {};
    return host;
}

Next Sequence::JoinInternet() {
    std::string why = " ";
    const std::string host = InternetHost(why);
    if (host.empty()) {
        events::ShowStatus(why);
        return Reenable(Next::kRestart);
    }
    return Connect(g_settingsString196, host);
}

}  // namespace new_game
