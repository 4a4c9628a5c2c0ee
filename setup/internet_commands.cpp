// The Settings command "Hosting Internet Games..." and the view's internet windows.
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "platform/dialog_host.h"
#include "platform/socket.h"
#include "setup/internet_dialogs.h"
#include "setup/new_game.h"
#include "setup/setup_commands.h"
#include "shell/settings.h"

// The window set is created on first use and kept for later calls, so each dialog keeps what it
// was last given.
InternetWindows& SetupCommands::Internet() {
    if (!internetWindows_) internetWindows_.reset(new InternetWindows(*this));
    return *internetWindows_;
}

void SetupCommands::DestroyDirectIpWindow() {
    // If no internet window was ever opened, there is nothing to destroy.
    if (internetWindows_) platform_.dialogs.DestroyModeless(internetWindows_->directIp);
}

void SetupCommands::OnHostingInternetGames() {
    CHostip2Dlg& dialog = Internet().hostip2;
    dialog.external = new_game::SettingsText(kExternalAddressOffset);
    dialog.gameName = new_game::SettingsText(kGameListNameOffset);
    dialog.internal = platform_.sockets.LocalAddress();
    if (platform_.dialogs.RunModal(dialog) != kIdOk) return;
    // Pressing OK without changing the address or the name saves nothing.
    if (dialog.external == new_game::SettingsText(kExternalAddressOffset) &&
        dialog.gameName == g_settingsString236)
        return;
    if (!CheckHostAddress(*this, dialog.external)) return;
    g_hostIpText = dialog.external;
    g_settingsString216 = dialog.external;
    g_settingsString236 = dialog.gameName;
    // The flag is raised only for the duration of this one save.
    g_isSavingHostAddress = true;
    shell::SaveSettings(platform_);
    g_isSavingHostAddress = false;
}
